#pragma once

#include "engine/render/draw_types.h"
#include "engine/scene/component.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "game/framework/rewards/loot_box_type.h"
#include "game/framework/windows/deferred_window.h"
#include "game/goals/daily/daily_rewards_holder.h"
#include "game/goals/daily/i_daily_reward_window.h"
#include "game/hud/popups/rewards/reward_icons.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SkeletonData;
class SkeletonGraphic;
class Button;
class Image;
class Label;
class Slider;
}  // namespace engine

namespace veloria {

class AdsButton;
class IDailyRewardsService;
class IFeaturesAvailabilityService;
class ITutorialVisualService;
class SliderInfoWindow;

/// One day of the daily-reward cycle: its picture and amount, whether it is today, and the seal once it has
/// been claimed.
class DailyRewardSlot : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "DailyRewardSlot"; }
    void Inject(IFeaturesAvailabilityService& features);
    /// `icons="Coins,rewards:coins; ..."` by day kind; `slot` and `current` are the card for another day and
    /// for today; `lootboxSkeletons="Rare,lootbox_Rare; PinkBox,..."` animate a day of one box in `skeleton`,
    /// as the box it opens while influencers can be collected and as its stand-in before.
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

    /// Shows `row` for a window offering `currentDay`; `onClick` claims it, and only today's slot has one.
    void UpdateView(const DailyRewardData& row, std::int32_t currentDay, std::function<void()> onClick);
    /// Claims the day through its animation, then runs `then`.
    void ForceClickOnSlot(std::function<void()> then);
    void PlayAnimation();
    void TryToCollect();
    [[nodiscard]] bool IsPlayingAnimation() const { return _isPlay; }
    [[nodiscard]] bool IsCollected() const { return _isCollected; }
    [[nodiscard]] std::int32_t DayNum() const { return _dayNum; }
    /// The text of the day's amount: "x150", or a day's own words for days 5 to 7.
    [[nodiscard]] static std::string ValueText(const DailyRewardData& row);

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    void LockSlot();
    /// The one-box day's animated box, playing on today's card and still on the others; false without one.
    bool ShowLootboxSkeleton(const DailyRewardData& row, bool bright);
    /// The day's coins, gems, tickets or boxes fly off the card.
    void FlyReward() const;
    [[nodiscard]] const engine::SpriteFrame* IconFor(const DailyRewardData& row) const;

    engine::Button* _button = nullptr;
    engine::Image* _mainArt = nullptr;
    engine::Image* _icon = nullptr;
    engine::Label* _day = nullptr;
    engine::Label* _valueText = nullptr;
    engine::Image* _collectedLabel = nullptr;
    engine::SkeletonGraphic* _skeleton = nullptr;
    float _animationSpeed = 0.35f;
    IFeaturesAvailabilityService* _features = nullptr;
    std::vector<std::pair<LootBoxType, std::shared_ptr<const engine::SkeletonData>>> _lootboxSkeletons;

    std::vector<std::pair<DailyRewardData::DailyRewardType, const engine::SpriteFrame*>> _icons;
    const engine::SpriteFrame* _lootboxTrio = nullptr;
    const engine::SpriteFrame* _slotSprite = nullptr;
    const engine::SpriteFrame* _currentSprite = nullptr;
    std::function<void()> _onClick;
    std::int32_t _dayNum = 0;
    DailyRewardData::DailyRewardType _type{};
    bool _hasRow = false;
    bool _isPlay = false;
    bool _isCollected = false;
    bool _isCurrent = false;

    BOOST_DESCRIBE_CLASS(DailyRewardSlot, (), (), (),
                         (_button, _mainArt, _icon, _day, _valueText, _collectedLabel, _skeleton,
                          _animationSpeed))
};

/// One checkpoint on the scale: its lootbox shut, jumping while it can be claimed, or open with a tick.
class DailyCheckpointUI : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "DailyCheckpointUI"; }
    /// `lootboxes="Regular,<closed sprite>,<opened sprite>; ..."`; `skeletons="Regular,<skeleton>; ..."` hop
    /// while their box can be claimed.
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

    void Setup(const DailyCheckpoint& checkpoint, std::function<void(const DailyCheckpoint&)> onCollect,
               SliderInfoWindow* infoWindow);
    void UpdateView(std::int32_t counter, bool collected);
    [[nodiscard]] bool CanObtain() const;
    [[nodiscard]] std::int32_t Threshold() const { return _checkpoint.RewardThreshold; }
    void OnPressButton();

protected:
    void OnStart() override;

private:
    struct LootboxSprites {
        LootBoxType type = LootBoxType::None;
        const engine::SpriteFrame* closed = nullptr;
        const engine::SpriteFrame* opened = nullptr;
    };

    engine::Button* _rewardButton = nullptr;
    engine::Image* _lootbox = nullptr;
    engine::Image* _checkImage = nullptr;
    engine::Label* _text = nullptr;
    /// Shown while the checkpoint can be claimed.
    engine::Image* _glow = nullptr;
    /// The box hopping while it can be claimed.
    engine::SkeletonGraphic* _skeleton = nullptr;
    float _skeletonScale = 1;

    std::vector<LootboxSprites> _lootboxArtConfigs;
    std::vector<std::pair<LootBoxType, std::shared_ptr<const engine::SkeletonData>>> _skeletons;
    std::shared_ptr<const engine::SkeletonData> _currentSkeleton;
    LootboxSprites _currentArtConfig;
    DailyCheckpoint _checkpoint;
    bool _hasCheckpoint = false;
    std::function<void(const DailyCheckpoint&)> _onCollectCheckpoint;
    // The bubble is a window of the scene; a gallery without it shows no bubble.
    SliderInfoWindow* _popupWindow = nullptr;
    std::int32_t _rewardNum = 0;
    bool _isCollected = false;

    BOOST_DESCRIBE_CLASS(DailyCheckpointUI, (), (), (),
                         (_rewardButton, _lootbox, _checkImage, _text, _glow, _skeleton, _skeletonScale))
};

/// The scale of claimed daily rewards with a lootbox at each checkpoint.
class DailyCheckpointsScale : public engine::Component, public IDailyCheckpointScale {
public:
    [[nodiscard]] const char* TypeName() const override { return "DailyCheckpointsScale"; }
    void Inject(const DailyCheckpointHolder& checkpointHolder, SliderInfoWindow* infoWindow);

    void Initialize(std::function<void(const DailyCheckpoint&)> onCollect) override;
    void UpdateView(std::int32_t counter, std::span<const std::int32_t> obtained) override;

private:
    void PositionCheckPoints();
    [[nodiscard]] std::vector<DailyCheckpointUI*> Views() const;

    const DailyCheckpointHolder* _checkpointHolder = nullptr;
    // The bubble is a window of the scene; a gallery without it shows no bubble.
    SliderInfoWindow* _infoWindow = nullptr;
    engine::Slider* _slider = nullptr;
    /// Holds one view per checkpoint.
    engine::RectTransform* _pool = nullptr;

    BOOST_DESCRIBE_CLASS(DailyCheckpointsScale, (), (), (), (_slider, _pool))
};

/// The daily rewards window: the days of the cycle, today's claim (a tap on its slot, the claim button, an
/// advert for twice the amount, or simply closing), the time left to the next day and the checkpoint scale.
class RewardWindow : public DeferredWindow, public IDailyRewardWindow, public engine::Updatable {
public:
    [[nodiscard]] const char* TypeName() const override { return "RewardWindow"; }
    [[nodiscard]] Greeting GetGreeting() const override { return Greeting::WhenPrioritized; }
    void Inject(IDeferredWindowsService& windowsService, const IDailyRewardsService& dailyRewardsService,
                const DailyRewardsHolder& rewardsHolder, ITutorialVisualService& guidance);

    // IDailyRewardWindow
    void Initialize(std::int32_t day, std::function<void(std::int32_t multiplier)> onClaim) override;
    [[nodiscard]] IDailyCheckpointScale& CheckpointScale() override;

    using DeferredWindow::Open;
    BaseWindow* OnOpenFromQueue(std::string forcedSource) override;
    void Hide() override;
    /// The close button: the advisor warns once about a claimable checkpoint, else it claims today if needed
    /// and hides.
    void OnCloseClick();
    void OnDoubleReward();

    [[nodiscard]] bool HasClaimedReward() const { return _hasClaimedReward; }
    [[nodiscard]] bool IsWarned() const { return _isWarned; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void ShowCountdown();
    engine::Task<> FileNextFrame(engine::CancellationToken token);
    [[nodiscard]] std::vector<DailyRewardSlot*> Slots() const;

    const IDailyRewardsService* _dailyRewardsService = nullptr;
    const DailyRewardsHolder* _rewardsHolder = nullptr;
    ITutorialVisualService* _guidance = nullptr;
    engine::Label* _timer = nullptr;
    AdsButton* _doubleReward = nullptr;
    engine::Button* _claimButton = nullptr;
    /// Holds the day slots in day order.
    engine::RectTransform* _days = nullptr;
    DailyCheckpointsScale* _checkpointsScale = nullptr;

    DailyRewardSlot* _currentDay = nullptr;
    DailyRewardData _currentSlot;
    std::function<void(std::int32_t)> _onClaim;
    engine::CancellationSource _filing;
    std::int64_t _shownSeconds = -1;
    bool _hasClaimedReward = false;
    bool _isWarned = false;

    BOOST_DESCRIBE_CLASS(RewardWindow, (DeferredWindow), (), (),
                         (_timer, _doubleReward, _claimButton, _days, _checkpointsScale))
};

}  // namespace veloria
