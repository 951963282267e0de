/*
 * Checks that a job runs once, either in the background or inside Take on the caller's thread, and
 * not at all if it is dropped before it starts. BusyThreads keeps the background threads occupied
 * where a test depends on a job not having started.
 */
#include "engine/core/work_ahead.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace {

using engine::WorkAhead;

TEST(WorkAhead, EachResultIsWorkedOutOnceWhoeverGetsToItFirst) {
    std::vector<std::atomic<int>> runs(200);
    std::vector<WorkAhead<int>> ahead;
    for (int i = 0; i < 200; ++i) ahead.emplace_back([&runs, i] { return ++runs[i], i * i; });
    for (int i = 0; i < 200; ++i) EXPECT_EQ(ahead[i].Take(), i * i);
    for (const auto& count : runs) EXPECT_EQ(count.load(), 1);
}

// Holds every background thread (there are at most three) until let go.
struct BusyThreads {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::vector<WorkAhead<int>> blockers;
    BusyThreads() {
        for (int i = 0; i < 3; ++i) blockers.emplace_back([wait = released] { return wait.wait(), 0; });
    }
    ~BusyThreads() {
        // Released before the Takes: a blocker waits on this future whichever thread runs it, so
        // taking first would hang.
        release.set_value();
        for (auto& blocker : blockers) (void)blocker.Take();
    }
};

TEST(WorkAhead, AskingBeforeAnyThreadStartsDoesTheWorkAtOnceInsteadOfQueueing) {
    BusyThreads busy;
    WorkAhead<std::thread::id> where([] { return std::this_thread::get_id(); });
    EXPECT_EQ(where.Take(), std::this_thread::get_id());
}

TEST(WorkAhead, DroppedBeforeItStartsIsNeverWorkedOut) {
    std::atomic<int> runs = 0;
    {
        // Locals are destroyed in reverse order, so dropped goes before busy lets the threads free
        // to reach it.
        BusyThreads busy;
        WorkAhead<int> dropped([&] { return ++runs; });
    }
    // Jobs start in order: once a later one is done, the dropped one has had its turn.
    for (int i = 0; i < 6; ++i) (void)WorkAhead<int>([] { return 0; }).Take();
    // Leaves time for a job that was wrongly started to be counted.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(runs.load(), 0);
}

}  // namespace
