/*
 * Ties a label to a localization key by subscribing to the current language, rendering the text in
 * the callback. An empty token or a missing label ends Inject before it subscribes.
 */
#include "game/framework/localization/auto_localized.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "game/framework/localization/localization.h"

namespace veloria {

VELORIA_COMPONENT(AutoLocalized);

void AutoLocalized::Inject(Localization& localization) {
    if (_token.empty()) {
        engine::log::Error("Token is empty in AutoLocalized on {}", GetNode().Path());
        return;
    }
    auto* label = GetNode().GetComponent<engine::Label>();
    if (!label) {
        engine::log::Error("AutoLocalized on {} needs a label on its node", GetNode().Path());
        return;
    }
    engine::Ref<engine::Label> target(label);
    // Reads _token on each call, so a later SetToken shows at the next language change.
    localization.CurrentLanguage().Subscribe(*this, [this, target, &localization](LocalizationLanguage) {
        if (target) target->SetMarkup(localization.GetText(_token));
    });
}

}  // namespace veloria
