#pragma once

#include "engine/inject/container.h"
#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

namespace engine {
class RectTransform;
}

namespace veloria {

class INotificationsObserver;

/// The badge on the HUD's construction button, shown while some new item waits to be placed.
///     <ConstructionHudButton notification="badge"/>
class ConstructionHudButton final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "ConstructionHudButton"; }
    // A lower panel where nothing keeps unseen items (the HUD gallery) shows the button without its badge.
    void Inject(engine::Optional<INotificationsObserver> notificationsObserver) {
        _notificationsObserver = notificationsObserver.Get();
    }

protected:
    void OnStart() override;

private:
    engine::RectTransform* _notification = nullptr;
    INotificationsObserver* _notificationsObserver = nullptr;
    BOOST_DESCRIBE_CLASS(ConstructionHudButton, (), (), (), (_notification))
};

}  // namespace veloria
