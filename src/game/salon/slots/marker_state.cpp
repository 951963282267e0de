/*
 * Works out which face a slot or area marker shows, how large its box is and how an icon fits.
 * Following maps a purchase state to a face, and SlotMarker and AreaMarker add their own
 * conditions. Nothing is stored, so callers ask again for the current face.
 */
#include "game/salon/slots/marker_state.h"

#include "game/salon/equipment/i_equipment.h"
#include "game/salon/model/area.h"
#include "game/salon/model/equipment_slot.h"

#include <algorithm>

namespace veloria {

namespace {

MarkerState Following(IConstructable& target) {
    switch (target.State().Value()) {
        case ConstructableState::None:
            return {MarkerFace::Offer, &target};
        case ConstructableState::Construction:
            return {MarkerFace::Building, &target};
        case ConstructableState::Complete:
            return {MarkerFace::Complete, &target};
        case ConstructableState::Available:
            break;
    }
    return {};
}

}  // namespace

bool IsWorkplaceType(EquipmentType type) {
    return type == EquipmentType::Workplace || type == EquipmentType::FunctionalEquipment;
}

bool Offers(const EquipmentSlot& slot) {
    if (!slot.Area().IsAvailable()) return false;
    const auto allowed = slot.AllowedEquipment();
    return !allowed.empty() && allowed.front()->State().Value() == ConstructableState::None;
}

MarkerState SlotMarker(const EquipmentSlot& slot) {
    if (!slot.Area().IsAvailable() || slot.IsOccupied()) return {};
    // A bought item stands in its slot only once confirmed: until then the slot shows its timer and its
    // complete marker.
    const auto allowed = slot.AllowedEquipment();
    return allowed.empty() ? MarkerState{} : Following(*allowed.front());
}

MarkerState AreaMarker(BaseArea& area) {
    MarkerState state = Following(area);
    // Only the face changes: the target stays readable, and an area that is being built or is
    // complete never turns into Locked.
    if (state.face == MarkerFace::Offer && !area.CanBePurchased()) state.face = MarkerFace::Locked;
    return state;
}

float MarkerScale(float orthographicSize, bool workplaceType) {
    // Size 30 gives (30 * 0.5 / 12 - 0.1) * 20 = 23, inside both ranges. Size 12 gives 8, raised
    // to 20 or 17.6.
    const float value = (orthographicSize * 0.5f / 12.0f - 0.1f) * 20.0f;
    return workplaceType ? std::clamp(value, 20.0f, 26.0f) : std::clamp(value, 17.6f, 23.6f);
}

engine::Vec2 IconSize(engine::Vec2 texels, float size) {
    // An empty size gives a square and avoids a division by zero. Otherwise 200 x 100 texels at
    // size 50 become 50 x 25.
    if (texels.x <= 0 || texels.y <= 0) return {size, size};
    if (texels.x > texels.y) return {size, size * texels.y / texels.x};
    return {size * texels.x / texels.y, size};
}

}  // namespace veloria
