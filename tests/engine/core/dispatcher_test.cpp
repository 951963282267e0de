/*
 * Pins down when work posted to a dispatcher runs: callbacks wait for Drain, which returns how
 * many it ran, or for WaitIdle, which runs them itself while tickets from BeginWork are
 * outstanding.
 */
#include "engine/core/dispatcher.h"

#include <gtest/gtest.h>

#include <thread>

using namespace std::chrono_literals;

TEST(Dispatcher, CompletionsRunOnlyWhenDrained) {
    engine::Dispatcher dispatcher;
    int ran = 0;
    dispatcher.Post([&] {
        ++ran;
        dispatcher.Post([&] { ++ran; });  // posted during a drain: waits for the next one
    });
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(dispatcher.Drain(), 1u);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(dispatcher.Drain(), 1u);
    EXPECT_EQ(ran, 2);
}

TEST(Dispatcher, WaitIdleWaitsForBackgroundJobsAndTheirFollowUps) {
    engine::Dispatcher dispatcher;
    int results = 0;
    std::thread worker([&, ticket = dispatcher.BeginWork()]() mutable {
        std::this_thread::sleep_for(20ms);
        dispatcher.Post([&] {
            ++results;
            // A result that starts another job: WaitIdle must wait for that one too.
            std::thread([&, next = dispatcher.BeginWork()]() mutable {
                dispatcher.Post([&] { ++results; });
                next.Release();
            }).detach();
        });
        // Released only after the Post, so the pending count cannot reach zero before the result
        // is queued. The other way round, WaitIdle could find nothing to wait for and return
        // early.
        ticket.Release();
    });
    EXPECT_TRUE(dispatcher.WaitIdle(2s));
    worker.join();
    EXPECT_EQ(results, 2);
    EXPECT_EQ(dispatcher.PendingWork(), 0u);
}

TEST(Dispatcher, WaitIdleTimesOut) {
    engine::Dispatcher dispatcher;
    // Held until the test ends, so the wait can finish only by its timeout.
    auto ticket = dispatcher.BeginWork();
    EXPECT_FALSE(dispatcher.WaitIdle(10ms));
}
