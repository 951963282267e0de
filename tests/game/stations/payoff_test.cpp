// The cash register takes every served customer's payment exactly once; the payoff holds the tips rules.
#include "stations_fixture.h"

#include "engine/core/random.h"
#include "game/framework/events/analytics_events.h"
#include "game/simulation/payoff/cash_register_view.h"
#include "game/simulation/payoff/payoff_service.h"
#include "game/simulation/queues/payoff_queue.h"
#include "game/startup/formulas/formulas_container.h"
#include "game/startup/formulas/formulas_service.h"

#include <limits>

namespace stations_test {
namespace {

class RegisterTest : public StationTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, so that the finder assigned below is the one that
        // stays in services.
        StationTest::SetUp();
        // Returns the first model with the wanted work type and passes over the register's own
        // model. A wish that no model serves gives null, which is how the last register test
        // reaches the "unknown" source.
        services.wishedWorkplace = [this](WorkType work) -> IWorkplace* {
            for (const auto& model : models)
                if (model->WorkType() == work && model->ID() != "CashRegister") return model.get();
            return nullptr;
        };
    }
    // The two queue points in the node text give the line its limit of 2. The seconds go to the
    // register's model and set the length of the countdown at the counter.
    CashRegisterView& Register(float seconds = 1) {
        TestWorkplace& model = Model("CashRegister", WorkType::None, seconds);
        return Stand<CashRegisterView>("CashRegisterView", model,
                                       R"(, {"_name": "PayoffQueue0", "_x": -3, "_y": 0},
                                          {"_name": "PayoffQueue1", "_x": -5, "_y": 1})");
    }
};

TEST_F(RegisterTest, ACustomerPaysTheWishedServiceOnceWhenTheCountdownEnds) {
    Payments payments;
    // The 2 seconds belong to the manicure table and play no part in the countdown; only its price
    // of 120 shows up in the payment.
    Model("ManicureTable", WorkType::Manicure, 2, 120);
    CashRegisterView& view = Register(1);
    ASSERT_NE(view.PayoffQueue(), nullptr);
    EXPECT_EQ(view.PayoffQueue()->QueueLimit(), 2);
    Customer customer;
    view.TryRegisterCustomer(customer);
    EXPECT_TRUE(view.IsBusy());
    // Half of the one-second countdown has gone, so the circle stands near 0.5; the tolerance
    // allows for the size of a time step.
    Run(0.5);
    EXPECT_NEAR(view.CircleFill(), 0.5f, 0.05f);
    view.OnPause();
    // Two seconds are four times what is left of the countdown, so a pause that let it run would
    // show up as a payment.
    Run(2);
    EXPECT_TRUE(payments.records.empty()) << "paused, the countdown holds";
    view.OnResume();
    // About 0.5 seconds remained at the pause, and 0.6 covers them with a little slack. A
    // countdown that started over on resume would still be unfinished here.
    Run(0.6);
    ASSERT_EQ(payments.records.size(), 1u);
    EXPECT_EQ(payments.records[0].Money, 120);
    EXPECT_EQ(payments.records[0].Experience, 1);
    EXPECT_EQ(payments.records[0].CashRegister, &view);
    EXPECT_EQ(view.CurrentCustomer().Value(), nullptr);
    EXPECT_EQ(employee.done, std::vector<ICustomer*>{&customer}) << "the cashier's service is done once";
    EXPECT_EQ(customer.happy, 1);
    // Two more countdown lengths with nobody at the counter must not add a second record.
    Run(2);
    EXPECT_EQ(payments.records.size(), 1u);
}

TEST_F(RegisterTest, AForcedStopDuringTheCountdownPaysThatCustomerOnceAndLeavesTheNextAlone) {
    Payments payments;
    Model("ManicureTable", WorkType::Manicure, 2, 80);
    CashRegisterView& view = Register(1);
    Customer first;
    view.TryRegisterCustomer(first);
    Run(0.3);
    // The payment is checked without running the clock again, so the stop itself has to pay, with
    // 0.7 seconds of the countdown still to go.
    view.ForceStopWork();
    ASSERT_EQ(payments.records.size(), 1u);
    EXPECT_EQ(payments.records[0].Customer, &first);
    EXPECT_EQ(payments.records[0].CashRegister, &view) << "paid by the register, not by the workplace's rule";

    Customer second;
    view.TryRegisterCustomer(second);
    // The second customer gets a full second of their own: after 0.5 they are still at the
    // counter, and the next 0.6 brings them to 1.1 and to their payment.
    Run(0.5);
    EXPECT_EQ(view.CurrentCustomer().Value(), &second) << "the cancelled countdown leaves the next one be";
    Run(0.6);
    ASSERT_EQ(payments.records.size(), 2u);
    EXPECT_EQ(payments.records[1].Customer, &second);
}

TEST_F(RegisterTest, ACustomerSentHomeBeforeOrAtTheCounterIsPaidOnceByTheRegister) {
    Payments payments;
    Model("ManicureTable", WorkType::Manicure, 2, 70);
    CashRegisterView& view = Register(1);
    ICustomerQueue* line = view.PayoffQueue();
    ASSERT_NE(line, nullptr);
    Customer atCounter;
    Customer waiting;
    view.TryRegisterCustomer(atCounter);
    Run(0.3);
    // This customer was never registered at the counter, yet settling through the line charges the
    // full 70 at once and does not disturb the one being served.
    line->SettleBeforeLeaving(waiting);
    ASSERT_EQ(payments.records.size(), 1u);
    EXPECT_EQ(payments.records[0].Customer, &waiting);
    EXPECT_EQ(payments.records[0].Money, 70);
    EXPECT_EQ(payments.records[0].CashRegister, &view);
    EXPECT_EQ(view.CurrentCustomer().Value(), &atCounter) << "the one at the counter is still served";

    // Settling the customer at the counter also frees the counter, which ends their service early.
    line->SettleBeforeLeaving(atCounter);
    ASSERT_EQ(payments.records.size(), 2u);
    EXPECT_EQ(payments.records[1].Customer, &atCounter);
    EXPECT_EQ(view.CurrentCustomer().Value(), nullptr);
    view.ForceStopWork();
    // The settled customer had 0.7 seconds left, so 1.5 seconds would expose a countdown that was
    // still alive.
    Run(1.5);
    EXPECT_EQ(payments.records.size(), 2u) << "neither nightfall nor the stopped countdown pays again";
}

TEST_F(RegisterTest, AServiceWorthNothingPaysOneCoinAndIsReported) {
    Payments payments;
    std::vector<OnAnalyticsEvent> reports;
    // Declared after the reports, so it is destroyed before the vector that the handler writes to.
    engine::Lifetime life;
    EventsHolder<OnAnalyticsEvent>::Subscribe(life, [&](const OnAnalyticsEvent& e) { reports.push_back(e); });
    // A price of 0 takes the path where the payment is raised to one coin and an analytics event
    // names the workplace.
    Model("ManicureTable", WorkType::Manicure, 2, 0);
    CashRegisterView& view = Register(0.2f);
    Customer customer;
    view.TryRegisterCustomer(customer);
    Run(0.4);
    ASSERT_EQ(payments.records.size(), 1u);
    EXPECT_EQ(payments.records[0].Money, 1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].id, "anomal_payoff");
    EXPECT_EQ(std::get<std::string>(reports[0].values.at("source").Get()), "ManicureTable");

    Customer lost;
    // No model does this work, so the finder returns null. The customer still pays one coin, and
    // the report has no workplace to name.
    lost.wish = WorkType::Sauna;
    view.TryRegisterCustomer(lost);
    Run(0.4);
    EXPECT_EQ(payments.records.back().Money, 1);
    EXPECT_EQ(std::get<std::string>(reports.back().values.at("source").Get()), "unknown");
}

// Constant figures for the formulas: the base income and both of its factors are 1, so none of
// them scales a result.
class Income final : public ISalonIncome {
public:
    [[nodiscard]] float IncomePerMinute() const override { return 0; }
    [[nodiscard]] float BaseIncome() const override { return 1; }
    [[nodiscard]] float BaseIncomeMultiplier() const override { return 1; }
    [[nodiscard]] float BaseIncomeGapModifier() const override { return 1; }
};

/// A register whose tips property the test sets.
class TipsRegister final : public ICashRegister {
public:
    // Points at a property that belongs to a workplace model, so that model has to outlive its use
    // here. It stays null until a test sets it.
    const IEquipmentProperty* tips = nullptr;
    bool available = true;
    ICustomerQueue* PayoffQueue() override { return nullptr; }
    [[nodiscard]] const IEquipmentProperty* TipsProperty() const override { return tips; }
    [[nodiscard]] bool IsAvailable() const override { return available; }
};

class PayoffServiceTest : public StationTest {
protected:
    // The formulas are filled and injected before the service is built. Services made in one test
    // share the same formulasService, so a later call replaces the formula behind the earlier ones
    // too.
    PayoffService Service(const char* maxTips) {
        formulas = FormulasContainer({{"MaxTipsCount", "", maxTips}});
        formulasService.Inject(formulas, income);
        return PayoffService({.cashRegister = [this] { return &cashRegister; },
                              .formulas = &formulasService,
                              .isAvailable = &split,
                              .random = &random,
                              .saveReady = &saveReady});
    }
    Income income;
    FormulasContainer formulas;
    FormulasService formulasService;
    TipsRegister cashRegister;
    engine::Property<bool> split{true};
    engine::Property<bool> saveReady{false};
    // A fixed seed keeps the random draws the same from run to run.
    engine::Random random{5};
};

TEST_F(PayoffServiceTest, ABatchOfTipsIsWorthAShareOfTheIncomeUpToTheLimit) {
    TestWorkplace& table = Model("ManicureTable", WorkType::Manicure, 2, 200);
    TestWorkplace& bare = Model("Sauna", WorkType::Sauna);
    TestWorkplace& cashier = Model("CashRegister", WorkType::None);
    cashRegister.tips = &cashier.AddProperty(EquipmentPropertyType::Tips, 10);
    PayoffService payoff = Service("3");
    EXPECT_EQ(payoff.MaxTipsCount(), 3) << "until the save is ready";
    struct Case {
        std::int32_t count;
        std::int64_t coins;
    };
    // The tips property of 10 acts as ten percent of the price of 200, or 20 coins a tip. Two tips
    // give 40, five are cut to the limit of 3 and give 60, and zero or a negative count gives
    // nothing.
    for (const Case& c : {Case{2, 40}, Case{5, 60}, Case{-1, 0}, Case{0, 0}}) {
        EXPECT_EQ(payoff.TryGetTips(c.count, table), c.coins) << c.count;
    }
    EquipmentConfig config("Bare", "Bare", "", EquipmentType::Workplace);
    // Built directly and given no price, so there is no income to take a share of and the fixed
    // amount is returned instead.
    TestWorkplace noIncome(config, time, {"default"});
    EXPECT_EQ(payoff.TryGetTips(2, noIncome), PayoffService::kTipsWithoutIncome);
    (void)bare;

    EXPECT_FALSE(payoff.CanGiveTips(3)) << "an employee with the most tips gets none";
    // With the split off even an employee holding no tips is refused, so the switch is checked
    // apart from the limit.
    split.Set(false);
    EXPECT_FALSE(payoff.CanGiveTips(0)) << "tips only while the payoff split is on";
}

TEST_F(PayoffServiceTest, TheLimitComesFromTheFormulaOnceTheSaveIsReadyAndIsNeverNegative) {
    PayoffService payoff = Service("5");
    saveReady.Set(true);
    // The 5 differs from the 3 that holds before the save is ready, so it shows that the formula
    // has been read.
    EXPECT_EQ(payoff.MaxTipsCount(), 5);
    PayoffService negative = Service("0 - 2");
    // The flag is already true when the second service is built, so it is lowered and raised again
    // to give that service a change to react to. The formula yields -2, which is held at 0.
    saveReady.Set(false);
    saveReady.Set(true);
    EXPECT_EQ(negative.MaxTipsCount(), 0);
}

TEST_F(PayoffServiceTest, CustomersArePointedToTheRegisterOnlyWhileItWorks) {
    PayoffService payoff = Service("3");
    Customer customer;
    Model("CashRegister", WorkType::None);
    CashRegisterView& view = Stand<CashRegisterView>("CashRegisterView", *models.back(),
                                                     R"(, {"_name": "PayoffQueue0", "_x": -3, "_y": 0})");
    PayoffService real({.cashRegister = [&view] { return &view; }});
    EXPECT_EQ(real.TryRegisterPayer(customer), view.PayoffQueue());
    // Taking the register's model out of the salon is enough to stop customers being sent there;
    // the view and its queue still exist.
    models.back()->SetPlaced(false);
    EXPECT_EQ(real.TryRegisterPayer(customer), nullptr);
    cashRegister.available = false;
    EXPECT_EQ(payoff.TryRegisterPayer(customer), nullptr);
}

}  // namespace
}  // namespace stations_test
