#pragma once

#include "engine/inject/container.h"
#include "engine/reactive/collection.h"
#include "engine/reactive/subscription.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/boosts/lootboxes/i_lootbox_reward_handler.h"
#include "game/boosts/lootboxes/lootbox_custom_reward_slot.h"
#include "game/framework/rewards/reward_config.h"
#include "game/framework/windows/popup_window.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
struct BuildContext;
class Camera;
class Image;
class Label;
class LayoutGroup;
class SkeletonData;
class SkeletonGraphic;
struct SpriteFrame;
}  // namespace engine

namespace veloria {

class AdsButton;
class IDevConfig;
class IInfluencer;
class ILootboxService;
class ILootboxProducts;
class ILootboxSlots;
class ISalonContainer;
struct OnGetReward;
struct OnLootboxAdded;
struct RigDataHolder;

/// The popup in which lootboxes open: the closed box bobs on a background of its colour, a tap opens it with
/// a flash, and the rewards appear as cards (influencer cards with their progress, skins, piles of coins and
/// gems). The rewards were granted when the box was rolled; closing only sends the piles flying to their
/// counters, or opens the next waiting box. Under the cards, a buy block opens another box of the same
/// rarity. It also reveals the influencer cards that an offer grants, without a box.
class LootBoxWindow final : public PopupWindow, public ILootboxOpener, public engine::Updatable {
public:
    static constexpr float kInfluencerCardSize = 1.66f;
    static constexpr int kMaxCards = 6;

    [[nodiscard]] const char* TypeName() const override { return "LootBoxWindow"; }
    [[nodiscard]] WindowType GetWindowType() const override { return WindowType::Others; }
    /// Markup: `backgrounds` (blue, violet, red and gold sprites), `rewardArt` ("Soft=sheet:name,...") and
    /// `boxes`, which keeps the skeleton lookup for the boxes that the design data names.
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);
    void Inject(ILootboxService& lootboxes, ISalonContainer& salon, IDevConfig& devConfig,
                ILootboxProducts& products, ILootboxSlots& slots, const RigDataHolder& rigData,
                engine::Named<engine::Camera, "mainCam"> mainCamera,
                engine::Named<engine::Camera, "uiCam"> uiCamera);
    /// How influencer cards are found; the collection is bound when the influencers are.
    void UseInfluencers(std::function<IInfluencer*(std::string_view)> find) {
        _findInfluencer = std::move(find);
    }

    void OpenLootBox(std::vector<RewardConfig> rewards, LootBoxType type) override;
    [[nodiscard]] bool IsCurrentPopup() const override { return PopupWindow::CurrentWindow() == this; }
    void Hide() override { Hide(true); }
    void Hide(bool showCurrencyAnimations);

    [[nodiscard]] const engine::ReactiveCollection<LootboxCustomRewardSlot*>& OpenSlots() const {
        return _openCustomRewardSlots;
    }
    [[nodiscard]] LootBoxType CurrentLootboxType() const { return _currentLootboxType; }
    /// The rewards on show, as they were granted.
    [[nodiscard]] const std::vector<RewardConfig>& CurrentRewards() const { return _currentRewards; }
    /// The box can be tapped now.
    [[nodiscard]] bool IsBoxShown() const;

    void OnUpdate() override;
    /// The box's tap: the opening animation.
    void PlayOpeningAnimation();

    [[nodiscard]] static float BoxScale(LootBoxType type);
    /// 0 blue, 1 violet, 2 red, 3 gold.
    [[nodiscard]] static int BackgroundIndex(LootBoxType type);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnHidden() override;

private:
    void CheckLootbox();
    bool TryOpenLootbox();
    void OnGetInfluencer(const OnGetReward& grant);
    void OnPressedClose();
    void OnOpenLootBox();
    void OnEndAnimation();
    void ShowReward();
    void ShowBuyBlock();
    void OnChangeCoolDown(std::int64_t secondsLeft);
    void SetBoxData(std::shared_ptr<const engine::SkeletonData> data);
    void ReturnCards();
    void SetCameras(bool windowShows);
    void SetTitleLook(bool rewards);
    [[nodiscard]] const engine::SpriteFrame* ArtOf(RewardType type) const;

    ILootboxService* _lootboxService = nullptr;
    ISalonContainer* _salonContainer = nullptr;
    IDevConfig* _devConfig = nullptr;
    ILootboxProducts* _productService = nullptr;
    ILootboxSlots* _shopWindow = nullptr;
    const RigDataHolder* _rigDataHolder = nullptr;
    engine::Camera* _mainCam = nullptr;
    engine::Camera* _uiCam = nullptr;
    std::function<IInfluencer*(std::string_view)> _findInfluencer;
    std::function<std::shared_ptr<const engine::SkeletonData>(std::string_view)> _skeletons;
    std::function<const engine::SpriteFrame*(std::string_view)> _sprites;

    engine::Image* _background = nullptr;
    std::vector<const engine::SpriteFrame*> _backgroundSprites;
    engine::RectTransform* _stars = nullptr;
    engine::Image* _imageForFlash = nullptr;
    engine::Label* _topText = nullptr;
    engine::Label* _botText = nullptr;
    engine::Label* _subtitle = nullptr;
    engine::RectTransform* _rewardTextGO = nullptr;
    engine::LayoutGroup* _verticalGroup = nullptr;
    engine::LayoutGroup* _firstRow = nullptr;
    engine::LayoutGroup* _secondRow = nullptr;
    LootboxCustomRewardSlotsPool* _firstPool = nullptr;
    LootboxCustomRewardSlotsPool* _secondPool = nullptr;
    std::map<RewardType, const engine::SpriteFrame*> _artList;
    engine::Button* _lootboxButton = nullptr;
    engine::SkeletonGraphic* _skeleton = nullptr;
    engine::RectTransform* _buyButtonBlock = nullptr;
    AdsButton* _adsButton = nullptr;
    engine::Button* _buyButton = nullptr;
    engine::Label* _buyText = nullptr;
    engine::RectTransform* _underLineRT = nullptr;
    float _underLineWidthOverride = 520;
    float _titleFontMaxSizeOverride = 84;
    float _nativeWidthUnderLine = 0;
    float _nativeTitleFontMaxSize = 0;

    std::string _idleAnimationName;
    std::string _openAnimationName;
    std::string _openIdleAnimationName;
    engine::Sequence _sequence;
    std::vector<RewardConfig> _currentRewards;
    LootBoxType _currentLootboxType = LootBoxType::None;
    engine::ReactiveCollection<LootboxCustomRewardSlot*> _openCustomRewardSlots;
    engine::Subscription _coolDownSubscription;
    engine::Subscription _boxEvents;
    /// The box takes its one tap; the button itself stays enabled, as its disabled tint would show.
    bool _boxTappable = false;
    engine::Vec2 _starsOffset{0, 0};
    engine::Vec2 _starsHome{0, 0};

    BOOST_DESCRIBE_CLASS(LootBoxWindow, (PopupWindow), (), (),
                         (_background, _stars, _imageForFlash, _topText, _botText, _subtitle, _rewardTextGO,
                          _verticalGroup, _firstRow, _secondRow, _firstPool, _secondPool, _lootboxButton,
                          _skeleton, _buyButtonBlock, _adsButton, _buyButton, _buyText, _underLineRT,
                          _underLineWidthOverride, _titleFontMaxSizeOverride))
};

}  // namespace veloria
