#pragma once

#include "engine/scene/component.h"
#include "game/framework/seams/i_notifications_observer.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct BuildContext;
}

namespace veloria {

/// The badge on a button, shown while some item behind the button is still unseen.
class NotificationIndicator final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "NotificationIndicator"; }
    /// Markup: `ids` as a comma-separated list.
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);
    void Inject(INotificationsObserver& observer) { _observer = &observer; }

protected:
    void OnStart() override;

private:
    NotificationType _notificationType = NotificationType::None;
    std::vector<std::string> _ids;
    INotificationsObserver* _observer = nullptr;
    BOOST_DESCRIBE_CLASS(NotificationIndicator, (), (), (), (_notificationType))
};

}  // namespace veloria
