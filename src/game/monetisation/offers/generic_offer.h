#pragma once

#include "engine/reactive/subscription.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"
#include "game/framework/seams/i_offers.h"
#include "game/framework/windows/deferred_window.h"
#include "game/framework/windows/deferred_windows_service_interface.h"
#include "game/monetisation/offers/offer_purchases.h"
#include "game/monetisation/purchases/i_product_service.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Label;
class Node;
class RectTransform;
struct BuildContext;
struct SpriteFrame;
}  // namespace engine

namespace veloria {

class GenericOfferRewardSlot;
class GenericOfferRewardSlotsPool;
struct OnCloseWindow;
struct OnOfferStateChanged;
struct StoreProduct;

/// The starter pack's own layout inside the offer popup: its crate, a column each for ad tickets, coins and
/// gems, its countdown and its buy button.
class StarterPackGenericOffer final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "StarterPackGenericOffer"; }

    /// Fills the layout for `offer`; `close` and `buy` become the two buttons' only actions.
    void UpdateView(IOfferModel& offer, const std::string& buyLabel, std::function<void()> close,
                    std::function<void()> buy);
    void SetActive(bool active);
    void UpdateTimer(const std::string& text);
    [[nodiscard]] engine::Button* BuyButton() const { return _buyButton; }

    /// "+" and the amount of the first reward of `type`, or empty when the offer has none.
    [[nodiscard]] static std::string ColumnValue(const std::vector<RewardConfig>& rewards, RewardType type);

private:
    engine::RectTransform* _root = nullptr;
    engine::Button* _buyButton = nullptr;
    engine::Button* _closeButton = nullptr;
    engine::Label* _title = nullptr;
    engine::Label* _description = nullptr;
    engine::Label* _timer = nullptr;
    engine::Label* _leftRewardTitle = nullptr;
    engine::Label* _leftRewardValue = nullptr;
    engine::Label* _centerRewardTitle = nullptr;
    engine::Label* _centerRewardValue = nullptr;
    engine::Label* _rightRewardTitle = nullptr;
    engine::Label* _rightRewardValue = nullptr;
    BOOST_DESCRIBE_CLASS(StarterPackGenericOffer, (), (), (),
                         (_root, _buyButton, _closeButton, _title, _description, _timer, _leftRewardTitle,
                          _leftRewardValue, _centerRewardTitle, _centerRewardValue, _rightRewardTitle,
                          _rightRewardValue))
};

/// The popup of an active offer: its title and description, its art, its rewards as cards, its countdown and
/// a button with the store price (or a claim button for a free offer). It opens by itself when an offer that
/// asks for it becomes active, and at once from the HUD buttons, the shop's slots, a declined shortage and
/// the closing of the equipment window. It keeps the offer it shows until it hides; buying goes through the
/// offers' purchase handler, and the popup only plays the flights and closes when that purchase completes.
class GenericOffer final : public DeferredWindow, public IOfferPopup, public engine::PointerDownHandler {
public:
    static constexpr std::string_view kStarterPackId = "offer_starterPack";
    /// Rewards beyond this many share the last card's place and show while the popup is held.
    static constexpr std::size_t kMainCards = 4;

    [[nodiscard]] const char* TypeName() const override { return "GenericOffer"; }
    void Inject(IDeferredWindowsService& windowsService, IOffersService& offersService,
                IProductService& productService, OfferPurchases& purchases);
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

    // IOfferPopup
    void OpenOfferFromSource(std::string source, IOfferModel& offer) override;
    /// Sets the offer to show next, unless the popup is showing one.
    void SetOffer(IOfferModel& offer);
    BaseWindow* OnOpenFromQueue(std::string forcedSource) override;
    void Hide() override;
    /// The buy button's action.
    void ClaimReward();

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

    [[nodiscard]] IOfferModel* CurrentOffer() const { return _currentOffer; }
    /// How many of `visible` rewards get a card of their own in the main row.
    [[nodiscard]] static std::size_t MainCardsFor(std::size_t visible);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnOfferStateChanged(const veloria::OnOfferStateChanged& record);
    void OnCloseWindow(const veloria::OnCloseWindow& record);
    void InitializeView(IOfferModel& offer);
    void ResetPools();
    void ShowArt(const IOfferConfig& config);
    [[nodiscard]] std::string BuyLabel(const IOfferModel& offer) const;
    void OnPurchaseAnswered(const StoreProduct& product, bool completed);
    void OnBought();
    [[nodiscard]] const engine::SpriteFrame* Sprite(const std::string& name) const;

    IOffersService* _offersService = nullptr;
    IProductService* _productService = nullptr;
    OfferPurchases* _purchases = nullptr;
    std::function<const engine::SpriteFrame*(std::string_view)> _sprites;

    engine::Button* _buyButton = nullptr;
    engine::RectTransform* _mainBlockGO = nullptr;
    StarterPackGenericOffer* _starterPack = nullptr;
    engine::Image* _mainArt = nullptr;
    engine::Image* _leftArt = nullptr;
    engine::Image* _rightArt = nullptr;
    engine::Label* _title = nullptr;
    engine::Label* _description = nullptr;
    engine::Label* _timer = nullptr;
    GenericOfferRewardSlotsPool* _mainSlotsPool = nullptr;
    GenericOfferRewardSlotsPool* _additionalSlotsPool = nullptr;
    /// The sheet whose "POPUP_MAIN_<n>" and side pictures show each art variant.
    std::string _artSheet = "offers";

    IOfferModel* _currentOffer = nullptr;
    bool _manyRewards = false;
    /// A store purchase of the shown offer is awaited.
    bool _awaitingPurchase = false;
    engine::Subscription _initialized;
    BOOST_DESCRIBE_CLASS(GenericOffer, (DeferredWindow), (), (),
                         (_buyButton, _mainBlockGO, _starterPack, _mainArt, _leftArt, _rightArt, _title,
                          _description, _timer, _mainSlotsPool, _additionalSlotsPool, _artSheet))
};

}  // namespace veloria
