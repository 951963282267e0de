#pragma once

#include "engine/inject/container.h"
#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

namespace engine {
class RectTransform;
}  // namespace engine

namespace veloria {

class NotificationsObserver;

/// The badge on the HUD's quests button: shown while there are lists to take, completed tasks not yet looked
/// at, or milestone boxes waiting. It sits on the button and names the badge:
///     <QuestsButtonBadge badge="questsBadge"/>
class QuestsButtonBadge final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "QuestsButtonBadge"; }
    // observer: absent in the HUD gallery, which shows the bar without the game's services.
    void Inject(engine::Optional<NotificationsObserver> observer) { _observer = observer; }

protected:
    void OnCreate() override;

private:
    engine::Optional<NotificationsObserver> _observer;
    engine::RectTransform* _badge = nullptr;
    BOOST_DESCRIBE_CLASS(QuestsButtonBadge, (), (), (), (_badge))
};

}  // namespace veloria
