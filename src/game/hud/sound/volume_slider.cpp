/*
 * Finds or adds an engine slider on its own node, gives it the fill and handle, and raises
 * OnValueChanged as it moves, while the icon follows the value. The setup happens at the first
 * GetSlider call, so another component may ask for the slider before OnStart has run.
 */
#include "game/hud/sound/volume_slider.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/hud/sound/icon_sprites.h"

namespace veloria {

VELORIA_COMPONENT(VolumeSlider);

bool VolumeSlider::SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                                std::string& error) {
    return ReadIconAttribute(key, value, context, _onIcon, _offIcon, error);
}

engine::Slider& VolumeSlider::GetSlider() {
    if (!_slider) {
        _slider = GetNode().GetComponent<engine::Slider>();
        if (!_slider) _slider = &GetNode().AddComponent<engine::Slider>();
        // Attached only on the first call; later calls return the cached slider as it is.
        if (_fill) _slider->SetFill(&_fill->GetNode());
        if (_handle) _slider->SetHandle(&_handle->GetNode());
    }
    return *_slider;
}

void VolumeSlider::OnStart() {
    GetSlider();
    _slider->Value().Subscribe(*this, [this](float value) { ShowIcon(value); });
    _slider->Value().SubscribeChanges(*this, [this](float value) { OnValueChanged.Raise(value); });
}

void VolumeSlider::ShowIcon(float value) {
    // Only zero or less counts as silent, so 0.01 still shows the on icon. If the chosen sprite is
    // missing, the icon keeps its present picture.
    const engine::SpriteFrame* icon = value > 0 ? _onIcon : _offIcon;
    if (_icon && icon) _icon->SetSprite(icon);
}

}  // namespace veloria
