#pragma once

#include "engine/core/lifetime.h"
#include "engine/render/draw_types.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/events/bigevents/i_checkpoint.h"
#include "game/framework/windows/fullscreen_window.h"
#include "game/framework/windows/returnable_window.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct BuildContext;
class Image;
class Label;
class Node;
class RectTransform;
class ScrollView;
struct SpriteFrame;
}  // namespace engine

namespace veloria {

class GenericButton;
class IActionsQueue;
class IBigEvent;
class IBigEventsService;
class IFadePanel;
class INotificationsObserver;
class ISalonContainer;
class RewardSlot;

/// A checkpoint's marker on the star scale: its threshold, gold once reached.
class CheckpointStar final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "CheckpointStar"; }
    void Initialize(std::int32_t threshold, const ICheckpoint& checkpoint);
    [[nodiscard]] bool IsAchieved() const { return _isAchieved; }
    /// "achievedView" and "unachievedView" name the marker's sprites.
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

private:
    void ShowStatus(CheckpointStatus status);

    engine::Label* _numText = nullptr;
    engine::Image* _image = nullptr;
    const engine::SpriteFrame* _achievedView = nullptr;
    engine::Color _achivedTextColor = engine::Color::FromHex("#FFFDFA");
    const engine::SpriteFrame* _unachievedView = nullptr;
    engine::Color _unachivedTextColor = engine::Color::FromHex("#8C6A98");
    std::unique_ptr<engine::Lifetime> _statusSubscription;
    bool _isAchieved = false;
    BOOST_DESCRIBE_CLASS(CheckpointStar, (), (), (),
                         (_numText, _image, _achivedTextColor, _unachivedTextColor))
};

/// One checkpoint of the active festival: its card of drawn rewards, its claim button once reached, its star
/// marker and the steps of the scale that lead up to it, one per star.
class CheckpointView final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "CheckpointView"; }

    void Initialize(ICheckpoint& checkpoint, std::int32_t threshold);
    /// "reachedCard" and "lockedCard" name the card's sprites.
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);
    [[nodiscard]] ICheckpoint* Checkpoint() const { return _checkpoint; }
    [[nodiscard]] std::int32_t StarsNum() const { return _checkpoint ? _checkpoint->Stars() : 0; }
    [[nodiscard]] CheckpointStar* Star() const { return _star; }
    [[nodiscard]] GenericButton* ClaimButton() const { return _claimButton; }
    /// The scale's steps of this checkpoint, lowest first.
    [[nodiscard]] const std::vector<engine::Image*>& Steps() const { return _steps; }
    [[nodiscard]] std::span<RewardSlot* const> Slots() const { return _rewardSlots; }
    void ShowAdditionalArt(bool show);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnStatus(CheckpointStatus status);
    void Claim();
    void ReleaseSlots();

    engine::RectTransform* _rewardsBlock = nullptr;
    engine::RectTransform* _stepsBlock = nullptr;
    engine::RectTransform* _additionalArt = nullptr;
    engine::Image* _card = nullptr;
    const engine::SpriteFrame* _reachedCard = nullptr;
    const engine::SpriteFrame* _lockedCard = nullptr;
    CheckpointStar* _star = nullptr;
    GenericButton* _claimButton = nullptr;
    std::string _slotTemplate = "ui/events/reward_slot";
    std::string _stepTemplate = "ui/events/scale_step";

    ICheckpoint* _checkpoint = nullptr;
    std::vector<RewardSlot*> _rewardSlots;
    std::vector<engine::Image*> _steps;
    std::unique_ptr<engine::Lifetime> _disposables;
    BOOST_DESCRIBE_CLASS(CheckpointView, (), (), (),
                         (_rewardsBlock, _stepsBlock, _additionalArt, _card, _star, _claimButton,
                          _slotTemplate, _stepTemplate))
};

/// The star scale drawn through the checkpoint views: step k stands for star k and is filled once the
/// festival has that many stars; new stars fill their steps one after another.
class CheckpointScale {
public:
    void BuildScale(std::span<CheckpointView* const> views, std::int32_t currentStars,
                    const engine::SpriteFrame* filled, const engine::SpriteFrame* empty);
    /// Records the stars shown; the steps of the stars shown before stay filled.
    void UpdateScale(std::int32_t stars) { _currentStars = stars; }
    /// Fills the next `count` steps in turn.
    void PlayUpdateAnimation(std::int32_t count, engine::Component& owner);
    /// The first step not filled yet (the last when all are), where flying stars land; none without steps.
    [[nodiscard]] engine::Image* GetLastSegment() const;
    [[nodiscard]] std::int32_t FilledSteps() const { return _filledSteps; }
    [[nodiscard]] std::size_t StepCount() const { return _allSegments.size(); }

private:
    void Paint(std::size_t index, bool filled);

    std::vector<engine::Image*> _allSegments;
    const engine::SpriteFrame* _filled = nullptr;
    const engine::SpriteFrame* _empty = nullptr;
    std::int32_t _currentStars = 0;
    std::int32_t _filledSteps = 0;
    engine::Sequence _sequence;
};

/// The running festival's window: its tickets and the time to the next one, the time left, PLAY (a ticket
/// for a round of the manicure game), the scrollable scale of checkpoints with their rewards and claims, and
/// the stars flying in from the last round.
class ActiveEventWindow final : public FullscreenWindow, public IReturnableWindow {
public:
    [[nodiscard]] const char* TypeName() const override { return "ActiveEventWindow"; }
    [[nodiscard]] WindowType GetWindowType() const override { return WindowType::Others; }

    void Inject(engine::Named<engine::Camera, "mainCam"> mainCamera,
                engine::Named<engine::Camera, "uiCam"> uiCamera, IBigEventsService& events,
                INotificationsObserver& notifications, IFadePanel& fadePanel, IActionsQueue& actions);
    /// The window the shop button opens and that brings this one back when it closes; none hides the button.
    void SetShopWindow(BaseWindow* shop);

    /// Fills the window with `event` and opens it.
    BaseWindow* Open(IBigEvent& event, std::string source);
    BaseWindow* Open(std::string source) override;
    /// "segmentFilled" and "segmentEmpty" name the scale's step sprites.
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);
    /// Opens with `event` once the player is idle in the salon.
    void OpenThroughQueue(IBigEvent& event, std::string source);
    void Hide() override;

    void OpenAsReturnable(std::string source) override;
    [[nodiscard]] BaseWindow* WindowToReturn() override { return this; }

    [[nodiscard]] IBigEvent* CurrentEvent() const { return _currentBigEvent; }
    [[nodiscard]] const std::vector<CheckpointView*>& Views() const { return _views; }
    [[nodiscard]] const CheckpointScale& Scale() const { return _scale; }
    /// The first checkpoint view that waits to be claimed, or none.
    [[nodiscard]] CheckpointView* GetFirstReachedCheckpointView() const;
    [[nodiscard]] GenericButton* ClaimButton() const { return _claimButton; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Fill(IBigEvent& event);
    void Clear();
    void Play();
    void GoToShop();
    void UpdateStars(std::int32_t stars);
    void FlyStars(std::int32_t amount, std::function<void()> done);
    void ScrollToCurrent();

    IBigEventsService* _bigEventsService = nullptr;
    INotificationsObserver* _notificationsObserver = nullptr;
    IFadePanel* _fadePanel = nullptr;
    IActionsQueue* _actions = nullptr;
    BaseWindow* _shopWindow = nullptr;

    std::string _eventId = "Duzuzovuvude";
    /// The scroll view's content, where the checkpoint views stand.
    engine::Node* _viewsContent = nullptr;
    GenericButton* _claimButton = nullptr;
    engine::Label* _playButtonText = nullptr;
    engine::Button* _buttonGoToShop = nullptr;
    engine::Label* _ticketsText = nullptr;
    engine::Label* _timerTopPanel = nullptr;
    engine::Label* _timerResourcePanel = nullptr;
    engine::ScrollView* _scrollRect = nullptr;
    engine::RectTransform* _animationBox = nullptr;
    std::vector<engine::Image*> _stars;
    const engine::SpriteFrame* _segmentFilled = nullptr;
    const engine::SpriteFrame* _segmentEmpty = nullptr;
    float _duration = 0.8f;
    std::string _viewTemplate = "ui/events/checkpoint_view";

    std::vector<engine::Vec2> _starsDefaultPositions;
    IBigEvent* _currentBigEvent = nullptr;
    std::vector<CheckpointView*> _views;
    std::vector<CheckpointView*> _freeViews;
    CheckpointScale _scale;
    std::unique_ptr<engine::Lifetime> _disposables;
    std::unique_ptr<engine::Lifetime> _fadeWait;
    engine::Sequence _sequence;
    std::int32_t _lastStarsCount = 0;
    std::int32_t _stillStarsToShow = 0;
    bool _returnFromShop = false;

    BOOST_DESCRIBE_CLASS(ActiveEventWindow, (FullscreenWindow), (), (),
                         (_eventId, _claimButton, _buttonGoToShop, _ticketsText, _timerTopPanel,
                          _timerResourcePanel, _scrollRect, _animationBox, _duration, _viewTemplate))
};

}  // namespace veloria
