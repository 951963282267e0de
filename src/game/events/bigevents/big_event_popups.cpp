/*
 * Runs a festival's announcement and completion popups on one shared base. A popup's Open goes
 * through OpenFor, which picks the first event that passes Shows; the base Open then fills in the
 * title and subscribes to that event's state and remaining time, and the popup adds its own texts,
 * button and rewards with the Set methods. Hide asks the event to complete before the window goes
 * away, and OnHidden ends the subscriptions and takes the reward cards back. Inject has to come
 * before events are looked up or the popup is queued.
 */
#include "game/events/bigevents/big_event_popups.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/data/template_instantiator.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/events/bigevents/active_event_window.h"
#include "game/events/bigevents/checkpoint_reward.h"
#include "game/events/bigevents/i_big_event.h"
#include "game/events/bigevents/i_big_events_service.h"
#include "game/events/bigevents/i_checkpoint.h"
#include "game/events/bigevents/reward_slot.h"
#include "game/framework/helpers/time_texts.h"
#include "game/framework/localization/localize.h"
#include "game/framework/services/actions/actions_queue.h"
#include "game/framework/widgets/generic_button.h"
#include "game/framework/windows/button_action.h"

#include <algorithm>
#include <cctype>

namespace veloria {

VELORIA_COMPONENT(EventAnnouncementPopup);
VELORIA_COMPONENT(CompletedEventPopup);

namespace {

/// The event's text keys are its id in capitals: "DUZUZOVUVUDE", "DUZUZOVUVUDE_ANNOUNCEMENT".
std::string EventKey(std::string_view id, std::string_view suffix = {}) {
    std::string key(id);
    // The lambda takes an unsigned char because std::toupper is undefined for negative char
    // values. The suffix is appended as given, so callers write it in capitals.
    std::ranges::transform(key, key.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return key + std::string(suffix);
}

}  // namespace

void BigEventPopupBase::Inject(IBigEventsService& events, IActionsQueue& actions) {
    EventsService = &events;
    _actions = &actions;
}

void BigEventPopupBase::OnCreate() {
    PopupWindow::OnCreate();
    // The handler calls the virtual OnBackgroundPressed, so a derived popup changes what the tap
    // does by overriding it, without setting the button up again.
    if (_backgroundButton) ButtonAction::Set(*_backgroundButton, [this] { OnBackgroundPressed(); });
    ReleaseSlots();
}

// The queued action keeps a reference it can test instead of a bare pointer, because the popup may
// be gone by the time the action runs. Open is virtual here, so the popup chooses its event at
// that moment and not when it was queued.
void BigEventPopupBase::OpenThroughQueue() {
    _actions->Push(std::make_unique<GameAction>(
        [self = engine::Ref<BigEventPopupBase>(this)] {
            // The event may have moved on meanwhile (closed from the HUD, begun): then nothing waits.
            if (self && self->IsHidden() && self->HasEventToShow()) self->Open("");
        },
        1, TypeName()));
}

bool BigEventPopupBase::HasEventToShow() const {
    return std::ranges::any_of(EventsService->GetAllEvents(),
                               [this](const IBigEvent* event) { return event && Shows(*event); });
}

// The choice is made anew on each call, and the first match in the service's order wins. With no
// match, _event stays null and the caller gets null back.
BaseWindow* BigEventPopupBase::OpenFor(std::string source, std::string_view missing) {
    _event = nullptr;
    for (IBigEvent* event : EventsService->GetAllEvents())
        if (event && Shows(*event)) {
            _event = event;
            break;
        }
    if (!_event) {
        engine::log::Error("{}", missing);
        return nullptr;
    }
    // The qualified call skips virtual dispatch. A plain Open would land in the derived Open,
    // which calls OpenFor again and would never end.
    return BigEventPopupBase::Open(std::move(source));
}

BaseWindow* BigEventPopupBase::Open(std::string source) {
    if (!_event) {
        engine::log::Error("There is no event to show");
        return nullptr;
    }
    // A popup already on screen is returned as it is, so a second Open does not subscribe again.
    if (!IsHidden()) return this;
    PopupWindow::Open(std::move(source));
    // These parts start hidden, so nothing from an earlier opening lingers. ShowTime, SetInfo and
    // SetRewards turn them back on when they have something to show.
    if (_timer) _timer->GetNode().SetActive(false);
    if (_info) _info->GetNode().SetActive(false);
    if (_rewardsContainer) _rewardsContainer->GetNode().SetActive(false);
    if (_title) _title->SetMarkup(Localize(EventKey(_event->Id())));
    // Both subscriptions are tied to this lifetime. Their handlers capture this popup, and
    // OnHidden resets the lifetime so that a hidden popup stops following the event.
    _shown = std::make_unique<engine::Lifetime>();
    _event->State().Subscribe(*_shown, [this](const BigEventState& state) { HandleEventState(state); });
    _event->LeftStateTime().Subscribe(*_shown, [this](const std::int32_t& seconds) { ShowTime(seconds); });
    return this;
}

// Zero or negative seconds blank the label and hide it; with 1 second left it still shows.
void BigEventPopupBase::ShowTime(std::int32_t seconds) {
    if (!_timer) return;
    _timer->SetMarkup(seconds <= 0 ? std::string()
                                   : "<size=150%><sprite=2></size> " + SecondsToFormattedTime(seconds));
    _timer->GetNode().SetActive(seconds > 0);
}

BigEventPopupBase& BigEventPopupBase::SetState(std::string_view key) {
    if (_state) _state->SetMarkup(key.empty() ? std::string() : Localize(key));
    if (_stateContainer) _stateContainer->GetNode().SetActive(!key.empty());
    return *this;
}

BigEventPopupBase& BigEventPopupBase::SetInfo(std::string_view key) {
    if (_info) {
        _info->SetMarkup(key.empty() ? std::string() : Localize(key));
        _info->GetNode().SetActive(!key.empty());
    }
    return *this;
}

// An empty key hides the button, and the listener is replaced in that case too, so an action set
// for an earlier state cannot stay attached.
BigEventPopupBase& BigEventPopupBase::SetAction(std::string_view key, std::function<void()> action) {
    if (!_actionButton) return *this;
    _actionButton->SetText(key.empty() ? std::string() : Localize(key));
    _actionButton->GetNode().SetActive(!key.empty());
    _actionButton->SetListener(std::move(action));
    return *this;
}

BigEventPopupBase& BigEventPopupBase::SetRewards(std::span<CheckpointReward* const> rewards) {
    if (!_rewardsContainer) return *this;
    auto* instantiator = GetRuntime().Find<engine::ITemplateInstantiator>();
    for (CheckpointReward* reward : rewards) {
        // The limit counts cards already in _rewardSlots, not only those from this call. With six
        // rewards and no cards shown, the first four get a card and the last two are left out.
        if (_rewardSlots.size() >= MAX_REWARDS) break;
        RewardSlot* slot = nullptr;
        // A spare card is reused before a new one is made from the template. If neither way yields
        // a card, the loop stops, and the cards filled so far are still shown.
        if (!_freeSlots.empty()) {
            slot = _freeSlots.back();
            _freeSlots.pop_back();
        } else if (engine::Node* node =
                       instantiator ? instantiator->Instantiate(_slotTemplate, _rewardsContainer->GetNode())
                                    : nullptr) {
            slot = node->GetComponent<RewardSlot>();
        }
        if (!slot) {
            engine::log::Error("{} cannot show its rewards: no slot from \"{}\"", TypeName(), _slotTemplate);
            break;
        }
        slot->GetNode().SetActive(true);
        slot->SetReward(*reward, CheckpointStatus::Reached);
        _rewardSlots.push_back(slot);
    }
    _rewardsContainer->GetNode().SetActive(!_rewardSlots.empty());
    return *this;
}

void BigEventPopupBase::ShowCloseButton(bool show) {
    if (_closeButton) _closeButton->GetNode().SetActive(show);
}

// Completion has to happen here, while _event is still set, because OnHidden clears it. The early
// return keeps a second call from animating the cards or completing the event again.
void BigEventPopupBase::Hide() {
    if (IsHidden()) return;
    for (RewardSlot* slot : _rewardSlots) slot->PlayAnimation();
    // Closing a festival whose time is over pays what was left; in any other state it changes nothing.
    if (_event) _event->TryComplete();
    PopupWindow::Hide();
}

void BigEventPopupBase::OnHidden() {
    ReleaseSlots();
    _event = nullptr;
    _shown.reset();
    PopupWindow::OnHidden();
}

// OnCreate uses this to collect cards already placed in the container, and OnHidden to take back
// those handed out. The container's children include cards that are already free, hence the
// search: with four cards and three in use, one is in _freeSlots and only the other three are
// added.
void BigEventPopupBase::ReleaseSlots() {
    if (_rewardsContainer)
        for (RewardSlot* slot : _rewardsContainer->GetNode().GetComponentsInChildren<RewardSlot>(true))
            if (std::ranges::find(_freeSlots, slot) == _freeSlots.end()) _freeSlots.push_back(slot);
    for (RewardSlot* slot : _freeSlots) slot->GetNode().SetActive(false);
    _rewardSlots.clear();
}

void EventAnnouncementPopup::Inject(IBigEventsService& events, IActionsQueue& actions,
                                    ActiveEventWindow& activeWindow) {
    BigEventPopupBase::Inject(events, actions);
    _activeEventWindow = &activeWindow;
}

void EventAnnouncementPopup::OnCreate() { BigEventPopupBase::OnCreate(); }

BaseWindow* EventAnnouncementPopup::Open(std::string source) {
    BaseWindow* opened = OpenFor(std::move(source), "There is no event to show announcement for");
    if (opened && Event()) SetInfo(EventKey(Event()->Id(), "_ANNOUNCEMENT"));
    return opened;
}

bool EventAnnouncementPopup::Shows(const IBigEvent& event) const {
    const BigEventState state = event.State().Value();
    return state == BigEventState::Announced || state == BigEventState::ReadyToStart;
}

void EventAnnouncementPopup::HandleEventState(BigEventState state) {
    const bool ready = state == BigEventState::ReadyToStart;
    // Once the festival may begin, BEGIN is the only way on.
    ShowCloseButton(!ready);
    if (ready) {
        SetAction("BEGIN", [this] { Begin(); });
        SetState("");
    } else {
        SetAction("", {});
        SetState("SOON");
    }
}

void EventAnnouncementPopup::OnBackgroundPressed() {
    if (Event() && Event()->State().Value() != BigEventState::ReadyToStart) Hide();
}

void EventAnnouncementPopup::Begin() {
    IBigEvent* event = Event();
    // The festival's window is queued only if the start succeeds, but the announcement closes
    // either way.
    if (event && event->TryStart()) _activeEventWindow->OpenThroughQueue(*event, "");
    Hide();
}

bool CompletedEventPopup::Shows(const IBigEvent& event) const {
    return event.State().Value() == BigEventState::ReadyToComplete;
}

BaseWindow* CompletedEventPopup::Open(std::string source) {
    BaseWindow* opened = OpenFor(std::move(source), "There is no event ready to complete");
    if (!opened || !Event()) return opened;
    // The popup owns these rewards through _leftRewards, so the raw pointers passed to SetRewards
    // stay valid after Open returns.
    _leftRewards = Event()->GetNotObtainedRewards();
    const bool allClaimed = _leftRewards.empty();
    if (_allClaimedArt) _allClaimedArt->GetNode().SetActive(allClaimed);
    std::vector<CheckpointReward*> rewards;
    rewards.reserve(_leftRewards.size());
    for (const auto& reward : _leftRewards) rewards.push_back(reward.get());
    SetRewards(rewards);
    SetState("COMPLETED_2");
    SetInfo(allClaimed ? EventKey(Event()->Id(), "_COMPLETED") : std::string("LEFT_REWARDS"));
    // CLAIM only hides the popup, since Hide completes the event and that pays the rewards. With
    // two rewards left, the player sees two cards, LEFT_REWARDS and CLAIM; with none, the trophy
    // art, the event's own _COMPLETED text and no action button.
    if (allClaimed) {
        SetAction("", {});
    } else {
        SetAction("CLAIM", [this] { Hide(); });
    }
    return opened;
}

}  // namespace veloria
