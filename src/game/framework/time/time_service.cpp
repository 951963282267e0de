/*
 * Reads UTC time from a borrowed clock, which must outlive the service.
 */
#include "game/framework/time/time_service.h"

#include "game/framework/helpers/stamps.h"

namespace veloria {

DateTime TimeService::Now() const { return UtcNow(_clock); }

}  // namespace veloria
