/*
 * Holds the one paid campaign that shortens the wait between customers, and counts its time down.
 * Terms, time left, percent and scheduler sit in one process-wide state shared by the static
 * methods. A start, an extension or a restored save fills that state, then launches a coroutine
 * that takes off a second at a time, tells the listeners and at zero announces the end. A
 * count-down is stopped early through the cancellation source inside its terms, so cancel it
 * before replacing them, or two count-downs would drain the same time.
 */
#include "game/boosts/campaigns/social_campaign.h"

#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/tasks/scheduler.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/boost_events.h"
#include "game/framework/events/events_holder.h"
#include "game/startup/driver/game_clock.h"

#include <fmt/format.h>
#include <algorithm>
#include <chrono>
#include <cmath>

namespace veloria {

namespace {

using std::chrono::duration_cast;

constexpr TimeSpan OneSecond = duration_cast<TimeSpan>(std::chrono::seconds(1));

/// Everything a campaign keeps between scenes, reset with the process state.
struct CampaignState : engine::Owner {
    std::unique_ptr<engine::Subject<TimeSpan>> onTick = std::make_unique<engine::Subject<TimeSpan>>();
    TimeSpan duration{};
    double percentAmount = 0;
    std::int64_t beganAt = 0;
    std::optional<SocialCampaign::CompanyData> currentData;
    engine::Scheduler* scheduler = nullptr;
};

CampaignState& State() { return engine::Global<CampaignState>::Get(); }

TimeSpan FromMinutes(double minutes) {
    return duration_cast<TimeSpan>(std::chrono::duration<double, std::ratio<60>>(minutes));
}

double InMinutes(TimeSpan span) { return std::chrono::duration<double, std::ratio<60>>(span).count(); }

// The level says how many more customers come, the result how many percent the spawn delay loses:
// 40% more customers means a delay of 1 / 1.4 = 0.7143, so 28.57 comes off. Level 1 takes the
// default of 16.67 (1 / 1.2), and so does an unknown level such as 0.
double PercentOf(std::int32_t level) {
    switch (static_cast<SocialCampaign::PercentRange>(level)) {
        case SocialCampaign::PercentRange::Forty:
            return 28.57;
        case SocialCampaign::PercentRange::Sixty:
            return 37.5;
        case SocialCampaign::PercentRange::Eighty:
            return 44.44;
        case SocialCampaign::PercentRange::Hundred:
            return 50.0;
        default:
            return 16.67;
    }
}

void Finish() {
    auto& state = State();
    state.currentData.reset();
    state.percentAmount = 0;
    state.beganAt = 0;
    EventsHolder<OnSocialCompanyDone>::Invoke({});
}

// A cancelled wait leaves without Finish, since the canceller decides what becomes of the terms.
// With 2.4 s left, as a restored save can have, the ticks report 1.4, 0.4 and -0.6 s.
engine::Task<> CountDown(engine::CancellationToken token) {
    while (State().duration > TimeSpan::zero()) {
        if (co_await engine::Delay(engine::Seconds(1), token).WithStatus() == engine::WaitStatus::Cancelled)
            co_return;
        auto& state = State();
        state.duration -= OneSecond;
        state.onTick->Raise(state.duration);
    }
    Finish();
}

void RunCountDown(const SocialCampaign::CompanyData& data) {
    auto& state = State();
    if (!state.scheduler) {
        // Without a running scene the count-down waits for the next restore, which rebuilds it.
        engine::log::Warning("The social campaign has no scheduler to count down on");
        return;
    }
    state.scheduler->Start(state, CountDown(data.Cts->Token()));
}

void CancelCountDown() {
    auto& state = State();
    if (state.currentData && state.currentData->Cts) state.currentData->Cts->Cancel();
}

}  // namespace

SocialCampaign::CompanyData::CompanyData(std::int32_t level, double minutes)
    : PercentAmount(PercentOf(level)),
      Cts(std::make_shared<engine::CancellationSource>()),
      DurationInMinutes(minutes),
      PercentType(level) {}

void SocialCampaign::UseScheduler(engine::Scheduler* scheduler) {
    auto& state = State();
    if (state.scheduler == scheduler) return;
    // A count-down left on a scheduler that goes away must not be resumed by it.
    CancelCountDown();
    state.scheduler = scheduler;
    if (scheduler && state.currentData && state.duration > TimeSpan::zero()) {
        // The old source is already cancelled, so the count-down resumes under a new one. The gap
        // between two schedulers takes no time off.
        state.currentData->Cts = std::make_shared<engine::CancellationSource>();
        RunCountDown(*state.currentData);
    }
}

TimeSpan SocialCampaign::Duration() { return State().duration; }

const std::optional<SocialCampaign::CompanyData>& SocialCampaign::CurrentData() {
    return State().currentData;
}

engine::Subject<TimeSpan>& SocialCampaign::Ticks() { return *State().onTick; }

bool SocialCampaign::TryStartNewCompany(CompanyData data) {
    auto& state = State();
    if (state.duration > TimeSpan::zero()) return false;
    // Duration and terms come before the count-down, which loops on the one and takes its token
    // from the other.
    state.duration = FromMinutes(data.DurationInMinutes);
    state.percentAmount = data.PercentAmount;
    state.currentData = std::move(data);
    RunCountDown(*state.currentData);
    EventsHolder<OnSocialCompanyStarted>::Invoke({});
    EventsHolder<OnNeedsToSave>::Invoke({});
    state.beganAt = GameClock::DeviceNow();
    return true;
}

bool SocialCampaign::TryAppendTime(TimeSpan span) {
    auto& state = State();
    if (!state.currentData) return false;
    CancelCountDown();
    const double left = state.duration > TimeSpan::zero() ? InMinutes(state.duration) : 0.0;
    // The cap covers time left and extension together, and the sum drops to whole minutes: 90.5
    // left plus 60 gives 150, while 330 plus 60 gives 360.
    const double total = std::min(left + InMinutes(span), MaxIdleMinutes);
    state.currentData = CompanyData(state.currentData->PercentType, std::floor(total));
    state.duration = FromMinutes(state.currentData->DurationInMinutes);
    RunCountDown(*state.currentData);
    EventsHolder<OnSocialCompanyIncrease>::Invoke({});
    EventsHolder<OnNeedsToSave>::Invoke({});
    return true;
}

double SocialCampaign::GetMultiplier() {
    const double percent = State().percentAmount;
    return percent == 0 ? 1.0 : 1.0 - percent * 0.01;
}

void SocialCampaign::ForceStop() {
    auto& state = State();
    CancelCountDown();
    // A new subject drops the old one's listeners, so they have to subscribe again.
    state.onTick = std::make_unique<engine::Subject<TimeSpan>>();
    state.currentData.reset();
    state.percentAmount = 0;
}

void SocialCampaign::SetDurationForDebug(TimeSpan duration) {
    auto& state = State();
    state.duration = duration;
    // A running count-down picks up a positive value at its next second. Otherwise it is cancelled
    // before Finish, or it would announce the end a second time.
    if (duration > TimeSpan::zero()) return;
    CancelCountDown();
    Finish();
}

SerializedSocialCampaignData SocialCampaign::Serialize() {
    const auto& state = State();
    SerializedSocialCampaignData data;
    // The field takes the level, not the percentage; Deserialize passes it to the constructor,
    // which works the percentage out again.
    data.PercentAmount = state.currentData ? state.currentData->PercentType : 0;
    data.ExpiresAt =
        state.duration > TimeSpan::zero()
            ? GameClock::DateTimeNow() + duration_cast<std::chrono::milliseconds>(state.duration).count()
            : 0;
    data.BeganAt = state.beganAt;
    return data;
}

void SocialCampaign::Deserialize(const SerializedSocialCampaignData& data) {
    auto& state = State();
    // A stop alone would keep the old time left and make the next start refuse after the gems were paid.
    ForceStop();
    state.duration = TimeSpan::zero();
    if (data.ExpiresAt == 0) return;
    state.beganAt = GameClock::DeviceNow();
    const std::int64_t now = GameClock::DateTimeNow();
    // A save that has run out keeps the zero duration; its terms are then set only for Finish to
    // clear.
    if (data.ExpiresAt > now)
        state.duration = duration_cast<TimeSpan>(std::chrono::milliseconds(data.ExpiresAt - now));
    state.currentData = CompanyData(data.PercentAmount, std::floor(InMinutes(state.duration)));
    state.percentAmount = state.currentData->PercentAmount;
    if (state.duration > TimeSpan::zero()) {
        EventsHolder<OnSocialCompanyStarted>::Invoke({});
        RunCountDown(*state.currentData);
    } else {
        Finish();
    }
}

std::string FormatCampaignTime(TimeSpan span) {
    // Negative time, possible on the last tick, shows as 00:00:00; 3725 s gives 01:02:05.
    const auto total = std::max<std::int64_t>(0, duration_cast<std::chrono::seconds>(span).count());
    return fmt::format("{:02}:{:02}:{:02}", (total / 3600) % 24, (total / 60) % 60, total % 60);
}

}  // namespace veloria
