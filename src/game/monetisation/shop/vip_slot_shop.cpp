/*
 * Fills the VIP card once, at creation, from localised text, and wires its button to raise a go-to
 * request, so the card holds no pointer to the popup. An unassigned label or button is skipped.
 * Showing and hiding only switch the node, so the texts set at creation stay.
 */
#include "game/monetisation/shop/vip_slot_shop.h"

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
#include "game/framework/events/events_holder.h"
#include "game/framework/events/window_events.h"
#include "game/framework/localization/localize.h"
#include "game/framework/seams/i_big_event_activity.h"
#include "game/framework/seams/i_notifications_observer.h"
#include "game/framework/seams/i_tutorial_service.h"
#include "game/framework/seams/store_purchases.h"
#include "game/framework/windows/button_action.h"
#include "game/framework/windows/deferred_windows_service_interface.h"
#include "game/hud/ads_button/ads_button.h"
#include "game/monetisation/purchases/granted_receipts.h"
#include "game/monetisation/purchases/i_product_service.h"
#include "game/monetisation/shop/i_shop_record_part.h"
#include "game/salon/model/i_salon_container.h"
#include "game/startup/features/i_features_availability_service.h"
#include "game/startup/player/i_bills_data.h"

#include <string>

namespace veloria {

VELORIA_COMPONENT(VipSlotShop);

namespace {

// Joins two localised halves, the second on its own line in bold and colour. For
// "VIP_OFFER_DESCRIPTION_3" it reads the keys ending in "_3_1" and "_3_2". The result carries
// tags, so it has to go through `SetMarkup`.
std::string Promise(const std::string& key, const char* colour) {
    return Localize(key + "_1") + "\n<b><color=" + colour + ">" + Localize(key + "_2") + "</color></b>";
}

}  // namespace

void VipSlotShop::Show() { GetNode().SetActive(true); }

void VipSlotShop::Hide() { GetNode().SetActive(false); }

void VipSlotShop::OnCreate() {
    if (_button)
        ButtonAction::Set(*_button, [] {
            // The popup is named by a string the compiler can't check against the type, so a
            // rename there has to be repeated here.
            EventsHolder<OnGoTo>::Invoke({.Source = "shop", .WindowType = TypeIdentity("VIPOfferPopup")});
        });
    if (_title) _title->SetMarkup(Localize("SLOT_PREMIUM_HEADER"));
    if (_leftRewardDescription)
        _leftRewardDescription->SetMarkup(Promise("VIP_OFFER_DESCRIPTION_3", "#FFD900"));
    if (_centerRewardDescription)
        _centerRewardDescription->SetMarkup(Promise("VIP_OFFER_DESCRIPTION_4", "#FF4D4D"));
    if (_rightRewardDescription)
        _rightRewardDescription->SetMarkup(Promise("VIP_OFFER_DESCRIPTION_5", "#00D9FF"));
}

}  // namespace veloria
