#pragma once

#include "engine/tasks/task.h"

namespace veloria {

/// Called back by the start-up driver once the start-up chain has finished: loads the main scene and starts
/// it.
class IResourcesLoadedReceiver {
public:
    virtual ~IResourcesLoadedReceiver() = default;
    virtual engine::Task<void> OnResourcesLoaded() = 0;
};

/// The start-up driver of the resource-initialization scene: signs in, runs the start-up chain and then
/// hands over to the receiver.
class IResourcesInitializer {
public:
    virtual ~IResourcesInitializer() = default;
    /// Starts, or restarts, the start-up; `receiver` is called back at its end.
    virtual void Init(IResourcesLoadedReceiver& receiver) = 0;
    /// The chain has finished and the main state has been reached.
    [[nodiscard]] virtual bool DoneCondition() const = 0;
};

}  // namespace veloria
