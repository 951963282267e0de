/*
 * Switches its own node on or off by asking the observer, at each count change of its type,
 * whether any listed id is unseen.
 */
#include "game/hud/badges/notification_indicator.h"
#include "game/hud/markup_lookups.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"

namespace veloria {

VELORIA_COMPONENT(NotificationIndicator);

bool NotificationIndicator::SetAttribute(std::string_view key, std::string_view value, engine::BuildContext&,
                                         std::string&) {
    if (key != "ids") return false;
    const auto names = SplitNames(value);
    _ids.assign(names.begin(), names.end());
    return true;
}

void NotificationIndicator::OnStart() {
    // A badge without a type turns itself off and returns before it needs the observer.
    if (_notificationType == NotificationType::None) {
        GetNode().SetActive(false);
        return;
    }
    _observer->OnCountChanged(GetLifetime(), _notificationType,
                              [this](int) { GetNode().SetActive(_observer->IsAnyUnseen(_ids)); });
}

}  // namespace veloria
