#pragma once

#include "engine/reactive/subscription.h"
#include "game/framework/rewards/rarity.h"
#include "game/framework/windows/deferred_window.h"
#include "game/hud/popups/rewards/reward_icons.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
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

class AdsButton;
class ILootboxServiceHandler;
class IProductService;
class ISalonContainer;
class ShopSlotHorizontal;
class LootboxShopSlot;
enum class LootBoxType : std::uint8_t;

/// The detail popup of one shop product: its title, a card for each thing it grants (for a box, each kind of
/// thing the box may hold, under the box's own hopping art), and the buy, claim or advert button, which
/// hands the action back to the slot. It shows at once, not through the queue.
class ShopInfoWindow final : public DeferredWindow {
public:
    [[nodiscard]] const char* TypeName() const override { return "ShopInfoWindow"; }
    void Inject(IProductService& products, ILootboxServiceHandler& lootboxes, ISalonContainer& salon);
    /// Markup: the picture of each kind of reward ("cardArt", as "Soft,shop:REWARD_SOFT; ...") and of an
    /// influencer card by rarity ("influencerCards", as "Rare,shop:INFLUENCER_RARE_SMALL; ...").
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

    using DeferredWindow::Open;
    void Open(ShopSlotHorizontal& slot);
    void Open(LootboxShopSlot& slot);
    void Hide() override;

    /// The kinds of the cards shown now, for whoever checks what the player sees.
    [[nodiscard]] const std::vector<RewardType>& ShownCards() const { return _shown; }
    [[nodiscard]] bool VipBlockShown() const;

protected:
    void OnCreate() override;

private:
    void ShowCard(RewardType type, Rarity rarity, const std::string& amount);
    void ClearCards();
    void ShowBoxArt(const LootBoxType* type);
    void ShowLootboxContents(LootBoxType type);
    void Present(const std::string& source);

    IProductService* _productService = nullptr;
    ILootboxServiceHandler* _lootboxServiceHandler = nullptr;
    ISalonContainer* _salonContainer = nullptr;

    engine::Button* _claimReward = nullptr;
    engine::Label* _claimText = nullptr;
    AdsButton* _buyButtonAds = nullptr;
    engine::Label* _title = nullptr;
    engine::RectTransform* _sparks = nullptr;
    engine::RectTransform* _vipMiniBlock = nullptr;
    engine::RectTransform* _cards = nullptr;
    engine::RectTransform* _regularArt = nullptr;
    engine::RectTransform* _rareArt = nullptr;
    engine::RectTransform* _epicArt = nullptr;
    engine::RectTransform* _productArt = nullptr;
    engine::Image* _productIcon = nullptr;

    ShopSlotHorizontal* _currentSlot = nullptr;
    LootboxShopSlot* _currentBoxSlot = nullptr;
    engine::Subscription _coolDown;
    std::vector<RewardType> _shown;
    RewardIcons _cardArt;
    std::vector<std::pair<Rarity, const engine::SpriteFrame*>> _influencerArt;

    BOOST_DESCRIBE_CLASS(ShopInfoWindow, (DeferredWindow), (), (),
                         (_claimReward, _claimText, _buyButtonAds, _title, _sparks, _vipMiniBlock, _cards,
                          _regularArt, _rareArt, _epicArt, _productArt, _productIcon))
};

}  // namespace veloria
