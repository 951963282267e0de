/*
 * Keeps an icon in step with an AnimatedSwitch and passes its changes on, showing the current
 * state once at start and then following the switch's subject.
 */
#include "game/hud/sound/icon_switch.h"

#include "engine/data/component_registry.h"
#include "engine/ui/image.h"
#include "game/hud/sound/animated_switch.h"
#include "game/hud/sound/icon_sprites.h"

namespace veloria {

VELORIA_COMPONENT(IconSwitch);

bool IconSwitch::SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                              std::string& error) {
    return ReadIconAttribute(key, value, context, _onIcon, _offIcon, error);
}

void IconSwitch::OnStart() {
    if (!_toggle) return;
    ShowIcon(_toggle->IsOn());
    _toggle->OnChangeValue.Subscribe(*this, [this](bool isOn) {
        ShowIcon(isOn);
        OnValueChanged.Raise(isOn);
    });
}

void IconSwitch::ShowIcon(bool isOn) {
    const engine::SpriteFrame* icon = isOn ? _offIcon : _onIcon;
    // A sprite that no attribute has set leaves the image as it is.
    if (_icon && icon) _icon->SetSprite(icon);
}

}  // namespace veloria
