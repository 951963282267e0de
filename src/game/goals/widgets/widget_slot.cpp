/*
 * Draws one daily quest in a widget, follows it through subscriptions, and pools such widgets.
 * UpdateView stores the callbacks, binds the quest and redraws; after that the subscriptions move
 * the progress and switch to the claim view on completion. Disabling the widget drops the
 * subscriptions but keeps the quest pointer, so enabling it binds the same quest again, while
 * Clear lets go of both. The quest is held by plain pointer, so it must outlive its time in the
 * widget.
 */
#include "game/goals/widgets/widget_slot.h"

#include "engine/data/component_registry.h"
#include "engine/data/template_builder.h"
#include "engine/data/template_instantiator.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/tasks/timers.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/helpers/short_numbers.h"
#include "game/framework/localization/localize.h"
#include "game/framework/rewards/reward_type.h"
#include "game/framework/seams/i_big_event_activity.h"
#include "game/framework/windows/button_action.h"
#include "game/goals/daily/daily_quest_base.h"
#include "game/goals/widgets/quest_description.h"
#include "game/hud/flights/currencies_animations_controller.h"
#include "game/hud/markup_lookups.h"
#include "game/startup/formulas/i_formulas_service.h"

#include <fmt/format.h>

#include <utility>

namespace veloria {

VELORIA_COMPONENT(WidgetSlot);
VELORIA_COMPONENT(WidgetSlotPool);

namespace {

constexpr engine::Seconds kBlickPause{2.0};
constexpr engine::Seconds kBlickSweep{4.0};
constexpr float kLootboxScale = 0.8f;
constexpr float kTicketsScale = 0.6f;
/// How often a shown ticket reward checks that its event still runs.
constexpr engine::Seconds kTicketsCheck{1.0};

// Takes null, so callers can pass optional parts of the markup unchecked.
void SetShown(engine::Component* component, bool shown) {
    if (component) component->GetNode().SetActive(shown);
}

std::string Progress(std::int64_t value, std::int64_t max, bool shortForm) {
    if (!shortForm) return fmt::format("{}/{}", value, max);
    return GetShortNumber(value, kShortNumberThreshold) + "/" + GetShortNumber(max, kShortNumberThreshold);
}

}  // namespace

bool WidgetSlot::SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                              std::string& error) {
    if (key == "icons") {
        _pictures.Read(context, value);
        return true;
    }
    auto* slot = key == "lootboxSkeleton"   ? &_lootboxSkeleton
                 : key == "ticketsSkeleton" ? &_ticketsSkeleton
                                            : nullptr;
    // An unknown key returns false without touching the error; a skeleton that isn't found also
    // returns false, after the lookup was given the error to fill.
    if (!slot) return false;
    *slot = FindSkeleton(context, value, error);
    return *slot != nullptr;
}

// Has to run before a ticket reward is drawn, as DrawCompleted uses the formulas service without a
// null check.
void WidgetSlot::Inject(IFormulasService& formulasService, engine::Optional<IBigEventActivity> bigEvents) {
    _formulasService = &formulasService;
    _bigEvents = bigEvents;
}

void WidgetSlot::OnCreate() {
    SetShown(_blickImageRT, false);
    SetShown(_buttonClaim, false);
    // Once the event is over a ticket reward is paid as coins: the widget says so.
    engine::Interval(GetRuntime().GetScheduler(), *this, kTicketsCheck, [this] {
        // DrawCompleted sets the flag anew, so the redraw as coins happens once and later ticks do
        // nothing.
        if (_showingTickets && !ShowsTickets()) DrawCompleted();
    });
}

void WidgetSlot::OnEnable() { BindQuest(); }

void WidgetSlot::OnDisable() { DropSubscriptions(); }

void WidgetSlot::OnDestroy() {
    DropSubscriptions();
    // The steps of the shine capture this widget, so they must not outlive it.
    _sequence.Kill();
}

void WidgetSlot::DropSubscriptions() {
    for (auto& subscription : _compositeDisposable) subscription.Dispose();
    _compositeDisposable.clear();
}

void WidgetSlot::UpdateView(DailyQuestBase& quest, std::function<void()> onComplete,
                            std::function<void()> onAnimationFinished, std::function<void()> onClick,
                            std::function<std::int64_t()> coins) {
    // The callbacks are replaced before BindQuest, which calls the completion callback at once for
    // a quest that is already complete.
    _onCompleteQuest = std::move(onComplete);
    _onAnimationFinished = std::move(onAnimationFinished);
    _rewardInCoins = std::move(coins);
    // BindQuest subscribes only when the list is empty. Without this drop a new quest would be
    // left with the old quest's subscriptions; for the same quest the existing ones stay.
    if (_currentQuest != &quest) DropSubscriptions();
    _currentQuest = &quest;
    BindQuest();

    if (_buttonClaim) {
        const RewardType reward = quest.RewardType();
        ButtonAction::Set(*_buttonClaim, [this, onClick = std::move(onClick), reward] {
            // Read before the callback runs, so the flight starts where the button stood even if
            // the callback moves or hides it. The reward type is captured by value for the same
            // reason: the quest isn't needed afterwards.
            const engine::Vec2 from = _buttonClaim->GetNode().WorldPosition();
            if (onClick) onClick();
            // A ticket reward without an active event keeps this value and flies as coins,
            // matching what the widget shows.
            CurrencyType currency = CurrencyType::Soft;
            if (reward == RewardType::Lootbox) currency = CurrencyType::LootBox_Regular;
            if (reward == RewardType::EventTickets && _bigEvents && _bigEvents->HasActiveEvent())
                currency = CurrencyType::EventTickets;
            if (reward == RewardType::Soft || reward == RewardType::Lootbox ||
                reward == RewardType::EventTickets)
                if (auto* flights = CurrenciesAnimationsController::Instance())
                    flights->Play(currency, from, false, 1, 5, 0.3f, 0.5f, false);
        });
    }
    const bool completed = quest.IsCompleted().Value();
    SetShown(_buttonClaim, completed);
    SetShown(_mainViewGO, !completed);
    if (_rewardText)
        _rewardText->SetMarkup(quest.RewardType() == RewardType::Soft ? CoinText() : Localize("GAIN"));
    // Comes after the button is shown or hidden, because the shine starts only over a button that
    // is active in the hierarchy.
    BlickAnimation(completed);
    if (_description) _description->SetMarkup(DescribeQuest(quest));
    // BindQuest has just written the full numbers; this puts the short form in their place.
    WriteProgress(quest.CurrentValue().Value(), true);
    if (_icon) {
        _icon->SetSprite(_pictures.Icon(quest));
        _icon->SetEnabled(true);
    }
    // Runs last so that the reward text for tickets or coins replaces the general one set above.
    if (completed) DrawCompleted();
}

void WidgetSlot::BindQuest() {
    if (!_currentQuest) return;
    DailyQuestBase& quest = *_currentQuest;
    // A filled list means the quest is already bound; subscribing again would run the handlers
    // twice for one change.
    if (_compositeDisposable.empty()) {
        _compositeDisposable.push_back(quest.CurrentValue().Subscribe(
            *this, [this](const std::int64_t& value) { WriteProgress(value, true); }));
        _compositeDisposable.push_back(quest.IsCompleted().Subscribe(*this, [this](const bool& completed) {
            if (!completed) return;
            SetShown(_buttonClaim, true);
            SetShown(_mainViewGO, false);
            DrawCompleted();
            if (_onCompleteQuest) _onCompleteQuest();
        }));
    }
    // The target is the one the counter must reach: for coin quests, minutes of income in coins.
    WriteProgress(quest.CurrentValue().Value(), false);
    const bool completed = quest.IsCompleted().Value();
    SetShown(_buttonClaim, completed);
    SetShown(_mainViewGO, !completed);
    if (completed) {
        DrawCompleted();
        // Runs on every bind of a completed quest, also when the widget is enabled again, so the
        // callback must bear being called more than once for one quest.
        if (_onCompleteQuest) _onCompleteQuest();
    }
}

void WidgetSlot::WriteProgress(std::int64_t value, bool shortForm) {
    if (!_currentQuest) return;
    const std::int64_t max = _currentQuest->MaxValue();
    if (_progressText) _progressText->SetText(Progress(value, max, shortForm));
    // A value of 30 with a target of 120 fills 0.25 of the bar. Values past the target stay at 1,
    // and a target of zero or less shows a full bar instead of dividing by it.
    if (_slider)
        _slider->SetFillAmount(
            max > 0 ? std::clamp(static_cast<float>(value) / static_cast<float>(max), 0.0f, 1.0f) : 1.0f);
}

std::string WidgetSlot::CoinText() const {
    return Localize("GAIN") + "\n" + GetShortNumber(RewardInCoins(), kShortNumberThreshold);
}

bool WidgetSlot::ShowsTickets() const {
    return _currentQuest && _currentQuest->RewardType() == RewardType::EventTickets && _bigEvents &&
           _bigEvents->HasActiveEvent();
}

// Tickets and lootboxes return early with their own skeleton. What remains is drawn as coins,
// including a ticket reward whose event is over, which is why the coin icon is switched on again
// further down.
void WidgetSlot::DrawCompleted() {
    if (!_currentQuest) return;
    const RewardType reward = _currentQuest->RewardType();
    SetShown(_coinIcon, reward == RewardType::Soft);
    _showingTickets = ShowsTickets();
    if (_showingTickets) {
        if (_rewardText)
            _rewardText->SetMarkup(fmt::format("{}\n<sprite=17>{}", Localize("GAIN"),
                                               _formulasService->GetQuestRewardEventTicketsNum()));
        ShowSkeleton(_ticketsSkeleton, kTicketsScale);
        return;
    }
    if (reward == RewardType::Lootbox) {
        if (_rewardText) _rewardText->SetMarkup(Localize("GAIN"));
        ShowSkeleton(_lootboxSkeleton, kLootboxScale);
        return;
    }
    SetShown(_coinIcon, true);
    if (_rewardIcon) {
        if (auto* state = _rewardIcon->GetAnimationState()) state->SetEmptyAnimation(0, 0);
        _rewardIcon->GetNode().SetActive(false);
    }
    if (_rewardInCoins && _rewardText) _rewardText->SetMarkup(CoinText());
}

// Without an icon or skeleton data the previous look stays as it is. The animation state is
// fetched after the data is set, so "idle" starts on the new skeleton.
void WidgetSlot::ShowSkeleton(const std::shared_ptr<const engine::SkeletonData>& data, float scale) {
    if (!_rewardIcon || !data) return;
    _rewardIcon->GetNode().SetLocalScale({scale, scale});
    _rewardIcon->SetData(data);
    if (auto* state = _rewardIcon->GetAnimationState()) state->SetAnimation(0, "idle", true);
    _rewardIcon->GetNode().SetActive(true);
}

void WidgetSlot::Clear() {
    DropSubscriptions();
    _sequence.Kill();
    // With no quest, BindQuest does nothing when the pool shows this widget again, until
    // UpdateView gives it the next one.
    _currentQuest = nullptr;
    _showingTickets = false;
    GetNode().SetActive(false);
}

void WidgetSlot::UpdateRewardText() {
    if (!_rewardInCoins || !_currentQuest || _currentQuest->RewardType() != RewardType::Soft) return;
    if (_rewardText) _rewardText->SetMarkup(CoinText());
}

// Plays one pass: a pause of 2 s, a jump to the left, another 2 s, then a sweep of 4 s, so the
// finish callback comes after about 8 s. For a button 200 wide the image goes from x -200 to 200
// at its own height. A further pass needs a new call, and the old sequence is killed first so that
// two never move the image together.
void WidgetSlot::BlickAnimation(bool play) {
    _sequence.Kill();
    SetShown(_blickImageRT, false);
    if (!play || !GetNode().ActiveInHierarchy() || !_buttonClaim ||
        !_buttonClaim->GetNode().ActiveInHierarchy() || !_buttonClaim->Enabled() || !_blickImageRT)
        return;
    const float width = _buttonRT ? _buttonRT->Size().x : _blickImageRT->Size().x;
    auto& tweens = GetRuntime().GetTweens();
    const engine::Vec2 at = _blickImageRT->AnchoredPosition();
    _sequence = tweens.NewSequence(*this);
    _sequence.AppendInterval(kBlickPause)
        .Append(engine::tween::MoveAnchored(tweens, *_blickImageRT, {-width, at.y}, engine::Seconds{0})
                    .OnComplete([this] { SetShown(_blickImageRT, true); }))
        .AppendInterval(kBlickPause)
        .Append(engine::tween::MoveAnchored(tweens, *_blickImageRT, {width, at.y}, kBlickSweep)
                    .SetEase(engine::Ease::InOutCubic))
        .AppendCallback([this] {
            if (_onAnimationFinished) _onAnimationFinished();
        });
}

bool WidgetSlotPool::SetAttribute(std::string_view key, std::string_view value, engine::BuildContext&,
                                  std::string& error) {
    if (key == "template") {
        _template = std::string(value);
        return true;
    }
    if (key == "poolSize") {
        try {
            _poolSize = std::stoi(std::string(value));
        } catch (...) {
            // Reached both for text that doesn't start with a number and for a number too large
            // for an int.
            error = "poolSize is a whole number, not \"" + std::string(value) + "\"";
            return false;
        }
        return true;
    }
    return false;
}

void WidgetSlotPool::Prepare() {
    // The flag is set before the work starts, so OnCreate and the panel may both call this in
    // either order. The markup attributes must be read by then, as the pool size is taken at the
    // first call.
    if (std::exchange(_prepared, true)) return;
    Setup(
        [this](engine::Node& parent) -> WidgetSlot* {
            auto* templates = GetRuntime().Find<engine::ITemplateInstantiator>();
            engine::Node* copy = templates ? templates->Instantiate(_template, parent) : nullptr;
            // Null when there is no instantiator, when the template gives no node, or when the
            // copy carries no WidgetSlot.
            return copy ? copy->GetComponent<WidgetSlot>() : nullptr;
        },
        &GetNode(), _poolSize);
    InitializePool();
}

void WidgetSlotPool::OnGet(WidgetSlot& slot) { slot.GetNode().SetActive(true); }

void WidgetSlotPool::OnPool(WidgetSlot& slot) { slot.GetNode().SetActive(false); }

}  // namespace veloria
