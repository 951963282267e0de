#pragma once

#include "game/framework/events/event_subjects.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>

namespace veloria {

// Records of the application's own course: saving, start-up, features, tutorial and dialogue.

/// Something saved changed; the progress serializer writes the whole save.
struct OnNeedsToSave {
    /// Raises an empty record: what every component calls after changing its saved state.
    static void Invoke();
};
BOOST_DESCRIBE_STRUCT(OnNeedsToSave, (), ())

/// The tutorial moved on: a node or a step is done, or the first run's mini game or welcome reward was
/// granted. It is saved at once, before the first payment too, so that a restart neither replays the
/// guidance nor loses what it gave.
struct OnTutorialProgress {
    static void Invoke();
};
BOOST_DESCRIBE_STRUCT(OnTutorialProgress, (), ())

/// The loading screen has closed.
struct OnLoadingFinished {};
BOOST_DESCRIBE_STRUCT(OnLoadingFinished, (), ())

/// A start-up step failed.
struct OnFailedCORS {
    ResponsibilityBase* FailedResponsibility = nullptr;
};
BOOST_DESCRIBE_STRUCT(OnFailedCORS, (), (FailedResponsibility))

struct OnFeatureAvailabilityChanged {
    FeatureType Feature{};
    bool IsAvailable = false;
};
BOOST_DESCRIBE_STRUCT(OnFeatureAvailabilityChanged, (), (Feature, IsAvailable))

struct OnMiniGameStarted {
    MiniGameType Type{};
};
BOOST_DESCRIBE_STRUCT(OnMiniGameStarted, (), (Type))

struct OnMiniGameFinished {
    MiniGameType Type{};
};
BOOST_DESCRIBE_STRUCT(OnMiniGameFinished, (), (Type))

struct OnTutorialStart {
    std::string StepId;
};
BOOST_DESCRIBE_STRUCT(OnTutorialStart, (), (StepId))

struct OnTutorialFinished {
    std::string StepId;
};
BOOST_DESCRIBE_STRUCT(OnTutorialFinished, (), (StepId))

struct OnSendTutorialFloatValue {
    float Value = 0;
    std::int32_t AdditionalArg = 0;
};
BOOST_DESCRIBE_STRUCT(OnSendTutorialFloatValue, (), (Value, AdditionalArg))

struct OnDialogueStart {
    std::string Id;
};
BOOST_DESCRIBE_STRUCT(OnDialogueStart, (), (Id))

/// A cut-scene dialogue has started (the game is frozen and hidden).
struct OnStartEpisode {};
BOOST_DESCRIBE_STRUCT(OnStartEpisode, (), ())

/// A cut-scene dialogue has closed and the game is back.
struct OnEndEpisode {};
BOOST_DESCRIBE_STRUCT(OnEndEpisode, (), ())

struct OnDialogueSkipClicked {
    std::string Id;
};
BOOST_DESCRIBE_STRUCT(OnDialogueSkipClicked, (), (Id))

/// The rate-us popup's answer: the number of stars as text, or "X" when it was closed.
struct OnRateUsResult {
    std::string Result;
};
BOOST_DESCRIBE_STRUCT(OnRateUsResult, (), (Result))

}  // namespace veloria
