#pragma once

#include "engine/inject/container.h"
#include "engine/scene/component.h"
#include "game/framework/rewards/reward_type.h"
#include "game/framework/seams/i_offers.h"
#include "game/framework/seams/i_shop_navigation.h"

#include <boost/describe/class.hpp>

namespace engine {
class Button;
class Canvas;
class RectTransform;
}  // namespace engine

namespace veloria {

class BaseWindow;
class ConfirmationPopup;
class FullscreenWindow;
class IConstructionMode;
class IFeaturesAvailabilityService;
class IReturnableWindow;

struct OnFailedPurchase;
struct OnPressCloseFullScreenWindow;

/// The bar along the bottom of the main screen: quests, shop, market, premium offer and construction. It
/// steps aside while a full-screen window covers the screen, and it answers every failed purchase in the game
/// by explaining the shortage and offering the shop, open at the block that sells what was missing; declining
/// shows the active offer meant for a shortage, if there is one.
class LowerPanel final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "LowerPanel"; }
    /// The confirmation popup comes from scene data, or else from the windows the scene binds.
    // construction: a HUD shown without the salon (the developer's HUD gallery) has no construction mode,
    // and offers no construction button.
    void Inject(IFeaturesAvailabilityService& features, engine::Optional<IConstructionMode> construction,
                ConfirmationPopup& confirmation, IShopNavigation& shop, IOffersService& offers,
                IOfferPopup& offerPopup);

    [[nodiscard]] engine::Button* ShopButton() const { return _shopButton; }
    /// The market lives beside the panel's template in the scene; its installer hands it over before start.
    void SetMarketPlaceWindow(FullscreenWindow* window) { _marketPlaceWindow = window; }
    void SetQuestWindow(FullscreenWindow* window) { _questWindow = window; }
    void DisableCanvas();
    void EnableCanvas();
    void OnClickConstruction();

protected:
    void OnStart() override;

private:
    void OpenFromBar(FullscreenWindow* window);
    void OnFailedPurchase(const veloria::OnFailedPurchase& record);
    void GoToShop(CurrencyType missing, IReturnableWindow* previous);
    void OpenShopFromBar();
    void OnPressClose(const OnPressCloseFullScreenWindow& record);

    IFeaturesAvailabilityService* _featuresAvailabilityService = nullptr;
    IConstructionMode* _constructionService = nullptr;
    engine::Canvas* _canvas = nullptr;
    engine::RectTransform* _bar = nullptr;
    ConfirmationPopup* _confirmationPopupWindow = nullptr;
    FullscreenWindow* _marketPlaceWindow = nullptr;
    FullscreenWindow* _questWindow = nullptr;
    IShopNavigation* _shop = nullptr;
    IOffersService* _offers = nullptr;
    IOfferPopup* _offerPopup = nullptr;
    BaseWindow* _vipOfferPopup = nullptr;
    engine::Button* _shopButton = nullptr;
    engine::Button* _questButton = nullptr;
    engine::Button* _vipButton = nullptr;
    engine::Button* _marketButton = nullptr;
    engine::Button* _constructionButton = nullptr;
    BOOST_DESCRIBE_CLASS(LowerPanel, (), (), (),
                         (_canvas, _bar, _confirmationPopupWindow, _marketPlaceWindow, _questWindow,
                          _vipOfferPopup, _shopButton, _questButton, _vipButton, _marketButton,
                          _constructionButton))
};

}  // namespace veloria
