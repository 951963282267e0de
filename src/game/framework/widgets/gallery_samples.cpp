/*
 * Dresses button and row templates from their attributes at start and wires presses to counters
 * kept in the components. The button shows its press count in its caption; the row raises its
 * level and passes it to the slot's slider and sound. The sprite is looked up earlier, while the
 * markup is read, and applied at start.
 */
#include "game/framework/widgets/gallery_samples.h"

#include "engine/data/component_registry.h"
#include "engine/data/template_builder.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/framework/widgets/generic_button.h"
#include "game/framework/widgets/item_slot_base.h"
#include "game/framework/widgets/long_press_button.h"

#include <fmt/format.h>

namespace veloria {

void GalleryButton::OnStart() {
    auto* button = GetNode().GetComponent<GenericButton>();
    if (!button) return;
    button->SetColor(_color);
    button->SetText(_caption);
    button->InteractableFlag().Set(_interactable);
    // Counts before formatting, so a caption "Play" reads "Play ×1" after the first press.
    button->SetListener([this, button] { button->SetText(fmt::format("{} ×{}", _caption, ++_presses)); });
}

void GalleryItemRow::OnStart() {
    auto* slot = GetNode().GetComponent<ItemSlotBase>();
    if (!slot) return;
    auto setText = [this](const char* name, const std::string& text) {
        // An empty attribute leaves the template's own text in place.
        if (engine::Node* node = GetNode().FindDeep(name); node && !text.empty()) {
            if (auto* label = node->GetComponent<engine::Label>()) label->SetText(text);
        }
    };
    setText("Title", _title);
    setText("Description", _detail);
    if (engine::Node* logo = GetNode().FindDeep("Logo"); logo && _icon) {
        if (auto* image = logo->GetComponent<engine::Image>()) image->SetSprite(_icon);
    }
    slot->AdjustSlotSize(!_bought);
    slot->SetSliderValue(_level);
    // A slot without this button still shows its texts and level, but can't be levelled up.
    if (auto* buy = slot->SoftButton()) {
        buy->OnPress([this, slot] {
            slot->SetSliderValue(++_level);
            slot->PlaySound(_level);
        });
    }
}

// False with error untouched means the key isn't handled here; false with error filled means the
// key is known but its sprite wasn't found, or no sprite lookup was supplied.
bool GalleryItemRow::SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                                  std::string& error) {
    if (key != "icon") return false;
    _icon = context.lookup.sprite ? context.lookup.sprite(value) : nullptr;
    if (!_icon) error = "no sprite \"" + std::string(value) + "\"";
    return _icon != nullptr;
}

VELORIA_COMPONENT(GalleryButton);
VELORIA_COMPONENT(GalleryItemRow);

}  // namespace veloria
