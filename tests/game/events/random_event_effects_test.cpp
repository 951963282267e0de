// The outcomes that act on the customers: each effect reaches its target once, others reach none.
#include "game/boosts/events/random_event_effects.h"
#include "engine/core/process_state.h"
#include "game/framework/events/boost_events.h"
#include "game/framework/events/events_holder.h"
#include "game/startup/modifiers/result_events.h"

#include <gtest/gtest.h>

namespace veloria::testing {
namespace {

TEST(RandomEventEffects, ScenesAndTipsReachTheCustomersOncePerEffectUntilStopped) {
    int scenes = 0;
    int tips = 0;
    // The callbacks count calls through references to the locals above, so those must outlive the
    // object.
    RandomEventEffects effects({.forceNextScandalist = [&] { ++scenes; }, .forceTips = [&] { ++tips; }});
    ResultEvents outcome;
    // The third effect belongs to neither callback, so it must leave both counters alone.
    outcome.Events = {{.EventResultType = EventType::MakeVisitorsScandalist},
                      {.EventResultType = EventType::ForceGiveTips},
                      {.EventResultType = EventType::AddSoftMoney}};
    EventsHolder<OnRandomEventHappened>::Invoke({&outcome, "random_event"});
    // A roll may come without an outcome. The null pointer has to be passed over, leaving both
    // counts at 1.
    EventsHolder<OnRandomEventHappened>::Invoke({nullptr, "random_event"});
    EXPECT_EQ(scenes, 1);
    EXPECT_EQ(tips, 1);
    effects.Stop();
    EventsHolder<OnRandomEventHappened>::Invoke({&outcome, "random_event"});
    EXPECT_EQ(scenes, 1) << "nothing reaches a reloaded scene's old customers";
    // This test has no fixture whose destructor resets the process-wide state, so it does so
    // itself.
    engine::ProcessState::ResetAll();
}

}  // namespace
}  // namespace veloria::testing
