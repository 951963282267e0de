/*
 * Blends a tab's face and caption between two colour sets by one value, 0 for deselected and 1 for
 * selected, which Select runs over time and SelectInstant sets at once.
 */
#include "game/monetisation/shop/shop_tab.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/framework/helpers/color_blend.h"
#include "game/hud/sound/sound_manager.h"

#include <algorithm>

namespace veloria {

VELORIA_COMPONENT(ShopTab);

void ShopTab::Select(bool selected) {
    // The first call to Select goes through even when the state already matches, because _inited
    // is still false then.
    if (selected == _selected && _inited) return;
    _selected = selected;
    _inited = true;
    SoundManager::PlayButtonClick();
    const float from = selected ? 0.0f : 1.0f;
    auto& tweens = GetRuntime().GetTweens();
    // A blend still running the other way has to stop, or both would write the colours.
    tweens.KillTarget(this);
    tweens
        .FromTo<float>(
            *this, [this](const float& t) { Show(t); }, from, 1.0f - from, engine::Seconds(kBlendSeconds))
        .SetTarget(static_cast<const void*>(this), GetLifetime().Weak());
    if (_imageBorder) _imageBorder->SetEnabled(selected);
}

void ShopTab::SelectInstant(bool selected) {
    if (selected == _selected) return;
    _selected = selected;
    Show(selected ? 1.0f : 0.0f);
}

void ShopTab::Show(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (_image) _image->SetColor(BlendColors(_notSelectedButton, _selectedButton, t));
    if (_text) _text->SetColor(BlendColors(_notSelectedText, _selectedText, t));
}

}  // namespace veloria
