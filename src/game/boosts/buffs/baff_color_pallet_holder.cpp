/*
 * Finds the colours of a buff kind by linear search and parses colour texts, with a default
 * palette and white as the fallbacks.
 */
#include "game/boosts/buffs/baff_color_pallet_holder.h"

namespace veloria {

const BaffColorPallet& BaffColorPalletHolder::GetPalletByType(BaffType type) const {
    for (const auto& pallet : _palletes)
        if (pallet.BaffType == type) return pallet;
    return _defaultPallete;
}

engine::Color BaffColorPalletHolder::ColorOf(std::string_view hex) {
    bool ok = false;
    const engine::Color color = engine::Color::FromHex(hex, &ok);
    return ok ? color : engine::Color::White();
}

}  // namespace veloria
