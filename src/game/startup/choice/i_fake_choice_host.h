#pragma once

#include "engine/tasks/task.h"

namespace veloria {

/// What the first-run choice needs of the rest of the game: the awaited save before its reload, and the
/// tutorial step that the reload would cut short.
class IFakeChoiceHost {
public:
    virtual ~IFakeChoiceHost() = default;
    /// Checks the connection, takes a snapshot and uploads it; false when the save did not reach the cloud
    /// (the save itself has shown why).
    virtual engine::Task<bool> AsyncSerialize() = 0;
    [[nodiscard]] virtual bool HasActiveTutorialStep() const = 0;
    virtual void StopTutorialStep() = 0;
};

}  // namespace veloria
