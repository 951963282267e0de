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
    if (_buyButton) ButtonAction::Set(*_buyButton, [this] { Answer(true); });
    if (_cancelButton) ButtonAction::Set(*_cancelButton, [this] { Answer(false); });
    if (auto* services = PlatformServicesOf(*this)) services->Store().SetDialog(this);
}

void SimulatedPurchaseDialog::OnDestroy() {
    if (auto* services = PlatformServicesOf(*this)) services->Store().SetDialog(nullptr);
    // A purchase still asking ends as cancelled rather than waiting for its time limit.
    if (auto answer = std::exchange(_answer, {})) answer(false);
    PopupWindow::OnDestroy();
}

void SimulatedPurchaseDialog::Open(const platform::Product& product, std::function<void(bool)> answer) {
    if (auto earlier = std::exchange(_answer, {})) earlier(false);
    if (_productText) _productText->SetText(product.id);
    if (_priceText) _priceText->SetText(product.price + " " + product.currency);
    const auto show = [](engine::RectTransform* kind, bool on) {
        if (kind) kind->GetNode().SetActive(on);
    };
    show(_consumableKind, product.type == platform::ProductType::Consumable);
    show(_permanentKind, product.type == platform::ProductType::NonConsumable);
    show(_subscriptionKind, product.type == platform::ProductType::Subscription);
    if (_daysText) _daysText->SetText(std::to_string(product.subscriptionDays));
    PopupWindow::Open("store");
    _answer = std::move(answer);
}

void SimulatedPurchaseDialog::Answer(bool buy) {
    auto answer = std::exchange(_answer, {});
    PopupWindow::Hide();
    if (answer) answer(buy);
}

void SimulatedPurchaseDialog::Hide() {
    // The close button, the dim cover and another window taking over all mean "cancel".
    Answer(false);
}

void SimulatedPurchaseDialog::Close() {
    _answer = {};
    PopupWindow::Hide();
}

}  // namespace veloria
