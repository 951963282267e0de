// Store purchases: each completed purchase is granted exactly once, saved before the store hears of it, and
// held while the save is not ready; a failure changes nothing and lets the game go on.
#include "game/monetisation/purchases/iap_manager.h"

#include "../framework_windows/windows_fixture.h"
#include "game/framework/seams/i_credentials.h"
#include "game/monetisation/purchases/delayed_purchases_file.h"
#include "game/monetisation/purchases/granted_receipts.h"
#include "platform/file_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace {

using veloria::DelayedPurchase;
using veloria::DelayedPurchasesFile;
using veloria::IAPManager;
using veloria::StoreProduct;

constexpr const char* kGems = "talvenko.veloria.gems_item1";
constexpr const char* kPiggy = "talvenko.veloria.piggy_bank50";

/// A store whose answer the test gives.
class FakeStore final : public platform::IStore {
public:
    void Initialize(std::function<void(const platform::StoreStart&)>) override {}
    [[nodiscard]] bool IsInitialized() const override { return true; }
    [[nodiscard]] const std::vector<platform::Product>& Products() const override { return products; }
    [[nodiscard]] const platform::Product* FindProduct(const std::string& id) const override {
        for (const auto& product : products)
            if (product.id == id) return &product;
        return nullptr;
    }
    // Keeps the callback so that the test can decide when and how the store answers. It is stored
    // before the immediate answer, because Answer uses both the callback and the payload.
    void Buy(const std::string& productId, std::string payload,
             std::function<void(const platform::PurchaseResult&)> done) override {
        asked.push_back(productId);
        pending = std::move(done);
        askedPayload = std::move(payload);
        if (answerAtOnce) Answer(productId, true);
    }
    // The product need not be the one that was asked for. Completed purchases get the receipts r1,
    // r2 and so on; a cancelled one uses up no number, so tests can name the receipts in advance.
    void Answer(const std::string& productId, bool buy) {
        platform::PurchaseResult result;
        if (buy) {
            result.outcome = platform::PurchaseOutcome::Completed;
            result.purchase = platform::Purchase{productId, "r" + std::to_string(++serial), askedPayload};
        } else {
            result.outcome = platform::PurchaseOutcome::Cancelled;
        }
        // The callback is taken out before it runs. If it led to a new Buy, that request's
        // callback would otherwise be lost when this one was cleared.
        auto done = std::exchange(pending, {});
        done(result);
    }
    // Accepts at once, so the list of confirmed receipts shows precisely what the manager chose to
    // confirm.
    void Confirm(const std::string& receipt, std::function<void(const platform::CallResult&)> done) override {
        confirmed.push_back(receipt);
        if (done) done(platform::CallResult{platform::Outcome::Done, {}, {}});
    }
    [[nodiscard]] std::optional<std::string> PayloadOf(const std::string&) const override {
        return std::nullopt;
    }
    [[nodiscard]] bool IsSubscriptionActive(const std::string&) const override { return false; }
    [[nodiscard]] bool Owns(const std::string&) const override { return false; }

    std::vector<platform::Product> products{
        {kGems, platform::ProductType::Consumable, "0.99", 990000, "USD", 0},
        {kPiggy, platform::ProductType::Consumable, "2.99", 2990000, "USD", 0}};
    std::vector<std::string> asked;
    std::vector<std::string> confirmed;
    std::function<void(const platform::PurchaseResult&)> pending;
    std::string askedPayload;
    bool answerAtOnce = false;
    int serial = 0;
};

/// The saved game: ready or not, and what each save and the cloud hold.
class FakeSaves final : public veloria::IPurchaseSaves {
public:
    explicit FakeSaves(veloria::GrantedReceipts& receipts) : _receipts(receipts) {}
    [[nodiscard]] bool IsReady() const override { return ready; }
    void HoldSaves() override { ++holds; }
    // Copies the receipts and the grant count at the moment of saving, so a test can tell whether
    // a grant came before the save or after it.
    void SaveHeld(std::function<void(bool)> written) override {
        ++saves;
        savedReceipts = _receipts.All();
        savedGrants = grants;
        written(writes);
        // The cloud copy changes only after the callback has returned, and only for a save that
        // was written. While the callback runs, LoadedSaveHolds does not yet know a new receipt.
        if (writes && cloudTakesSaves) cloud = savedReceipts;
    }
    [[nodiscard]] bool LoadedSaveHolds(const std::string& receipt) const override {
        return std::ranges::find(cloud, receipt) != cloud.end();
    }

    bool ready = true;
    bool writes = true;
    bool cloudTakesSaves = true;
    int holds = 0;
    int saves = 0;
    int grants = 0;
    int savedGrants = 0;
    std::vector<std::string> savedReceipts;
    std::vector<std::string> cloud;

private:
    veloria::GrantedReceipts& _receipts;
};

class SignedIn final : public veloria::ICredentials {
public:
    [[nodiscard]] const std::string& UserID() const override { return user; }
    [[nodiscard]] bool HasUser() const override { return !user.empty(); }
    [[nodiscard]] bool IsAnonymous() const override { return false; }
    [[nodiscard]] const std::string& FCMToken() const override { return user; }
    void Authenticate(std::function<void()>, std::function<void()>, bool) override {}
    void DeleteAccount(std::function<void()>, std::function<void()>) override {}
    // Clearing this name makes HasUser false, which is how a test signs the player out.
    std::string user = "player";
};

class IAPManagerTest : public veloria::testing::WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        folder = std::filesystem::temp_directory_path() /
                 ("veloria_iap_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The folder is named after the test, so one left behind by a run that broke off could
        // still hold purchases and change the result.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        writer = std::make_unique<platform::FileWriter>(runtime.GetDispatcher());
        file = std::make_unique<DelayedPurchasesFile>(*writer, folder);
        // Live and delayed purchases add to the same grant count, so a purchase that arrives both
        // ways shows up as 2. Only the second listener also counts delayedGrants, which tells the
        // two ways apart.
        success = IAPManager::OnSuccessPurchase().Subscribe(listeners, [this](const StoreProduct& p) {
            ++granted[p.Id()];
            ++saves.grants;
        });
        delayed = IAPManager::OnDelayedPurchase().Subscribe(listeners, [this](const StoreProduct& p) {
            ++granted[p.Id()];
            ++delayedGrants;
            ++saves.grants;
        });
        failed = IAPManager::OnPurchaseFail().Subscribe(listeners, [this](const StoreProduct& p) {
            ++failures;
            failedPayloads.push_back(p.Payload);
        });
        Start();
    }
    void TearDown() override {
        success.Dispose();
        delayed.Dispose();
        failed.Dispose();
        // Waiting writes are finished before the folder goes, so that none of them works on a
        // removed path.
        writer->Flush();
        std::filesystem::remove_all(folder);
        WindowsTest::TearDown();
    }
    /// A manager as a new run makes it, over the same store, file and receipts.
    IAPManager& Start() {
        // The receipts object is shared by both runs and keeps what it held. A test that plays a
        // kill has to set it with Restore where the new run should know only what was saved.
        if (manager) manager->GetNode().Destroy();
        Frame();
        auto& node = scene().CreateRoot("IAPManager");
        manager = &node.AddComponent<IAPManager>();
        manager->Inject(store, saves, receipts, *file, credentials, nullptr);
        return *manager;
    }
    // Writes finish off the main thread and report back in a frame, and such a report can lead to
    // another write. The second flush and the last frame carry that follow-up through, so checks
    // on the file and on confirmations come after this call.
    void Settle() {
        writer->Flush();
        for (int i = 0; i < 3; ++i) Frame();
        writer->Flush();
        Frame();
    }

    std::filesystem::path folder;
    std::unique_ptr<platform::FileWriter> writer;
    std::unique_ptr<DelayedPurchasesFile> file;
    FakeStore store;
    veloria::GrantedReceipts receipts;
    // Holds a reference to the receipts, which must therefore be declared first.
    FakeSaves saves{receipts};
    SignedIn credentials;
    IAPManager* manager = nullptr;
    engine::Lifetime listeners;
    engine::Subscription success, delayed, failed;
    std::map<std::string, int> granted;
    int delayedGrants = 0;
    int failures = 0;
    std::vector<std::string> failedPayloads;
};

TEST_F(IAPManagerTest, ACompletedPurchaseIsGrantedPerUnitSavedOnceAndThenConfirmed) {
    manager->OnSavesReady();
    // A quantity of 3 raises the success event three times for one receipt, but it must lead to
    // only one save with all three grants in it. A save after each unit could keep a part of the
    // purchase and, by its receipt, block the rest.
    manager->InitializePurchase(kGems, "shop", 3, "offer:offer_vip");
    EXPECT_FALSE(manager->IsDone()) << "the wait is set while the store works";
    EXPECT_EQ(store.askedPayload, "offer:offer_vip");
    store.Answer(kGems, true);
    EXPECT_TRUE(manager->IsDone());
    EXPECT_EQ(granted[kGems], 3);
    EXPECT_EQ(saves.saves, 1) << "one save after the last listener";
    EXPECT_EQ(saves.savedGrants, 3) << "the save comes after every grant";
    EXPECT_EQ(saves.savedReceipts, std::vector<std::string>{"r1"});
    // The confirmation does not come within the answer; it needs the save to be written and
    // further frames to run.
    Settle();
    EXPECT_EQ(store.confirmed, std::vector<std::string>{"r1"});
    EXPECT_TRUE(receipts.All().empty()) << "a confirmed receipt with no delayed line leaves the list";
}

TEST_F(IAPManagerTest, AFailureOrAnImmediateAnswerNeverLeavesTheGameWaiting) {
    manager->OnSavesReady();
    manager->InitializePurchase(kGems, "shop", 1, "offer:offer_shortage");
    store.Answer(kGems, false);
    EXPECT_TRUE(manager->IsDone());
    EXPECT_EQ(failures, 1);
    // The payload goes back with the failure, so a listener can tell which request has failed.
    EXPECT_EQ(failedPayloads, std::vector<std::string>{"offer:offer_shortage"})
        << "the buyer knows its failure";
    EXPECT_TRUE(granted.empty());
    EXPECT_EQ(saves.saves, 0);

    store.answerAtOnce = true;
    // The store answers before InitializePurchase returns. The wait must be set before the store
    // is called, or it would be set after the answer had already ended it and would never end.
    manager->InitializePurchase(kGems, "shop", 1);
    EXPECT_TRUE(manager->IsDone()) << "an answer inside the request ends the wait";
    EXPECT_EQ(granted[kGems], 1);
}

TEST_F(IAPManagerTest, ASecondRequestWhileOneIsAwaitedIsRefusedAndQuantityBelongsToItsProduct) {
    manager->OnSavesReady();
    manager->InitializePurchase(kGems, "shop", 4);
    // Refused because the first request has no answer yet, so the store must not hear of it.
    manager->InitializePurchase(kPiggy, "shop", 2);
    EXPECT_EQ(store.asked, std::vector<std::string>{kGems});
    // The store completes something else than what was asked: one unit of it.
    store.Answer(kPiggy, true);
    // The quantity of 4 was asked for gems. Applied to whatever the store completes, it would have
    // granted four piggy banks.
    EXPECT_EQ(granted[kPiggy], 1);
    EXPECT_EQ(granted[kGems], 0);
}

TEST_F(IAPManagerTest, NoRequestWithoutAProductOrASignedInPlayer) {
    manager->InitializePurchase("", "shop", 1);
    // An empty user id means that nobody is signed in. Each refusal must also leave the manager
    // done, as no answer will come to end a wait.
    credentials.user.clear();
    manager->InitializePurchase(kGems, "shop", 1);
    EXPECT_TRUE(store.asked.empty());
    EXPECT_TRUE(manager->IsDone());
}

TEST_F(IAPManagerTest, ACompletionBeforeTheSaveIsReadyIsHeldInTheFileAndGrantedOnceWhenItIs) {
    // While the save is not ready a grant could be lost or overwritten, so the purchase goes into
    // the file, and OnSavesReady replays it from there.
    saves.ready = false;
    manager->InitializePurchase(kGems, "shop", 1);
    store.Answer(kGems, true);
    EXPECT_TRUE(manager->IsDone()) << "the wait and the pause end at every completion";
    EXPECT_TRUE(granted.empty());
    Settle();
    EXPECT_EQ(file->Read(), (std::vector<DelayedPurchase>{{kGems, "r1"}}));

    saves.ready = true;
    manager->OnSavesReady();
    EXPECT_EQ(granted[kGems], 1);
    EXPECT_EQ(delayedGrants, 1) << "a held purchase comes as a delayed one, not as a live one as well";
    Settle();
    EXPECT_TRUE(file->Read().empty()) << "the line goes once the save holds the grant";
    // The store may not be the only source of repeats: this call can come again, and by now
    // neither the file nor the receipts may lead to another grant.
    manager->OnSavesReady();
    EXPECT_EQ(granted[kGems], 1) << "a second replay grants nothing more";
}

TEST_F(IAPManagerTest, AfterAKillEachPurchaseIsGrantedExactlyOnce) {
    // Killed after the store answered and before the save: the line survives, the receipts do not.
    saves.ready = false;
    manager->InitializePurchase(kGems, "shop", 1);
    store.Answer(kGems, true);
    Settle();
    Start();
    saves.ready = true;
    manager->OnSavesReady();
    EXPECT_EQ(granted[kGems], 1);

    // Killed after the save, before the cloud took it: the store delivers it again, the save lists it.
    granted.clear();
    saves.cloudTakesSaves = false;
    manager->InitializePurchase(kPiggy, "shop", 1);
    store.Answer(kPiggy, true);
    EXPECT_EQ(granted[kPiggy], 1);
    Settle();
    // The save was written, but the cloud does not hold the receipt. Confirming now would stop the
    // store from delivering again, and the purchase would be lost if the local save were.
    EXPECT_TRUE(store.confirmed.end() == std::ranges::find(store.confirmed, "r2")) << "not confirmed yet";
    // Gives the new run the receipts from the last save, as loading that save would.
    receipts.Restore(saves.savedReceipts);
    Start();
    manager->OnSavesReady();
    manager->OnUnconfirmedPurchase({kPiggy, "r2", "", 0, 0, false});
    EXPECT_EQ(granted[kPiggy], 1) << "the saved receipt stops a second grant";
    // Now the cloud holds r2, so the manager may confirm it even though this run never granted it.
    saves.cloud = saves.savedReceipts;
    Settle();
    EXPECT_NE(std::ranges::find(store.confirmed, "r2"), store.confirmed.end());
}

TEST_F(IAPManagerTest, AFailedSaveKeepsTheLineAndDoesNotConfirm) {
    saves.ready = false;
    manager->InitializePurchase(kGems, "shop", 1);
    store.Answer(kGems, true);
    Settle();
    saves.ready = true;
    saves.writes = false;
    // The purchase is granted in memory, but writing the save fails. Removing the line or
    // confirming at this point would leave no way to get the purchase back after a kill.
    manager->OnSavesReady();
    Settle();
    EXPECT_EQ(file->Read().size(), 1u);
    EXPECT_TRUE(store.confirmed.empty());

    // The next replay saves it again instead of granting it again.
    saves.writes = true;
    manager->OnSavesReady();
    Settle();
    // Still one: the receipt was noted with the first grant, so the second replay only repeats the
    // save, and then the line goes and the confirmation follows.
    EXPECT_EQ(granted[kGems], 1);
    EXPECT_TRUE(file->Read().empty());
    EXPECT_EQ(store.confirmed, std::vector<std::string>{"r1"});
}

TEST(DelayedPurchasesFileLines, ReceiptsKeepTheirOwnAtSignsAndBadLinesAreSkipped) {
    // An at sign parts the product id from the receipt. Decoding has to cut at the first one,
    // because the receipt can contain more, as "a@b@c" does.
    const auto line = DelayedPurchasesFile::EncodeLine({kGems, "a@b@c"});
    EXPECT_EQ(DelayedPurchasesFile::DecodeLine(line), (DelayedPurchase{kGems, "a@b@c"}));
    // Pins the format of the file, since lines already on disk have to stay readable.
    EXPECT_EQ(line, "dGFsdmVua28udmVsb3JpYS5nZW1zX2l0ZW0xQGFAYkBj");
    // Each of these fails in its own way: text that is not base64, a line without an at sign, and
    // an empty line.
    for (const char* bad : {"not base64!", "bm9hdA==" /* "noat" */, ""})
        EXPECT_FALSE(DelayedPurchasesFile::DecodeLine(bad)) << bad;
}

TEST_F(IAPManagerTest, TwoDelayedPurchasesBothSurviveAndABadLineDoesNotStopTheOthers) {
    saves.ready = false;
    manager->InitializePurchase(kGems, "shop", 1);
    store.Answer(kGems, true);
    // The second purchase must be added to the file beside the first; replacing the content would
    // lose the gems.
    manager->InitializePurchase(kPiggy, "shop", 1);
    store.Answer(kPiggy, true);
    Settle();
    {
        // Written only after Settle, when the manager's own lines are on disk, and closed by the
        // end of the block before the next run reads the file.
        std::ofstream out(folder / "d.p", std::ios::app);
        out << "\n%%%";
    }
    Start();
    saves.ready = true;
    manager->OnSavesReady();
    // Each purchase is granted once, so the unreadable last line is passed over and neither stops
    // the replay nor makes it start again.
    EXPECT_EQ(granted[kGems], 1);
    EXPECT_EQ(granted[kPiggy], 1);
}

}  // namespace
