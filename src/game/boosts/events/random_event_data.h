#pragma once

#include "game/startup/design/work_type.h"
#include "game/startup/modifiers/result_events.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {
class Random;
}

namespace veloria {

class ISalonContainer;

/// A rolled outcome and the dice face that shows it: 1-2 bad, 3-4 neutral, 5-6 good.
struct RolledResult {
    ResultEvents result;
    std::int32_t dice = 0;
};

/// One random event of the design data: a question with two answers, each with the outcomes it may lead to.
class RandomEventData {
public:
    /// The text key of the gem bonus outcome.
    static constexpr const char* kHardEventKey = "HARD_EVENT";
    static constexpr double kHardEventChance = 0.05;

    std::string TechName;
    std::int32_t LevelRequired = 0;
    std::string SpriteID;
    WorkType WorktypeNeeded = WorkType::None;
    std::vector<ResultEvents> FirstVariant;
    std::vector<ResultEvents> SecondVariant;
    std::string Description;
    std::string FirstVariantAnswer;
    std::string SecondVariantAnswer;

    /// The outcome of one answer at `level`, drawn by weight among those the level allows; an answer with a
    /// single outcome always gives it.
    [[nodiscard]] static const ResultEvents* FindResults(std::int32_t level,
                                                         std::span<const ResultEvents> results,
                                                         engine::Random& random);
    [[nodiscard]] const ResultEvents* GetPositiveResults(std::int32_t level, engine::Random& random) const {
        return FindResults(level, FirstVariant, random);
    }
    [[nodiscard]] const ResultEvents* GetNegativeResults(std::int32_t level, engine::Random& random) const {
        return FindResults(level, SecondVariant, random);
    }
    /// Rolls an outcome at `level`: either answer with even odds, then by weight within it, now and then the
    /// gem bonus instead (once a run). The event's own outcomes are never changed; nothing when neither
    /// answer has an outcome for the level.
    [[nodiscard]] std::optional<RolledResult> RollTheDice(std::int32_t level, engine::Random& random) const;

    /// Whether the gem bonus has been given in this run; tests start from a fresh run.
    [[nodiscard]] static bool HardBonusReceived();
};
BOOST_DESCRIBE_STRUCT(RandomEventData, (),
                      (TechName, LevelRequired, SpriteID, WorktypeNeeded, FirstVariant, SecondVariant,
                       Description, FirstVariantAnswer, SecondVariantAnswer))

/// The table of random events from the design data, and the pick of one that suits the salon.
class RandomEventsHandler {
public:
    bool Load(std::string_view json, std::string* error = nullptr);
    void SetEvents(std::vector<RandomEventData> events) { _events = std::move(events); }
    [[nodiscard]] const std::vector<RandomEventData>& Events() const { return _events; }

    /// An event uniformly among those the level reaches and the salon's services allow; null when none does.
    [[nodiscard]] const RandomEventData* GetRandomEvent(std::int32_t level, const ISalonContainer* salon,
                                                        engine::Random& random) const;

private:
    std::vector<RandomEventData> _events;
    BOOST_DESCRIBE_CLASS(RandomEventsHandler, (), (), (), (_events))
};

}  // namespace veloria
