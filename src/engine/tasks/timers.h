#pragma once

#include "engine/tasks/scheduler.h"

#include <functional>

namespace engine {

/// Calls `tick` once a frame (from the next frame on) until `owner` ends.
template <class OwnerT>
void EveryFrame(Scheduler& scheduler, OwnerT& owner, std::function<void()> tick) {
    scheduler.Start(owner, [](std::function<void()> tick) -> Task<> {
        for (;;) {
            co_await NextFrame();
            tick();
        }
    }(std::move(tick)));
}

/// Calls `tick` every `period` of scaled time (or real time) until `owner` ends.
template <class OwnerT>
void Interval(Scheduler& scheduler, OwnerT& owner, Seconds period, std::function<void()> tick,
              bool realTime = false) {
    scheduler.Start(owner, [](Seconds period, std::function<void()> tick, bool realTime) -> Task<> {
        for (;;) {
            if (realTime) {
                co_await RealDelay(period);
            } else {
                co_await Delay(period);
            }
            tick();
        }
    }(period, std::move(tick), realTime));
}

}  // namespace engine
