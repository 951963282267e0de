#pragma once

#include "engine/reactive/property.h"

#include <cstdint>
#include <memory>
#include <string>

namespace veloria {

enum class MiniGameType : std::int32_t;

/// The kinds of steps a mini game's guided first run is made of.
enum class MiniGameTutorialStepKind : std::int32_t { AwaitNextStage, NailFormer, PressButton, PressSlider };

/// One step of a mini game's guided run. Each run works on a fresh copy of the designer's step.
class IMiniGameTutorialState {
public:
    virtual ~IMiniGameTutorialState() = default;
    /// Names the step inside its config (for some kinds also the stage or the slider it waits for).
    [[nodiscard]] virtual const std::string& ID() const = 0;
    [[nodiscard]] virtual MiniGameTutorialStepKind Kind() const = 0;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<bool>& IsCompleted() const = 0;
    virtual void StartState() = 0;
    virtual void StopState() = 0;
    [[nodiscard]] virtual std::unique_ptr<IMiniGameTutorialState> GetStateCopy() const = 0;
};

/// Plays a mini game's guided first run one step at a time. The mini game reads the current step to hold
/// back input the step does not ask for.
class IMiniGameTutorialService {
public:
    virtual ~IMiniGameTutorialService() = default;
    /// The step being played, null when none is.
    [[nodiscard]] virtual const engine::ReadOnlyProperty<IMiniGameTutorialState*>& CurrentState() const = 0;
    /// Starts the guided run of that game's type; a type without one starts nothing.
    virtual void StartTutorial(MiniGameType gameType) = 0;
    /// Ends the current step and starts the next one.
    virtual void SetNextState() = 0;
    /// Forgets the current step.
    virtual void StopTutorial() = 0;
    /// A step runs and it is of that kind.
    [[nodiscard]] virtual bool IsCurrentStateEqual(MiniGameTutorialStepKind kind) const = 0;
};

}  // namespace veloria
