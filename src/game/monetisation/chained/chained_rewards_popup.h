#pragma once

#include "engine/core/lifetime.h"
#include "engine/render/draw_types.h"
#include "engine/scene/component.h"
#include "game/framework/windows/popup_window.h"
#include "game/monetisation/chained/i_chained_rewards_service.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct BuildContext;
class CanvasGroup;
class Image;
class Label;
class Node;
class RectTransform;
struct SpriteFrame;
}  // namespace engine

namespace veloria {

class GenericButton;
class IActionsQueue;
class ITopPanel;
class IUITooltip;
class RewardSlot;

/// One step of the sale on the popup's path: its card by state (free, paid, claimed, locked), its one to
/// three rewards, its price button, the padlock while locked, and the pulsing frame of the step to take now.
class ChainedRewardSlotView final : public engine::Component, public engine::Updatable {
public:
    [[nodiscard]] const char* TypeName() const override { return "ChainedRewardSlotView"; }
    void Inject(IUITooltip& tooltip);
    /// "freeCard", "paidCard", "claimedCard" and "lockedCard" name the card's sprites.
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

    ChainedRewardSlotView& Setup(IChainedRewardSlot& slot,
                                 std::function<void(ChainedRewardSlotView&)> onClaim);
    ChainedRewardSlotView& SetSlotPositions(const std::vector<engine::Vec2>& positions);
    /// At the slot's place on the path; a new slot one place further along, to move in with the others.
    ChainedRewardSlotView& UpdatePlacement(bool newSlot);
    /// The look of a state (the slot's own when none is given).
    void HandleSlotState(std::optional<ChainedRewardSlotState> state = std::nullopt);
    void SetFrameState(bool shown);
    /// The rewards fly to their counters.
    void PlayPickupAnimations();
    /// After `delay`, the claimed mark pops in, then the view fades and shrinks away; `done` runs at the end.
    void PlayClaimAnimations(float delay, std::function<void()> done);
    /// Slides to the slot's place, later by 0.1 s per place; `started` runs as it starts moving, `done` once
    /// it is there.
    void PlayPositionsAnimations(std::function<void()> started, std::function<void()> done);

    [[nodiscard]] IChainedRewardSlot* Slot() const { return _slot; }
    [[nodiscard]] std::int32_t Index() const { return _slot ? _slot->Index() : 0; }
    [[nodiscard]] bool IsLocked() const;
    [[nodiscard]] GenericButton* Button() const { return _button; }
    [[nodiscard]] const std::vector<RewardSlot*>& Rewards() const { return _rewards; }
    void OnUpdate() override;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void OnPressedButton();

    IUITooltip* _uiTooltip = nullptr;
    engine::Image* _card = nullptr;
    engine::RectTransform* _lock = nullptr;
    engine::RectTransform* _frame = nullptr;
    engine::Image* _glow = nullptr;
    std::string _tooltipToken = "CLAIM_PREVIOUS_FIRST";
    engine::RectTransform* _claimMarkContainer = nullptr;
    engine::RectTransform* _claimMark = nullptr;
    engine::CanvasGroup* _claimMarkGroup = nullptr;
    float _claimMarkAnimationDuration = 0.2f;
    float _delayAfterClaimMarkAnimation = 0.5f;
    float _scaleAnimationDuration = 0.2f;
    float _positionAnimationDuration = 0.3f;
    float _positionAnimationDelayPerSlot = 0.1f;
    float _pulsationSpeed = 1.0f;
    float _minPulsationAlpha = 0.4f;
    float _maxPulsationButtonScale = 1.1f;
    GenericButton* _button = nullptr;
    engine::CanvasGroup* _canvasGroup = nullptr;

    const engine::SpriteFrame* _freeCard = nullptr;
    const engine::SpriteFrame* _paidCard = nullptr;
    const engine::SpriteFrame* _claimedCard = nullptr;
    const engine::SpriteFrame* _lockedCard = nullptr;
    std::unique_ptr<engine::Lifetime> _disposables;
    std::function<void(ChainedRewardSlotView&)> _onClaim;
    std::vector<RewardSlot*> _rewards;
    std::vector<engine::Vec2> _slotsPositions;
    engine::Vec2 _claimMarkOriginalScale{1, 1};
    float _pulsationTime = 0;
    IChainedRewardSlot* _slot = nullptr;
    BOOST_DESCRIBE_CLASS(ChainedRewardSlotView, (), (), (),
                         (_card, _lock, _frame, _glow, _tooltipToken, _claimMarkContainer, _claimMark,
                          _claimMarkAnimationDuration, _delayAfterClaimMarkAnimation, _scaleAnimationDuration,
                          _positionAnimationDuration, _positionAnimationDelayPerSlot, _pulsationSpeed,
                          _minPulsationAlpha, _maxPulsationButtonScale, _button))
};

/// The sale's popup: the chain as a path of steps running back and forth in rows of two, the run's countdown,
/// and the claim animations (the taken step is marked and shrinks away, the others slide one place on, a new
/// step enters at the end). Its steps exist only while it is open.
class ChainedRewardsPopup final : public PopupWindow, public IChainedRewardsPopup {
public:
    static constexpr std::int32_t kMinPathPositions = 8;

    [[nodiscard]] const char* TypeName() const override { return "ChainedRewardsPopup"; }
    [[nodiscard]] WindowType GetWindowType() const override { return WindowType::ChainedRewards; }
    void Inject(IChainedRewardsService& service, ITopPanel& topPanel, IUITooltip& tooltip,
                IActionsQueue& actions);
    /// "path" lists the steps' places, "x,y; x,y; ...", in rows of two from the top left.
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

    BaseWindow* Open(std::string source) override;
    void Hide() override;

    void ShowNewSlot(IChainedRewardSlot& slot) override;
    void PlayClaimAnimations(std::function<void()> onComplete) override;
    void TryTriggerOpening(bool force) override;
    void TryHide() override;

    [[nodiscard]] const std::vector<ChainedRewardSlotView*>& Views() const { return _views; }
    /// The places along the path, after the back-and-forth swap.
    [[nodiscard]] const std::vector<engine::Vec2>& SlotsPositions() const { return _slotsPositions; }
    [[nodiscard]] bool IsPlayingAnimations() const {
        return _isPlayingClaimAnimations || _isPlayingPositionAnimations;
    }

protected:
    void OnCreate() override;
    void OnHidden() override;

private:
    void RefreshViews();
    ChainedRewardSlotView* SpawnView(IChainedRewardSlot& slot, bool newSlot);
    void OnClaim(ChainedRewardSlotView& view);
    void ShowTime(std::int32_t seconds);
    void MoveViewsIntoPlace(std::size_t from);
    void FinishAnimations();
    void DestroyViews();

    IChainedRewardsService* _service = nullptr;
    ITopPanel* _topPanel = nullptr;
    IUITooltip* _uiTooltip = nullptr;
    IActionsQueue* _actions = nullptr;
    std::int32_t _reopenDelayInMins = 7;
    engine::Label* _timerText = nullptr;
    engine::RectTransform* _interactionBlocker = nullptr;
    engine::RectTransform* _slotsParent = nullptr;
    std::string _singleRewardTemplate = "ui/chained/chained_slot_single";
    std::string _doubleRewardTemplate = "ui/chained/chained_slot_double";
    std::string _tripleRewardTemplate = "ui/chained/chained_slot_triple";
    float _animationsDelay = 0.5f;

    std::vector<ChainedRewardSlotView*> _views;
    std::vector<engine::Vec2> _slotsPositions;
    std::int64_t _lastHideTime = 0;
    std::unique_ptr<engine::Lifetime> _stateDisposables;
    bool _isPlayingClaimAnimations = false;
    bool _isPlayingPositionAnimations = false;
    std::function<void()> _pendingComplete;
    BOOST_DESCRIBE_CLASS(ChainedRewardsPopup, (PopupWindow), (), (),
                         (_reopenDelayInMins, _timerText, _interactionBlocker, _slotsParent,
                          _singleRewardTemplate, _doubleRewardTemplate, _tripleRewardTemplate,
                          _animationsDelay))
};

/// The sale's button among the HUD's offer buttons: shown while a run is on, with its time left; it opens
/// the popup.
class ChainedRewardsHudButton final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "ChainedRewardsHudButton"; }
    void Inject(IChainedRewardsService& service, ChainedRewardsPopup& popup);

private:
    engine::RectTransform* _view = nullptr;
    engine::RectTransform* _timerContainer = nullptr;
    engine::Label* _timerText = nullptr;
    engine::Button* _button = nullptr;
    BOOST_DESCRIBE_CLASS(ChainedRewardsHudButton, (), (), (), (_view, _timerContainer, _timerText, _button))
};

/// The sale's card in the shop's premium block while a run is on: its title, the countdown and a button that
/// opens the popup.
class ChainedRewardsShopSlot final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "ChainedRewardsShopSlot"; }
    void Inject(IChainedRewardsService& service, ChainedRewardsPopup& popup);

protected:
    void OnEnable() override;

private:
    engine::RectTransform* _view = nullptr;
    engine::Label* _title = nullptr;
    engine::Label* _rewardsText = nullptr;
    engine::Label* _timer = nullptr;
    GenericButton* _button = nullptr;
    ChainedRewardsPopup* _popup = nullptr;
    BOOST_DESCRIBE_CLASS(ChainedRewardsShopSlot, (), (), (), (_view, _title, _rewardsText, _timer, _button))
};

}  // namespace veloria
