/*
 * Exercises file storage on real temporary folders, from the single atomic write up to the
 * preferences, device credentials and folder lock. FileWriter carries out its work in order and
 * hands completions to the dispatcher, so a test flushes the writer to see the disk and drains the
 * dispatcher to see callbacks. A restart is played by building a second object over the same file.
 * Preferences and credentials report a file they cannot read to FileIncidents, which names the
 * place where the damaged file was kept. The lock tests use mounts, folder modes and a forked
 * child, so they need Linux.
 */
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/dispatcher.h"
#include "platform/atomic_file.h"
#include "platform/data_folder_lock.h"
#include "platform/device_credentials.h"
#include "platform/file_incidents.h"
#include "platform/file_preferences.h"
#include "platform/file_writer.h"
#include "support/server_process.h"

namespace {

using namespace std::chrono_literals;
using platform::FileStatus;

TEST(AtomicFile, ReplacesContentAndKeepsThePrivateMode) {
    testing_support::TemporaryFolder folder;
    auto file = folder.Path() / "credentials";
    ASSERT_TRUE(platform::WriteFileAtomically(file, "first", 0600).Ok());
    // The second write meets an existing file, so both the content and the mode must come out
    // right after a replacement.
    ASSERT_TRUE(platform::WriteFileAtomically(file, "second", 0600).Ok());
    EXPECT_EQ(platform::ReadWholeFile(file), "second");
    struct stat info{};
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    // The mask drops the file type bits and leaves the permissions: reading and writing for the
    // owner, nothing for anyone else.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // The temporary file has become the target, so nothing may be left under its name.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "credentials.tmp"));
}

TEST(AtomicFile, ReportsAFullDiskByItsCode) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    // Writing to /dev/full fails with ENOSPC; the rename never happens, so nothing is replaced.
    testing_support::TemporaryFolder folder;
    // The temporary name is the target's name plus ".tmp". A link waiting there leads the write
    // for save.sv into the full device.
    auto link = folder.Path() / "save.sv.tmp";
    std::filesystem::create_symlink("/dev/full", link);
    auto result = platform::WriteFileAtomically(folder.Path() / "save.sv", "x");
    EXPECT_EQ(result.status, FileStatus::DiskFull) << result.error;
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "save.sv"));
}

// A missing folder must not be reported as DiskFull, or a caller would blame free space for a
// wrong path.
TEST(AtomicFile, MissingFolderIsAFailureNotAFullDisk) {
    auto result = platform::WriteFileAtomically("/nonexistent-folder/x", "x");
    EXPECT_EQ(result.status, FileStatus::Failed);
}

TEST(FileWriter, KeepsOrderAndAnswersOnALaterDrain) {
    testing_support::TemporaryFolder folder;
    engine::Dispatcher dispatcher;
    platform::FileWriter writer(dispatcher);
    std::vector<int> done;
    for (int i = 0; i < 50; ++i) {
        // The number is captured by value because the callback runs long after the loop has moved
        // on.
        writer.Write(folder.Path() / "prefs", std::to_string(i), [&done, i](const auto& r) {
            EXPECT_TRUE(r.Ok());
            done.push_back(i);
        });
    }
    EXPECT_TRUE(done.empty()) << "completions never run inside the call";
    // All fifty writes go to one path, so only the last, 49, may remain. It is already on disk
    // although no completion has run.
    EXPECT_EQ(writer.Read(folder.Path() / "prefs"), "49") << "a read waits for the writes before it";
    ASSERT_TRUE(dispatcher.WaitIdle(5s));
    ASSERT_EQ(done.size(), 50u);
    // The count alone would accept any order; sorted numbers show that completions follow the
    // order of the writes.
    EXPECT_TRUE(std::is_sorted(done.begin(), done.end()));
    // Removal goes through the writer as well, so the flush must finish before the file is looked
    // for.
    writer.Remove(folder.Path() / "prefs");
    writer.Flush();
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "prefs"));
}

TEST(FilePreferences, SurviveARestartAndSetAnUnreadableFileAside) {
    testing_support::TemporaryFolder folder;
    auto file = folder.Path() / "preferences.json";
    engine::Dispatcher dispatcher;
    platform::FileIncidents incidents;
    {
        // The writer is declared first and so outlives the preferences. The block ends without a
        // flush, which means the saved values must be on disk by the time the writer is gone.
        platform::FileWriter writer(dispatcher);
        platform::FilePreferences preferences(writer, file, incidents);
        preferences.SetString("FCM", "token-text");
        preferences.SetInt("session_count", 4);
        preferences.SetFloat("volume", 0.5);
        preferences.Save();
    }
    {
        platform::FileWriter writer(dispatcher);
        platform::FilePreferences preferences(writer, file, incidents);
        EXPECT_EQ(preferences.GetString("FCM"), "token-text");
        // The fallback of -1 differs from the stored 4, so a lost value cannot pass for a kept
        // one.
        EXPECT_EQ(preferences.GetInt("session_count", -1), 4);
        EXPECT_DOUBLE_EQ(preferences.GetFloat("volume"), 0.5);
        EXPECT_EQ(preferences.GetInt("FCM", 7), 7) << "a key of another type reads as the fallback";
        preferences.DeleteAll();
        EXPECT_FALSE(preferences.HasKey("FCM"));
    }
    // The first start found no file at all; that is an ordinary beginning, not an incident.
    EXPECT_TRUE(incidents.All().empty());
    platform::WriteFileAtomically(file, "{not json");
    platform::FileWriter writer(dispatcher);
    platform::FilePreferences preferences(writer, file, incidents);
    EXPECT_FALSE(preferences.HasKey("FCM"));
    ASSERT_EQ(incidents.All().size(), 1u);
    EXPECT_EQ(incidents.All()[0].incident, platform::FileIncident::SettingsReset);
    const auto setAside = incidents.All()[0].setAside;
    EXPECT_EQ(platform::ReadWholeFile(setAside), "{not json") << "the unreadable file is kept as it was";
    EXPECT_NE(setAside.filename().string().find("preferences.json.bad-"), std::string::npos);
    // Preferences stay usable after the reset, and saving them must not touch the copy set aside.
    preferences.SetInt("session_count", 1);
    preferences.Save();
    writer.Flush();
    EXPECT_EQ(platform::ReadWholeFile(setAside), "{not json") << "the next save writes beside it";
}

// The device's identity outlives a sign-in file that was cut short, overwritten or emptied, as long as any
// copy of it reads; only when none does is the device a new player, and the damaged file is kept.
TEST(DeviceCredentials, KeepTheIdentityWhileAnyCopyOfItReads) {
    // One way to damage the sign-in file: damage turns the original text into what is written over
    // it, and damageCopy also removes the second file.
    struct Case {
        const char* name;
        bool damageCopy;
        std::function<std::string(const std::string&)> damage;
        bool identityKept;
    };
    // With the copy gone, a text missing its last three characters is no longer whole JSON, yet
    // the code in it can still be recovered. The last case is whole JSON, but its code is the
    // number 7 instead of a string, so no identity is left.
    const std::vector<Case> cases{
        {"garbage", false, [](const std::string&) { return std::string("\x01\x02 garbage"); }, true},
        {"empty", false, [](const std::string&) { return std::string(); }, true},
        {"cut short, copy gone too", true,
         [](const std::string& text) { return text.substr(0, text.size() - 3); }, true},
        {"garbage, copy gone too", true,
         [](const std::string&) { return std::string("{\"deviceCode\": 7}"); }, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        testing_support::TemporaryFolder folder;
        const auto file = folder.Path() / "credentials.json";
        const auto copy = folder.Path() / "credentials.copy.json";
        engine::Dispatcher dispatcher;
        platform::FileWriter writer(dispatcher);
        std::string code;
        {
            platform::FileIncidents incidents;
            platform::DeviceCredentials credentials(writer, file, incidents);
            code = credentials.DeviceCode();
            // Both files must be on disk before they are read and damaged below.
            writer.Flush();
        }
        const auto original = platform::ReadWholeFile(file).value();
        const std::string damaged = test.damage(original);
        platform::WriteFileAtomically(file, damaged);
        if (test.damageCopy) std::filesystem::remove(copy);

        // A fresh list, so the single report expected below can come only from this second start.
        platform::FileIncidents incidents;
        platform::DeviceCredentials credentials(writer, file, incidents);
        ASSERT_EQ(incidents.All().size(), 1u);
        const auto& report = incidents.All()[0];
        EXPECT_EQ(platform::ReadWholeFile(report.setAside), damaged) << "the damaged file is kept as it was";
        if (test.identityKept) {
            EXPECT_EQ(report.incident, platform::FileIncident::SignInRestored);
            EXPECT_EQ(credentials.DeviceCode(), code);
            // The repaired file is written through the writer's queue, so it can be compared only
            // after a flush.
            writer.Flush();
            EXPECT_EQ(platform::ReadWholeFile(file), original) << "the file is written whole again";
        } else {
            EXPECT_EQ(report.incident, platform::FileIncident::SignInLost);
            // With nothing left to restore, the device gets a new code, which makes it a new
            // player.
            EXPECT_NE(credentials.DeviceCode(), code);
        }
    }
}

TEST(DataFolderLock, RefusesAFolderThatCannotBeWritten) {
    testing_support::TemporaryFolder folder;
    const auto data = folder.Path() / "data";
    std::filesystem::create_directories(data);
    {
        // In the read-only mode case this file is still present, and a folder's mode does not stop
        // an existing file from being opened. The lock must therefore notice the unwritable folder
        // itself.
        platform::DataFolderLock once(data);
    }  // the lock file is there from an earlier start
    // Root writes through a folder's mode, so it gets a read-only mount; anyone else a read-only mode.
    const bool mounted = getuid() == 0 && mount("tmpfs", data.c_str(), "tmpfs", MS_RDONLY, "size=64k") == 0;
    if (!mounted) chmod(data.c_str(), 0555);
    platform::DataFolderLock lock(data);
    EXPECT_FALSE(lock.Held());
    // Keeps the two refusals apart: the folder cannot be used, but no other game holds it.
    EXPECT_FALSE(lock.HeldElsewhere());
    EXPECT_FALSE(lock.Problem().empty());
    // The lock object is still alive here, so the mount is detached even if something in it is in
    // use.
    if (mounted) umount2(data.c_str(), MNT_DETACH);
    // Gives back write permission, without which the temporary folder's contents could not be
    // removed by an ordinary user.
    chmod(data.c_str(), 0755);
}

TEST(DataFolderLock, RefusesASecondGameOnTheSameFolder) {
    testing_support::TemporaryFolder folder;
    platform::DataFolderLock first(folder.Path());
    ASSERT_TRUE(first.Held()) << first.Problem();
    // flock is per open file, so a second lock in this process already conflicts; a child proves it across
    // processes, as two games would be.
    pid_t child = fork();
    if (child == 0) {
        platform::DataFolderLock second(folder.Path());
        // The child leaves with 0 when it was refused. Using _exit skips destructors, so the child
        // does not delete the parent's folder or run on into the rest of the tests.
        _exit(second.Held() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    platform::DataFolderLock second(folder.Path());
    // The first lock is still alive in this scope, so the same process is refused too.
    EXPECT_FALSE(second.Held());
    EXPECT_NE(second.Problem().find("already running"), std::string::npos);
}

}  // namespace
