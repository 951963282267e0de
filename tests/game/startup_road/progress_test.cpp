// The progress serializer and account deletion over the embedded backend: when a document is written, what
// it carries across uploads, an awaited save while offline, and a deletion that leaves nothing to save.
#include "engine/core/clock.h"
#include "game/framework/events/app_events.h"
#include "game/startup/design/levels_handler.h"
#include "game/startup/driver/game_clock.h"
#include "game/startup/persistence/progress_serializer.h"
#include "game/startup/persistence/serialized_ui.h"
#include "game/startup/player/player_data.h"
#include "game/startup/signin/user_id.h"
#include "startup_world.h"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <algorithm>
#include <deque>

using namespace veloria;
using namespace veloria::testing;

namespace {

class ProgressTest : public StartupWorld {
protected:
    ProgressTest() {
        // The runtime and the game clock both read now, in milliseconds, so a test moves time by
        // adding to it: now += 30'000 is half a minute of play, without running any frames.
        runtime.SetClock(engine::Clock([this] { return now; }));
        GameClock::Use(runtime.GetClock());
    }
    std::optional<SerializedInfo> LocalCopy() {
        // Queued writes have to be on the disk before the copy is read. Otherwise a missing copy
        // could just mean a late write, and the tests that expect none would prove nothing.
        platform->Files().Flush();
        return database->GetLocalCopy();
    }

    std::int64_t now = 1'800'000'000'000;
};

}  // namespace

TEST_F(ProgressTest, GameplaySavesWaitForProgressButAStorePurchaseAlwaysSaves) {
    Start();
    ASSERT_TRUE(SignIn());
    auto& serializer = MainScene();
    ASSERT_EQ(PlayerData::CurrentExperience(), 0);
    OnNeedsToSave::Invoke();
    EXPECT_FALSE(LocalCopy()) << "nothing worth a save yet";
    PlayerData::SetSoft(40);
    // Experience is still 0 here, the same state in which the gameplay event above wrote nothing,
    // so the purchase path does not pass through that gate.
    serializer.SaveAfterStorePurchase();
    const auto saved = LocalCopy();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Player->SoftMoney, 40);
    EXPECT_TRUE(saved->TutorialLocation->IsCompleted) << "a new player's document";
    EXPECT_EQ(saved->MaxIdle, 360);
    EXPECT_EQ(saved->ApplicationVersion, "0.1.0");
    EXPECT_EQ(saved->MinApplicationVersion, "0.1.0") << "the loaded save names none";
}

TEST_F(ProgressTest, TheTutorialsProgressIsSavedBeforeAnyGameplaySave) {
    Start();
    ASSERT_TRUE(SignIn());
    MainScene();
    ASSERT_EQ(PlayerData::CurrentExperience(), 0);
    // The wallet changes before the event, so the refusal below cannot come from an unchanged
    // player; experience, still 0, is what holds the gameplay save back. The tutorial event then
    // writes the same 300 in the same state.
    PlayerData::SetSoft(300);
    OnNeedsToSave::Invoke();
    EXPECT_FALSE(LocalCopy()) << "no gameplay save before the first payment";
    OnTutorialProgress::Invoke();
    const auto saved = LocalCopy();
    ASSERT_TRUE(saved) << "what the tutorial granted is kept from its first node";
    EXPECT_EQ(saved->Player->SoftMoney, 300);
}

TEST_F(ProgressTest, PlayTimeIsCountedOnceAcrossUploadsAndTheFirstSignInIsKept) {
    Start();
    ASSERT_TRUE(SignIn());
    SerializedInfo loaded;
    loaded.AnalyticsData.GameDuration = 100;
    loaded.AnalyticsData.FirstSignIn = 42;
    loaded.CreatedAt = now - 1000;
    // The document has to be in place before MainScene, because the serializer takes its starting
    // play time and first sign-in from it.
    database->SetLoadedSave(loaded);
    auto& serializer = MainScene();
    now += 30'000;
    serializer.SaveAfterStorePurchase();
    // Only a finished upload replaces the loaded save. Without this wait the second save would
    // still build on the original 100, and a double count could not show.
    ASSERT_TRUE(PlayUntil([&] { return saves->IsIdle(); }));
    EXPECT_EQ(database->CurrentlyLoadedSave()->AnalyticsData.GameDuration, 130)
        << "the upload is now the loaded save";
    // The run is now 40 seconds long. Counted from the 100 it started with, that gives 140; adding
    // the whole run to the uploaded 130 would give 170, with the first 30 seconds in it twice.
    now += 10'000;
    serializer.SaveAfterStorePurchase();
    EXPECT_EQ(LocalCopy()->AnalyticsData.GameDuration, 140) << "not 170: this run's time counts once";
    EXPECT_EQ(LocalCopy()->AnalyticsData.FirstSignIn, 42);
}

TEST_F(ProgressTest, TheReloadClearsIsReadySoNothingHalfTornDownIsSaved) {
    Start();
    ASSERT_TRUE(SignIn());
    auto& serializer = MainScene();
    EXPECT_TRUE(ProgressSerializer::IsReady().Value());
    // The flag drops inside this call, with no frame in between. The purchase save that follows
    // skips the experience gate, so only the cleared flag can be what refuses it.
    states.ReloadGame();
    EXPECT_FALSE(ProgressSerializer::IsReady().Value());
    serializer.SaveAfterStorePurchase();
    EXPECT_FALSE(LocalCopy());
}

TEST_F(ProgressTest, AnAwaitedSaveOfflineSavesLocallyShowsTheNoticeAndReportsFailure) {
    Start();
    ASSERT_TRUE(SignIn());
    auto& serializer = MainScene();
    PlayerData::SetSoft(55);
    platform->SetBackendConnected(false);
    std::optional<bool> saved;
    // Shared by both attempts, offline and online. It captures nothing, and the serializer and
    // result it refers to live until the end of the test, longer than either task.
    auto save = [](ProgressSerializer& s, std::optional<bool>& out) -> engine::Task<> {
        out = co_await s.AsyncSerialize();
    };
    runtime.GetScheduler().Start(listener, save(serializer, saved));
    ASSERT_TRUE(PlayUntil([&] { return saved.has_value(); }));
    EXPECT_EQ(saved, false) << "the caller must not reload";
    // The local write does not depend on the upload: the attempt reports false, yet the 55 coins
    // are already on the device.
    EXPECT_EQ(LocalCopy()->Player->SoftMoney, 55);
    EXPECT_EQ(NoticeText(), "CONNECTION_LOST");

    platform->SetBackendConnected(true);
    // The notice goes away by itself once its probe is answered; nobody confirms it. The second
    // attempt starts from that restored state and must report true.
    ASSERT_TRUE(PlayUntil([&] { return checker->IsHidden(); }));
    saved.reset();
    runtime.GetScheduler().Start(listener, save(serializer, saved));
    ASSERT_TRUE(PlayUntil([&] { return saved.has_value(); }));
    EXPECT_EQ(saved, true);
}

TEST_F(ProgressTest, DeletingTheAccountLeavesNothingThatCouldSaveTheDeletedPlayerAgain) {
    Start();
    ASSERT_TRUE(SignIn());
    auto& serializer = MainScene();
    PlayerData::SetSoft(99);
    serializer.SaveAfterStorePurchase();
    // The first save has to be completely through, so that there is a local file for the deletion
    // to remove and no cycle of its own still running.
    ASSERT_TRUE(PlayUntil([&] { return saves->IsIdle(); }));
    // Taken before the deletion, since the path depends on the user id, which is empty afterwards.
    const auto file = database->LocalCopyPath();
    ASSERT_TRUE(std::filesystem::exists(file));

    int succeeded = 0, failed = 0;
    credentials->DeleteAccount([&] { ++succeeded; }, [&] { ++failed; });
    ASSERT_TRUE(PlayUntil([&] { return succeeded + failed > 0; }));
    EXPECT_EQ(succeeded, 1);
    EXPECT_TRUE(credentials->UserID().empty());
    EXPECT_FALSE(database->CurrentlyLoadedSave());
    // Settles the pending file work first, so the check sees the final state of the disk and would
    // also catch a write queued behind the removal.
    platform->Files().Flush();
    EXPECT_FALSE(std::filesystem::exists(file));
    serializer.SaveAfterStorePurchase();
    Play(6);
    EXPECT_FALSE(saves->IsBusy()) << "saving stays off until the restart";
}

TEST_F(ProgressTest, ADeletionThatCannotReachTheCloudKeepsTheAccountAndSavingOn) {
    Start();
    ASSERT_TRUE(SignIn());
    // A copy of the id, so the later comparison is against its value before the failed deletion.
    const std::string user = credentials->UserID();
    platform->SetBackendConnected(false);
    int succeeded = 0, failed = 0;
    credentials->DeleteAccount([&] { ++succeeded; }, [&] { ++failed; });
    ASSERT_TRUE(PlayUntil([&] { return succeeded + failed > 0; }, 40));
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(credentials->UserID(), user);
    platform->SetBackendConnected(true);
    auto& serializer = MainScene();
    // The deletion attempt must have left saving switched on: this save writes a local copy, while
    // after a successful deletion the same call does nothing.
    serializer.SaveAfterStorePurchase();
    EXPECT_TRUE(LocalCopy()) << "saving resumed";
}

// A user id becomes part of a file name, the id plus .sv, and of a database path, users/ plus the
// id. Separators, dots, spaces, line breaks and bytes outside ASCII are therefore refused, and so
// is the empty id, which would name the parent node.
TEST(UserIds, OnlyNamesThatCannotLeaveTheirFolderOrNode) {
    for (const char* good : {"abc", "A-b_9", "LrBJO4VXsRegDzMH43qtwuYrnpYn"})
        EXPECT_TRUE(IsValidUserId(good)) << good;
    for (const char* bad : {"", "../x", "a/b", "a.b", "a b", "a\\b", "\xc3\xa9", "a\nb"})
        EXPECT_FALSE(IsValidUserId(bad)) << bad;
    // Length is bounded as well: every letter here is allowed on its own, yet 129 of them are
    // refused.
    EXPECT_FALSE(IsValidUserId(std::string(129, 'a')));
}

TEST_F(ProgressTest, TheBackendsTimeAndTheAdvertBonusTimersInThePreferences) {
    Start();
    // The two levels answer different questions. The outer one is filled when the task has
    // finished, the inner one only when the backend gave a time, so a finished attempt without an
    // answer is a filled outer holding an empty inner.
    std::optional<std::optional<std::int64_t>> time;
    auto ask = [](RDBService& db, std::optional<std::optional<std::int64_t>>& out) -> engine::Task<> {
        out = co_await db.LoadCurrentTime();
    };
    runtime.GetScheduler().Start(listener, ask(*database, time));
    ASSERT_TRUE(PlayUntil([&] { return time.has_value(); }));
    ASSERT_TRUE(*time);
    EXPECT_GT(**time, 1'700'000'000'000);
    platform->SetBackendConnected(false);
    // Empties the outer level; with the first answer left in it, the wait below would end before
    // the second request had finished.
    time.reset();
    runtime.GetScheduler().Start(listener, ask(*database, time));
    ASSERT_TRUE(PlayUntil([&] { return time.has_value(); }, 40));
    EXPECT_FALSE(*time);

    auto& preferences = platform->Preferences();
    // Nothing stored reads as none, the same result the mistyped record gives further down, so
    // callers have one case to handle for both.
    EXPECT_FALSE(SerializedUI::Load(preferences));
    SerializedUI{{"Coins|120", "Speed|30"}}.Serialize(preferences);
    EXPECT_EQ(SerializedUI::Load(preferences)->BaffData, (std::vector<std::string>{"Coins|120", "Speed|30"}));
    preferences.SetString(SerializedUI::kPreference, R"({"BaffData": 7})");
    EXPECT_FALSE(SerializedUI::Load(preferences)) << "a mistyped record reads as none";
}

TEST_F(ProgressTest, EveryMemberOfTheDocumentNeedsExactlyOneOwnerBeforeASaveLoads) {
    // The cases keep raw pointers to these parts, so the container has to outlive them. The first
    // doubles a member that already has an owner, the second differs from it only by a space and
    // so matches no member.
    std::deque<SilentPart> extra{SilentPart("SoundSettings"), SilentPart("Sound Settings")};
    // Each call builds a new list from silentParts as it is at that moment. A case can drop or add
    // entries without touching the others, and after the erase below the same function returns the
    // list that lacks a part.
    const auto all = [this] {
        std::vector<ISavedPart*> parts;
        for (auto& part : silentParts) parts.push_back(&part);
        return parts;
    };
    const auto without = [&all](std::string_view member) {
        auto parts = all();
        std::erase_if(parts, [member](const ISavedPart* part) { return part->Member() == member; });
        return parts;
    };
    struct Case {
        const char* name;
        std::vector<ISavedPart*> parts;
        const char* problem;
    };
    auto twice = all();
    twice.push_back(&extra[0]);
    auto unknown = all();
    unknown.push_back(&extra[1]);
    const std::vector<Case> cases{
        {"every member kept once", all(), ""},
        {"the settings unkept", without("SoundSettings"), "no saved part keeps SoundSettings"},
        {"two unkept",
         [&] {
             auto parts = without("BoughtServices");
             std::erase_if(parts, [](const ISavedPart* part) { return part->Member() == "DirtManager"; });
             return parts;
         }(),
         "no saved part keeps BoughtServices, DirtManager"},
        {"the settings kept twice", twice, "more than one saved part keeps SoundSettings"},
        {"a misspelt member", unknown, "has no member for: Sound Settings"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string problem = ProgressSerializer::CheckOwners(c.parts);
        // An empty expectation needs its own comparison: searching for an empty string succeeds in
        // any text, so the substring check would accept every problem for the valid case.
        if (std::string_view(c.problem).empty())
            EXPECT_EQ(problem, "");
        else
            EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
    // Between them the serializer and the parts name every member of the document.
    using Members = boost::describe::describe_members<SerializedInfo, boost::describe::mod_public>;
    // Only the counts are compared. A newly described member of SerializedInfo raises the right
    // side alone, and the test fails until one of the two lists names it.
    EXPECT_EQ(ProgressSerializer::OwnMembers().size() + ProgressSerializer::PartMembers().size(),
              boost::mp11::mp_size<Members>::value);

    // A serializer missing a part does not start: the load stops with the member's name.
    Start();
    ASSERT_TRUE(SignIn());
    // This must come after the cases above, which hold pointers into silentParts that erasing may
    // invalidate.
    silentParts.erase(std::ranges::find(silentParts, std::string_view("SoundSettings"), &SilentPart::member));
    auto& serializer = scene().CreateRoot("Main").AddComponent<ProgressSerializer>();
    // The serializer is set up by hand because its start is expected to be refused. The last
    // argument is the function and not a finished list, so the owners are gathered after the
    // erase.
    serializer.Configure({*saves, *database, *credentials, *checker, levels, bills, income, nullptr, &states,
                          [] { return true; }, nullptr, [] {}, all});
    EXPECT_FALSE(serializer.InitializeSystem());
    EXPECT_FALSE(ProgressSerializer::IsReady().Value());
}
