/*
 * Keeps a label's text in step with the current language: OnStart subscribes to language switches,
 * and Refresh looks the key up again each time.
 */
#include "game/framework/localization/to_localize.h"

#include "engine/data/component_registry.h"
#include "engine/ui/label.h"
#include "game/framework/localization/localization.h"

namespace veloria {

VELORIA_COMPONENT(ToLocalize);

void ToLocalize::Setup(std::string key, engine::Label* text) {
    _key = std::move(key);
    _text = text;
}

void ToLocalize::OnStart() {
    if (auto* localization = Localization::Instance()) {
        _switch = localization->OnSwitchLanguage().Subscribe(*this, [this] { Refresh(); });
    }
    Refresh();
}

// The subscribed callback holds `this`, so the subscription has to end with the component.
void ToLocalize::OnDestroy() { _switch.Dispose(); }

void ToLocalize::Refresh() {
    const auto* localization = Localization::Instance();
    // Without a label or a localization nothing is set, and the label keeps what it had.
    if (_text && localization) _text->SetMarkup(localization->GetText(_key));
}

}  // namespace veloria
