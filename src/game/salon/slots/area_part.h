#pragma once

#include "engine/core/lifetime.h"
#include "game/startup/save/serialized_salon.h"

namespace veloria {

class BaseArea;
class SkinsView;

/// The floor or the wall of an area: it carries the area's floor or wall skins, is picked in construction
/// mode while the player chooses a slot, and shows its current skin once the area is open.
class AreaPart : public engine::Owner {
public:
    enum class Kind { Floor, Wall };

    AreaPart(Kind kind, BaseArea& area, SkinsView& skins) : _kind(kind), _area(area), _skins(skins) {}

    [[nodiscard]] Kind GetKind() const { return _kind; }
    [[nodiscard]] BaseArea& Area() const { return _area; }
    [[nodiscard]] SkinsView& Skins() const { return _skins; }

    /// Selectable, and shown as such, only in an open area while construction mode chooses a slot.
    [[nodiscard]] bool IsSelectable(bool choosingSlot) const;
    [[nodiscard]] SerializedSkinsData SerializeSkins() const;
    /// Reads the saved skins; from then on, whenever the area is open, the part wears its current skin (its
    /// first owned one when none is chosen).
    void DeserializeSkins(const SerializedSkinsData* data);

private:
    void WearCurrentSkin();

    Kind _kind;
    BaseArea& _area;
    SkinsView& _skins;
    bool _following = false;
};

}  // namespace veloria
