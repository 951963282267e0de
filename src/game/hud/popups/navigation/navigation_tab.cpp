/*
 * Shows one tab in its plain or chosen look and passes taps on. A tap runs the tab's action and
 * then Select, which tells the panel before changing the look; Select called from code skips the
 * action. Initialize must come first, since it supplies the art and the callbacks.
 */
#include "game/hud/popups/navigation/navigation_tab.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/framework/windows/button_action.h"

namespace veloria {

VELORIA_COMPONENT(NavigationTab);

void NavigationTab::Initialize(const NavigationArt& art, std::string id, const std::string& text,
                               bool selected, std::function<void()> onClickAction,
                               std::function<void(NavigationTab&)> onClickCallback) {
    _artConfig = art;
    _id = std::move(id);
    _onClickAction = std::move(onClickAction);
    _onClickCallback = std::move(onClickCallback);
    if (_textBox) _textBox->SetText(text);
    // Puts on the plain look from the new art first; Select comes last because it needs the
    // callback stored above.
    Show(false);
    if (_button) {
        ButtonAction::Set(*_button, [this] {
            if (_onClickAction) _onClickAction();
            Select();
        });
    }
    if (selected) Select();
}

void NavigationTab::Select() {
    if (_onClickCallback) _onClickCallback(*this);
    Show(true);
}

void NavigationTab::Deselect() { Show(false); }

void NavigationTab::Show(bool selected) {
    _selected = selected;
    if (_button) {
        if (auto* image = _button->GetNode().GetComponent<engine::Image>()) {
            const engine::SpriteFrame* sprite = selected ? _artConfig.PressedSprite : _artConfig.NormalSprite;
            // Without a sprite for this state the image keeps its present one, while the text
            // colour still changes.
            if (sprite) image->SetSprite(sprite);
        }
    }
    if (_textBox) {
        auto settings = _textBox->Settings();
        settings.color = selected ? _artConfig.PressedTextColor : _artConfig.NormalTextColor;
        _textBox->SetSettings(settings);
    }
}

void NavigationTab::SetSiblingIndex(int index) { GetNode().SetSiblingIndex(index); }

}  // namespace veloria
