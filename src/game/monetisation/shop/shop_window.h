#pragma once

#include "engine/reactive/subscription.h"
#include "engine/render/draw_types.h"
#include "game/boosts/lootboxes/i_lootbox_products.h"
#include "game/framework/seams/i_shop_navigation.h"
#include "game/framework/windows/fullscreen_window.h"
#include "game/startup/persistence/i_saved_part.h"
#include "game/startup/save/serialized_shop.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <vector>

namespace engine {
class Node;
class RectTransform;
class ScrollView;
}  // namespace engine

namespace veloria {

class GrantedReceipts;
class IBigEventActivity;
class IBillsData;
class IFeaturesAvailabilityService;
class INotificationsObserver;
class IProductService;
class IShopRecordPart;
class ITutorialService;
class LootboxShopSlot;
class NavigationPanel;
class PremiumShopSlot;
class ShopInfoWindow;
class ShopSlotHorizontal;
struct OnOpenWindow;
struct StoreProduct;

/// The shop: one full-screen window whose scroll view holds, under a bar of tabs, the premium block (the VIP
/// slot, the starter pack and the offers' slots), the piggy bank, the resources (gems, experience, ad
/// tickets), the lootboxes while the influencers are on, the event tickets while a big event runs, and the
/// coins at the bottom. Every feature that sends the player to the shop opens it at one of those blocks. It
/// lives as long as the main scene and keeps the shop's part of the save ("ShopData"), with the receipts
/// already granted.
///
/// Another folder adds a slot kind in one of two ways: a slot drawn in the shop's template (a premium slot
/// derives from `PremiumShopSlot` and sits in the premium block or the piggy block), or a slot made at run
/// time under `PremiumBlock()` and then placed with `UpdatePremiumGroupView`.
class ShopWindow final : public FullscreenWindow,
                         public engine::Updatable,
                         public IShopNavigation,
                         public ILootboxSlots,
                         public ISavedPart {
public:
    [[nodiscard]] const char* TypeName() const override { return "ShopWindow"; }
    [[nodiscard]] WindowType GetWindowType() const override { return WindowType::IAPStore; }

    /// `recordParts`: the features beside the shop that keep a share of its saved record.
    void Inject(ITutorialService& tutorial, INotificationsObserver& notifications, IProductService& products,
                IFeaturesAvailabilityService& features, IBigEventActivity& bigEvents, IBillsData& bills,
                GrantedReceipts& receipts, std::vector<IShopRecordPart*> recordParts);

    BaseWindow* Open(std::string source) override;
    /// Opens the shop and reopens `returnTo` once the shop hides.
    BaseWindow* OpenFromRequest(IReturnableWindow* returnTo, std::string source);
    bool OpenShopAt(ShopBlock block, const std::string& source,
                    IReturnableWindow* returnTo = nullptr) override;
    [[nodiscard]] bool HasShop() const override { return true; }
    void Hide() override;
    void OnGoToReceive(const OnGoTo& request) override;

    /// Tweens the scroll view over 0.3 s so that the block's top reaches the viewport's top (the coins: the
    /// bottom).
    void ScrollTo(ShopBlock block);
    /// The scroll view's position, 1 at the top and 0 at the bottom.
    [[nodiscard]] float CurrentPos();

    [[nodiscard]] LootboxShopSlot* TryToGetLootBoxSlotByType(LootBoxType type) override;
    /// Every product row in the order gems, experience, coins, ad tickets, event tickets.
    [[nodiscard]] std::vector<ShopSlotHorizontal*> HorizontalSlots() const;
    [[nodiscard]] std::vector<LootboxShopSlot*> LootboxSlots() const;

    /// Where premium slots made at run time go.
    [[nodiscard]] engine::RectTransform* PremiumBlock() const { return _premiumBlock; }
    /// Puts the slot at its `PositionInGroup` among its siblings and keeps it in the premium group.
    void UpdatePremiumGroupView(PremiumShopSlot& slot);
    /// Refreshes every product row except `skip`.
    void UpdateView(const ShopSlotHorizontal* skip = nullptr);
    /// The event-ticket block shows only while a big event runs.
    [[nodiscard]] bool EventTicketsShown() const;

    [[nodiscard]] std::string_view Member() const override { return "ShopData"; }
    void WriteTo(SerializedInfo& save) const override;
    void ReadFrom(const SerializedInfo& save) override;
    [[nodiscard]] SerializableShopData Serialize() const;
    void Deserialize(const SerializableShopData* record);

    void OnUpdate() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnAnotherOpen(const OnOpenWindow& opened);
    void OnPurchase(const StoreProduct& product);
    void OnChangeLootboxesAvailability(bool available);
    void OnScroll();
    void TweenTo(std::function<float()> topPosition);
    /// Keeps `_anchor` where the last scroll left it; `start` notes where that is.
    void FollowAnchor(bool start);
    void ShowEventTickets(bool shown);
    [[nodiscard]] engine::RectTransform* BlockRect(ShopBlock block) const;
    void SetVipSlotShown(bool shown);

    ITutorialService* _tutorial = nullptr;
    INotificationsObserver* _notificationsObserver = nullptr;
    IProductService* _productService = nullptr;
    IFeaturesAvailabilityService* _features = nullptr;
    IBigEventActivity* _bigEvents = nullptr;
    IBillsData* _bills = nullptr;
    GrantedReceipts* _receipts = nullptr;
    std::vector<IShopRecordPart*> _recordParts;

    NavigationPanel* _navigationPanel = nullptr;
    engine::ScrollView* _scrollRect = nullptr;
    engine::RectTransform* _premiumBlock = nullptr;
    engine::RectTransform* _piggieBlock = nullptr;
    engine::RectTransform* _resourcesBlock = nullptr;
    engine::RectTransform* _veloriaBoxesBlock = nullptr;
    engine::RectTransform* _lootBoxesContainer = nullptr;
    engine::RectTransform* _veloriaBoxSeparator = nullptr;
    engine::RectTransform* _eventTicketsContainer = nullptr;
    engine::RectTransform* _coinsBlock = nullptr;
    engine::RectTransform* _vipSlot = nullptr;
    ShopInfoWindow* _infoWindow = nullptr;

    std::vector<PremiumShopSlot*> _premiumSlots;
    IReturnableWindow* _previousWindow = nullptr;
    /// What the loaded record held for shares nobody keeps yet, written back unchanged.
    SerializableShopData _kept;
    bool _tweening = false;
    bool _firstFrame = true;
    /// The block the shop was last sent to, kept in view while slots above it appear or go, until the player
    /// moves the list; where it stood in the content, and where the list was left.
    engine::RectTransform* _anchor = nullptr;
    engine::Vec2 _anchorPlace{0, 0};
    engine::Vec2 _anchorOffset{0, 0};

    BOOST_DESCRIBE_CLASS(ShopWindow, (FullscreenWindow), (), (),
                         (_navigationPanel, _scrollRect, _premiumBlock, _piggieBlock, _resourcesBlock,
                          _veloriaBoxesBlock, _lootBoxesContainer, _veloriaBoxSeparator,
                          _eventTicketsContainer, _coinsBlock, _vipSlot, _infoWindow))
};

}  // namespace veloria
