/*
 * Passes button clicks to one stored action and paints the selected or default colours when told
 * to. Selection is not tied to clicks here: the owner calls OnSelect and OnDeselect.
 */
#include "game/framework/widgets/highlighted_button.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

namespace veloria {

void HighlightedButton::OnStart() {
    if (!_button) _button = GetNode().GetComponent<engine::Button>();
    if (!_button) return;
    _button->Clicked.Subscribe(*this, [this] {
        if (_onClick) {
            // Runs a copy, so the action may replace itself through OnClick while it runs.
            auto action = _onClick;
            action();
        }
    });
}

void HighlightedButton::OnSelect() {
    _usedGraphic.Paint(GetNode(), _selectedColor);
    // Painted after the shared colour, so a graphic in both lists ends up with its own.
    for (const auto& item : _overrides) {
        if (item.gr) item.gr->SetColor(item.selectedColor);
    }
}

void HighlightedButton::OnDeselect() {
    _usedGraphic.Paint(GetNode(), _defaultColor);
    for (const auto& item : _overrides) {
        if (item.gr) item.gr->SetColor(item.defaultColor);
    }
}

bool HighlightedButton::SetAttribute(std::string_view key, std::string_view value, engine::BuildContext&,
                                     std::string&) {
    if (key == "graphics") {
        _usedGraphic.SetNames(value);
        return true;
    }
    return false;
}

VELORIA_COMPONENT(HighlightedButton);

}  // namespace veloria
