/*
 * Puts a product in front of the player and answers true for Buy and false for Cancel. The dialog
 * plugs into the store service on creation; Open fills in the labels and hands the question to
 * Ask, and the buttons answer it through Reply.
 */
#include "game/monetisation/simulated/simulated_purchase_dialog.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/windows/button_action.h"
#include "game/monetisation/simulated/platform_views.h"
#include "platform/services.h"
#include "platform/simulated_store.h"

#include <string>
#include <utility>

namespace veloria {

VELORIA_COMPONENT(SimulatedPurchaseDialog);

void SimulatedPurchaseDialog::OnCreate() {
    PopupWindow::OnCreate();
    if (_buyButton) ButtonAction::Set(*_buyButton, [this] { Reply(true); });
    if (_cancelButton) ButtonAction::Set(*_cancelButton, [this] { Reply(false); });
    if (auto* services = PlatformServicesOf(*this)) services->Store().SetDialog(this);
}

void SimulatedPurchaseDialog::OnDestroy() {
    // Unplugged from the store before the base answers a purchase still open with false.
    if (auto* services = PlatformServicesOf(*this)) services->Store().SetDialog(nullptr);
    OneAnswerPopup::OnDestroy();
}

void SimulatedPurchaseDialog::Open(const platform::Product& product, std::function<void(bool)> answer) {
    if (_productText) _productText->SetText(product.id);
    // Both parts are joined as they come, without number formatting: "4.99" and "EUR" read "4.99
    // EUR".
    if (_priceText) _priceText->SetText(product.price + " " + product.currency);
    const auto show = [](engine::RectTransform* kind, bool on) {
        if (kind) kind->GetNode().SetActive(on);
    };
    show(_consumableKind, product.type == platform::ProductType::Consumable);
    show(_permanentKind, product.type == platform::ProductType::NonConsumable);
    show(_subscriptionKind, product.type == platform::ProductType::Subscription);
    if (_daysText) _daysText->SetText(std::to_string(product.subscriptionDays));
    // Closing the dialog gives the same false as Cancel, so the caller cannot tell the two apart.
    Ask(std::move(answer), false, "store");
}

}  // namespace veloria
