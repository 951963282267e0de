#pragma once

#include "engine/render/draw_types.h"
#include "game/startup/formulas/formula_inputs.h"

namespace veloria {

class BaseArea;
class EquipmentSlot;
class IConstructable;

/// What the in-world marker of a slot or a closed area shows.
enum class MarkerFace {
    Hidden,    ///< nothing to buy or confirm here
    Offer,     ///< for sale: the sticker or lock, and its buy bubble once tapped
    Locked,    ///< an area the player's level does not reach yet
    Building,  ///< the timer of a purchase
    Complete,  ///< built, waiting for the player's tap
};

/// The face of one marker and the thing it buys or confirms.
struct MarkerState {
    MarkerFace face = MarkerFace::Hidden;
    IConstructable* target = nullptr;
    friend bool operator==(const MarkerState&, const MarkerState&) = default;
};

/// Workplaces and functional items stand on floor stickers; every other kind is decor.
[[nodiscard]] bool IsWorkplaceType(EquipmentType type);

/// A slot offers when its area is open and the first item allowed there is not owned yet: only that first
/// item decides, whatever the others are.
[[nodiscard]] bool Offers(const EquipmentSlot& slot);

/// The slot's marker: its offer, or the timer and confirmation of what is being built there.
[[nodiscard]] MarkerState SlotMarker(const EquipmentSlot& slot);

/// A closed area's marker, from its lock to its confirmation; hidden once the area is open.
[[nodiscard]] MarkerState AreaMarker(BaseArea& area);

/// The scale of a marker's box at a camera size: it grows as the camera pulls back, within a range per
/// kind (floors and walls use the decor range).
[[nodiscard]] float MarkerScale(float orthographicSize, bool workplaceType);

/// An icon of `texels` fitted to `size` along its longer side.
[[nodiscard]] engine::Vec2 IconSize(engine::Vec2 texels, float size);

}  // namespace veloria
