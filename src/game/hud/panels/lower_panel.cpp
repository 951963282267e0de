/*
 * Opens windows from the bar's buttons and turns failed purchases into a confirmation popup that
 * can lead to the shop. OnStart wires each button to its action and shows it only if its target
 * exists, then subscribes to the HUD feature flag and the global purchase and close events. The
 * open paths share two rules: leave construction mode before a window opens, and do nothing if the
 * wanted window is already showing. FullscreenWindow's current window is the shared state behind
 * this, and it also decides whether the canvas is drawn.
 */
#include "game/hud/panels/lower_panel.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/events/window_events.h"
#include "game/framework/helpers/rich_text_tags.h"
#include "game/framework/rewards/reward_type.h"
#include "game/framework/seams/i_construction_mode.h"
#include "game/framework/seams/i_shop_navigation.h"
#include "game/framework/windows/base_window.h"
#include "game/framework/windows/confirmation_popup.h"
#include "game/framework/windows/fullscreen_window.h"
#include "game/framework/windows/returnable_window.h"
#include "game/startup/features/i_features_availability_service.h"

namespace veloria {

VELORIA_COMPONENT(LowerPanel);

void LowerPanel::Inject(IFeaturesAvailabilityService& features,
                        engine::Optional<IConstructionMode> construction, ConfirmationPopup& confirmation,
                        IShopNavigation& shop, IOffersService& offers, IOfferPopup& offerPopup) {
    _shop = &shop;
    _offers = &offers;
    _offerPopup = &offerPopup;
    _featuresAvailabilityService = &features;
    // This stays null in a scene without construction mode, so each use of it below is guarded.
    _constructionService = construction.Get();
    // A popup already set from scene data is kept; the injected one only fills the gap.
    if (!_confirmationPopupWindow) _confirmationPopupWindow = &confirmation;
}

void LowerPanel::DisableCanvas() {
    if (_canvas) _canvas->SetEnabled(false);
}

void LowerPanel::EnableCanvas() {
    if (_canvas) _canvas->SetEnabled(true);
}

void LowerPanel::OnStart() {
    FullscreenWindow::CurrentWindowReactive().Subscribe(*this, [this](FullscreenWindow* window) {
        if (window)
            DisableCanvas();
        else
            EnableCanvas();
    });
    // A button whose window this scene does not hold would lead nowhere, so it is not offered.
    auto wire = [this](engine::Button* button, bool available, std::function<void()> action) {
        if (!button) return;
        button->GetNode().SetActive(available);
        button->Clicked.Subscribe(*this, std::move(action));
    };
    wire(_questButton, _questWindow != nullptr, [this] { OpenFromBar(_questWindow); });
    wire(_shopButton, _shop->HasShop(), [this] { OpenShopFromBar(); });
    wire(_marketButton, _marketPlaceWindow != nullptr, [this] { OpenFromBar(_marketPlaceWindow); });
    // The popup is used without a null check because the button is inactive whenever the popup is
    // null.
    wire(_vipButton, _vipOfferPopup != nullptr, [this] { _vipOfferPopup->Open("button"); });
    wire(_constructionButton, _constructionService != nullptr, [this] { OnClickConstruction(); });
    if (_bar) {
        // The bar itself is shown only if at least one of its buttons is on, so this must run
        // after the wiring has set their states.
        bool any = false;
        for (engine::Button* button :
             {_questButton, _shopButton, _marketButton, _vipButton, _constructionButton})
            any = any || (button && button->GetNode().ActiveSelf());
        _bar->GetNode().SetActive(any);
    }
    _featuresAvailabilityService->IsAvailable(FeatureType::HUD).Subscribe(*this, [this](bool on) {
        GetNode().SetActive(on);
    });
    EventsHolder<veloria::OnFailedPurchase>::Subscribe(*this, &LowerPanel::OnFailedPurchase);
    EventsHolder<OnPressCloseFullScreenWindow>::Subscribe(*this, &LowerPanel::OnPressClose);
}

void LowerPanel::OpenFromBar(FullscreenWindow* window) {
    if (!window) return;
    // A window that is current but hidden may be opened again; one that is current and visible is
    // left alone, and construction mode is then not touched either.
    if (FullscreenWindow::CurrentWindow() == window && !window->IsHidden()) return;
    if (_constructionService) _constructionService->TryExitConstructionMode();
    window->Open("button");
}

void LowerPanel::OpenShopFromBar() {
    const FullscreenWindow* current = FullscreenWindow::CurrentWindow();
    // The shop is reached through IShopNavigation, so there is no window pointer to compare with,
    // and the open shop is recognised by its window type.
    if (current && current->GetWindowType() == WindowType::IAPStore && !current->IsHidden()) return;
    if (_constructionService) _constructionService->TryExitConstructionMode();
    _shop->OpenShopAt(ShopBlock::Premium, "button");
}

void LowerPanel::OnClickConstruction() {
    if (!_constructionService) return;
    // The button is a toggle: while the mode is on, a press only tries to leave it.
    if (_constructionService->IsOn()) {
        _constructionService->TryExitConstructionMode();
        return;
    }
    // The window on screen is hidden first so that construction mode does not open beneath it.
    if (FullscreenWindow* current = FullscreenWindow::CurrentWindow()) current->Hide();
    _constructionService->Open();
}

void LowerPanel::OnFailedPurchase(const veloria::OnFailedPurchase& record) {
    IReturnableWindow* previous = record.PreviousWindow;
    ConfirmationPopup::Request request;
    request.titleKey = "FAILED_PURCHASE_TITLE";
    request.textKey = "FAILED_PURCHASE_DESCRIPTION";
    request.specialSymbol = ToCurrencyIcon(record.CurrencyType);
    request.source = "no_resources";
    request.sortingOrder = ConfirmationPopup::kShownSortingOrder;
    // Without a shop in the scene, the popup only explains the shortage.
    if (_shop->HasShop()) {
        // The currency and the previous window are copied into the callback, because the player
        // confirms later, when the event record may be gone.
        request.onConfirm = [this, missing = record.CurrencyType, previous] { GoToShop(missing, previous); };
        // Declining shows an offer only if the service has one for a failed purchase; otherwise
        // the popup just closes the matter.
        request.onCancel = [this] {
            if (IOfferModel* offer =
                    _offers->GetAvailableOfferWithShowingType(OfferShowingType::OnFailedPurchase))
                _offerPopup->OpenOfferFromSource("no_resources", *offer);
        };
    } else {
        request.oneButton = true;
        request.confirmKey = "OK";
    }
    // The request is handed over before Open, so the popup has its texts and callbacks when it
    // appears.
    _confirmationPopupWindow->RequestConfirm(std::move(request));
    _confirmationPopupWindow->Open("no_resources");
}

void LowerPanel::GoToShop(CurrencyType missing, IReturnableWindow* previous) {
    if (_constructionService) _constructionService->TryExitConstructionMode();
    const FullscreenWindow* current = FullscreenWindow::CurrentWindow();
    // If the shop is already the current window, it is kept and only moved to the right block;
    // anything else on screen is cleared first.
    if (!current || current->GetWindowType() != WindowType::IAPStore) BaseWindow::HideAll();
    if (previous) {
        // The window to return to may still be visible after the step above, which is skipped when
        // the shop is current, so it is hidden separately. `previous` is then passed on to the
        // shop.
        if (BaseWindow* back = previous->WindowToReturn(); back && !back->IsHidden()) back->Hide();
    }
    // Coins are sold at the bottom of the shop; gems and the rest in its resources block.
    _shop->OpenShopAt(missing == CurrencyType::Soft ? ShopBlock::Coins : ShopBlock::Resources,
                      "confirmation_popup", previous);
}

void LowerPanel::OnPressClose(const OnPressCloseFullScreenWindow&) {
    FullscreenWindow* current = FullscreenWindow::CurrentWindow();
    if (!current) return;
    EventsHolder<OnCloseButtonPressed>::Invoke({current});
    // Listeners to the event above may already have closed or replaced the window, so it is hidden
    // only if it is still the current one.
    if (FullscreenWindow::CurrentWindow() == current) current->Hide();
}

}  // namespace veloria
