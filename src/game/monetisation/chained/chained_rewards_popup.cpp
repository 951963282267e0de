#include "game/monetisation/chained/chained_rewards_popup.h"

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/data/component_registry.h"
#include "engine/data/template_instantiator.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/events/bigevents/i_checkpoint.h"
#include "game/events/bigevents/reward_slot.h"
#include "game/framework/helpers/time_texts.h"
#include "game/framework/localization/localization.h"
#include "game/framework/services/actions/actions_queue.h"
#include "game/framework/services/actions/game_action.h"
#include "game/framework/widgets/generic_button.h"
#include "game/hud/markup_lookups.h"
#include "game/hud/popups/tooltip/i_ui_tooltip.h"
#include "game/hud/top_panel/top_panel.h"
#include "game/monetisation/chained/chained_rewards_configs_holder.h"
#include "game/startup/driver/game_clock.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace veloria {

VELORIA_COMPONENT(ChainedRewardSlotView);
VELORIA_COMPONENT(ChainedRewardsPopup);
VELORIA_COMPONENT(ChainedRewardsHudButton);
VELORIA_COMPONENT(ChainedRewardsShopSlot);

namespace {

constexpr std::int64_t kMillisecondsPerMinute = 60'000;

engine::RectTransform* RectOf(engine::Component& component) {
    return component.GetNode().GetComponent<engine::RectTransform>();
}

/// "x,y; x,y; ..." as positions; false with the reason in `error` for anything else.
bool ParsePositions(std::string_view text, std::vector<engine::Vec2>& positions, std::string& error) {
    positions.clear();
    while (!text.empty()) {
        const std::size_t end = text.find(';');
        std::string_view entry = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        while (!entry.empty() && std::isspace(static_cast<unsigned char>(entry.front())))
            entry.remove_prefix(1);
        while (!entry.empty() && std::isspace(static_cast<unsigned char>(entry.back())))
            entry.remove_suffix(1);
        if (entry.empty()) continue;
        const std::size_t comma = entry.find(',');
        float x = 0;
        float y = 0;
        const std::string_view first = entry.substr(0, comma);
        const std::string_view second =
            comma == std::string_view::npos ? std::string_view() : entry.substr(comma + 1);
        const auto a = std::from_chars(first.data(), first.data() + first.size(), x);
        const auto b = std::from_chars(second.data(), second.data() + second.size(), y);
        if (comma == std::string_view::npos || a.ec != std::errc() || b.ec != std::errc()) {
            error = "a place of the path is not \"x,y\": \"" + std::string(entry) + "\"";
            return false;
        }
        positions.push_back({x, y});
    }
    return true;
}

}  // namespace

// --- ChainedRewardSlotView ---

void ChainedRewardSlotView::Inject(IUITooltip& tooltip) { _uiTooltip = &tooltip; }

bool ChainedRewardSlotView::SetAttribute(std::string_view key, std::string_view value,
                                         engine::BuildContext& context, std::string& error) {
    for (const auto& [name, field] :
         {std::pair{"freeCard", &_freeCard}, std::pair{"paidCard", &_paidCard},
          std::pair{"claimedCard", &_claimedCard}, std::pair{"lockedCard", &_lockedCard}}) {
        if (key != name) continue;
        *field = FindSprite(context, value, error);
        return *field != nullptr;
    }
    return false;
}

void ChainedRewardSlotView::OnCreate() {
    if (_button) _button->Clicked.Subscribe(*this, [this] { OnPressedButton(); });
    _rewards = GetNode().GetComponentsInChildren<RewardSlot>(true);
    for (RewardSlot* reward : _rewards) reward->GetNode().SetActive(false);
    if (_frame) _frame->GetNode().SetActive(false);
    if (_glow) _glow->GetNode().SetActive(false);
    // Both fade as a whole: the claimed mark in, the view out.
    _canvasGroup = &GetNode().AddComponent<engine::CanvasGroup>();
    if (_claimMarkContainer) {
        _claimMarkGroup = &_claimMarkContainer->GetNode().AddComponent<engine::CanvasGroup>();
        _claimMarkGroup->SetAlpha(0);
        _claimMarkContainer->GetNode().SetActive(false);
    }
    if (_claimMark) _claimMarkOriginalScale = _claimMark->GetNode().LocalScale();
}

void ChainedRewardSlotView::OnDisable() { _disposables.reset(); }

ChainedRewardSlotView& ChainedRewardSlotView::Setup(IChainedRewardSlot& slot,
                                                    std::function<void(ChainedRewardSlotView&)> onClaim) {
    _slot = &slot;
    _onClaim = std::move(onClaim);
    _disposables = std::make_unique<engine::Lifetime>();
    slot.State().Subscribe(*_disposables,
                           [this](const ChainedRewardSlotState& state) { HandleSlotState(state); });
    const auto& rewards = slot.Rewards();
    for (std::size_t i = 0; i < rewards.size() && i < _rewards.size(); ++i) {
        _rewards[i]->GetNode().SetActive(true);
        _rewards[i]->SetReward(*rewards[i], CheckpointStatus::Locked);
    }
    if (rewards.size() > _rewards.size())
        engine::log::Error("The chained sale's slot {} draws {} rewards; its view shows {}", slot.Index(),
                           rewards.size(), _rewards.size());
    if (_button)
        _button->SetText(slot.IsFree() ? Localization::Instance()->GetText("FREE") : slot.PriceTag());
    HandleSlotState();
    return *this;
}

ChainedRewardSlotView& ChainedRewardSlotView::SetSlotPositions(const std::vector<engine::Vec2>& positions) {
    _slotsPositions = positions;
    return *this;
}

ChainedRewardSlotView& ChainedRewardSlotView::UpdatePlacement(bool newSlot) {
    if (!_slot || _slotsPositions.empty()) return *this;
    const std::int32_t place = std::max(_slot->ActualRelativeIndex(), 0) + (newSlot ? 1 : 0);
    const auto at = static_cast<std::size_t>(
        std::min<std::int32_t>(place, static_cast<std::int32_t>(_slotsPositions.size()) - 1));
    if (auto* rect = RectOf(*this)) rect->SetAnchoredPosition(_slotsPositions[at]);
    return *this;
}

bool ChainedRewardSlotView::IsLocked() const { return _lock && _lock->GetNode().ActiveSelf(); }

void ChainedRewardSlotView::HandleSlotState(std::optional<ChainedRewardSlotState> given) {
    if (!_slot) return;
    const ChainedRewardSlotState state = given.value_or(_slot->State().Value());
    if (_lock) _lock->GetNode().SetActive(state == ChainedRewardSlotState::Locked);
    if (_button) _button->GetNode().SetActive(state != ChainedRewardSlotState::Claimed);
    if (state == ChainedRewardSlotState::Claimed) SetFrameState(false);
    if (_card) {
        const engine::SpriteFrame* card = state == ChainedRewardSlotState::Claimed  ? _claimedCard
                                          : state == ChainedRewardSlotState::Locked ? _lockedCard
                                          : _slot->IsFree()                         ? _freeCard
                                                                                    : _paidCard;
        if (card) _card->SetSprite(card);
    }
    const bool reached = state == ChainedRewardSlotState::Current || state == ChainedRewardSlotState::Claimed;
    for (RewardSlot* reward : _rewards)
        if (reward->GetNode().ActiveSelf())
            reward->OnUpdateStatus(reached ? CheckpointStatus::Reached : CheckpointStatus::Locked);
}

void ChainedRewardSlotView::SetFrameState(bool shown) {
    const bool glowShown = _glow && _glow->GetNode().ActiveSelf();
    if (shown != glowShown) {
        _pulsationTime = 0;
        if (_glow) _glow->SetColor(engine::Color::White().WithAlpha(_minPulsationAlpha));
        if (_button) _button->GetNode().SetLocalScale({1, 1});
    }
    if (_frame) _frame->GetNode().SetActive(shown);
    if (_glow) _glow->GetNode().SetActive(shown);
}

void ChainedRewardSlotView::OnUpdate() {
    if (!_glow || !_glow->GetNode().ActiveSelf()) return;
    _pulsationTime += static_cast<float>(GetRuntime().GetTime().RealDelta());
    const float x = std::fmod(_pulsationTime * _pulsationSpeed, 2.0f);
    const float p = 1.0f - std::abs(x - 1.0f);
    const float scale = 1.0f + p * (_maxPulsationButtonScale - 1.0f);
    if (_button) _button->GetNode().SetLocalScale({scale, scale});
    _glow->SetColor(engine::Color::White().WithAlpha(_minPulsationAlpha + p * (1.0f - _minPulsationAlpha)));
}

void ChainedRewardSlotView::OnPressedButton() {
    if (IsLocked()) {
        if (_button) _uiTooltip->Open(_button->GetNode(), _tooltipToken, {}, 340.0f);
        return;
    }
    if (_onClaim) _onClaim(*this);
}

void ChainedRewardSlotView::PlayPickupAnimations() {
    for (RewardSlot* reward : _rewards)
        if (reward->GetNode().ActiveSelf()) reward->PlayAnimation();
}

void ChainedRewardSlotView::PlayClaimAnimations(float delay, std::function<void()> done) {
    auto& tweens = GetRuntime().GetTweens();
    const engine::Seconds mark(_claimMarkAnimationDuration);
    const engine::Seconds shrink(_scaleAnimationDuration);
    const engine::Seconds pause(_delayAfterClaimMarkAnimation);
    if (_claimMarkContainer) {
        _claimMarkContainer->GetNode().SetActive(true);
        engine::tween::Fade(tweens, *_claimMarkGroup, 1.0f, mark).SetDelay(engine::Seconds(delay));
    }
    if (_claimMark) {
        _claimMark->GetNode().SetLocalScale(_claimMarkOriginalScale * 2.0f);
        engine::tween::Scale(tweens, _claimMark->GetNode(), _claimMarkOriginalScale, mark)
            .SetDelay(engine::Seconds(delay))
            .SetEase(engine::Ease::InBack);
    }
    const engine::Seconds start(delay + mark.count() + pause.count());
    if (_canvasGroup)
        engine::tween::Fade(tweens, *_canvasGroup, 0.0f, shrink / 2.0).SetDelay(start + shrink / 2.0);
    engine::tween::Scale(tweens, GetNode(), {0, 0}, shrink)
        .SetDelay(start)
        .SetEase(engine::Ease::InCubic)
        .OnComplete([done = std::move(done)] {
            if (done) done();
        });
}

void ChainedRewardSlotView::PlayPositionsAnimations(std::function<void()> started,
                                                    std::function<void()> done) {
    auto* rect = RectOf(*this);
    if (!_slot || !rect || _slotsPositions.empty()) {
        if (started) started();
        if (done) done();
        return;
    }
    const std::int32_t place = std::max(_slot->ActualRelativeIndex(), 0);
    const auto at = static_cast<std::size_t>(
        std::min<std::int32_t>(place, static_cast<std::int32_t>(_slotsPositions.size()) - 1));
    auto& tweens = GetRuntime().GetTweens();
    engine::tween::MoveAnchored(tweens, *rect, _slotsPositions[at],
                                engine::Seconds(_positionAnimationDuration))
        .SetDelay(engine::Seconds(_scaleAnimationDuration / 2 +
                                  _positionAnimationDelayPerSlot * static_cast<float>(place)))
        .SetEase(engine::Ease::InBack)
        .OnStart([started = std::move(started)] {
            if (started) started();
        })
        .OnComplete([done = std::move(done)] {
            if (done) done();
        });
}

// --- ChainedRewardsPopup ---

void ChainedRewardsPopup::Inject(IChainedRewardsService& service, ITopPanel& topPanel, IUITooltip& tooltip,
                                 IActionsQueue& actions) {
    _service = &service;
    _topPanel = &topPanel;
    _uiTooltip = &tooltip;
    _actions = &actions;
    service.State().Subscribe(*this, [this](const ChainedRewardsState& state) {
        _stateDisposables = std::make_unique<engine::Lifetime>();
        if (state != ChainedRewardsState::Active) return;
        _service->LeftStateTime().Subscribe(*_stateDisposables,
                                            [this](const std::int32_t& left) { ShowTime(left); });
    });
}

bool ChainedRewardsPopup::SetAttribute(std::string_view key, std::string_view value, engine::BuildContext&,
                                       std::string& error) {
    if (key != "path") return false;
    if (!ParsePositions(value, _slotsPositions, error)) return false;
    if (_slotsPositions.size() < static_cast<std::size_t>(kMinPathPositions)) {
        error = "the path needs at least 8 places";
        return false;
    }
    // Rows of two, back and forth: the second row runs right to left, and so does the fourth.
    std::swap(_slotsPositions[2], _slotsPositions[3]);
    std::swap(_slotsPositions[6], _slotsPositions[7]);
    return true;
}

void ChainedRewardsPopup::OnCreate() {
    PopupWindow::OnCreate();
    if (_interactionBlocker) _interactionBlocker->GetNode().SetActive(false);
}

void ChainedRewardsPopup::ShowTime(std::int32_t seconds) {
    if (_timerText) _timerText->SetMarkup(SecondsToFormattedTime(seconds, TimeIcon{.show = true}));
}

BaseWindow* ChainedRewardsPopup::Open(std::string source) {
    // Nothing to show without a run: the popup stays closed.
    if (!_service->IsActive() || _service->Slots().Empty()) return nullptr;
    _topPanel->BringToFront();
    RefreshViews();
    BaseWindow* opened = PopupWindow::Open(std::move(source));
    if (!_views.empty()) {
        _views.front()->SetFrameState(true);
        _views.front()->HandleSlotState(ChainedRewardSlotState::Current);
    }
    return opened;
}

void ChainedRewardsPopup::RefreshViews() {
    for (std::size_t i = _views.size(); i-- > 0;) {
        ChainedRewardSlotView* view = _views[i];
        if (view->Slot() && view->Slot()->IsActual()) {
            view->UpdatePlacement(false);
            continue;
        }
        view->GetNode().Destroy();
        _views.erase(_views.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (IChainedRewardSlot* slot : _service->Slots()) {
        if (!slot->IsActual()) continue;
        const bool shown = std::ranges::any_of(
            _views, [slot](const ChainedRewardSlotView* view) { return view->Index() == slot->Index(); });
        if (!shown) SpawnView(*slot, false);
    }
}

ChainedRewardSlotView* ChainedRewardsPopup::SpawnView(IChainedRewardSlot& slot, bool newSlot) {
    if (!_slotsParent) return nullptr;
    const std::size_t count = slot.Rewards().size();
    const std::string& name = count >= 3   ? _tripleRewardTemplate
                              : count == 2 ? _doubleRewardTemplate
                                           : _singleRewardTemplate;
    auto* instantiator = GetRuntime().Find<engine::ITemplateInstantiator>();
    engine::Node* node = instantiator ? instantiator->Instantiate(name, _slotsParent->GetNode()) : nullptr;
    auto* view = node ? node->GetComponent<ChainedRewardSlotView>() : nullptr;
    if (!view) {
        engine::log::Error("ChainedRewardsPopup cannot build \"{}\"", name);
        return nullptr;
    }
    view->Inject(*_uiTooltip);
    view->Setup(slot, [this](ChainedRewardSlotView& claimed) { OnClaim(claimed); })
        .SetSlotPositions(_slotsPositions)
        .UpdatePlacement(newSlot);
    _views.push_back(view);
    return view;
}

void ChainedRewardsPopup::ShowNewSlot(IChainedRewardSlot& slot) {
    if (IsHidden()) return;
    SpawnView(slot, true);
}

void ChainedRewardsPopup::OnClaim(ChainedRewardSlotView& view) {
    if (IsPlayingAnimations() || !view.Slot()) return;
    _service->TryClaim(*view.Slot());
}

void ChainedRewardsPopup::PlayClaimAnimations(std::function<void()> onComplete) {
    // A closed popup has nothing to animate: the sale goes on at once.
    if (IsHidden()) {
        if (onComplete) onComplete();
        return;
    }
    if (auto earlier = std::exchange(_pendingComplete, std::move(onComplete))) earlier();
    if (_interactionBlocker) _interactionBlocker->GetNode().SetActive(true);
    std::size_t claimed = _views.size();
    for (std::size_t i = _views.size(); i-- > 0;) {
        if (_views[i]->Slot() && _views[i]->Slot()->State().Value() == ChainedRewardSlotState::Claimed) {
            claimed = i;
            break;
        }
    }
    if (claimed == _views.size()) {
        MoveViewsIntoPlace(0);
        return;
    }
    if (claimed + 1 < _views.size()) _views[claimed + 1]->HandleSlotState(ChainedRewardSlotState::Locked);
    ChainedRewardSlotView* view = _views[claimed];
    _isPlayingClaimAnimations = true;
    view->PlayPickupAnimations();
    view->PlayClaimAnimations(_animationsDelay, [this, view, alive = GetLifetime().Weak()] {
        if (!alive || IsHidden()) return;
        _isPlayingClaimAnimations = false;
        const auto at = std::ranges::find(_views, view);
        if (at == _views.end()) return;
        const auto index = static_cast<std::size_t>(at - _views.begin());
        view->GetNode().Destroy();
        _views.erase(at);
        MoveViewsIntoPlace(index);
    });
}

void ChainedRewardsPopup::MoveViewsIntoPlace(std::size_t from) {
    if (from >= _views.size()) {
        FinishAnimations();
        return;
    }
    _isPlayingPositionAnimations = true;
    for (std::size_t i = from; i < _views.size(); ++i) {
        ChainedRewardSlotView* view = _views[i];
        std::function<void()> started;
        if (i == from)
            started = [this, alive = GetLifetime().Weak()] {
                if (!alive) return;
                for (ChainedRewardSlotView* each : _views) {
                    const bool current =
                        each->Slot() && each->Slot()->State().Value() == ChainedRewardSlotState::Current;
                    if (current) each->SetFrameState(true);
                    each->HandleSlotState();
                }
                if (_interactionBlocker) _interactionBlocker->GetNode().SetActive(false);
            };
        std::function<void()> done;
        if (i + 1 == _views.size())
            done = [this, alive = GetLifetime().Weak()] {
                if (alive) FinishAnimations();
            };
        view->PlayPositionsAnimations(std::move(started), std::move(done));
    }
}

void ChainedRewardsPopup::FinishAnimations() {
    _isPlayingClaimAnimations = false;
    _isPlayingPositionAnimations = false;
    if (_interactionBlocker) _interactionBlocker->GetNode().SetActive(false);
    if (auto action = std::exchange(_pendingComplete, nullptr)) action();
}

void ChainedRewardsPopup::TryTriggerOpening(bool force) {
    if (!force && _lastHideTime + _reopenDelayInMins * kMillisecondsPerMinute >= GameClock::DateTimeNow())
        return;
    _actions->Push(std::make_unique<GameAction>(
        [self = engine::Ref<ChainedRewardsPopup>(this)] {
            if (self && self->IsHidden()) self->Open("");
        },
        1, TypeName()));
}

void ChainedRewardsPopup::Hide() {
    if (IsHidden()) return;
    _uiTooltip->Close();
    _topPanel->RestoreSorting();
    _lastHideTime = GameClock::DateTimeNow();
    PopupWindow::Hide();
    // Animations cut short by the close end here, so what waits for them (the end of a finished chain) runs.
    FinishAnimations();
}

void ChainedRewardsPopup::TryHide() {
    if (!IsHidden()) Hide();
}

void ChainedRewardsPopup::OnHidden() {
    DestroyViews();
    PopupWindow::OnHidden();
}

void ChainedRewardsPopup::DestroyViews() {
    for (ChainedRewardSlotView* view : _views) view->GetNode().Destroy();
    _views.clear();
}

// --- ChainedRewardsHudButton ---

void ChainedRewardsHudButton::Inject(IChainedRewardsService& service, ChainedRewardsPopup& popup) {
    // The card takes its room in the shop's list only while a run is on.
    service.State().Subscribe(*this, [this](const ChainedRewardsState& state) {
        const bool active = state == ChainedRewardsState::Active;
        if (_view) _view->GetNode().SetActive(active);
        GetNode().SetActive(active);
    });
    service.LeftStateTime().Subscribe(*this, [this](const std::int32_t& left) {
        const std::string text = left > 0 ? SecondsToFormattedTime(left) : std::string();
        if (_timerText) _timerText->SetText(text);
        if (_timerContainer) _timerContainer->GetNode().SetActive(!text.empty());
    });
    if (_button) _button->Clicked.Subscribe(*this, [&popup] { popup.Open("hud_button"); });
}

// --- ChainedRewardsShopSlot ---

void ChainedRewardsShopSlot::Inject(IChainedRewardsService& service, ChainedRewardsPopup& popup) {
    _popup = &popup;
    // The card takes its room in the shop's list only while a run is on.
    service.State().Subscribe(*this, [this](const ChainedRewardsState& state) {
        const bool active = state == ChainedRewardsState::Active;
        if (_view) _view->GetNode().SetActive(active);
        GetNode().SetActive(active);
    });
    service.LeftStateTime().Subscribe(*this, [this](const std::int32_t& left) {
        if (_timer) _timer->SetMarkup(SecondsToFormattedTime(left, TimeIcon{.show = true}));
    });
    if (_button) _button->Clicked.Subscribe(*this, [this] { _popup->Open("shop_slot"); });
}

void ChainedRewardsShopSlot::OnEnable() {
    const Localization* texts = Localization::Instance();
    if (!texts) return;
    if (_title) _title->SetText(texts->GetText("CHAINED_REWARDS_TITLE"));
    if (_rewardsText) _rewardsText->SetText(texts->GetText("CLAIM_REWARDS") + ":");
    if (_button) _button->SetText(texts->GetText("CLAIM"));
}

}  // namespace veloria
