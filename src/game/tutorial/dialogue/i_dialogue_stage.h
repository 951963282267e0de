#pragma once

namespace veloria {

/// What a cut-scene dialogue asks of the salon while it freezes and restores it.
class IDialogueStage {
public:
    virtual ~IDialogueStage() = default;
    /// The salon's counters hold; services and animations go on.
    virtual void PauseRuntimeCounters() = 0;
    virtual void UnpauseRuntimeCounters() = 0;
    /// Two customers at the entrance and one from the street.
    virtual void SpawnCustomersAfterDialogue() = 0;
    [[nodiscard]] virtual bool IsDay() const = 0;
};

}  // namespace veloria
