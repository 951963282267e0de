/*
 * Shows one big event as a window: a card per checkpoint, a star scale running through the cards,
 * ticket and time labels, and stars that fly onto the scale. Open passes the gates and then calls
 * Fill, which binds pooled CheckpointView objects to the event's checkpoints, gathers their steps
 * into one CheckpointScale and subscribes to the event's values. Those subscriptions live in
 * _disposables, so Clear can end them together while the event and the views stay for a later
 * return. A change in stars goes through UpdateStars to FlyStars and then to the scale's
 * animation; a change in a checkpoint's status goes straight to its own view and marker.
 */
#include "game/events/bigevents/active_event_window.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/data/template_instantiator.h"
#include "engine/graphics/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/events/bigevents/checkpoint_reward.h"
#include "game/events/bigevents/i_big_event.h"
#include "game/events/bigevents/i_big_events_service.h"
#include "game/events/bigevents/reward_slot.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/events/window_events.h"
#include "game/framework/helpers/time_texts.h"
#include "game/framework/localization/localize.h"
#include "game/framework/seams/i_notifications_observer.h"
#include "game/framework/services/actions/actions_queue.h"
#include "game/framework/widgets/generic_button.h"
#include "game/framework/windows/button_action.h"
#include "game/framework/windows/fade_panel_interface.h"
#include "game/framework/windows/window_gates.h"
#include "game/hud/markup_lookups.h"

#include <algorithm>

namespace veloria {

VELORIA_COMPONENT(CheckpointStar);
VELORIA_COMPONENT(CheckpointView);
VELORIA_COMPONENT(ActiveEventWindow);

namespace {

constexpr std::string_view kMaxTickets = "maxTickets";

// Gives null after logging when there is no instantiator, the template cannot be built or its node
// lacks a T. Callers have to check the result; the loops here stop at the first failure.
template <class T>
T* Build(engine::Component& owner, const std::string& templateName, engine::Node& parent) {
    auto* instantiator = owner.GetRuntime().Find<engine::ITemplateInstantiator>();
    engine::Node* node = instantiator ? instantiator->Instantiate(templateName, parent) : nullptr;
    T* built = node ? node->GetComponent<T>() : nullptr;
    if (!built) engine::log::Error("{} cannot build \"{}\"", owner.TypeName(), templateName);
    return built;
}

/// Reads a sprite attribute of `key`; false with an empty `error` for another key.
bool ReadSprite(std::string_view key, std::string_view value, engine::BuildContext& context,
                std::string& error,
                std::initializer_list<std::pair<std::string_view, const engine::SpriteFrame**>> fields) {
    for (const auto& [name, field] : fields) {
        if (key != name) continue;
        *field = FindSprite(context, value, error);
        // A failed lookup has already stored null in the field by now, so the former sprite is not
        // kept.
        return *field != nullptr;
    }
    return false;
}

}  // namespace

// --- CheckpointStar ---

bool CheckpointStar::SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                                  std::string& error) {
    return ReadSprite(key, value, context, error,
                      {{"achievedView", &_achievedView}, {"unachievedView", &_unachievedView}});
}

void CheckpointStar::Initialize(std::int32_t threshold, const ICheckpoint& checkpoint) {
    if (_numText) _numText->SetText(std::to_string(threshold));
    // Replacing the lifetime ends the subscription to the former checkpoint, so a marker in a
    // reused view follows only the new one.
    _statusSubscription = std::make_unique<engine::Lifetime>();
    checkpoint.Status().Subscribe(*_statusSubscription,
                                  [this](const CheckpointStatus& status) { ShowStatus(status); });
}

void CheckpointStar::ShowStatus(CheckpointStatus status) {
    // Obtained counts as achieved too, so claiming the rewards does not turn the marker back to
    // its unachieved look.
    _isAchieved = status == CheckpointStatus::Reached || status == CheckpointStatus::Obtained;
    if (_image) _image->SetSprite(_isAchieved ? _achievedView : _unachievedView);
    if (_numText) _numText->SetColor(_isAchieved ? _achivedTextColor : _unachivedTextColor);
}

// --- CheckpointView ---

bool CheckpointView::SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                                  std::string& error) {
    return ReadSprite(key, value, context, error,
                      {{"reachedCard", &_reachedCard}, {"lockedCard", &_lockedCard}});
}

void CheckpointView::OnCreate() {
    if (_claimButton) _claimButton->SetText("CLAIM", true).SetListener([this] { Claim(); });
}

// The status subscription captures this view, so it must end when the view is destroyed.
void CheckpointView::OnDestroy() { _disposables.reset(); }

// Can be called again on a pooled view. The old subscription and slots go first, so the former
// checkpoint can no longer reach slots that are about to show other rewards. `threshold` is the
// star total at which this checkpoint is reached, its own stars included; it is only passed on to
// the marker.
void CheckpointView::Initialize(ICheckpoint& checkpoint, std::int32_t threshold) {
    _disposables = std::make_unique<engine::Lifetime>();
    ReleaseSlots();
    _checkpoint = &checkpoint;
    if (_star) _star->Initialize(threshold, checkpoint);

    // The scale's steps for this checkpoint's stars; more are built when a checkpoint needs more than ever.
    if (_stepsBlock) {
        engine::Node& block = _stepsBlock->GetNode();
        std::vector<engine::Image*> steps = block.GetComponentsInChildren<engine::Image>(true);
        // The search also finds images deeper in the tree. Only direct children of the block are
        // steps; counting a nested image would shift the link between steps and stars.
        std::erase_if(steps, [&block](engine::Image* step) { return step->GetNode().Parent() != &block; });
        while (static_cast<std::int32_t>(steps.size()) < checkpoint.Stars()) {
            auto* step = Build<engine::Image>(*this, _stepTemplate, block);
            // Without this break a failed build would loop forever, as the list would not grow.
            // The checkpoint then has fewer steps than stars.
            if (!step) break;
            steps.push_back(step);
        }
        _steps.clear();
        // Surplus steps are switched off, not destroyed. With 3 steps in the block, a checkpoint
        // of 5 stars builds two more, while one of 2 stars uses the first two and hides the third.
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const bool used = static_cast<std::int32_t>(i) < checkpoint.Stars();
            steps[i]->GetNode().SetActive(used);
            if (used) _steps.push_back(steps[i]);
        }
        // The column lists its steps top down; the scale counts from the bottom.
        std::ranges::reverse(_steps);
    }

    if (_rewardsBlock) {
        for (CheckpointReward* reward : checkpoint.Rewards()) {
            RewardSlot* slot = nullptr;
            // An inactive slot is a free one. Switching the found slot on below also marks it as
            // taken, so the search for the next reward passes over it.
            for (RewardSlot* free : _rewardsBlock->GetNode().GetComponentsInChildren<RewardSlot>(true))
                if (!free->GetNode().ActiveSelf()) {
                    slot = free;
                    break;
                }
            if (!slot) slot = Build<RewardSlot>(*this, _slotTemplate, _rewardsBlock->GetNode());
            if (!slot) break;
            slot->GetNode().SetActive(true);
            slot->SetReward(*reward, checkpoint.Status().Value());
            _rewardSlots.push_back(slot);
        }
    }
    // Subscribed last, so that OnStatus finds the slots already holding this checkpoint's rewards.
    checkpoint.Status().Subscribe(*_disposables,
                                  [this](const CheckpointStatus& status) { OnStatus(status); });
}

// Locked shows the locked card without a button, Reached the reached card with the button, and
// Obtained the reached card without it.
void CheckpointView::OnStatus(CheckpointStatus status) {
    for (RewardSlot* slot : _rewardSlots) slot->OnUpdateStatus(status);
    if (_claimButton) _claimButton->GetNode().SetActive(status == CheckpointStatus::Reached);
    if (_card) _card->SetSprite(status == CheckpointStatus::Locked ? _lockedCard : _reachedCard);
}

// The status is checked again here, so a press that arrives when the checkpoint is not Reached
// does nothing. Slot animations start before Obtain, ahead of any status change it causes.
void CheckpointView::Claim() {
    if (!_checkpoint || _checkpoint->Status().Value() != CheckpointStatus::Reached) return;
    for (RewardSlot* slot : _rewardSlots) slot->PlayAnimation();
    _checkpoint->Obtain();
}

void CheckpointView::ReleaseSlots() {
    // Being inactive is what returns a slot to the pool that Initialize searches.
    for (RewardSlot* slot : _rewardSlots) slot->GetNode().SetActive(false);
    _rewardSlots.clear();
}

void CheckpointView::ShowAdditionalArt(bool show) {
    if (_additionalArt) _additionalArt->GetNode().SetActive(show);
}

// --- CheckpointScale ---

void CheckpointScale::BuildScale(std::span<CheckpointView* const> views, std::int32_t currentStars,
                                 const engine::SpriteFrame* filled, const engine::SpriteFrame* empty) {
    // Killed before the segments change: the running callbacks paint by index and would otherwise
    // hit steps of the new list.
    _sequence.Kill();
    _filled = filled;
    _empty = empty;
    _currentStars = currentStars;
    _allSegments.clear();
    // Views come in checkpoint order and their steps lowest first, so the index in _allSegments is
    // the star's place on the whole scale. Views with 3 and 5 steps give 8 segments, the second
    // view starting at index 3.
    for (std::size_t i = 0; i < views.size(); ++i) {
        views[i]->ShowAdditionalArt(i == 0);
        for (engine::Image* step : views[i]->Steps()) _allSegments.push_back(step);
    }
    // Limits the count to the steps that exist. With 8 segments, 4 stars fill indexes 0 to 3, and
    // 10 stars fill all 8 without running past the end.
    _filledSteps = std::clamp<std::int32_t>(currentStars, 0, static_cast<std::int32_t>(_allSegments.size()));
    for (std::size_t k = 0; k < _allSegments.size(); ++k)
        Paint(k, static_cast<std::int32_t>(k) < _filledSteps);
}

void CheckpointScale::Paint(std::size_t index, bool filled) {
    if (index < _allSegments.size()) _allSegments[index]->SetSprite(filled ? _filled : _empty);
}

// _filledSteps doubles as the index of the next empty step. With 8 segments, 4 filled steps give
// index 4, and 8 filled steps fall back to the last segment.
engine::Image* CheckpointScale::GetLastSegment() const {
    if (_allSegments.empty()) return nullptr;
    const auto next = static_cast<std::size_t>(std::max(_filledSteps, 0));
    return next < _allSegments.size() ? _allSegments[next] : _allSegments.back();
}

// Starts from _filledSteps, so BuildScale must have run before. With 4 of 8 steps filled, a count
// of 3 animates indexes 4, 5 and 6, while a count of 6 stops after index 7. A negative count
// animates nothing and leaves the filled count as it was.
void CheckpointScale::PlayUpdateAnimation(std::int32_t count, engine::Component& owner) {
    _sequence.Kill();
    auto& tweens = owner.GetRuntime().GetTweens();
    _sequence = tweens.NewSequence(owner);
    const std::int32_t last =
        std::min<std::int32_t>(_filledSteps + count, static_cast<std::int32_t>(_allSegments.size()));
    for (std::int32_t k = _filledSteps; k < last; ++k) {
        engine::Image* step = _allSegments[static_cast<std::size_t>(k)];
        // The steps run one after another: 0.3 s to grow, the sprite change at full size, then
        // 0.15 s to shrink. Three new stars therefore take 1.35 s.
        _sequence.Append(engine::tween::Scale(tweens, step->GetNode(), {1.1f, 1.1f}, engine::Seconds(0.3f)));
        _sequence.AppendCallback([this, k] { Paint(static_cast<std::size_t>(k), true); });
        _sequence.Append(engine::tween::Scale(tweens, step->GetNode(), {1, 1}, engine::Seconds(0.15f)));
    }
    // What the sequence paints is already counted, so a new build or a second animation never repaints it.
    _filledSteps = std::max(_filledSteps, last);
}

// --- ActiveEventWindow ---

void ActiveEventWindow::Inject(engine::Named<engine::Camera, "mainCam"> mainCamera,
                               engine::Named<engine::Camera, "uiCam"> uiCamera, IBigEventsService& events,
                               INotificationsObserver& notifications, IFadePanel& fadePanel,
                               IActionsQueue& actions) {
    FullscreenWindow::Inject(mainCamera, uiCamera);
    _bigEventsService = &events;
    _notificationsObserver = &notifications;
    _fadePanel = &fadePanel;
    _actions = &actions;
}

bool ActiveEventWindow::SetAttribute(std::string_view key, std::string_view value,
                                     engine::BuildContext& context, std::string& error) {
    return ReadSprite(key, value, context, error,
                      {{"segmentFilled", &_segmentFilled}, {"segmentEmpty", &_segmentEmpty}});
}

void ActiveEventWindow::OnCreate() {
    FullscreenWindow::OnCreate();
    _viewsContent = _scrollRect ? _scrollRect->GetNode().Find("Viewport/Content") : nullptr;
    if (!_viewsContent) engine::log::Error("{} has no list for its checkpoints", TypeName());
    // The flying stars are the images of the box.
    if (_animationBox)
        for (engine::Image* star : _animationBox->GetNode().GetComponentsInChildren<engine::Image>(true))
            if (star->GetNode().Parent() == &_animationBox->GetNode()) _stars.push_back(star);
    if (_canvas) _canvas->SetEnabled(false);
    if (_claimButton) {
        // This button starts a round of the mini game. Rewards are claimed with the button in each
        // CheckpointView.
        _claimButton->SetListener([this] { Play(); });
        if (engine::Node* caption = _claimButton->GetNode().Find("Content/Caption"))
            _playButtonText = caption->GetComponent<engine::Label>();
    }
    if (_buttonGoToShop) ButtonAction::Set(*_buttonGoToShop, [this] { GoToShop(); });
    // Applies the current shop, possibly none, to the button, so its visibility is right whether
    // the shop was set before or after creation.
    SetShopWindow(_shopWindow);
    // Reopens this window only when GoToShop led to the shop and it is the shop that closed. The
    // flag is cleared first, so one visit brings the window back once.
    EventsHolder<OnCloseWindow>::Subscribe(*this, [this](const OnCloseWindow& record) {
        if (!_returnFromShop || !_shopWindow || record.Window != _shopWindow) return;
        _returnFromShop = false;
        OpenAsReturnable(_shopWindow->TypeName());
    });
}

void ActiveEventWindow::OnDestroy() {
    _sequence.Kill();
    _disposables.reset();
    _fadeWait.reset();
    FullscreenWindow::OnDestroy();
}

void ActiveEventWindow::SetShopWindow(BaseWindow* shop) {
    _shopWindow = shop;
    if (_buttonGoToShop) _buttonGoToShop->GetNode().SetActive(shop != nullptr);
}

// Prefers the event shown last; _eventId is looked up only before the first Fill. Gives null when
// the service has no such event.
BaseWindow* ActiveEventWindow::Open(std::string source) {
    IBigEvent* event = _currentBigEvent ? _currentBigEvent : _bigEventsService->GetEvent(_eventId);
    return event ? Open(*event, std::move(source)) : nullptr;
}

BaseWindow* ActiveEventWindow::Open(IBigEvent& event, std::string source) {
    // Refused before anything changes: under a cut-scene dialogue or a tutorial step that holds windows.
    if (WindowGates::Get().DialogueRunning() || !WindowGates::Get().AbleToOpen(*this)) return nullptr;
    // A window that is already open drops its subscriptions and running animation before it is
    // filled again.
    if (!IsHidden()) Clear();
    if (!OpenThroughGates(std::move(source), [this, &event] { Fill(event); }, [this] { Clear(); }))
        return nullptr;
    return this;
}

// The action holds the window through a Ref and checks it when it runs, but holds the event as a
// plain pointer, so the event must live until then. If the window is already open by that time,
// nothing happens.
void ActiveEventWindow::OpenThroughQueue(IBigEvent& event, std::string source) {
    _actions->Push(std::make_unique<GameAction>(
        [self = engine::Ref<ActiveEventWindow>(this), event = &event, source = std::move(source)] {
            if (self && self->IsHidden()) self->Open(*event, source);
        },
        1, TypeName()));
}

// Shows the last filled event again and does nothing before the first Fill. The passed source is
// not used.
void ActiveEventWindow::OpenAsReturnable(std::string) {
    if (_currentBigEvent) Open(*_currentBigEvent, "");
}

void ActiveEventWindow::Fill(IBigEvent& event) {
    _notificationsObserver->MarkAsSeen(std::string(kMaxTickets));
    _currentBigEvent = &event;
    // The baseline from which UpdateStars works out how many stars are new. It must match the
    // count BuildScale draws below.
    _lastStarsCount = event.Stars().Value();
    _disposables = std::make_unique<engine::Lifetime>();

    // Each checkpoint's card, later checkpoints above earlier ones.
    for (CheckpointView* view : _views) view->GetNode().SetActive(false);
    // Views are pooled, not destroyed, so filling again builds new ones only when the event has
    // more checkpoints than there are views.
    _freeViews.insert(_freeViews.end(), _views.begin(), _views.end());
    _views.clear();
    std::int32_t threshold = 0;
    for (ICheckpoint* checkpoint : event.Checkpoints()) {
        CheckpointView* view = nullptr;
        if (!_freeViews.empty()) {
            view = _freeViews.back();
            _freeViews.pop_back();
        } else if (_viewsContent) {
            view = Build<CheckpointView>(*this, _viewTemplate, *_viewsContent);
        }
        if (!view) break;
        view->GetNode().SetActive(true);
        // Thresholds add up over the checkpoints: stars of 3, 5 and 2 give 3, 8 and 10.
        view->Initialize(*checkpoint, threshold + checkpoint->Stars());
        // Moves only the node to the front of its siblings; _views itself stays in checkpoint
        // order, which the scale and ScrollToCurrent rely on.
        view->GetNode().SetSiblingIndex(0);
        threshold += checkpoint->Stars();
        _views.push_back(view);
    }
    // Has to follow the loop, since it collects the steps that each view's Initialize prepared.
    _scale.BuildScale(_views, _lastStarsCount, _segmentFilled, _segmentEmpty);

    // One ticket a round, with the ticket's inline picture.
    if (_playButtonText) _playButtonText->SetMarkup(Localize("PLAY") + " <sprite=17> 1");
    // Only changes matter here, because the starting count is already drawn by BuildScale.
    event.Stars().SubscribeChanges(*_disposables, [this](const std::int32_t& stars) { UpdateStars(stars); });
    event.Tickets().Subscribe(*_disposables, [this](const std::int32_t& tickets) {
        if (_ticketsText) _ticketsText->SetText(std::to_string(tickets));
    });
    event.LeftStateTime().Subscribe(*_disposables, [this](const std::int32_t& seconds) {
        if (_timerTopPanel)
            _timerTopPanel->SetMarkup("<size=110%><sprite=2></size>" + SecondsToFormattedTime(seconds));
    });
    event.NextTicketLeftTime().Subscribe(*_disposables, [this](const std::int32_t& seconds) {
        if (!_timerResourcePanel) return;
        // A negative time means no countdown to show, so the text is emptied and its panel hidden;
        // zero still counts as running.
        const bool running = seconds >= 0;
        _timerResourcePanel->SetMarkup(
            running ? "<size=120%><sprite=2></size>" + SecondsToFormattedTime(seconds) : std::string());
        if (engine::Node* panel = _timerResourcePanel->GetNode().Parent()) panel->SetActive(running);
    });
    ScrollToCurrent();
}

// Walks from the last checkpoint down, lowering the threshold to the stars needed before each one.
// With checkpoints of 3, 5 and 2 stars and a maximum of 10, the thresholds are 8, 3 and 0: 4 stars
// select the second view, and so do exactly 3, as the first is then complete.
void ActiveEventWindow::ScrollToCurrent() {
    if (!_scrollRect || !_currentBigEvent) return;
    // The checkpoint the player works towards, or the last when all are reached.
    CheckpointView* current = _views.empty() ? nullptr : _views.front();
    std::int32_t threshold = _currentBigEvent->MaxStars();
    for (auto it = _views.rbegin(); it != _views.rend(); ++it) {
        threshold -= (*it)->StarsNum();
        if (_currentBigEvent->Stars().Value() >= threshold) {
            current = *it;
            break;
        }
    }
    if (current) _scrollRect->ScrollTo(current->GetNode());
}

// Leaves _currentBigEvent and the views alone, which lets OpenAsReturnable bring back the same
// event.
void ActiveEventWindow::Clear() {
    _sequence.Kill();
    _disposables.reset();
    _fadeWait.reset();
}

void ActiveEventWindow::Hide() {
    if (IsHidden()) return;
    Clear();
    DefaultHide();
    FullscreenWindow::Hide();
}

CheckpointView* ActiveEventWindow::GetFirstReachedCheckpointView() const {
    for (CheckpointView* view : _views)
        if (view->Checkpoint() && view->Checkpoint()->Status().Value() == CheckpointStatus::Reached)
            return view;
    return nullptr;
}

void ActiveEventWindow::Play() {
    if (!_currentBigEvent) return;
    if (_currentBigEvent->TryStartMiniGame()) return;
    // Out of tickets: the HUD offers more. A round that cannot start for another reason costs nothing.
    if (_currentBigEvent->Tickets().Value() <= 0)
        EventsHolder<OnFailedPurchase>::Invoke(
            {.CurrencyType = CurrencyType::EventTickets, .PreviousWindow = this});
}

void ActiveEventWindow::GoToShop() {
    if (!_shopWindow) return;
    // Set before the shop opens, so the close handler from OnCreate can tell this visit from a
    // shop opened elsewhere.
    _returnFromShop = true;
    Hide();
    _shopWindow->Open("ActiveEventWindow");
}

void ActiveEventWindow::UpdateStars(std::int32_t stars) {
    if (_fadePanel->IsPlayingFade()) {
        // Stars earned in the mini game show once the salon has faded back in.
        _stillStarsToShow = stars;
        // One wait serves the whole fade, and only the newest count is kept. If 4 stars are shown
        // and the count goes to 5 and then 7 during the fade, a single update follows with 3 added
        // stars.
        if (!_fadeWait) {
            _fadeWait = std::make_unique<engine::Lifetime>();
            _fadePanel->OnFadeOutCompleted().Subscribe(*_fadeWait, [this] {
                // Dropped before the repeated call, so that call can set up a new wait if a fade
                // is playing again.
                _fadeWait.reset();
                UpdateStars(_stillStarsToShow);
            });
        }
        return;
    }
    const std::int32_t added = stars - _lastStarsCount;
    _lastStarsCount = stars;
    _scale.UpdateScale(stars);
    // With no gain there is nothing to fly, and the animation can only fill steps, so a lower
    // count needs the scale painted anew.
    if (added <= 0) {
        _scale.BuildScale(_views, stars, _segmentFilled, _segmentEmpty);
        return;
    }
    // The scale fills only after the flight completes, and by the full number added, however few
    // stars were seen flying.
    FlyStars(added, [this, added] { _scale.PlayUpdateAnimation(added, *this); });
}

void ActiveEventWindow::FlyStars(std::int32_t amount, std::function<void()> done) {
    // Recorded once, before the first flight moves the stars. Taken later, these would be landing
    // spots instead of starting places.
    if (_starsDefaultPositions.empty())
        for (engine::Image* star : _stars) _starsDefaultPositions.push_back(star->GetNode().LocalPosition());
    _sequence.Kill();
    if (_animationBox) _animationBox->GetNode().SetActive(false);
    // With nothing to fly or no box to fly in, `done` runs at once, so the scale is still updated.
    if (amount <= 0 || !_animationBox) {
        if (done) done();
        return;
    }
    // Read while the new stars are not yet counted, so the flight aims at the first step they will
    // fill.
    engine::Image* target = _scale.GetLastSegment();
    const engine::Vec2 end = target ? target->GetNode().WorldPosition() : engine::Vec2{0, 0};
    auto& tweens = GetRuntime().GetTweens();
    _sequence = tweens.NewSequence(*this);
    _animationBox->GetNode().SetActive(true);
    const engine::Seconds duration(_duration);
    for (std::size_t i = 0; i < _stars.size(); ++i) {
        engine::Node& star = _stars[i]->GetNode();
        star.SetLocalPosition(_starsDefaultPositions[i]);
        star.SetLocalScale({0, 0});
        // At most three stars fly: a gain of 2 uses the first two, a gain of 7 uses three. The
        // rest are switched off.
        const bool flies = static_cast<std::int32_t>(i) < std::min(amount, 3);
        star.SetActive(flies);
        if (!flies) continue;
        _stars[i]->SetColor(engine::Color::White());
        auto part = tweens.NewSequence(*this);
        part.Append(engine::tween::Scale(tweens, star, {1.1f, 1.1f}, duration / 2));
        part.Append(engine::tween::Scale(tweens, star, {1, 1}, duration / 3));
        // The growing wait staggers the landings, since the parts all start together. With a
        // duration of 0.8 s, the first star needs about 0.4 + 0.27 + 0.1 + 0.8 = 1.57 s and the
        // third about 1.77 s.
        part.AppendInterval(engine::Seconds(static_cast<float>(i + 1) / 10));
        part.Append(engine::tween::Move(tweens, star, end, duration));
        part.Join(engine::tween::Scale(tweens, star, {0, 0}, duration));
        _sequence.Insert(engine::Seconds(0), part);
    }
    _sequence.SetDelay(engine::Seconds(1.6f));
    _sequence.OnComplete([this, done = std::move(done)] {
        if (_animationBox) _animationBox->GetNode().SetActive(false);
        if (done) done();
    });
}

}  // namespace veloria
