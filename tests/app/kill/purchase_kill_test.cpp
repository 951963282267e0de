// The game is killed at each step of a store purchase (while the store still asks the player, the moment the
// store has recorded the purchase, and once the grant is saved) and started again on the same data folder:
// after the next start every purchase the store recorded has granted its gems exactly once, and the store
// has been told of it.
#include "engine/data/json_value.h"
#include "game/startup/save/serialized_info.h"
#include "game_process.h"
#include "platform/atomic_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <random>
#include <thread>

namespace {

namespace fs = std::filesystem;

/// The grown salon's save with the chained sale paused for a month, so that its popup keeps out of the shop's
/// way while the runs add up their minutes.
fs::path QuietSave(const fs::path& folder) {
    return kill_support::EditedSave(
        folder, "midgame.json", [](engine::JsonValue& json, std::int64_t created) {
            const std::string sale = R"({"State": 2, "StateEndTime": )" +
                                     std::to_string(created + 30LL * 24 * 3600 * 1000) + R"(, "Slots": []})";
            *json.Find("ChainedRewards") = *engine::ParseJson(sale);
        });
}
using kill_support::GameProcess;

constexpr const char* kProduct = "talvenko.veloria.gems_item1";
constexpr std::int64_t kGemsPerPurchase = 100;

struct Ledger {
    int purchases = 0;
    int confirmed = 0;
};

/// What the store's ledger holds of `only` (of every product for none).
Ledger ReadLedger(const fs::path& data, const char* only = kProduct) {
    Ledger ledger;
    const auto text = platform::ReadWholeFile(data / "store_ledger.json");
    const auto json = text ? engine::ParseJson(*text) : std::nullopt;
    const engine::JsonValue* purchases = json ? json->Find("purchases") : nullptr;
    const auto* list = purchases ? purchases->AsArray() : nullptr;
    if (!list) return ledger;
    for (const engine::JsonValue& entry : *list) {
        const auto* product = entry.Find("product");
        const std::string* id = product ? product->AsString() : nullptr;
        if (!id || (only && *id != only)) continue;
        ++ledger.purchases;
        const auto* confirmed = entry.Find("confirmed");
        if (const bool* yes = confirmed ? confirmed->AsBool() : nullptr; yes && *yes) ++ledger.confirmed;
    }
    return ledger;
}

struct Saved {
    std::int64_t gems = -1;
    std::size_t receipts = 0;
};

std::optional<Saved> ReadSaved(const fs::path& data) {
    const auto save = kill_support::ReadLocalSave(data);
    if (!save || !save->Player) return std::nullopt;
    return Saved{save->Player->HardMoney, save->ShopData ? save->ShopData->GrantedReceipts.size() : 0};
}

/// Waits until `reached` holds, polling the disk as fast as it changes; false after `limit`.
bool WaitFor(const std::function<bool()>& reached, std::chrono::duration<double> limit) {
    const auto end = std::chrono::steady_clock::now() + limit * kill_support::kSlowdown;
    while (std::chrono::steady_clock::now() < end) {
        if (reached()) return true;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return false;
}

enum class KillAt { BeforeTheStoreAnswers, AfterTheAnswerBeforeTheSave, AfterTheSave };

const char* Name(KillAt at) {
    switch (at) {
        case KillAt::BeforeTheStoreAnswers:
            return "before the store answers";
        case KillAt::AfterTheAnswerBeforeTheSave:
            return "after the store answers, before the save";
        case KillAt::AfterTheSave:
            return "after the save";
    }
    return "?";
}

}  // namespace

TEST(PurchaseKillScenario, AKillAtEveryStepOfAPurchaseGrantsEachRecordedPurchaseExactlyOnce) {
    testing_support::TemporaryFolder folder;
    const fs::path data = folder.Path() / "data";
    fs::create_directories(data);
    std::int64_t now = 1'800'000'000'000;
    // Long enough for the cloud to take the save (five seconds after it), after which the store is told.
    std::ofstream(folder.Path() / "settle.txt") << "wait 10\n";
    {
        GameProcess load(data, folder.Path() / "settle.txt", now,
                         {"--save", QuietSave(folder.Path()).string()});
        ASSERT_EQ(load.Wait(), 0) << "the saved game did not load";
    }
    const auto start = ReadSaved(data);
    ASSERT_TRUE(start);
    std::ofstream(folder.Path() / "buy.txt")
        << "wait 1\ntap \"Shop\"\nwait 1\nreveal gems_item1/BuyButton\ntap gems_item1/BuyButton\nuntil "
           "ConfirmPurchase 10\n"
           "wait 0.5\ntap ConfirmPurchase\nwait 600\n";
    std::ofstream(folder.Path() / "ask.txt")
        << "wait 1\ntap \"Shop\"\nwait 1\nreveal gems_item1/BuyButton\ntap gems_item1/BuyButton\nuntil "
           "ConfirmPurchase 10\nwait 600\n";

    int hitBetween = 0;
    for (KillAt at :
         {KillAt::BeforeTheStoreAnswers, KillAt::AfterTheAnswerBeforeTheSave, KillAt::AfterTheSave,
          KillAt::AfterTheAnswerBeforeTheSave, KillAt::AfterTheAnswerBeforeTheSave}) {
        SCOPED_TRACE(Name(at));
        const Ledger ledgerBefore = ReadLedger(data);
        const auto savedBefore = ReadSaved(data);
        ASSERT_TRUE(savedBefore);
        now += 120'000;
        {
            const bool asking = at == KillAt::BeforeTheStoreAnswers;
            GameProcess game(data, folder.Path() / (asking ? "ask.txt" : "buy.txt"), now);
            if (asking) {
                std::this_thread::sleep_for(std::chrono::duration<double>(5 * kill_support::kSlowdown));
            } else if (at == KillAt::AfterTheAnswerBeforeTheSave) {
                ASSERT_TRUE(WaitFor([&] { return ReadLedger(data).purchases > ledgerBefore.purchases; },
                                    std::chrono::seconds(30)))
                    << "the store never recorded the purchase";
                const auto saved = ReadSaved(data);
                if (saved && saved->gems == savedBefore->gems) ++hitBetween;
            } else {
                ASSERT_TRUE(WaitFor(
                    [&] {
                        const auto saved = ReadSaved(data);
                        return saved && saved->gems > savedBefore->gems;
                    },
                    std::chrono::seconds(30)))
                    << "the grant was never saved";
            }
            game.Kill();
        }
        const Ledger killed = ReadLedger(data);
        if (at == KillAt::BeforeTheStoreAnswers)
            EXPECT_EQ(killed.purchases, ledgerBefore.purchases) << "nothing was bought before the answer";

        // The next start grants what the store recorded and the save missed, and tells the store.
        now += 120'000;
        {
            GameProcess settle(data, folder.Path() / "settle.txt", now);
            ASSERT_EQ(settle.Wait(), 0);
        }
        const auto after = ReadSaved(data);
        ASSERT_TRUE(after) << "the save does not read after the kill";
        const Ledger ledger = ReadLedger(data);
        EXPECT_EQ(after->gems, start->gems + kGemsPerPurchase * ledger.purchases)
            << ledger.purchases << " recorded purchases";
        EXPECT_EQ(ledger.confirmed, ledger.purchases) << "the store was told of every granted purchase";
        EXPECT_FALSE(fs::exists(data / "d.p")) << "no purchase is left waiting";
    }
    EXPECT_GE(ReadLedger(data).purchases, 4);
    // The kill between the store's record and the save lands there as often as the disk allows; once at
    // least.
    EXPECT_GE(hitBetween, 1) << "no kill fell between the store's answer and the save";
    std::cout << "purchases under kills: " << ReadLedger(data).purchases << " recorded, " << hitBetween
              << " of 3 kills fell between the store's answer and the save\n";
}

namespace {

/// The grown salon's save of a player who has seen no offer yet: the starter pack waits on the HUD.
fs::path FreshOffersSave(const fs::path& folder) {
    return kill_support::EditedSave(folder, "offers.json", [](engine::JsonValue& json, std::int64_t created) {
        *json.Find("OffersService") = *engine::ParseJson(R"({"Offers": []})");
        *json.Find("ChainedRewards") =
            *engine::ParseJson(R"({"State": 2, "StateEndTime": )" +
                               std::to_string(created + 30LL * 24 * 3600 * 1000) + R"(, "Slots": []})");
    });
}

}  // namespace

// The starter pack is bought from its offer while the game is killed at random moments: once the game is back
// the pack has paid its gems exactly as often as the store recorded it, at most once, and the store was told.
TEST(PurchaseKillScenario, AStarterPackKilledAtAnyMomentOfItsPurchaseIsGrantedOnceAndOnlyOnce) {
    testing_support::TemporaryFolder folder;
    const fs::path data = folder.Path() / "data";
    fs::create_directories(data);
    std::int64_t now = 1'800'000'000'000;
    ASSERT_TRUE(kill_support::LoadSave(data, FreshOffersSave(folder.Path()), now, 10))
        << "the save did not load";
    const auto start = ReadSaved(data);
    ASSERT_TRUE(start);
    // The influencer's and the VIP status's offers greet every start; the pack is bought behind them.
    const std::string greetings =
        "until InfluencerOfferPopup/Window/CloseButton 20\nwait 1\ntap "
        "InfluencerOfferPopup/Window/CloseButton\n"
        "until VIPOfferPopup/Window/Content/CloseButton 10\nwait 1\ntap "
        "VIPOfferPopup/Window/Content/CloseButton\n"
        "wait 1\n";
    const std::string buy =
        greetings +
        "tap OfferHudButtons/OfferButtons/StarterPackButton\nwait 1\n"
        "tap GenericOffer/Window/StarterPack/BuyButton\nuntil ConfirmPurchase 10\nwait 0.5\n"
        "tap ConfirmPurchase\n";
    std::ofstream(folder.Path() / "buy.txt") << buy << "wait 600\n";
    // A last run is left to end by itself; it stops at its first tap when the pack is sold already.
    std::ofstream(folder.Path() / "last.txt") << buy << "wait 5\n";
    std::ofstream(folder.Path() / "settle.txt") << "wait 10\n";
    constexpr std::int64_t kPackGems = 100;
    // The runs follow each other closely: killed runs save little, and the offline income's window, which
    // greets a player back after eight minutes, would stand in front of the offers.
    std::mt19937 random(23);
    std::uniform_real_distribution<double> lifetime(2.0 * kill_support::kSlowdown,
                                                    9.0 * kill_support::kSlowdown);
    for (int kill = 0; kill < 5; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill + 1));
        now += 20'000;
        kill_support::RunAndKill(data, folder.Path() / "buy.txt", now, lifetime(random));
        // The next start grants what the store recorded and the save missed, and tells the store.
        now += 20'000;
        {
            GameProcess settle(data, folder.Path() / "settle.txt", now);
            ASSERT_EQ(settle.Wait(), 0);
        }
        const auto after = ReadSaved(data);
        ASSERT_TRUE(after) << "the save does not read after the kill";
        const Ledger ledger = ReadLedger(data, nullptr);
        EXPECT_LE(ledger.purchases, 1) << "the pack was sold twice";
        EXPECT_EQ(after->gems, start->gems + kPackGems * ledger.purchases)
            << ledger.purchases << " recorded purchases";
        EXPECT_EQ(ledger.confirmed, ledger.purchases) << "the store was told of every granted purchase";
        EXPECT_FALSE(fs::exists(data / "d.p")) << "no purchase is left waiting";
    }
    const int underKills = ReadLedger(data, nullptr).purchases;
    {
        GameProcess last(data, folder.Path() / "last.txt", now + 20'000);
        last.Wait();
    }
    {
        GameProcess settle(data, folder.Path() / "settle.txt", now + 40'000);
        ASSERT_EQ(settle.Wait(), 0);
    }
    const auto end = ReadSaved(data);
    ASSERT_TRUE(end);
    EXPECT_EQ(ReadLedger(data, nullptr).purchases, 1) << "the pack was sold once in all";
    EXPECT_EQ(end->gems, start->gems + kPackGems);
    std::cout << "starter pack: " << underKills << " purchase recorded under kills\n";
}
