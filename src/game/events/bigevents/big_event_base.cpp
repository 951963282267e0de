/*
 * Drives one big event through its states, from announcement through play to payout. Stars and
 * tickets are reactive properties: a change in stars unlocks checkpoints, and a rise to a full
 * ticket stock raises a badge. Tick compares absolute end times with the game clock, so a timer
 * stored by Serialize runs on while the game is closed. Construct has to come before Tick, the Try
 * methods and Deserialize, because they use the services and checkpoints it sets up. SetState
 * changes the state together with its timer, while Deserialize restores the two separately.
 */
#include "game/events/bigevents/big_event_base.h"

#include "engine/core/log.h"
#include "game/events/bigevents/big_event_configs_holder.h"
#include "game/events/bigevents/checkpoint.h"
#include "game/events/bigevents/checkpoint_reward.h"
#include "game/framework/events/analytics_events.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/helpers/text_helpers.h"
#include "game/framework/seams/i_notifications_observer.h"
#include "game/startup/driver/game_clock.h"
#include "game/startup/formulas/i_formulas_service.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace veloria {

namespace {

constexpr std::int64_t kMillisecondsPerMinute = 60'000;
constexpr std::int64_t kMillisecondsPerHour = 3'600'000;

const std::vector<std::string>& MaxTicketsBadge() {
    static const std::vector<std::string> ids{std::string(BigEventBase::MAX_TICKETS)};
    return ids;
}

// Saturates instead of wrapping: a reward of 3,000,000,000 becomes 2,147,483,647.
std::int32_t ToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

std::int32_t ToSeconds(double seconds) {
    constexpr double max = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(seconds, -max, max));
}

}  // namespace

// Checkpoints unlock through this subscription, so code that sets _stars never has to unlock them
// itself.
BigEventBase::BigEventBase(std::string id) : _id(std::move(id)) {
    _stars.SubscribeChanges(*this, [this](const std::int32_t& stars) { UnlockReachedCheckpoints(stars); });
    EventsHolder<OnGetReward>::Subscribe(*this, &BigEventBase::OnReward);
}

void BigEventBase::OnReward(const OnGetReward& record) {
    // _random is set by Construct, so grants that arrive earlier are ignored.
    if (!_random) return;
    for (const RewardConfig& reward : record.Rewards) {
        if (reward.GetRewardType() != RewardType::EventStars) continue;
        engine::log::Info("{}: {} stars for \"{}\"", _id, reward.NumData(), reward.Data());
        // Stars without an event name go to each constructed event that hears the grant; named
        // stars count here only if the name matches _id. Tickets, handled in the next pass, carry
        // no such filter.
        if (reward.Data().empty() || SafeEquals(reward.Data(), _id)) AddStars(ToInt32(reward.NumData()));
    }
    for (const RewardConfig& reward : record.Rewards) {
        if (reward.GetRewardType() != RewardType::EventTickets) continue;
        engine::log::Info("{}: {} tickets", _id, reward.NumData());
        AddTickets(ToInt32(reward.NumData()));
    }
}

void BigEventBase::UnlockReachedCheckpoints(std::int32_t stars) {
    // Each checkpoint's Stars is the step from the one before, so thresholds add up: steps of 10,
    // 20 and 30 give 10, 30 and 60, and 35 stars unlock the first two. The sum is 64-bit so that
    // large steps cannot overflow it. A fall in stars locks nothing again.
    std::int64_t threshold = 0;
    for (const auto& checkpoint : _checkpoints) {
        threshold += checkpoint->Stars();
        if (stars >= threshold) checkpoint->Unlock();
    }
}

// Inside a destructor a virtual call no longer reaches derived classes, so the qualified name says
// what happens: a derived override of Dispose does not run from here.
BigEventBase::~BigEventBase() { BigEventBase::Dispose(); }

void BigEventBase::Construct(const BigEventConfigsHolder& configs, IFormulasService& formulas,
                             INotificationsObserver& notifications,
                             const engine::ReadOnlyProperty<float>& incomePerMinute, engine::Random& random) {
    // These are borrowed pointers, so the services must outlive the event's use of them. They are
    // stored before CreateCheckpoints, whose overrides may ask for the random source.
    _configsHolder = &configs;
    _formulasService = &formulas;
    _notificationsObserver = &notifications;
    _incomePerMinute = &incomePerMinute;
    _random = &random;
    _config = configs.GetConfig(_id);
    if (!_config) engine::log::Error("There is no configuration for the big event \"{}\"", _id);
    // A virtual call, which is why it sits here: in the constructor the derived part would not
    // exist yet.
    CreateCheckpoints();
    _ticketsWatch.Dispose();
    // The stock fills: the badge tells the player the tickets wait to be spent.
    _ticketsWatch = _tickets.SubscribeChanges(
        *this, [this, previous = _tickets.Value()](const std::int32_t& current) mutable {
            // Only a rise counts. With a maximum of 5, going from 4 to 5 raises the badge,
            // spending back to 4 does not, and a grant from 5 to 6 raises it again.
            if (previous < current && current >= MaxTickets())
                _notificationsObserver->MarkAsUnseenForce(NotificationType::BigEvents, MaxTicketsBadge());
            previous = current;
        });
}

// The upper bound for the star count: steps of 10, 20 and 30 give 60. Without checkpoints it is 0,
// so AddStars then leaves the count at 0.
std::int32_t BigEventBase::MaxStars() const {
    std::int64_t sum = 0;
    for (const auto& checkpoint : _checkpoints) sum += std::max(checkpoint->Stars(), 0);
    return static_cast<std::int32_t>(std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max()));
}

std::int32_t BigEventBase::MaxTickets() const { return _formulasService->GetBigEventMaxTicketsCount(); }

void BigEventBase::SetCheckpoints(std::vector<std::unique_ptr<Checkpoint>> checkpoints) {
    // This destroys the former checkpoints, so the raw views are rebuilt at once, and pointers
    // obtained earlier through Checkpoints() must be fetched again.
    _checkpoints = std::move(checkpoints);
    _checkpointViews.clear();
    for (const auto& checkpoint : _checkpoints) _checkpointViews.push_back(checkpoint.get());
}

void BigEventBase::SetState(BigEventState state) {
    std::int32_t hours = 0;
    if (state == BigEventState::Active) hours = _formulasService->GetBigEventDuration();
    if (state == BigEventState::Announced) hours = _formulasService->GetBigEventAnnouncementDuration();
    // A state without a duration, or with one of zero hours or less, gets end time 0 and -1
    // seconds left, which StateHasDuration and the displays read as no timer. 48 hours give an end
    // 172,800,000 ms from now and 172,800 seconds left.
    if ((state == BigEventState::Active || state == BigEventState::Announced) && hours > 0) {
        _stateEndTime = GameClock::DateTimeNow() + hours * kMillisecondsPerHour;
        _leftStateTime.Set(ToSeconds(static_cast<double>(hours) * 3600));
    } else {
        _stateEndTime = 0;
        _leftStateTime.Set(-1);
    }
    // Last, so that whoever follows the state already sees its timer.
    _state.Set(state);
}

void BigEventBase::Tick() {
    UpdateTickets();
    if (!StateHasDuration()) return;
    const double left = static_cast<double>(_stateEndTime - GameClock::DateTimeNow()) / 1000.0;
    // Halves go to the even neighbour: 0.5 s left ends the state, 1.5 s shows 2.
    const auto remaining = std::nearbyint(static_cast<float>(left));
    if (remaining >= 1) {
        _leftStateTime.Set(ToSeconds(remaining));
        return;
    }
    // SetState clears the end time for both follow-up states, so the next Tick returns early and
    // the change happens once. They then wait for TryComplete or TryStart.
    if (_state.Value() == BigEventState::Active)
        SetState(BigEventState::ReadyToComplete);
    else if (_state.Value() == BigEventState::Announced)
        SetState(BigEventState::ReadyToStart);
}

void BigEventBase::UpdateTickets() {
    const std::int32_t max = MaxTickets();
    // Clearing the time while the stock is full means that the first ticket spent starts a whole
    // new period, not the rest of an old one.
    if (_state.Value() != BigEventState::Active || _tickets.Value() >= max) {
        _nextTicketTime = 0;
        _nextTicketLeftTime.Set(-1);
        return;
    }
    const std::int64_t period =
        static_cast<std::int64_t>(_formulasService->GetBigEventTicketTimeInMins()) * kMillisecondsPerMinute;
    const std::int64_t now = GameClock::DateTimeNow();
    if (_nextTicketTime == 0) _nextTicketTime = now + period;
    // Rounded up, so 0.2 s left still shows 1 and the ticket arrives only once its time has come.
    const auto left = std::ceil(static_cast<float>(static_cast<double>(_nextTicketTime - now) / 1000.0));
    if (left > 0) {
        _nextTicketLeftTime.Set(ToSeconds(left));
        return;
    }
    // One ticket per call. With a 30-minute period and a ticket 95 minutes overdue, four calls
    // grant four tickets, moving the due time to 65, 35 and 5 minutes ago and then to 25 minutes
    // ahead, unless the stock fills first.
    SetTickets(_tickets.Value() + 1);
    if (_tickets.Value() < max) {
        OnResourceAnalyticsEvent record;
        record.EventTickets = 1;
        record.Source = "BigEventBase";
        record.SubSource = "TicketTimer";
        EventsHolder<OnResourceAnalyticsEvent>::Invoke(record);
        // From the previous time, so tickets that fell due while the game was closed are caught up.
        _nextTicketTime += period;
        _nextTicketLeftTime.Set(ToSeconds(static_cast<double>(period) / 1000.0));
        return;
    }
    _nextTicketTime = 0;
    _nextTicketLeftTime.Set(-1);
}

// There is a floor but no cap at MaxTickets, so granted tickets can exceed the refill limit; the
// timer then rests until the stock is below it again.
void BigEventBase::SetTickets(std::int32_t tickets) { _tickets.Set(std::max(tickets, 0)); }

void BigEventBase::AddStars(std::int32_t amount) {
    // Added in 64 bits before clamping: with a maximum of 60, 55 plus 10 gives 60, and a negative
    // amount stops at 0.
    const std::int64_t stars = static_cast<std::int64_t>(_stars.Value()) + amount;
    _stars.Set(static_cast<std::int32_t>(std::clamp<std::int64_t>(stars, 0, MaxStars())));
}

void BigEventBase::AddTickets(std::int32_t amount) {
    const std::int64_t tickets = static_cast<std::int64_t>(_tickets.Value()) + amount;
    SetTickets(
        static_cast<std::int32_t>(std::min<std::int64_t>(tickets, std::numeric_limits<std::int32_t>::max())));
}

bool BigEventBase::TryStartMiniGame() {
    if (_tickets.Value() <= 0) return false;
    SetTickets(_tickets.Value() - 1);
    OnNeedsToSave::Invoke();
    return true;
}

bool BigEventBase::TryAnnounce(bool force) {
    // With force, CanBeAnnounced is not asked, so the event is announced from whatever state it is
    // in.
    if (!force && !CanBeAnnounced()) return false;
    SetState(BigEventState::Announced);
    OnAnalyticsEvent::Push("big_event_announce", {{"id", _id}});
    return true;
}

bool BigEventBase::TryStart() {
    if (_state.Value() != BigEventState::ReadyToStart) return false;
    _stars.Set(0);
    SetTickets(MaxTickets());
    _nextTicketLeftTime.Set(-1);
    _nextTicketTime = 0;
    // The new checkpoints bring new reward objects, so income is bound after this step. The state
    // turns Active last, when its followers can already see the fresh stars, tickets and
    // checkpoints.
    CreateCheckpoints();
    SubscribeCheckpointsRewards();
    SetState(BigEventState::Active);
    OnAnalyticsEvent::Push("big_event_start", {{"id", _id}});
    OnNeedsToSave::Invoke();
    return true;
}

std::vector<std::unique_ptr<CheckpointReward>> BigEventBase::GetNotObtainedRewards() const {
    std::vector<std::unique_ptr<CheckpointReward>> merged;
    for (const auto& checkpoint : _checkpoints) {
        if (checkpoint->Status().Value() != CheckpointStatus::Reached) continue;
        for (CheckpointReward* reward : checkpoint->Rewards()) {
            // The search stops at the first entry that absorbs the reward, so it is counted once.
            // Entries are copies, which keeps the merging away from the checkpoints' own rewards.
            const bool combined = std::ranges::any_of(
                merged, [reward](const auto& entry) { return entry->TryCombine(reward); });
            if (!combined) merged.push_back(reward->GetCopy());
        }
    }
    return merged;
}

bool BigEventBase::TryComplete() {
    // This check is what prevents a second payout: the checkpoints are not marked as obtained
    // below, but the state moves on to Completed.
    if (_state.Value() != BigEventState::ReadyToComplete) return false;
    const auto rewards = GetNotObtainedRewards();
    if (!rewards.empty()) {
        OnGetReward grant;
        for (const auto& reward : rewards) grant.Rewards.push_back(reward->ToRewardConfig());
        grant.Sender = TypeIdentity(std::string("BigEventsService"));
        EventsHolder<OnGetReward>::Invoke(grant);
    }
    ++_completeCount;
    // Reset after the grant, because this event listens to OnGetReward too and could take stars or
    // tickets from its own payout.
    _stars.Set(0);
    SetTickets(0);
    _notificationsObserver->Remove(MaxTicketsBadge());
    SetState(BigEventState::Completed);
    // What the closing paid and the closed event reach the disk together.
    OnNeedsToSave::Invoke();
    return true;
}

void BigEventBase::SubscribeCheckpointsRewards() {
    for (const auto& checkpoint : _checkpoints)
        for (CheckpointReward* reward : checkpoint->Rewards()) reward->SetIncomeValue(*_incomePerMinute);
}

SerializedBigEvent BigEventBase::Serialize() const {
    SerializedBigEvent record;
    record.Id = _id;
    record.StateEndTime = _stateEndTime;
    record.NextTicketTime = _nextTicketTime;
    record.Stars = _stars.Value();
    record.Tickets = _tickets.Value();
    record.CompleteCount = _completeCount;
    record.State = static_cast<std::int32_t>(_state.Value());
    for (const auto& checkpoint : _checkpoints) record.Checkpoints.push_back(checkpoint->Serialize());
    return record;
}

void BigEventBase::Deserialize(const SerializedBigEvent* record) {
    if (!record) return;
    // A state the game does not know (an edited or damaged save) starts the event's life again.
    const bool known = record->State >= static_cast<std::int32_t>(BigEventState::Waiting) &&
                       record->State <= static_cast<std::int32_t>(BigEventState::Completed);
    // Set directly, since SetState would restart the timer at its full duration instead of keeping
    // the saved end time.
    _state.Set(known ? static_cast<BigEventState>(record->State) : BigEventState::Waiting);
    _stateEndTime = record->StateEndTime > 0 ? record->StateEndTime : 0;
    _completeCount = std::max(record->CompleteCount, 0);
    SetTickets(record->Tickets);
    // The limit comes from the checkpoints already built, so they must exist by now. Setting the
    // stars may unlock some of them; their own saved records are applied afterwards.
    _stars.Set(std::clamp(record->Stars, 0, MaxStars()));
    _nextTicketTime = record->NextTicketTime > 0 ? record->NextTicketTime : 0;
    // Records are matched by position: with five saved and three built, the first three are used
    // and the rest ignored.
    const std::size_t common = std::min(_checkpoints.size(), record->Checkpoints.size());
    for (std::size_t i = 0; i < common; ++i) _checkpoints[i]->Deserialize(&record->Checkpoints[i]);
    // Needs the restored state, tickets and due time, and may already grant one overdue ticket.
    UpdateTickets();
    if (_state.Value() == BigEventState::Active || _state.Value() == BigEventState::ReadyToComplete)
        SubscribeCheckpointsRewards();
}

void BigEventBase::DevSkipStateTime(std::int32_t secondsLeft) {
    const std::int64_t now = GameClock::DateTimeNow();
    // Moves the end time only while the timer is still running; the next Tick acts on it. With 10
    // the state ends 10,000 ms from now.
    if (StateHasDuration() && _stateEndTime > now)
        _stateEndTime = now + static_cast<std::int64_t>(secondsLeft) * 1000;
}

void BigEventBase::DevSetNextState() {
    const auto current = static_cast<std::int32_t>(_state.Value());
    if (current >= static_cast<std::int32_t>(BigEventState::Completed)) return;
    // Relies on the enum values following the order of the event's life. It changes state and
    // timer alone, without the resets of TryStart or the payout of TryComplete.
    SetState(static_cast<BigEventState>(current + 1));
}

void BigEventBase::Dispose() {
    // May run twice, once when called directly and again from the destructor.
    _ticketsWatch.Dispose();
    GetLifetime().End();
}

}  // namespace veloria
