// The simulated store: buying through the dialog, the ledger on disk, and redelivery at start.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <thread>

#include "engine/core/clock.h"
#include "engine/core/dispatcher.h"
#include "platform/atomic_file.h"
#include "platform/file_writer.h"
#include "platform/scripted_purchase_dialog.h"
#include "platform/simulated_store.h"
#include "platform/store_catalogue.h"
#include "support/frames.h"
#include "support/server_process.h"

namespace {

using namespace std::chrono_literals;
using namespace platform;
using Answer = ScriptedPurchaseDialog::Answer;

// Takes the simulated store from catalogue to ledger, with one consumable, one non-consumable and
// one seven-day subscription on sale. The Store fixture writes this catalogue to a temporary
// folder; Start creates and initializes a store over it and Buy requests a purchase, and both then
// play the dispatcher until idle because answers arrive after the call, not inside it. The ledger
// file, writer, dispatcher and scripted dialog belong to the fixture, so stores started one after
// another in a test behave like restarts of one game. The StoreCatalogue tests check the parsing
// alone, without a store.
constexpr const char* kCatalogue = R"({
  "currency": "USD",
  "products": [
    {"id": "gems", "type": "consumable", "price": "0.99"},
    {"id": "no_ads", "type": "non_consumable", "price": "2.99", "currency": "EUR"},
    {"id": "vip", "type": "subscription", "price": "4.99", "days": 7}
  ]
})";

// A day in milliseconds, the unit of `_now`: 24 x 60 x 60 x 1000 = 86,400,000.
constexpr std::int64_t kDay = 24LL * 60 * 60 * 1000;

class Store : public testing::Test {
protected:
    // Members are built before this body runs, so the folder exists here and the catalogue is in
    // place before a test starts a store.
    Store() { WriteFileAtomically(Catalogue(), kCatalogue); }

    std::filesystem::path Catalogue() const { return _folder.Path() / "catalogue.json"; }
    std::filesystem::path Ledger() const { return _folder.Path() / "store_ledger.json"; }

    // Expects an answer, not a successful one: a test that cares passes `started` and checks its
    // result. Calling it again once the earlier store is destroyed acts as a restart, because the
    // ledger stays on disk.
    std::unique_ptr<SimulatedStore> Start(StoreStart* started = nullptr,
                                          std::chrono::milliseconds limit = std::chrono::minutes(5)) {
        auto store = std::make_unique<SimulatedStore>(_dispatcher, _writer, _clock,
                                                      SimulatedStore::Options{Catalogue(), Ledger(), limit});
        store->SetDialog(&_dialog);
        std::optional<StoreStart> start;
        store->Initialize([&](const StoreStart& s) { start = s; });
        EXPECT_FALSE(start) << "answered inside the call";
        // The callback writes to the local `start` by reference, so it has to run before this
        // method returns; Settle makes that happen.
        Settle();
        EXPECT_TRUE(start.has_value());
        if (started && start) *started = *start;
        return store;
    }

    std::vector<PurchaseResult> Buy(SimulatedStore& store, const std::string& id, std::string payload = "p") {
        // Shared with the callback, because a purchase whose dialog stays open may be answered
        // after this method has returned. A list instead of a single result lets tests notice a
        // second answer.
        auto answers = std::make_shared<std::vector<PurchaseResult>>();
        store.Buy(id, std::move(payload), [answers](const PurchaseResult& r) { answers->push_back(r); });
        EXPECT_TRUE(answers->empty()) << "answered inside the call";
        Settle();
        return *answers;
    }

    // A failed ASSERT leaves only this helper, not the test that called it, so the test goes on
    // with whatever has arrived.
    void Settle() { ASSERT_TRUE(testing_support::PlayUntilIdle(_dispatcher)); }

    nlohmann::json LedgerOnDisk() {
        _writer.Flush();
        return nlohmann::json::parse(ReadWholeFile(Ledger()).value_or("null"), nullptr, false);
    }

    // The order of these members matters: they are built from the top down and destroyed from the
    // bottom up, so the dispatcher outlives the writer and the dialog that are given it, and the
    // folder outlives them all.
    testing_support::TemporaryFolder _folder;
    engine::Dispatcher _dispatcher;
    FileWriter _writer{_dispatcher};
    std::int64_t _now = 1'700'000'000'000;
    // Reads `_now` at each call, so a test moves time by adding to it. The limit on an open
    // purchase does not follow this clock; the test for it really sleeps.
    engine::Clock _clock{[this] { return _now; }};
    ScriptedPurchaseDialog _dialog{_dispatcher};
};

TEST_F(Store, CompletedPurchaseIsInTheLedgerBeforeItIsReported) {
    auto store = Start();
    _dialog.Answers().Add(Answer::Buy, 10ms);
    std::optional<nlohmann::json> ledgerAtCompletion;
    int answers = 0;
    store->Buy("gems", "order-17", [&](const PurchaseResult& result) {
        ++answers;
        // A failure here leaves only the callback. `ledgerAtCompletion` then stays empty, and the
        // check after Settle fails too.
        ASSERT_EQ(result.outcome, PurchaseOutcome::Completed) << result.error;
        // Reads the file from inside the callback and without flushing the writer, since the
        // record has to be on disk by the time the purchase is reported.
        ledgerAtCompletion = nlohmann::json::parse(ReadWholeFile(Ledger()).value_or("null"), nullptr, false);
        EXPECT_EQ(result.purchase->payload, "order-17");
        EXPECT_EQ(store->PayloadOf(result.purchase->receipt), "order-17");
    });
    Settle();
    ASSERT_EQ(answers, 1);
    ASSERT_TRUE(ledgerAtCompletion && ledgerAtCompletion->is_object());
    const auto& entry = (*ledgerAtCompletion)["purchases"].at(0);
    EXPECT_EQ(entry["product"], "gems");
    EXPECT_EQ(entry["payload"], "order-17");
    EXPECT_FALSE(entry["receipt"].get<std::string>().empty());
    // Completing a purchase does not confirm it; that takes a separate call to Confirm.
    EXPECT_FALSE(entry["confirmed"].get<bool>());
    EXPECT_EQ(_dialog.Opened(), std::vector<std::string>{"gems"});
    // An unknown receipt gives no value, which differs from a purchase whose payload is empty.
    EXPECT_FALSE(store->PayloadOf("VLR-unknown").has_value());
}

TEST_F(Store, CancelledPurchaseLeavesNoRecord) {
    auto store = Start();
    _dialog.Answers().Add(Answer::Cancel);
    auto answers = Buy(*store, "no_ads");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].outcome, PurchaseOutcome::Cancelled);
    EXPECT_FALSE(store->Owns("no_ads"));
    // Nothing was bought in this folder before, so the file must not exist at all. This also shows
    // that starting the store does not create it.
    EXPECT_FALSE(std::filesystem::exists(Ledger()));
}

TEST_F(Store, RefusedPurchasesFailWithoutOpeningTheDialog) {
    auto store = Start();
    // Scripts the same answer for two purchases, and the two below use both up.
    _dialog.Answers().Add(Answer::Buy, {}, 2);
    ASSERT_EQ(Buy(*store, "no_ads").at(0).outcome, PurchaseOutcome::Completed);
    ASSERT_EQ(Buy(*store, "vip").at(0).outcome, PurchaseOutcome::Completed);
    // Counted after the successful purchases, so the later comparison shows only whether a refused
    // one opened a dialog.
    auto opened = _dialog.Opened().size();

    struct Case {
        const char* product;
        PurchaseFailure failure;
    };
    for (const Case& c :
         {Case{"missing", PurchaseFailure::UnknownProduct}, Case{"no_ads", PurchaseFailure::AlreadyOwned},
          Case{"vip", PurchaseFailure::AlreadyOwned}}) {
        auto answers = Buy(*store, c.product);
        ASSERT_EQ(answers.size(), 1u) << c.product;
        EXPECT_EQ(answers[0].outcome, PurchaseOutcome::Failed) << c.product;
        EXPECT_EQ(answers[0].failure, c.failure) << c.product;
    }
    EXPECT_EQ(_dialog.Opened().size(), opened);

    // Consumables can be bought again and again; only one purchase at a time.
    std::vector<PurchaseResult> first, second;
    store->Buy("gems", "a", [&](const PurchaseResult& r) { first.push_back(r); });
    // Requested while the first purchase is still waiting for its dialog. The newcomer is refused
    // and the first one is left pending, neither cancelled nor answered.
    store->Buy("gems", "b", [&](const PurchaseResult& r) { second.push_back(r); });
    Settle();
    EXPECT_TRUE(first.empty());  // the dialog has no answer scripted and stays open
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].failure, PurchaseFailure::PurchaseInProgress);
}

TEST_F(Store, StoreWithoutDialogOrStartRefuses) {
    // Built by hand, because Start would set a dialog and initialize the store, the two things
    // left out here in turn.
    SimulatedStore store(_dispatcher, _writer, _clock, {Catalogue(), Ledger()});
    EXPECT_EQ(Buy(store, "gems").at(0).failure, PurchaseFailure::NotInitialized);
    std::optional<StoreStart> start;
    store.Initialize([&](const StoreStart& s) { start = s; });
    Settle();
    ASSERT_TRUE(start && start->result.Ok());
    // A missing dialog does not prevent a successful start; it is reported only when something is
    // bought.
    EXPECT_EQ(Buy(store, "gems").at(0).failure, PurchaseFailure::NoDialog);
}

TEST_F(Store, UnconfirmedPurchasesComeBackAtEveryStartUntilConfirmed) {
    std::string receipt;
    {
        // This store is destroyed at the end of the block and leaves two unconfirmed purchases in
        // the ledger for the next ones to find.
        auto store = Start();
        _dialog.Answers().Add(Answer::Buy, {}, 2);
        receipt = Buy(*store, "gems", "first").at(0).purchase->receipt;
        Buy(*store, "gems", "second");
    }
    // Two starts, because handing over an unconfirmed purchase must not count as confirming it.
    // Both times the two come back in the order they were bought.
    for (int start = 0; start < 2; ++start) {
        StoreStart started;
        auto store = Start(&started);
        ASSERT_EQ(started.unconfirmed.size(), 2u);
        EXPECT_EQ(started.unconfirmed[0].payload, "first");
        EXPECT_EQ(started.unconfirmed[1].payload, "second");
    }
    {
        auto store = Start();
        std::optional<CallResult> confirmed;
        // Confirms the first purchase by its receipt, so only the second should return at the next
        // start.
        store->Confirm(receipt, [&](const CallResult& r) { confirmed = r; });
        Settle();
        ASSERT_TRUE(confirmed && confirmed->Ok());
    }
    StoreStart started;
    auto store = Start(&started);
    ASSERT_EQ(started.unconfirmed.size(), 1u);
    EXPECT_EQ(started.unconfirmed[0].payload, "second");
    // Confirmed purchases still answer their payload.
    EXPECT_EQ(store->PayloadOf(receipt), "first");
}

TEST_F(Store, TimedOutPurchaseClosesTheDialogAndIgnoresALateAnswer) {
    /// A view that keeps its answer after being closed, as a careless one might.
    struct KeepingDialog : IPurchaseDialog {
        std::function<void(bool)> answer;
        int closed = 0;
        void Open(const Product&, std::function<void(bool)> a) override { answer = std::move(a); }
        void Close() override { ++closed; }
    } dialog;
    auto store = Start(nullptr, 30ms);
    // Replaces the dialog that Start had set. This one is declared before the store and so is
    // destroyed after it, which keeps the store's pointer to it valid.
    store->SetDialog(&dialog);
    std::vector<PurchaseResult> answers;
    store->Buy("no_ads", "p", [&](const PurchaseResult& r) { answers.push_back(r); });
    // Sleeps for real, twice the 30 ms limit, so the purchase has expired when Settle runs.
    std::this_thread::sleep_for(60ms);
    Settle();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].failure, PurchaseFailure::TimedOut);
    EXPECT_EQ(dialog.closed, 1);

    // The player's late yes must change nothing: no second answer, no ownership and no ledger
    // file.
    dialog.answer(true);
    Settle();
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_FALSE(store->Owns("no_ads"));
    EXPECT_FALSE(std::filesystem::exists(Ledger()));
}

TEST_F(Store, SubscriptionRunsForItsDaysAndCanThenBeBoughtAgain) {
    auto store = Start();
    _dialog.Answers().Add(Answer::Buy, {}, 2);
    ASSERT_EQ(Buy(*store, "vip").at(0).outcome, PurchaseOutcome::Completed);
    EXPECT_TRUE(store->IsSubscriptionActive("vip"));
    // One millisecond short of the end: 7 x 86,400,000 - 1 = 604,799,999 after the purchase. The
    // next millisecond ends the subscription, so the end itself is no longer covered.
    _now += 7 * kDay - 1;
    EXPECT_TRUE(store->IsSubscriptionActive("vip"));
    _now += 1;
    EXPECT_FALSE(store->IsSubscriptionActive("vip"));
    EXPECT_FALSE(store->Owns("vip"));
    // A product that is not a subscription gives false, not an error.
    EXPECT_FALSE(store->IsSubscriptionActive("no_ads"));
    // Ownership ended together with the subscription, so this is not refused as already owned. It
    // uses the second scripted answer.
    EXPECT_EQ(Buy(*store, "vip").at(0).outcome, PurchaseOutcome::Completed);
}

TEST_F(Store, LedgerThatCannotBeWrittenFailsThePurchase) {
    // Built by hand because Start fixes the ledger path. The folder "gone" is never created, so
    // writing the ledger fails.
    auto store = std::make_unique<SimulatedStore>(
        _dispatcher, _writer, _clock,
        SimulatedStore::Options{Catalogue(), _folder.Path() / "gone" / "ledger.json"});
    store->SetDialog(&_dialog);
    store->Initialize([](const StoreStart&) {});
    Settle();
    _dialog.Answers().Add(Answer::Buy);
    auto answers = Buy(*store, "no_ads");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].outcome, PurchaseOutcome::Failed);
    EXPECT_EQ(answers[0].failure, PurchaseFailure::LedgerNotWritten);
    // The player agreed, but without a record on disk the product must not count as owned in
    // memory either.
    EXPECT_FALSE(store->Owns("no_ads"));
}

TEST_F(Store, UnreadableLedgerStopsTheStoreAndIsKept) {
    // Valid JSON with a wrong entry: the receipt is a number where the ledger holds text.
    const std::string damaged = R"({"purchases": [{"receipt": 5}]})";
    WriteFileAtomically(Ledger(), damaged);
    StoreStart started;
    auto store = Start(&started);
    EXPECT_FALSE(started.result.Ok());
    EXPECT_FALSE(store->IsInitialized());
    EXPECT_EQ(Buy(*store, "gems").at(0).failure, PurchaseFailure::NotInitialized);
    // The file must keep its exact text. A store that began afresh with an empty ledger would wipe
    // out the purchases recorded in it.
    EXPECT_EQ(ReadWholeFile(Ledger()), damaged);
}

TEST(StoreCatalogue, ReadsTypesPricesAndCurrencies) {
    auto catalogue = ParseStoreCatalogue(kCatalogue);
    ASSERT_TRUE(catalogue.Ok()) << catalogue.error;
    ASSERT_EQ(catalogue.products.size(), 3u);
    // Prices are held in millionths of the currency unit: 0.99 x 1,000,000 = 990,000.
    EXPECT_EQ(catalogue.products[0].priceMicros, 990'000);
    // This product names no currency and takes the catalogue's; the next one names EUR, which
    // wins.
    EXPECT_EQ(catalogue.products[0].currency, "USD");
    EXPECT_EQ(catalogue.products[1].type, ProductType::NonConsumable);
    EXPECT_EQ(catalogue.products[1].currency, "EUR");
    EXPECT_EQ(catalogue.products[2].subscriptionDays, 7);
}

TEST(StoreCatalogue, RefusesBadEntries) {
    // One fault in each list, in this order: price as a number, decimal comma, negative price,
    // nothing after the point, unknown type, subscription without days, currency in lower case,
    // repeated id, missing id. A single bad entry is enough to fail the whole catalogue.
    for (
        const char* products : {
            R"([{"id": "a", "type": "consumable", "price": 0.99}])",
            R"([{"id": "a", "type": "consumable", "price": "0,99"}])",
            R"([{"id": "a", "type": "consumable", "price": "-1"}])",
            R"([{"id": "a", "type": "consumable", "price": "1."}])",
            R"([{"id": "a", "type": "gift", "price": "1"}])",
            R"([{"id": "a", "type": "subscription", "price": "1"}])",
            R"([{"id": "a", "type": "consumable", "price": "1", "currency": "usd"}])",
            R"([{"id": "a", "type": "consumable", "price": "1"}, {"id": "a", "type": "consumable", "price": "2"}])",
            R"([{"type": "consumable", "price": "1"}])",
        }) {
        // The wrapper supplies a valid currency, so an entry that names none is not refused for
        // that reason.
        auto text = std::string(R"({"currency": "USD", "products": )") + products + "}";
        EXPECT_FALSE(ParseStoreCatalogue(text).Ok()) << products;
    }
}

TEST(StoreCatalogue, DecimalPricesAreExact) {
    // Expected values are whole millionths, so nothing is rounded: 4.99 gives 4,990,000 and 0.125
    // gives 125,000.
    EXPECT_EQ(ParseDecimalPrice("4.99"), 4'990'000);
    EXPECT_EQ(ParseDecimalPrice("0.125"), 125'000);
    EXPECT_EQ(ParseDecimalPrice("12"), 12'000'000);
    // Seven decimals do not fit into millionths, so the price is refused instead of being cut
    // short. The next one lacks a digit before the point.
    EXPECT_FALSE(ParseDecimalPrice("1.1234567"));
    EXPECT_FALSE(ParseDecimalPrice(".5"));
    EXPECT_FALSE(ParseDecimalPrice(""));
}

TEST(StoreCatalogue, ShippedCatalogueReads) {
    // Reads the real content file from the source tree, so an edit that breaks it fails here.
    auto catalogue =
        LoadStoreCatalogue(std::string(VELORIA_SOURCE_DIR) + "/content/platform/store_catalogue.json");
    ASSERT_TRUE(catalogue.Ok()) << catalogue.error;
    EXPECT_FALSE(catalogue.products.empty());
}

}  // namespace
