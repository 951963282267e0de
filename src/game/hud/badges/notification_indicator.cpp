#include "game/hud/badges/notification_indicator.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"

namespace veloria {

VELORIA_COMPONENT(NotificationIndicator);

bool NotificationIndicator::SetAttribute(std::string_view key, std::string_view value, engine::BuildContext&,
                                         std::string&) {
    if (key != "ids") return false;
    _ids.clear();
    while (!value.empty()) {
        const auto comma = value.find(',');
        if (auto id = value.substr(0, comma); !id.empty()) _ids.emplace_back(id);
        value = comma == std::string_view::npos ? std::string_view() : value.substr(comma + 1);
    }
    return true;
}

void NotificationIndicator::OnStart() {
    if (_notificationType == NotificationType::None || !_observer) {
        GetNode().SetActive(false);
        return;
    }
    _observer->OnCountChanged(GetLifetime(), _notificationType,
                              [this](int) { GetNode().SetActive(_observer->IsAnyUnseen(_ids)); });
}

}  // namespace veloria
