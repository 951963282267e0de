#pragma once

#include "engine/core/clock.h"
#include "engine/core/process_state.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tasks/scheduler.h"
#include "game/boosts/events/random_event_data.h"
#include "game/startup/driver/game_clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace veloria::testing {

inline ResultEvents Outcome(ResultType type, float chance, std::string description, std::int32_t level = 0,
                            EventType effect = EventType::AddExperience) {
    ResultEvents result;
    result.ResultType = type;
    result.Chance = chance;
    result.Description = std::move(description);
    result.LevelRequired = level;
    result.Events.push_back({.EventResultType = effect});
    return result;
}

/// An event with a good and a neutral first answer and a bad second one.
inline RandomEventData Event(std::string name, std::int32_t level = 0, WorkType work = WorkType::None) {
    RandomEventData event;
    event.TechName = std::move(name);
    event.LevelRequired = level;
    event.WorktypeNeeded = work;
    event.FirstVariant = {Outcome(ResultType::Positive, 0.5f, "E_V1_GOOD"),
                          Outcome(ResultType::Neutral, 0.5f, "E_V1_MEH")};
    event.SecondVariant = {Outcome(ResultType::Negative, 1, "E_V2_BAD")};
    event.Description = "E_QUESTION";
    event.FirstVariantAnswer = "E_ANSWER_1";
    event.SecondVariantAnswer = "E_ANSWER_2";
    return event;
}

/// Frames of game time on a scheduler of its own, a game clock the test sets, and a seeded generator; each
/// test starts a fresh run of the game.
class EventsTest : public ::testing::Test {
protected:
    EventsTest() { GameClock::Use(clock); }
    ~EventsTest() override { engine::ProcessState::ResetAll(); }

    void Frames(int count, double seconds = 0.25) {
        for (int i = 0; i < count; ++i) {
            time.Advance(engine::Seconds(seconds));
            scheduler.Update();
        }
    }

    std::int64_t now = 1'800'000'000'000;
    engine::Clock clock{[this] { return now; }};
    engine::Time time;
    engine::Scheduler scheduler{time};
    engine::Random random{11};
    std::int32_t level = 3;
};

}  // namespace veloria::testing
