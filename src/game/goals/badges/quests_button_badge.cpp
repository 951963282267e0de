/*
 * Ties one node's visibility to the observer's quests property through a subscription that this
 * component owns.
 */
#include "game/goals/badges/quests_button_badge.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "game/goals/badges/notifications_observer.h"

namespace veloria {

VELORIA_COMPONENT(QuestsButtonBadge);

void QuestsButtonBadge::OnCreate() {
    if (!_badge) {
        engine::log::Error("The quests button badge on {} names no badge to show", GetNode().Name());
        return;
    }
    // Without an observer nothing drives the badge, so its node keeps the state it already had.
    if (!_observer) return;
    _observer->QuestsBadge().Subscribe(*this, [this](const bool& due) { _badge->GetNode().SetActive(due); });
}

}  // namespace veloria
