/*
 * Names influencer slots for text and unlocks a locked one once its gem payment succeeds.
 */
#include "game/salon/equipment/influencer_slots.h"

#include "game/startup/player/player_data.h"

#include <fmt/format.h>

namespace veloria {

std::string EquipmentSlotData::ToString() const { return fmt::format("{} ({})", EquipmentId, SlotIndex); }

bool EquipmentInfluencerSlot::TryBuy() {
    // An open slot also gives false, before any gems are touched.
    if (_isAvailable.Value()) return false;
    if (!PlayerData::TryPurchaseByHard(kUnlockGemPrice, "equipment_influencer_slot", _data.EquipmentId)) {
        return false;
    }
    _isAvailable.Set(true);
    return true;
}

}  // namespace veloria
