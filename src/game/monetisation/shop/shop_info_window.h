#pragma once

#include "engine/reactive/subscription.h"
#include "game/framework/windows/deferred_window.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Label;
class Node;
class RectTransform;
class UiResources;
}  // namespace engine

namespace veloria {

class AdsButton;
class ILootboxServiceHandler;
class IProductService;
class ISalonContainer;
class ShopSlotHorizontal;
class LootboxShopSlot;
enum class LootBoxType : std::uint8_t;
enum class RewardType : std::int32_t;

/// The detail popup of one shop product: its title, a card for each thing it grants (for a box, each kind of
/// thing the box may hold, under the box's own hopping art), and the buy, claim or advert button, which
/// hands the action back to the slot. It shows at once, not through the queue.
class ShopInfoWindow final : public DeferredWindow {
public:
    [[nodiscard]] const char* TypeName() const override { return "ShopInfoWindow"; }
    void Inject(IProductService& products, ILootboxServiceHandler& lootboxes, ISalonContainer& salon);

    using DeferredWindow::Open;
    void Open(ShopSlotHorizontal& slot);
    void Open(LootboxShopSlot& slot);
    void Hide() override;

    /// The cards shown now, as "REWARD_<TYPE>" picture names, for whoever checks what the player sees.
    [[nodiscard]] std::vector<std::string> ShownCards() const;
    [[nodiscard]] bool VipBlockShown() const;

protected:
    void OnCreate() override;

private:
    void ShowCard(RewardType type, const std::string& amount);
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
    std::vector<std::string> _shown;

    BOOST_DESCRIBE_CLASS(ShopInfoWindow, (DeferredWindow), (), (),
                         (_claimReward, _claimText, _buyButtonAds, _title, _sparks, _vipMiniBlock, _cards,
                          _regularArt, _rareArt, _epicArt, _productArt, _productIcon))
};

}  // namespace veloria
