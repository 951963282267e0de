// The save queue over a cloud that answers a frame later: what is uploaded, when, and how a lost connection
// stops and resumes the game.
#include "engine/core/process_state.h"
#include "engine/scene/runtime.h"
#include "engine/tasks/scheduler.h"
#include "fakes.h"
#include "game/startup/persistence/rdb_service.h"
#include "game/startup/persistence/saves_queue_service.h"
#include "platform/file_writer.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>

using namespace veloria;
using namespace veloria::testing;

namespace {

// The creation stamp doubles as the snapshot's name: the tests follow 1, 2 or 10 through the local
// file and the cloud by this number alone.
std::string Snapshot(std::int64_t createdAt, double experience = 10) {
    SerializedInfo save;
    save.CreatedAt = createdAt;
    save.Player = SerializedPlayer{};
    save.Player->Experience = experience;
    return WriteSave(save, {.prettyPrint = false});
}

// Expects text that ReadSave accepts, which holds for everything Snapshot writes.
std::int64_t CreatedAt(const std::string& json) { return ReadSave(json)->CreatedAt; }

class SaveQueueTest : public ::testing::Test {
protected:
    SaveQueueTest() { std::filesystem::create_directories(folder); }
    ~SaveQueueTest() override {
        // The queue stops first so it asks for no more work, then the pending writes finish, and
        // only then is the folder removed; a later write could bring the file back. The
        // process-wide state is reset last, for the next test.
        queue.Dispose();
        files.Flush();
        std::filesystem::remove_all(folder);
        engine::ProcessState::ResetAll();
    }
    void Frame() { runtime.Step(engine::Seconds(1.0f / 60)); }
    void Play(double seconds) {
        // Time passes in steps of a sixtieth of a second, so Play(5.5) is about 330 frames and
        // callbacks posted between frames get their turn.
        for (double t = 0; t < seconds; t += 1.0 / 60) Frame();
    }
    std::vector<std::int64_t> Uploaded() const {
        std::vector<std::int64_t> stamps;
        for (const auto& json : cloud.writes) stamps.push_back(CreatedAt(json));
        return stamps;
    }
    // Gives -1 when there is no file, which no snapshot here uses as its stamp. The file name
    // carries the user id, so it fits only while that is player_1.
    std::int64_t LocalStamp() {
        files.Flush();
        auto text = platform::ReadWholeFile(folder / "player_1.sv");
        return text ? CreatedAt(*text) : -1;
    }

    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("veloria-queue-test-" + std::to_string(::getpid()));
    // Members are built in this order and destroyed in reverse. The writer and the cloud need the
    // runtime's dispatcher, the database needs both of them, and the queue needs the database, so
    // moving one up would hand out something not built yet.
    engine::Runtime runtime;
    platform::FileWriter files{runtime.GetDispatcher()};
    FakeDatabase cloud{runtime.GetDispatcher()};
    FakeCredentials credentials;
    FakeNotices notices;
    FakeRuntime simulation;
    int quits = 0;
    RDBService database{{cloud, files, credentials, notices, folder, "0.1.0"}};
    SavesQueueService queue{
        {runtime.GetScheduler(), database, notices, [this] { return &simulation; }, [this] { ++quits; }}};
    engine::Owner owner;
};

}  // namespace

TEST_F(SaveQueueTest, UploadsTheFirstSnapshotAndThenOnlyTheNewestOneCycleLater) {
    queue.Push(Snapshot(1));
    // One frame lets the cycle begin with snapshot 1 before the newer ones arrive.
    Frame();
    for (int i = 2; i <= 10; ++i) {
        queue.Push(Snapshot(i));
        Play(0.1);
    }
    EXPECT_EQ(LocalStamp(), 10) << "every snapshot reaches the local file at once";
    EXPECT_TRUE(cloud.writes.empty()) << "nothing goes up before the five seconds";
    // The loop took about 0.9 seconds, so this ends a little after five seconds and the first
    // upload has gone up. The next 5.2 cover a second cycle, which takes the newest snapshot
    // waiting, 10.
    Play(4.2);
    EXPECT_EQ(Uploaded(), (std::vector<std::int64_t>{1}));
    Play(5.2);
    EXPECT_EQ(Uploaded(), (std::vector<std::int64_t>{1, 10})) << "the second to ninth are never uploaded";
    EXPECT_TRUE(queue.IsIdle());
    EXPECT_EQ(queue.CurrentlySave()->CreatedAt, 10);
}

TEST_F(SaveQueueTest, ALostConnectionPausesTheGameAndItsNoticeWaitsUntilThePanelIsFree) {
    // An unrelated notice occupies the panel first, so the queue has to pause the game at once but
    // keep its own notice back until this one is hidden.
    notices.ShowCustomNotification("FAILED_DELETE_ACCOUNT", {});
    notices.online = false;
    queue.Push(Snapshot(1));
    Play(5.5);
    EXPECT_TRUE(simulation.paused);
    EXPECT_EQ(notices.shown, (std::vector<std::string>{"FAILED_DELETE_ACCOUNT"})) << "not dropped, waiting";
    queue.Push(Snapshot(2));

    notices.HideNotification();
    Frame();
    ASSERT_EQ(notices.shown.back(), "CONNECTION_LOST");
    notices.Confirm();
    EXPECT_EQ(quits, 1) << "the notice's button quits";

    notices.ComeBackOnline();
    // Far shorter than the regular delay: the retry goes up as soon as the connection is back.
    // Snapshot 2, pushed meanwhile, is not merged into it and follows after a delay of its own.
    Play(0.2);
    EXPECT_EQ(Uploaded(), (std::vector<std::int64_t>{1}));
    EXPECT_FALSE(simulation.paused) << "resumed once the retry went up";
    Play(5.5);
    EXPECT_EQ(Uploaded(), (std::vector<std::int64_t>{1, 2})) << "the cloud catches up by itself";
}

TEST_F(SaveQueueTest, AFailedRetryShowsTheNoticeAgainAndAGameThatWasPausedStaysPaused) {
    // Set before the cycle starts, so the queue has to remember that the pause was not its own.
    // Resuming without that memory would start a game that something else had stopped.
    simulation.paused = true;
    cloud.writeError = "could not reach the backend";
    queue.Push(Snapshot(1));
    Play(5.5);
    ASSERT_EQ(notices.shown, (std::vector<std::string>{"CONNECTION_LOST"}));
    notices.ComeBackOnline();
    Play(0.2);
    EXPECT_EQ(notices.shown.size(), 2u) << "the failed retry puts the notice back up";
    // With the error gone the next retry can succeed; the notice had to come up a second time for
    // this to be reached.
    cloud.writeError.reset();
    notices.ComeBackOnline();
    Play(0.2);
    EXPECT_EQ(Uploaded(), (std::vector<std::int64_t>{1}));
    EXPECT_TRUE(simulation.paused) << "paused before the cycle, so not resumed by it";
    EXPECT_FALSE(queue.IsBusy());
}

TEST_F(SaveQueueTest, AForcedSaveEndsWithTheNewestSnapshotAndNeverUploadsAnOlderOneAfterIt) {
    bool forced = false;
    auto force = [](SavesQueueService& q, bool& done) -> engine::Task<> {
        co_await q.ForcePush(Snapshot(5));
        done = true;
    };
    runtime.GetScheduler().Start(owner, force(queue, forced));
    Frame();
    queue.Push(Snapshot(6));  // pushed while the forced save is pending
    Play(5.5);
    // Bounded at 600 frames, about ten seconds, so a forced save that never completes ends in the
    // assertion below and not in an endless loop.
    for (int i = 0; i < 600 && !forced; ++i) Frame();
    ASSERT_TRUE(forced);
    const auto uploads = Uploaded();
    ASSERT_FALSE(uploads.empty());
    EXPECT_EQ(uploads.back(), 6);
    // Snapshot 5 may go up once, as the very first upload, or not at all. Uploads of 5, 6 and of 6
    // alone both pass; 5, 6, 5 counts two against one allowed, and 6, 5, 6 counts one against
    // none.
    EXPECT_EQ(std::count(uploads.begin(), uploads.end(), 5), uploads.front() == 5 ? 1 : 0)
        << "the old forced text never follows the newer one";
    Play(6);
    EXPECT_EQ(Uploaded().back(), 6);
    EXPECT_TRUE(queue.IsIdle());
}

TEST_F(SaveQueueTest, AForcedSaveDuringARetryCompletesOnceTheRetrySucceeds) {
    notices.online = false;
    queue.Push(Snapshot(1));
    Play(5.5);
    ASSERT_EQ(notices.shown.back(), "CONNECTION_LOST");
    bool forced = false;
    auto force = [](SavesQueueService& q, bool& done) -> engine::Task<> {
        co_await q.ForcePush(Snapshot(2));
        done = true;
    };
    runtime.GetScheduler().Start(owner, force(queue, forced));
    // The forced save was asked for while snapshot 1 was still being retried. Both go up within
    // half a second, 1 before 2, so the forced one does not wait out the usual delay.
    notices.ComeBackOnline();
    Play(0.5);
    EXPECT_TRUE(forced) << "the retry's success goes on with the forced save";
    EXPECT_EQ(Uploaded(), (std::vector<std::int64_t>{1, 2}));
}

TEST_F(SaveQueueTest, UploadsWithoutAUserOrRefusedByTheCloudEndTheirCycleQuietly) {
    credentials.userId.clear();
    queue.Push(Snapshot(1));  // no user: not even a local file can be named
    Play(5.5);
    EXPECT_FALSE(queue.IsBusy()) << "the queue is free for the next snapshot";
    credentials.userId = "player_1";
    // This answer comes from a cloud that was reached. Unlike the error about an unreachable
    // backend in the retry test, it ends the cycle without a notice, a pause or a retry.
    cloud.writeError = "Permission denied";
    queue.Push(Snapshot(2));
    Play(5.5);
    EXPECT_FALSE(queue.IsBusy());
    EXPECT_TRUE(notices.shown.empty());
    EXPECT_FALSE(simulation.paused);
    EXPECT_EQ(LocalStamp(), 2) << "the local file keeps the progress";
}

TEST_F(SaveQueueTest, AFullStorageOrAnOversizedSaveNeitherPausesTheGameNorBlamesTheConnection) {
    cloud.writeError = "HTTP 507: the storage is full";
    // The kind of refusal travels next to the text, and this kind must not be taken for a lost
    // connection.
    cloud.writeRefusal = platform::Refusal::StorageFull;
    queue.Push(Snapshot(1));
    Play(5.5);
    EXPECT_FALSE(queue.IsBusy()) << "the next snapshot tries again";
    EXPECT_TRUE(notices.shown.empty());
    EXPECT_FALSE(simulation.paused);

    // Larger than the backend takes: never sent, told once, and the local file keeps it.
    cloud.writeError.reset();
    SerializedInfo huge;
    huge.CreatedAt = 2;
    huge.Player = SerializedPlayer{};
    huge.Player->Experience = 10;
    huge.Player->SalonName = std::string(5 * 1024 * 1024, 'a');
    // The name alone is five mebibytes. The first round puts up the notice, the second meets the
    // same refusal, and shown must still hold a single entry.
    for (int i = 0; i < 2; ++i) {
        queue.Push(WriteSave(huge, {.prettyPrint = false}));
        Play(5.5);
    }
    EXPECT_TRUE(cloud.writes.empty());
    EXPECT_EQ(notices.shown, (std::vector<std::string>{"SAVE_TOO_LARGE"}));
    EXPECT_FALSE(simulation.paused);
    EXPECT_FALSE(queue.IsBusy());
    EXPECT_EQ(LocalStamp(), 2);
}

TEST_F(SaveQueueTest, DeletionSuspendsSavingAndForgetsEverythingOfThePlayer) {
    queue.Push(Snapshot(1));
    Play(5.5);
    queue.SuspendSaving();
    queue.Push(Snapshot(2));
    Play(5.5);
    EXPECT_EQ(Uploaded(), (std::vector<std::int64_t>{1})) << "nothing is saved while suspended";
    // Three places can still hold the player: the local file, the loaded save in the database and
    // the queue's current save. Each is checked below, as any one left over could be saved again.
    queue.ForgetProgress();
    files.Flush();
    Frame();
    EXPECT_FALSE(std::filesystem::exists(folder / "player_1.sv"));
    EXPECT_FALSE(database.CurrentlyLoadedSave());
    EXPECT_FALSE(queue.CurrentlySave());
}

TEST_F(SaveQueueTest, DrainingUploadsTheNewestSnapshotAtOnceAndWaitsForTheRunningCycle) {
    queue.Push(Snapshot(1));
    Play(2);  // the first cycle waits out its delay
    queue.Push(Snapshot(2));
    bool drained = false;
    auto drain = [](SavesQueueService& q, bool& done) -> engine::Task<> {
        co_await q.Drain();
        done = true;
    };
    runtime.GetScheduler().Start(owner, drain(queue, drained));
    Play(3.5);
    // About 5.5 seconds after the first push, the delay of snapshot 1 is over. A drain that waited
    // only for the running cycle could already be done here, with snapshot 2 still on the device
    // alone.
    EXPECT_FALSE(drained) << "the newer snapshot is not up yet";
    for (int i = 0; i < 600 && !drained; ++i) Frame();
    ASSERT_TRUE(drained);
    EXPECT_EQ(Uploaded().back(), 2);

    queue.Push(Snapshot(3));
    drained = false;
    runtime.GetScheduler().Start(owner, drain(queue, drained));
    // Short enough that an upload which still waited out the five seconds would miss it.
    Play(0.2);
    EXPECT_TRUE(drained) << "an idle queue uploads without the delay";
    EXPECT_EQ(Uploaded().back(), 3);
}
