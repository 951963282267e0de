#pragma once

#include "engine/reactive/property.h"
#include "engine/scene/component.h"
#include "game/framework/rewards/loot_box_type.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Button;
class Label;
class RectTransform;
}  // namespace engine

namespace veloria {

class AdsButton;
class ILootboxProducts;
class ILootboxService;

/// The inline sprite of a kind of box in texts: 15 epic, 16 rare, 14 every other.
[[nodiscard]] int LootboxIcon(LootBoxType type);

/// The shop slot of one rarity of lootbox: it opens a counted box when the player has one, else sells one for
/// gems, or, for the free product, gives one after a rewarded advert and then waits out its cooldown. The box
/// window reuses its handlers for its own buy button.
class LootboxShopSlot final : public engine::Component, public engine::Updatable {
public:
    /// The purchase's sender and the source of the boxes it adds.
    static constexpr std::string_view kSenderName = "Lootboxes::LootboxShopSlot";

    [[nodiscard]] const char* TypeName() const override { return "LootboxShopSlot"; }
    void Inject(ILootboxService& lootboxes, ILootboxProducts& products);

    [[nodiscard]] LootBoxType GetLootBoxType() const { return _lootBoxType; }
    [[nodiscard]] const std::string& Product() const { return _product; }
    [[nodiscard]] bool IsFree() const { return _isFree; }
    /// Seconds until the free box can be taken again; 0 when it can.
    [[nodiscard]] const engine::ReadOnlyProperty<std::int64_t>& CoolDown() const { return _coolDown; }
    /// Unix milliseconds of the game clock at which the cooldown ends; 0 for none.
    [[nodiscard]] std::int64_t CoolDownExpiresAt() const { return _coolDownExpiresAt; }
    void SetCoolDownExpiresAt(std::int64_t expiresAt);

    void UpdateView();
    /// The advert button's success and the slot's own entry.
    void OnBuy();
    /// Opens a counted box, else buys one for gems.
    void TryToGetAvailableLootBox();
    void OnUpdate() override;

protected:
    void OnCreate() override;

private:
    void OnSuccessWatchingAds();
    void SetBadge(bool shown);
    [[nodiscard]] std::int64_t Now() const;

    ILootboxService* _lootboxService = nullptr;
    ILootboxProducts* _products = nullptr;
    LootBoxType _lootBoxType = LootBoxType::Regular;
    std::string _product;
    bool _isFree = false;
    float _adCoolDownMinutes = 0;
    engine::Button* _buyButton = nullptr;
    engine::Label* _buyText = nullptr;
    AdsButton* _adsButton = nullptr;
    engine::RectTransform* _notificator = nullptr;
    engine::Label* _coolDownText = nullptr;
    engine::Property<std::int64_t> _coolDown{0};
    std::int64_t _coolDownExpiresAt = 0;
    BOOST_DESCRIBE_CLASS(LootboxShopSlot, (), (), (),
                         (_lootBoxType, _product, _isFree, _adCoolDownMinutes, _buyButton, _buyText,
                          _adsButton, _notificator, _coolDownText))
};

}  // namespace veloria
