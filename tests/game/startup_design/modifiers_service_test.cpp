/*
 * Drives a ModifiersService through hand-set fakes and checks its work times, pay, experience and
 * grants. The fixture wires the service to buffs, levels, bought services, formulas and bills, and
 * records each OnGetReward event in a list. Random events reach the service through the static
 * event holder, so those tests call InitializeSystem before raising one. The calculations and the
 * level grant are called directly, without that step.
 */
#include "game/startup/modifiers/modifiers_service.h"
#include "engine/core/process_state.h"
#include "game/framework/events/boost_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/rewards/reward_config.h"
#include "game/startup/design/levels_handler.h"
#include "game/startup/formulas/formulas_container.h"
#include "game/startup/formulas/formulas_service.h"
#include "game/startup/modifiers/result_events.h"
#include "game/startup/player/i_bills_data.h"
#include "game/startup/player/player_data.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace {

using namespace veloria;

struct Baffs final : IBaffMultipliers {
    // Keyed by the integer value of the BaffType; a kind without an entry counts as factor 1.
    std::map<std::int32_t, float> active;  // kind -> factor
    bool vip = false;
    bool specialCoins = false;
    // Multiplies the factors of the requested kinds that are active. With {1: 4} active, asking
    // for kinds 1 and 3 gives 4 * 1 = 4, and an empty request gives 1.
    float GetBaffMultiplier(std::span<const BaffType> kinds) const override {
        float product = 1;
        for (BaffType kind : kinds) {
            if (auto found = active.find(static_cast<std::int32_t>(kind)); found != active.end()) {
                product *= found->second;
            }
        }
        return product;
    }
    // Answers from the two flags and not from the map, so a test can switch VIP on without adding
    // any coin factor. Other kinds report false even when they have an active factor.
    bool IsUnderSpecialBaff(BaffType kind) const override {
        return (kind == baff_kinds::SpecialVIP && vip) ||
               (kind == baff_kinds::SpecialCoinsMultiply && specialCoins);
    }
};

struct FakeEmployee final : IModifiedEmployee {
    float speed = 1;
    float flow = 100;
    bool buffed = false;
    double money = 1;
    float SpeedMultiplier() const override { return speed; }
    float CurrentFlow() const override { return flow; }
    bool IsUnderBaff() const override { return buffed; }
    double MoneyMultiplier() const override { return money; }
};

// An empty optional means the workplace lacks that property, which differs from a value of 0. The
// employee is borrowed: the test keeps it alive for as long as the workplace is used.
struct Workplace final : IModifiedWorkplace {
    std::optional<float> speed;
    std::optional<float> income;
    FakeEmployee* employee = nullptr;
    bool available = true;
    std::optional<float> dirt;
    std::optional<float> PropertyValue(EquipmentPropertyType type) const override {
        if (type == EquipmentPropertyType::Speed) return speed;
        if (type == EquipmentPropertyType::Income) return income;
        return std::nullopt;
    }
    IModifiedEmployee* Employee() const override { return employee; }
    bool IsAvailable() const override { return available; }
    std::optional<float> DirtRevenueFactor() const override { return dirt; }
};

struct Customer final : IModifiedCustomer {
    bool buffed = false;
    bool IsUnderBaff() const override { return buffed; }
};

// The multipliers start at 0, and the tests below still expect an unchanged base (pay 10,
// experience 1). The service must therefore treat 0 as no entitlement and not as a factor.
struct Bills final : IBillsData {
    engine::Property<std::int32_t> tickets{0};
    engine::Property<bool> use{false};
    engine::Property<bool> payer{false};
    float soft = 0;
    float experience = 0;
    const engine::ReadOnlyProperty<std::int32_t>& AdTickets() const override { return tickets; }
    const engine::ReadOnlyProperty<bool>& TryUseAdTickets() const override { return use; }
    const engine::ReadOnlyProperty<bool>& IsPayer() const override { return payer; }
    bool IsAdsFree() const override { return false; }
    float SoftMultiplier() const override { return soft; }
    std::int32_t MaxIdleMinutes() const override { return 0; }
    float ExperienceMultiplier() const override { return experience; }
    bool HasPremium() const override { return false; }
    void SetTryToUseAdTickets(bool) override {}
    bool TryPurchase(std::string_view) override { return false; }
    void OnAdTicketUsed() override {}
    void OnReceiveReward(const OnGetReward&) override {}
    SerializedBillInfo Serialize() const override { return {}; }
    void Deserialize(const SerializedBillInfo&) override {}
};

struct Services final : IBoughtServices {
    std::vector<BoughtServiceFigures> bought;
    std::vector<BoughtServiceFigures> BoughtServices() const override { return bought; }
};

// The 100 a minute is what the formulas see as b: "b * 2" yields 200 and "0 - b" yields -100.
struct Income final : ISalonIncome {
    float IncomePerMinute() const override { return 100; }
    float BaseIncome() const override { return 1; }
    float BaseIncomeMultiplier() const override { return 1; }
    float BaseIncomeGapModifier() const override { return 1; }
};

class ModifiersTest : public ::testing::Test {
protected:
    void SetUp() override {
        formulas = FormulasContainer({Formula("RandomEventAddSoft", "", "b * 2"),
                                      Formula("RandomEventRemoveSoft", "", "0 - b"),
                                      Formula("RandomEventAddExperience", "", "7")});
        // The formula table is filled first, then handed to the formulas service, and only then is
        // the service under test wired to it.
        formulasService.Inject(formulas, income);
        Wire(service);
        grants = EventsHolder<OnGetReward>::Subscribe(
            lifetime, [this](const OnGetReward& grant) { received.push_back(grant); });
    }
    // TearDown runs before the fixture's members are destroyed, so the process-wide state is reset
    // while the service and the subscription still exist.
    void TearDown() override { engine::ProcessState::ResetAll(); }

    // Kept apart from SetUp so that a second service can be attached to the same fakes, as the
    // reload test does.
    void Wire(ModifiersService& target) {
        target.Inject(baffs, levels, engine::Optional<IBoughtServices>(&services), formulasService, bills);
    }

    // Puts all types into one event, with the same debuff flag on each result. The event holds a
    // pointer to the local results, so handlers may use it only until Invoke returns.
    static void RaiseEvent(std::vector<EventType> types, bool debuff = false) {
        ResultEvents results;
        for (EventType type : types) results.Events.push_back({debuff, true, type});
        EventsHolder<OnRandomEventHappened>::Invoke({&results, "test"});
    }

    engine::Lifetime lifetime;
    engine::Subscription grants;
    std::vector<OnGetReward> received;
    Baffs baffs;
    LevelsHandler levels{{10, 30, 60}};
    Services services;
    FormulasContainer formulas;
    Income income;
    FormulasService formulasService;
    Bills bills;
    ModifiersService service;
};

// Work time is speed * employee speed * buff, doubled when the flow is 20 or less and never below
// 0.1. The tired case gives 10 * 0.8 * 2 = 16; the strong buff gives 10 * 0.0001 = 0.001, which is
// raised to 0.1.
TEST_F(ModifiersTest, WorkTime) {
    struct Case {
        const char* name;
        float speed;
        bool withEmployee;
        float employeeSpeed;
        float flow;
        float workSpeedBuff;
        double expected;
    };
    // Flows of 20 and 21 pin the boundary: 20 still doubles the time and 21 does not.
    const Case cases[] = {
        {"no employee", 10, false, 1, 100, 1, 10},
        {"tired employee doubles", 10, true, 0.8f, 15, 1, 16},
        {"exactly 20 flow is tired", 10, true, 1, 20, 1, 20},
        {"rested employee", 10, true, 0.5f, 21, 1, 5},
        {"zero speed floors", 0, false, 1, 100, 1, 0.1f},
        {"move-speed buff nearly instant", 10, false, 1, 100, 0.0001f, 0.1f},
    };
    for (const auto& c : cases) {
        FakeEmployee employee;
        employee.speed = c.employeeSpeed;
        employee.flow = c.flow;
        Workplace workplace;
        workplace.speed = c.speed;
        workplace.employee = c.withEmployee ? &employee : nullptr;
        // The buffs belong to the fixture, so a factor left from the previous case would leak into
        // this one.
        baffs.active.clear();
        // A factor of 1 is left out of the map, so those cases also cover the path with no active
        // buff.
        if (c.workSpeedBuff != 1) baffs.active[3] = c.workSpeedBuff;
        // The tolerance absorbs float rounding: 0.8f and 0.1f are not exact once widened to
        // double.
        EXPECT_NEAR(service.CalculateWorkTime(workplace), c.expected, 1e-6) << c.name;
    }
}

// Pay starts from the workplace's income of 10, and the steps below change one group of factors at
// a time. State carries over between steps, so their order matters.
TEST_F(ModifiersTest, PayCombinesBuffsEntitlementsAndDirt) {
    Workplace workplace;
    workplace.income = 10;
    Customer customer;
    EXPECT_EQ(service.CalculatePay(customer, workplace), 10);

    baffs.vip = true;
    EXPECT_EQ(service.CalculatePay(customer, workplace), 20) << "VIP lifts the coin factor to 2";
    baffs.active[1] = 2;
    EXPECT_EQ(service.CalculatePay(customer, workplace), 20) << "VIP does not stack on a coin buff";
    baffs.active[1] = 4;
    baffs.specialCoins = true;
    EXPECT_EQ(service.CalculatePay(customer, workplace), 40) << "a stronger coin buff stays";
    // Drops VIP, the special coins and the coin factor together, so the following amounts come
    // from entitlements and the customer alone.
    baffs = {};

    bills.soft = 1.5f;
    customer.buffed = true;
    // 10 * 1.5 = 15 from the entitlement, and the buffed customer brings a further factor of 5,
    // giving 75.
    EXPECT_EQ(service.CalculatePay(customer, workplace), 75);

    FakeEmployee employee;
    employee.buffed = true;
    employee.money = 2;
    workplace.employee = &employee;
    workplace.dirt = 0.5f;
    // The employee's money factor of 2 and the dirt factor of 0.5 cancel out. The total staying at
    // 75 also shows that a buffed employee beside a buffed customer does not apply the 5 a second
    // time.
    EXPECT_EQ(service.CalculatePay(customer, workplace), 75);
    workplace.available = false;
    EXPECT_EQ(service.CalculatePay(customer, workplace), 150) << "dirt counts only once the place works";

    Workplace noIncome;
    // A missing income property pays 0; there is no default income.
    EXPECT_EQ(service.CalculatePay(Customer{}, noIncome), 0);
    Workplace huge;
    // The entitlement and the buffed customer still apply, so the product is about 2.25e39, beyond
    // both float and int64 range. Converting such a value directly to an integer is undefined in
    // C++, hence the clamp to INT64_MAX.
    huge.income = 3e38f;
    EXPECT_EQ(service.CalculatePay(customer, huge), INT64_MAX) << "saturates instead of wrapping";
}

// The workplace has no properties at all, yet the base is 1, so experience does not depend on
// income or speed. With both factors set it is 1 * 2 * 1.5 = 3.
TEST_F(ModifiersTest, ExperienceReadsOnlyBuffsAndEntitlements) {
    EXPECT_DOUBLE_EQ(service.CalculateExp(Customer{}, Workplace{}), 1);
    baffs.active[6] = 2;
    bills.experience = 1.5f;
    EXPECT_DOUBLE_EQ(service.CalculateExp(Customer{}, Workplace{}), 3);
}

TEST_F(ModifiersTest, RandomEventResultsBecomeSeparateGrants) {
    ASSERT_TRUE(service.InitializeSystem());
    RaiseEvent({EventType::AddHardMoney, EventType::AddSoftMoney, EventType::MakeVisitorsScandalist,
                EventType::AddExperience});
    // Four results give three grants, since MakeVisitorsScandalist pays nothing. The assert stops
    // the test before it indexes a shorter list.
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].Rewards,
              std::vector<RewardConfig>{RewardConfig(RewardType::Hard, "", "", 20, 0, "", false)});
    EXPECT_EQ(received[0].Sender.Name(), "OnRandomEventHappened");
    EXPECT_FALSE(received[0].IgnoreMultipliers);
    // Soft money and experience grants both carry two rewards: the soft one is checked at index 0
    // and the experience one at index 1. Experience keeps its amount in DoubleData, while the soft
    // gain uses NumData.
    ASSERT_EQ(received[1].Rewards.size(), 2u);
    EXPECT_EQ(received[1].Rewards[0].GetRewardType(), RewardType::Soft);
    EXPECT_EQ(received[1].Rewards[0].NumData(), 200) << "income 100 a minute, times 2";
    EXPECT_EQ(received[1].Rewards[0].DoubleData(), 0);
    ASSERT_EQ(received[2].Rewards.size(), 2u);
    EXPECT_EQ(received[2].Rewards[1].GetRewardType(), RewardType::Experience);
    EXPECT_DOUBLE_EQ(received[2].Rewards[1].DoubleData(), 7);

    received.clear();
    // The debuff flag turns the same event type into a loss, worked out by the
    // RandomEventRemoveSoft formula. Unlike the gain, the loss of 100 appears in both NumData and
    // DoubleData.
    RaiseEvent({EventType::AddSoftMoney}, /*debuff=*/true);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].Rewards[0].NumData(), -100);
    EXPECT_DOUBLE_EQ(received[0].Rewards[0].DoubleData(), -100);
}

// Dispose has to end the first service's listening. If it stayed subscribed, both services would
// answer the one event and two grants would arrive.
TEST_F(ModifiersTest, AReloadedSceneGrantsEachEventOnce) {
    ASSERT_TRUE(service.InitializeSystem());
    service.Dispose();
    ModifiersService reloaded;
    Wire(reloaded);
    ASSERT_TRUE(reloaded.InitializeSystem());
    RaiseEvent({EventType::AddHardMoney});
    EXPECT_EQ(received.size(), 1u);
    reloaded.Dispose();
}

// With nothing bought, the profit summary is 100 and the experience summary 0. Otherwise each is a
// maximum taken on its own, not a sum: 250 comes from the second service and 5 from the third.
TEST_F(ModifiersTest, SummariesOfBoughtServices) {
    EXPECT_EQ(service.GetMaxProfitFromServices(), 100);
    EXPECT_EQ(service.GetMaxExpFromAllServices(), 0);
    services.bought = {{40, 2}, {250, 1}, {90, 5}};
    EXPECT_EQ(service.GetMaxProfitFromServices(), 250);
    EXPECT_EQ(service.GetMaxExpFromAllServices(), 5);
}

// Starting without a save, reaching level 2 takes 30 experience: the second entry of {10, 30, 60},
// not the 40 that adding the first two would give. Multipliers are ignored so that the player
// lands on exactly that amount. A target that needs no more experience sends no grant at all.
TEST_F(ModifiersTest, HigherLevelGrantsTheMissingExperienceOnly) {
    PlayerData::Deserialize(levels, nullptr);
    service.SetCertainHigherLevel(2);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_TRUE(received[0].IgnoreMultipliers);
    EXPECT_DOUBLE_EQ(received[0].Rewards.at(0).DoubleData(), 30);
    received.clear();
    service.SetCertainHigherLevel(0);
    EXPECT_TRUE(received.empty());
}

}  // namespace
