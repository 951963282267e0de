/*
 * Passes a button's clicks to one replaceable action and shows the chosen state by colour and
 * border. Selection and SetInteractable paint the same graphics, so the latest call decides the
 * colour, but _isSelected follows selection alone.
 */
#include "game/framework/widgets/interactable_button.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace veloria {

void InteractableButton::OnStart() {
    if (!_button) _button = GetNode().GetComponent<engine::Button>();
    if (!_button) return;
    auto click = [this] {
        if (_onClick) {
            // The copy keeps the running function alive if the action replaces _onClick or
            // destruction clears it.
            auto action = _onClick;
            action();
        }
    };
    _button->Clicked.Subscribe(*this, click);
    _button->ClickedWhileDisabled.Subscribe(*this, [] {});
}

void InteractableButton::SetInteractable(bool interactable) {
    if (_button) _button->SetInteractable(interactable);
    _usedGraphic.Paint(GetNode(), interactable ? _defaultColor : _selectedColor);
}

void InteractableButton::OnSelect(bool) {
    _usedGraphic.Paint(GetNode(), _selectedColor);
    if (_border) _border->GetNode().SetActive(true);
    _isSelected = true;
}

void InteractableButton::OnDeselect(bool fromEvents) {
    if (fromEvents) {
        // Marks the button again whatever its state was, so colour, border and flag end as after a
        // selection from code.
        OnSelect();
        return;
    }
    _usedGraphic.Paint(GetNode(), _defaultColor);
    if (_border) _border->GetNode().SetActive(false);
    _isSelected = false;
}

void InteractableButton::UpdateIndicator(bool show) {
    if (_indicator) _indicator->SetActive(show);
}

bool InteractableButton::SetAttribute(std::string_view key, std::string_view value, engine::BuildContext&,
                                      std::string&) {
    if (key == "graphics") {
        // The value goes to the graphic list unparsed; other keys return false.
        _usedGraphic.SetNames(value);
        return true;
    }
    return false;
}

VELORIA_COMPONENT(InteractableButton);

}  // namespace veloria
