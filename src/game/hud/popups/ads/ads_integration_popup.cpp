/*
 * Offers an advert or the no-ads purchase and closes after either choice without waiting for its
 * outcome. The owner sets the advert's callbacks while the popup is hidden and then opens it; the
 * watch button later hands them to the advert service. Inject has to come before the watch button
 * can be used.
 */
#include "game/hud/popups/ads/ads_integration_popup.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/localization/localize.h"
#include "game/framework/seams/i_rewarded_adverts.h"
#include "game/startup/player/i_bills_data.h"

namespace veloria {

VELORIA_COMPONENT(AdsIntegrationPopup);

namespace {

/// The placement of an advert asked for without one of its own.
constexpr const char* kDefaultPlacement = "ads_integration";

}  // namespace

void AdsIntegrationPopup::Inject(IBillsData& bills, IRewardedAdverts& adverts) {
    _billsData = &bills;
    _adverts = &adverts;
}

void AdsIntegrationPopup::OnCreate() {
    PopupWindow::OnCreate();
    if (_x2Ads) {
        _x2Ads->Clicked.Subscribe(*this, [this] { RequestAdvert(); });
        _x2Ads->Clicked.Subscribe(*this, [this] { Hide(); });
    }
    if (_removeAds) _removeAds->Clicked.Subscribe(*this, [this] { BuyNoAds(); });
}

void AdsIntegrationPopup::OnStart() {
    if (auto* label = _x2Ads ? _x2Ads->GetNode().GetComponentInChildren<engine::Label>(true) : nullptr)
        label->SetMarkup("<sprite=3> " + Localize("WATCH"));
}

BaseWindow* AdsIntegrationPopup::Open(std::string source) {
    // Worked out at each opening, because the player may have become ads-free since the last one.
    // The purchase is tested first, so the bills data is read only when there is one.
    if (_removeAds) _removeAds->SetInteractable(_purchase && !_billsData->IsAdsFree());
    return PopupWindow::Open(std::move(source));
}

void AdsIntegrationPopup::Hide() {
    // Runs before the base class hides the window, and for every way of closing: watching and
    // buying come through here too.
    if (_onClosePressed) _onClosePressed();
    PopupWindow::Hide();
}

void AdsIntegrationPopup::SetTitle(const std::string& text) {
    if (_title) _title->SetText(text);
}

void AdsIntegrationPopup::SetDescription(const std::string& text) {
    if (_description) _description->SetText(text);
}

void AdsIntegrationPopup::SetAdsAction(std::function<void()> onSuccess, std::function<void()> onFail) {
    // A call made while the popup shows is dropped whole, so the offer on screen keeps its own
    // pair of callbacks.
    if (!IsHidden()) return;
    _successAction = std::move(onSuccess);
    _failAction = std::move(onFail);
    _adPlacement.clear();
}

void AdsIntegrationPopup::RequestAdvert() {
    // An advert needs a placement to be shown at all.
    _adverts->ShowRewarded(_successAction, _failAction,
                           _adPlacement.empty() ? kDefaultPlacement : _adPlacement);
}

void AdsIntegrationPopup::BuyNoAds() {
    // Calling an empty std::function throws, hence the test; the popup closes either way.
    if (_purchase) _purchase(kNoAdsProduct, "ads_integration", 1);
    Hide();
}

}  // namespace veloria
