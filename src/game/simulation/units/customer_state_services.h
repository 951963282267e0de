#pragma once

#include "engine/core/random.h"
#include "engine/reactive/property.h"
#include "engine/tasks/scheduler.h"

namespace veloria {

class ICustomerTutorial;
class IScandalService;
class ISalonFloor;

/// What the customer states need of the salon around them.
struct CustomerStateServices {
    engine::Scheduler& scheduler;
    engine::Random& random;
    IScandalService& scandals;
    /// The feature switch that lets tired customers make a scene.
    const engine::ReadOnlyProperty<bool>& scandalistsEnabled;
    ISalonFloor* salon = nullptr;
    ICustomerTutorial* tutorial = nullptr;
};

}  // namespace veloria
