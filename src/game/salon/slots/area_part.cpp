#include "game/salon/slots/area_part.h"

#include "game/salon/equipment/skins_controller.h"
#include "game/salon/model/area.h"
#include "game/salon/skins/skins_view.h"

namespace veloria {

bool AreaPart::IsSelectable(bool choosingSlot) const { return choosingSlot && _area.IsAvailable(); }

SerializedSkinsData AreaPart::SerializeSkins() const { return _skins.Controller().Serialize(); }

void AreaPart::DeserializeSkins(const SerializedSkinsData* data) {
    _skins.Controller().Deserialize(data);
    if (_following) {
        WearCurrentSkin();
        return;
    }
    _following = true;
    _area.State().Subscribe(*this, [this](const ConstructableState& state) {
        if (state == ConstructableState::Available) WearCurrentSkin();
    });
}

void AreaPart::WearCurrentSkin() {
    if (!_area.IsAvailable()) return;
    ISkinsController& controller = _skins.Controller();
    const ISkin* current = controller.CurrentSkin().Value();
    if (!current || current->Id().empty()) {
        const ISkin* first = controller.DefaultSkin();
        if (!first) return;
        controller.SetCurrentSkin(first->Id());
    }
    _skins.PreviewSkin(controller.CurrentSkin().Value());
}

}  // namespace veloria
