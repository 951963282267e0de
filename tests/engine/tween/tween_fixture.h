/*
 * Steps a clock, a tween manager and a task scheduler by hand, so tests decide how much time
 * passes. Accessors and notes refer to variables and the log by reference.
 */
#pragma once

#include "engine/core/lifetime.h"
#include "engine/tasks/scheduler.h"
#include "engine/tween/tween_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tween_test {

// The accessor keeps a reference, so the value has to outlive any tween that may still write to
// it.
template <class T>
engine::Accessor<T> Of(T& value) {
    return {[&value] { return value; }, [&value](const T& v) { value = v; }};
}

/// A frame clock, a tween manager and a scheduler, stepped together as the game loop does.
class TweenTest : public ::testing::Test {
protected:
    // The scheduler runs last, so a task waiting for a tween can resume in the frame that ends it.
    // A quarter of a second is exact in binary and adds up without rounding.
    void Frame(double seconds = 0.25) {
        time.Advance(engine::Seconds(seconds));
        tweens.Update();
        scheduler.Update();
    }
    void Frames(int count, double seconds = 0.25) {
        for (int i = 0; i < count; ++i) Frame(seconds);
    }
    std::function<void()> Note(std::string text) {
        return [this, text] { log.push_back(text); };
    }

    // Declared first, because the manager and the scheduler are built from it.
    engine::Time time;
    engine::TweenManager tweens{time};
    engine::Scheduler scheduler{time};
    engine::Owner owner;
    std::vector<std::string> log;
};

}  // namespace tween_test
