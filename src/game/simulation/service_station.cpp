/*
 * Tells whether a workplace can be used now and which service station, if any, its view offers.
 */
#include "game/simulation/i_service_station.h"

#include "game/salon/equipment/i_workplace_view.h"
#include "game/salon/equipment/workplace_model.h"

#include <exception>

namespace veloria {

bool IsWorking(const IWorkplace* workplace) { return workplace != nullptr && workplace->IsAvailable(); }

IServiceStation* FindStation(const IWorkplace* workplace) {
    if (!IsWorking(workplace)) return nullptr;
    try {
        // A view that is no station casts to null, so callers handle one result for each failure.
        return dynamic_cast<IServiceStation*>(workplace->WorkplaceView());
    } catch (const std::exception&) {
        return nullptr;  // available but not placed yet: nothing to stand at
    }
}

}  // namespace veloria
