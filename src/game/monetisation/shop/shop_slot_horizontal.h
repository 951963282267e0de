#pragma once

#include "engine/reactive/property.h"
#include "engine/scene/component.h"
#include "game/framework/rewards/reward_type.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Button;
class Label;
class RectTransform;
class SkeletonGraphic;
}  // namespace engine

namespace veloria {

class AdsButton;
class INotificationsObserver;
class IProductService;
class IStorePurchases;
class ShopInfoWindow;
struct OnFailedPurchase;
struct SerializableShopSlotData;
struct StoreProduct;

/// One store product of the shop's resource and event-ticket sections: its picture, the amount it gives, a
/// price button, the information button, and for a free product the advert button, its cooldown and the
/// "new" badge. A paid product is bought through the store; a free one is granted after its advert and then
/// waits out the cooldown of its row, which the save keeps as an absolute end on the game clock.
class ShopSlotHorizontal : public engine::Component, public engine::Updatable {
public:
    [[nodiscard]] const char* TypeName() const override { return "ShopSlotHorizontal"; }
    void Inject(INotificationsObserver& notifications, IProductService& products, IStorePurchases& purchases);

    [[nodiscard]] const std::string& Product() const { return _product; }
    /// The id the store sells it under; this desktop build has no per-platform override.
    [[nodiscard]] const std::string& ActualProductId() const { return _product; }
    [[nodiscard]] CurrencyType Currency() const { return _currenciesType; }
    /// The product's id contains "free", in any letter case.
    [[nodiscard]] bool IsFree() const;
    /// Free, not cooling down, and the player is past level 1.
    [[nodiscard]] bool IsFreeAndReadyToObtain() const;
    [[nodiscard]] bool IsAdsButtonActive() const;
    [[nodiscard]] std::string ButtonText() const;
    [[nodiscard]] engine::RectTransform* RT() const { return _rt; }
    /// Seconds left of the advert cooldown; 0 when the product can be claimed.
    [[nodiscard]] const engine::ReadOnlyProperty<std::int64_t>& CoolDown() const { return _coolDown; }

    /// Refreshes the buttons, the badge and the amount.
    void UpdateView();
    /// The same, after the price label from the store.
    void UpdateViewWithPrice();
    /// The buy button, the advert's success and the detail popup's button.
    void OnBuy();
    /// Reports the press of a paid product's buy button.
    void OnPressBuy();
    /// A free product was granted: the cooldown of `minutes` starts and is saved.
    void OnSuccessWatchingAds(std::int32_t minutes);
    void SetAnimation(bool on);
    /// The badge as the shop opens: shown while the product is ready and not seen.
    void ChangeIndicatorVisibility();
    void OnSeenCountChanged();

    /// The entry of a cooling free product; none otherwise.
    [[nodiscard]] std::optional<SerializableShopSlotData> Serialize() const;
    /// Resumes a cooldown whose end lies ahead; an end in the past leaves the product ready.
    void Deserialize(const SerializableShopSlotData& entry);

    void OnUpdate() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void CheckForDiscount();
    void SetBadge(bool shown);
    void BeginAdTimer();
    void CompleteCoolDown();
    void ShowCoolDown();
    void RefreshAmount();
    void FlyFrom(const engine::RectTransform* from);
    void OnStoreSuccess(const StoreProduct& product);
    void OnFailedPurchaseEvent(const OnFailedPurchase& failed);
    [[nodiscard]] std::int64_t NowTicks() const;
    /// `given`, or the component of the part with that name.
    template <class T>
    [[nodiscard]] T* Part(T* given, std::string_view name) const;

    INotificationsObserver* _notificationsObserver = nullptr;
    IProductService* _productService = nullptr;
    IStorePurchases* _purchases = nullptr;

    std::string _product;
    CurrencyType _currenciesType = CurrencyType::Soft;
    bool _updateSlotValueAfterOpen = false;
    ShopInfoWindow* _infoWindow = nullptr;
    engine::Button* _buyButton = nullptr;
    engine::Label* _buyText = nullptr;
    AdsButton* _buyButtonAds = nullptr;
    engine::Button* _infoButton = nullptr;
    engine::Label* _rewardText = nullptr;
    engine::SkeletonGraphic* _productAnimation = nullptr;
    std::string _animName = "idle";
    engine::RectTransform* _notificator = nullptr;
    engine::RectTransform* _rt = nullptr;
    /// The rays behind the lot, turning while the shop shows.
    engine::RectTransform* _shine = nullptr;
    std::int32_t _quantity = 1;

    engine::Property<std::int64_t> _coolDown{0};
    /// Game-clock milliseconds at which the running cooldown ends; 0 for none.
    std::int64_t _coolDownEndsAt = 0;

    // The parts are found by name in the row (see the row's template).
    BOOST_DESCRIBE_CLASS(ShopSlotHorizontal, (), (), (),
                         (_product, _currenciesType, _updateSlotValueAfterOpen, _infoWindow, _animName))
};

}  // namespace veloria
