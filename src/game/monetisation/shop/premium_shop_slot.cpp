/*
 * Keeps an offer card's countdown and price up to date through subscriptions held in one list.
 * `StartOfferTimer` empties that list before it follows a new offer, and `OnDestroy` empties it
 * for good. `Inject` has to run before the payer mark is followed, since that path uses both
 * services unchecked.
 */
#include "game/monetisation/shop/premium_shop_slot.h"

#include "engine/data/component_registry.h"
#include "engine/graphics/camera.h"
#include "engine/scene/node.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/boosts/lootboxes/lootbox_service_handler.h"
#include "game/framework/helpers/time_texts.h"
#include "game/framework/seams/i_big_event_activity.h"
#include "game/framework/seams/i_notifications_observer.h"
#include "game/framework/seams/i_offers.h"
#include "game/framework/seams/i_tutorial_service.h"
#include "game/framework/seams/store_purchases.h"
#include "game/framework/windows/deferred_windows_service_interface.h"
#include "game/hud/ads_button/ads_button.h"
#include "game/monetisation/purchases/granted_receipts.h"
#include "game/monetisation/purchases/i_product_service.h"
#include "game/monetisation/shop/i_shop_record_part.h"
#include "game/salon/model/i_salon_container.h"
#include "game/startup/features/i_features_availability_service.h"
#include "game/startup/player/i_bills_data.h"

namespace veloria {

VELORIA_COMPONENT(PremiumShopSlot);

void PremiumShopSlot::Inject(IProductService& products, IBillsData& bills) {
    _productService = &products;
    _billsData = &bills;
}

void PremiumShopSlot::OnDestroy() {
    for (engine::Subscription& subscription : _offerSubscriptions) subscription.Dispose();
    _offerSubscriptions.clear();
}

// Old subscriptions go first, or the previous offer's countdown would keep writing to the same
// label. A null offer therefore just stops the updates, and the label keeps its last text.
void PremiumShopSlot::StartOfferTimer(const IOfferModel* offer, bool followPayerStatus) {
    for (engine::Subscription& subscription : _offerSubscriptions) subscription.Dispose();
    _offerSubscriptions.clear();
    if (!offer) return;
    _offerSubscriptions.push_back(offer->LeftDuration().Subscribe(
        *this, [this](const std::int32_t& seconds) { UpdateTimer(seconds); }));
    if (followPayerStatus) SubscribeOnPayerStatus(*offer);
}

// The callback keeps the offer's address, so the offer has to outlive the subscription. Each call
// adds one more entry to the list without ending earlier ones. The mark's new value is ignored
// because the price is asked for afresh.
void PremiumShopSlot::SubscribeOnPayerStatus(const IOfferModel& offer) {
    _offerSubscriptions.push_back(_billsData->IsPayer().Subscribe(*this, [this, &offer](const bool&) {
        if (_buttonText) _buttonText->SetMarkup(_productService->GetProductPriceAsString(&offer));
    }));
}

void PremiumShopSlot::UpdateTimer(std::int32_t seconds) {
    if (_timer) _timer->SetMarkup(SecondsToFormattedTime(seconds, TimeIcon{.show = true}));
}

}  // namespace veloria
