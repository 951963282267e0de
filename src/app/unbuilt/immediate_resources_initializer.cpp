/*
 * Hands start-up over to the receiver one frame after Init.
 */
#include "app/unbuilt/immediate_resources_initializer.h"

#include "engine/tasks/scheduler.h"

namespace veloria {

void ImmediateResourcesInitializer::Init(IResourcesLoadedReceiver& receiver) { StartTask(Run(receiver)); }

engine::Task<> ImmediateResourcesInitializer::Run(IResourcesLoadedReceiver& receiver) {
    co_await engine::NextFrame();
    // Set before the await, so DoneCondition already holds while the receiver is still working.
    _done = true;
    co_await receiver.OnResourcesLoaded();
}

}  // namespace veloria
