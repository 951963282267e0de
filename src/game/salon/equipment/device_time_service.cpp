/*
 * Asks the borrowed clock on each call, so the clock must outlive the service.
 */
#include "game/salon/equipment/device_time_service.h"

#include "game/framework/helpers/stamps.h"

namespace veloria {

DateTime DeviceTimeService::Now() const { return UtcNow(_clock); }

}  // namespace veloria
