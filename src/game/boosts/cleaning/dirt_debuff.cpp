/*
 * Turns one percentage into three factors, each exactly 1 while the penalty is off, so callers can
 * multiply by them unconditionally.
 */
#include "game/boosts/cleaning/dirt_debuff.h"

#include "game/framework/events/events_holder.h"
#include "game/framework/events/salon_events.h"
#include "game/salon/model/i_salon_container.h"

namespace veloria {

void DirtDebuff::SetActive(bool active) {
    // Set before the event, so listeners that read the factors get the new ones.
    _isActive = active;
    if (active) EventsHolder<OnDirtDebaff>::Invoke({this});
}

bool DirtDebuff::WorkplaceExists(std::string_view workplaceId) const {
    if (!_salon) return false;
    for (IEquipment* placed : _salon->PlacedWorkPlaces())
        if (placed && placed->ID() == workplaceId) return true;
    return false;
}

float DirtDebuff::GetTimeDebaff(std::string_view workplaceId) const {
    // 10 percent gives 1.1, a longer time.
    return _isActive && WorkplaceExists(workplaceId) ? 1 + _percentsModifier / 100 : 1;
}

double DirtDebuff::GetRevenueDebaff(std::string_view workplaceId) const {
    // 10 percent gives 0.9 of the revenue; an unplaced workplace keeps 1.
    return _isActive && WorkplaceExists(workplaceId) ? static_cast<double>(_percentsModifier / -100.0f + 1)
                                                     : 1;
}

// Applies whatever the workplace: 10 percent gives 0.9.
float DirtDebuff::GetMoveSpeedDebaff() const { return _isActive ? 1 - _percentsModifier * 0.01f : 1; }

}  // namespace veloria
