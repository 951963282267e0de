/*
 * Registers with the observer on creation and withdraws on destruction, so that the pointer held
 * there does not outlive the component. In between, the holder of that pointer switches the two
 * markers and writes the count. Every part is checked before use, so a badge with a missing part
 * still works with the others.
 */
#include "game/goals/badges/shop_hud_notificator.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/goals/badges/notifications_observer.h"
#include "game/startup/features/i_features_availability_service.h"

#include <string>

namespace veloria {

VELORIA_COMPONENT(ShopHUDNotificator);

void ShopHUDNotificator::OnCreate() {
    // A missing part is said once; the badge then shows what it has.
    if (!_numberText || !_freeNotificator || !_numberNotificator)
        engine::log::Error("The shop badge on {} lacks its count, its free marker or its number marker",
                           GetNode().Name());
    if (_observer) _observer->SetShopIndicator(this);
}

void ShopHUDNotificator::OnDestroy() {
    if (_observer) _observer->SetShopIndicator(nullptr);
}

void ShopHUDNotificator::ActivateNotificator(std::int32_t lootboxes) {
    // A missing features service counts as influencers being closed.
    const bool influencers = _featureAvailabilityService &&
                             _featureAvailabilityService->IsAvailable(FeatureType::Influencers).Value();
    if (_freeNotificator) _freeNotificator->GetNode().SetActive(lootboxes == 0);
    // With 3 lootboxes and influencers closed, neither marker shows.
    if (_numberNotificator) _numberNotificator->GetNode().SetActive(lootboxes > 0 && influencers);
    if (_numberText) _numberText->SetText(std::to_string(lootboxes));
}

void ShopHUDNotificator::HideNotificator() {
    if (_freeNotificator) _freeNotificator->GetNode().SetActive(false);
    if (_numberNotificator) _numberNotificator->GetNode().SetActive(false);
}

}  // namespace veloria
