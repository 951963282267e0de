// The start-up road end to end over the embedded backend (and once over the real server program): sign-in,
// the chain, the loaded save, a second start on the same device, failures that end in a notice, and a
// connection lost during play.
#include "../../support/server_process.h"
#include "engine/inject/container.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/startup/design/gd_math_helper.h"
#include "game/startup/design/levels_handler.h"
#include "game/startup/driver/resources_initializer.h"
#include "game/startup/entitlements/bills_data.h"
#include "game/startup/persistence/progress_serializer.h"
#include "game/startup/player/player_data.h"
#include "game/startup/steps/startup_steps.h"
#include "platform/store.h"
#include "startup_world.h"

using namespace veloria;
using namespace veloria::testing;

namespace {

class StartupChainTest : public StartupWorld {
public:
    StartupChainTest() {
        // The bills are handed in as a finished object owned by the fixture, and the container is
        // built before RunDriver passes it to a driver. Both outlive Stop and Start, so a second
        // run uses the same ones.
        container.Bind<veloria::BillsData>().FromInstance(bills).WithoutInjection().As<veloria::IBillsData>();
        container.Build();
    }

protected:
    /// Starts the driver as the resource-initialization state does; true once it handed over.
    ResourcesInitializer& RunDriver() {
        // The current state is set before the driver exists, because the driver works on behalf of
        // that state. The returned reference is good only until the hand-over, after which the
        // driver is gone.
        states.current.Set(&states.resources);
        auto& node = scene().CreateRoot("ResourcesInitializer");
        auto& driver = node.AddComponent<ResourcesInitializer>();
        driver.Inject(container, states, *services, levels, mathHelper);
        Frame();
        driver.Init(states);
        return driver;
    }
    bool HandedOver(int count) {
        // The count runs on over restarts and reloads, so a second start in the same test waits
        // for 2. It compares for equality: one hand-over too many would fail the wait as well.
        return PlayUntil([&] { return states.handOvers == count; });
    }
    // Needs a signed-in user, whose id names the node. A refused write leaves the flag false and
    // ends in the failed wait; the assertion leaves only this helper, not the test that called it.
    void WriteCloud(const std::string& json) {
        bool written = false;
        platform->Database().Replace("users/" + credentials->UserID(), json,
                                     [&](const platform::CallResult& r) { written = r.Ok(); });
        ASSERT_TRUE(PlayUntil([&] { return written; }));
    }
    // Runs frames until the answer is there, even when called from inside the condition of another
    // PlayUntil. An absent node and a failed read both come back as an empty string, which CoinsOf
    // turns into -1. The check is an EXPECT because a function that returns a value cannot use
    // ASSERT.
    std::string ReadCloud() {
        std::optional<platform::NodeRead> read;
        platform->Database().Read("users/" + credentials->UserID(),
                                  [&](const platform::NodeRead& r) { read = r; });
        EXPECT_TRUE(PlayUntil([&] { return read.has_value(); }));
        return read && read->state == platform::NodeState::Exists ? read->json : "";
    }

    veloria::BillsData bills;
    veloria::GDMathHelper mathHelper;
    engine::Container container;
};

// The stamp decides which copy is newer, experience whether it holds progress, and the coins show
// afterwards which copy survived.
std::string Save(std::int64_t createdAt, double experience, std::int64_t coins, bool prioritized = false) {
    SerializedInfo save;
    save.CreatedAt = createdAt;
    save.IsPrioritizedOnServer = prioritized;
    save.Player = SerializedPlayer{};
    save.Player->Experience = experience;
    save.Player->SoftMoney = coins;
    return WriteSave(save, {.prettyPrint = false});
}

std::int64_t CoinsOf(const std::string& json) {
    auto save = ReadSave(json);
    // Unreadable text and a document without a player both give -1, which keeps them apart from a
    // readable wallet with 0 coins.
    return save && save->Player ? save->Player->SoftMoney : -1;
}

}  // namespace

TEST_F(StartupChainTest, AFirstStartSignsInAndLoadsAndASecondStartHasTheSameUserAndWallet) {
    Start();
    RunDriver();
    ASSERT_TRUE(HandedOver(1)) << "label: " << loading.label << ", notice: " << NoticeText();
    ASSERT_TRUE(credentials->HasUser());
    ASSERT_TRUE(database->CurrentlyLoadedSave()) << "a new player starts from a new document";
    EXPECT_TRUE(loading.done()) << "the loading screen may close once the main state runs";
    const std::string user = credentials->UserID();

    auto& serializer = MainScene();
    PlayerData::SetSoft(1234);
    serializer.Serialize();
    // An idle queue alone does not tell what was stored, so the node's content has to match before
    // the first start is stopped.
    ASSERT_TRUE(PlayUntil([&] { return saves->IsIdle() && CoinsOf(ReadCloud()) == 1234; }));

    Stop();
    Start();
    RunDriver();
    ASSERT_TRUE(HandedOver(2));
    EXPECT_EQ(credentials->UserID(), user) << "the device signs in to the same account";
    MainScene();
    EXPECT_EQ(PlayerData::SoftMoney(), 1234);
}

TEST_F(StartupChainTest, AFailedStepEndsInANoticeWhoseConfirmRunsTheWholeChainAgain) {
    Start();
    // Signing in while the backend still answers moves the failure past the account step, to the
    // version check that the label names. A first start with no account at all is covered by the
    // last test.
    ASSERT_TRUE(SignIn());
    platform->SetBackendConnected(false);
    auto& driver = RunDriver();
    ASSERT_TRUE(PlayUntil([&] { return !checker->IsHidden(); }));
    EXPECT_EQ(NoticeText(), "FAILED_TO_LOAD_GAME") << "an unreachable version file is no reason to update";
    EXPECT_EQ(loading.label, "CHECK_BUILD_VERSION_FAIL");
    EXPECT_EQ(states.handOvers, 0);

    platform->SetBackendConnected(true);
    Play(0.5f);  // the notice has sprung in
    Confirm();
    // Checked right after the tap and before the hand-over, since the driver no longer exists
    // after that. The count shows that the same driver ran again from the start.
    EXPECT_EQ(driver.Runs(), 2) << "a whole new run";
    ASSERT_TRUE(HandedOver(1));  // and the driver is gone
}

TEST_F(StartupChainTest, AnOutdatedGameShowsTheUpdateNoticeWhichQuits) {
    Start();
    // The settings come into being with Start and are read by the chain, so the version has to be
    // changed between the two.
    services->settings.applicationVersion = "0.0.9";
    RunDriver();
    ASSERT_TRUE(PlayUntil([&] { return !checker->IsHidden(); }));
    EXPECT_EQ(NoticeText(), "UPDATE_AVAILABLE");
    // Another second gives the failed chain time to ask for its own notice, which must not take
    // the place of the update notice.
    Play(1);
    EXPECT_EQ(NoticeText(), "UPDATE_AVAILABLE") << "the failure notice does not replace it";
    Confirm();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(states.handOvers, 0);
}

TEST_F(StartupChainTest, TheLocalCopyGoesUpOnlyWhereItLosesNoProgress) {
    struct Case {
        const char* name;
        std::string local;
        std::optional<std::string> cloud;
        std::int64_t cloudCoinsAfter;
    };
    // Local coins are 11, cloud coins 22. The local copy wins when it is at least as new (100
    // against 90 or 100, not 110), the cloud copy is not prioritized, and no progress is lost:
    // with experience 0 it may replace only a readable cloud copy that also has 0. An unreadable
    // cloud copy gives way to a local one with progress but stays under a fresh one, hence -1 in
    // the last row.
    const std::vector<Case> cases{
        {"no cloud copy", Save(100, 5, 11), std::nullopt, 11},
        {"older cloud copy", Save(100, 5, 11), Save(90, 9, 22), 11},
        {"same age", Save(100, 5, 11), Save(100, 9, 22), 11},
        {"newer cloud copy", Save(100, 5, 11), Save(110, 9, 22), 22},
        {"prioritized cloud copy", Save(100, 5, 11), Save(90, 9, 22, true), 22},
        {"unreadable cloud copy", Save(100, 5, 11), R"({"Player": 5})", 11},
        {"fresh local over fresh cloud", Save(100, 0, 11), Save(90, 0, 22), 11},
        {"fresh local over progress", Save(100, 0, 11), Save(90, 9, 22), 22},
        {"fresh local over an unreadable copy", Save(100, 0, 11), R"({"Player": 5})", -1},
    };
    Start();
    ASSERT_TRUE(SignIn());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool removed = false;
        // The previous case left its result in the node. Removing it first makes the case without
        // a cloud copy really start from an absent node and keeps the rows independent of their
        // order.
        platform->Database().Remove("users/" + credentials->UserID(), [&](const auto&) { removed = true; });
        ASSERT_TRUE(PlayUntil([&] { return removed; }));
        if (c.cloud) WriteCloud(*c.cloud);
        database->CreateLocalCopy(c.local);
        PushLocalSavesResponsibility step(*services);
        step.Handle();
        // The step succeeds in every row, including those where nothing is uploaded, so success
        // says nothing about the choice made and the node itself has to be read.
        ASSERT_TRUE(PlayUntil([&] { return step.IsSucceed(); }));
        EXPECT_EQ(CoinsOf(ReadCloud()), c.cloudCoinsAfter);
    }
}

TEST_F(StartupChainTest, AnUnreadCloudCopyFailsTheUploadStepAndIsNeverOverwritten) {
    Start();
    ASSERT_TRUE(SignIn());
    WriteCloud(Save(200, 9, 22));
    database->CreateLocalCopy(Save(100, 5, 11));
    // The node exists but cannot be read now. That must not be treated like an absent one, where
    // the local copy simply goes up; here the step has to fail.
    platform->SetBackendConnected(false);
    std::vector<std::string> failed;
    // Subscribed before the step is handled, so a failure raised early is not missed.
    EventsHolder<OnFailedCORS>::Subscribe(
        listener, [&](const OnFailedCORS& f) { failed.push_back(f.FailedResponsibility->ErrorMessage()); });
    PushLocalSavesResponsibility step(*services);
    step.Handle();
    ASSERT_TRUE(PlayUntil([&] { return !failed.empty(); }, 60));
    EXPECT_EQ(failed, (std::vector<std::string>{"PROGRESS_FAIL"}));
    platform->SetBackendConnected(true);
    EXPECT_EQ(CoinsOf(ReadCloud()), 22);
}

TEST_F(StartupChainTest, AHostileLocalFileNeverCrashesAndNeverReplacesTheCloudSave) {
    // Covers an empty file, a cut-off one, a wrong type inside, a wrong type at the root, raw
    // bytes and very deep nesting. The raw bytes need their explicit length of 12, because a
    // string built from a plain literal would end at the leading zero byte. The 70000 open
    // brackets would exhaust the stack of a parser that recurses without a depth limit.
    const std::vector<std::string> hostile{"",
                                           "{",
                                           R"({"Player": {"SoftMoney": "lots"}})",
                                           "[1,2,3]",
                                           std::string("\0\xff\xfe{\"Player\"", 12),
                                           std::string(70000, '[')};
    Start();
    ASSERT_TRUE(SignIn());
    WriteCloud(Save(50, 9, 22));
    for (const auto& text : hostile) {
        SCOPED_TRACE(text.substr(0, 20));
        // Written straight to the path the database reads for this user, past CreateLocalCopy, so
        // the text reaches the disk exactly as given.
        platform->Files().Write(folder / (credentials->UserID() + ".sv"), text);
        platform->Files().Flush();
        EXPECT_FALSE(database->GetLocalCopy());
        PushLocalSavesResponsibility step(*services);
        step.Handle();
        // An unreadable local copy counts as nothing to push: the step still succeeds, so a
        // damaged file cannot block the start, and the cloud keeps its 22.
        ASSERT_TRUE(PlayUntil([&] { return step.IsSucceed(); }));
        EXPECT_EQ(CoinsOf(ReadCloud()), 22);
    }
}

TEST_F(StartupChainTest, ALostConnectionDuringPlayPausesBehindTheNoticeAndResumesByItself) {
    Start();
    RunDriver();
    ASSERT_TRUE(HandedOver(1));
    auto& serializer = MainScene();
    platform->SetBackendConnected(false);
    // Changed after the connection is cut, so 777 can reach the cloud only through the queue's own
    // retry once the backend is back. No further save is asked for below.
    PlayerData::SetSoft(777);
    serializer.Serialize();
    ASSERT_TRUE(PlayUntil([&] { return !checker->IsHidden(); }, 40));
    EXPECT_EQ(NoticeText(), "CONNECTION_LOST");
    EXPECT_TRUE(simulation.paused);

    platform->SetBackendConnected(true);
    // Both conditions are needed: the notice may already be gone while the retried upload is still
    // on its way.
    ASSERT_TRUE(PlayUntil([&] { return checker->IsHidden() && saves->IsIdle(); }, 40));
    EXPECT_FALSE(simulation.paused);
    EXPECT_EQ(CoinsOf(ReadCloud()), 777) << "the cloud caught up";
}

TEST_F(StartupChainTest, TheSameRoadRunsAgainstTheBackendProgram) {
    // Declared before the server and therefore destroyed after it, so the folder outlives the
    // server object that works in it.
    testing_support::TemporaryFolder serverData;
    testing_support::ServerProcess server(serverData.Path());
    ASSERT_TRUE(server.Start());
    Start(server.BaseAddress());
    RunDriver();
    ASSERT_TRUE(HandedOver(1)) << NoticeText();
    auto& serializer = MainScene();
    PlayerData::SetSoft(4321);
    serializer.Serialize();
    // The value has to be in the server's storage before Stop, because the second start is
    // expected to find the wallet there.
    ASSERT_TRUE(PlayUntil([&] { return saves->IsIdle() && CoinsOf(ReadCloud()) == 4321; }));
    const std::string user = credentials->UserID();
    Stop();
    Start(server.BaseAddress());
    RunDriver();
    ASSERT_TRUE(HandedOver(2));
    EXPECT_EQ(credentials->UserID(), user);
    MainScene();
    EXPECT_EQ(PlayerData::SoftMoney(), 4321);
}

namespace {

/// Answers every GET with one prepared reply and remembers what was asked.
class PreparedWeb final : public platform::IWebClient {
public:
    void Get(const std::string& address, std::map<std::string, std::string> headers,
             std::function<void(const platform::WebResponse&)> done,
             std::shared_ptr<platform::TransferProgress>, std::chrono::milliseconds) override {
        asked = address;
        // The headers come by value, so the lookup may insert an empty entry when none was sent;
        // the test then sees an empty text. Both fields are filled before done runs, since the
        // step may go on inside that call.
        authorization = headers["authorization"];
        done(reply);
    }
    [[nodiscard]] std::string FunctionAddress(const std::string& name) const override {
        // Nothing is ever sent there: the address only has to be recognisable when the test
        // compares what was asked.
        return "http://127.0.0.1:1/" + name;
    }
    platform::WebResponse reply;
    std::string asked, authorization;
};

}  // namespace

TEST_F(StartupChainTest, TheMigrationSucceedsOnlyOnAnAnsweredSuccessThatIsNotUnauthorized) {
    struct Case {
        platform::WebResponse reply;
        bool succeeds;
    };
    // The fourth row answers 200 with the body Unauthorized and must still fail, so the step has
    // to look at the text as well as the status. The last row stands for a request that got no
    // answer.
    const std::vector<Case> cases{{{true, 200, "done", ""}, true},
                                  {{true, 500, "Internal error", ""}, false},
                                  {{true, 401, "Unauthorized", ""}, false},
                                  {{true, 200, "Unauthorized", ""}, false},
                                  {{false, 0, "", "timed out"}, false}};
    Start();
    ASSERT_TRUE(SignIn());
    PreparedWeb web;
    StartupServices withWeb = *services;
    // Everything is taken over from the running services except the web client. The list is
    // positional, so a field added to or moved within StartupServices has to be followed here.
    StartupServices prepared{withWeb.scheduler,      withWeb.loadingScreen, withWeb.notices,
                             withWeb.credentials,    withWeb.database,      withWeb.saves,
                             withWeb.authentication, withWeb.storage,       web,
                             withWeb.remoteConfig,   withWeb.device,        withWeb.quit,
                             withWeb.settings};
    int failures = 0;
    EventsHolder<OnFailedCORS>::Subscribe(listener, [&](const OnFailedCORS&) { ++failures; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply.status);
        web.reply = c.reply;
        // The count grows over all rows, so a failure is recognised by its rise above this value
        // and not by being non-zero.
        const int before = failures;
        MigrateSaveResponsibility step(prepared);
        step.Handle();
        ASSERT_TRUE(PlayUntil([&] { return step.IsSucceed() || failures > before; }));
        EXPECT_EQ(step.IsSucceed(), c.succeeds);
        EXPECT_EQ(web.asked, "http://127.0.0.1:1/migrateProd?version=0.1.0");
        // A search from the end that may start no later than position 0 matches only at the front,
        // so this checks the prefix. The token after it is not compared.
        EXPECT_EQ(web.authorization.rfind("Bearer ", 0), 0u);
    }
}

TEST_F(StartupChainTest, AReloadWhileTheQueueIsUploadingStartsFromTheNewestSnapshot) {
    Start();
    RunDriver();
    ASSERT_TRUE(HandedOver(1));
    auto& serializer = MainScene();
    PlayerData::SetSoft(10);
    serializer.SaveAfterStorePurchase();
    Play(2);  // its upload cycle is waiting out the delay
    ASSERT_TRUE(saves->IsBusy());
    // Two snapshots are now under way: 10 waits out the delay in the running cycle and 20 is
    // newer. The reload must not lose the second one.
    PlayerData::SetSoft(20);
    serializer.SaveAfterStorePurchase();

    states.ReloadGame();
    // The scene with the serializer is taken down by hand, so the queue alone still holds the
    // newest snapshot when the next run begins.
    serializer.GetNode().Destroy();
    RunDriver();
    ASSERT_TRUE(HandedOver(2));
    // The new run has to get 20 into the cloud before it reads the save from there. Reading
    // earlier would bring back an older wallet, and the game would go on from it.
    EXPECT_EQ(database->CurrentlyLoadedSave()->Player->SoftMoney, 20);
    EXPECT_EQ(CoinsOf(ReadCloud()), 20);
    // Longer than the queue's five seconds, so a leftover cycle with the older 10 would have shown
    // itself by now.
    Play(6);
    EXPECT_EQ(CoinsOf(ReadCloud()), 20) << "nothing older goes up afterwards";
    MainScene();
    EXPECT_EQ(PlayerData::SoftMoney(), 20);
}

TEST_F(StartupChainTest, APurchaseHoldsTheSavesAskedForMeanwhileAndSavesOnceAfterItsGrants) {
    Start();
    RunDriver();
    ASSERT_TRUE(HandedOver(1));
    auto& serializer = MainScene();
    PlayerData::SetSoft(5);
    serializer.SaveAfterStorePurchase();
    // A first save with 5 gives the held phase a known starting point, and the idle queue means
    // that no earlier cycle can write later on.
    ASSERT_TRUE(PlayUntil([&] { return saves->IsIdle() && database->GetLocalCopy(); }));
    serializer.HoldSaves();
    PlayerData::SetSoft(10);
    serializer.Serialize();  // a listener's save, in the middle of the grants
    Play(1);
    EXPECT_EQ(database->GetLocalCopy()->Player->SoftMoney, 5) << "held until the purchase saves";
    PlayerData::SetSoft(20);
    std::optional<bool> written;
    // Ends the hold and writes the state as it is now: the grants have reached 20, and the 10 that
    // the listener asked to save is never written on its own. The callback reports whether the
    // write succeeded.
    serializer.SaveHeld([&](bool ok) { written = ok; });
    ASSERT_TRUE(PlayUntil([&] { return written.has_value(); }));
    EXPECT_TRUE(*written);
    EXPECT_EQ(database->GetLocalCopy()->Player->SoftMoney, 20);
    ASSERT_TRUE(PlayUntil([&] { return saves->IsIdle() && CoinsOf(ReadCloud()) == 20; }));
}

TEST_F(StartupChainTest, TheLastStepReadsTheCloudEvenWhenADocumentIsAlreadyLoaded) {
    Start();
    ASSERT_TRUE(SignIn());
    WriteCloud(Save(300, 9, 33));
    // The two documents differ in their coins, so the result names its source: 33 can only come
    // from the cloud, 11 only from what was loaded before.
    database->SetLoadedSave(ReadSave(Save(100, 5, 11)));  // what an earlier upload or run left behind
    PullSaveResponsibility step(*services);
    step.Handle();
    ASSERT_TRUE(PlayUntil([&] { return step.IsSucceed(); }));
    EXPECT_EQ(database->CurrentlyLoadedSave()->Player->SoftMoney, 33);
}

TEST_F(StartupChainTest, AFailureWhileTheConnectionNoticeIsUpWaitsForItInsteadOfBeingDropped) {
    Start();
    ASSERT_TRUE(SignIn());
    platform->SetBackendConnected(false);
    checker->ShowNotification({}, {});  // the save queue's notice, from before the reload
    int failures = 0;
    EventsHolder<OnFailedCORS>::Subscribe(listener, [&](const OnFailedCORS&) { ++failures; });
    RunDriver();
    ASSERT_TRUE(PlayUntil([&] { return failures > 0; })) << "a step fails while the backend is away";
    // The checker drops a custom notice while the connection notice is up, so the failure cannot
    // be shown yet. It has to be kept and shown later, or the player would be left with a stopped
    // chain and nothing to confirm.
    EXPECT_EQ(NoticeText(), "CONNECTION_LOST");
    platform->SetBackendConnected(true);
    // The text alone is not enough, as a label can keep its text while the panel is hidden;
    // Confirm needs the notice to be up.
    ASSERT_TRUE(PlayUntil([&] { return NoticeText() == "FAILED_TO_LOAD_GAME" && !checker->IsHidden(); }));
    Play(0.5f);
    Confirm();
    ASSERT_TRUE(HandedOver(1)) << "the player could go on";
}

TEST_F(StartupChainTest, AFirstStartWithoutTheBackendAsksForTheConnectionAndGoesOnOnceItIsBack) {
    Start();
    platform->SetBackendConnected(false);
    RunDriver();
    ASSERT_TRUE(PlayUntil([&] { return !checker->IsHidden(); }));
    EXPECT_EQ(NoticeText(), "FAILED_TO_LOAD_GAME") << "no guest is promised while no account can be made";
    Play(0.5f);
    // Runs the chain again with the backend still away, so this repeat must end in the same notice
    // and leave no half-made account, which the user check below confirms.
    Confirm();
    ASSERT_TRUE(PlayUntil([&] { return !checker->IsHidden(); })) << "still offline: asked again";
    EXPECT_EQ(NoticeText(), "FAILED_TO_LOAD_GAME");
    EXPECT_FALSE(credentials->HasUser());

    // Only the connection changes between the last refusal and this confirm, and the same button
    // now leads through the sign-in to the hand-over.
    platform->SetBackendConnected(true);
    Play(0.5f);
    Confirm();
    ASSERT_TRUE(HandedOver(1)) << "label: " << loading.label << ", notice: " << NoticeText();
    EXPECT_TRUE(credentials->HasUser());
}
