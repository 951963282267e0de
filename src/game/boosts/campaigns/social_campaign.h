#pragma once

#include "engine/core/lifetime.h"
#include "engine/reactive/subject.h"
#include "engine/tasks/cancellation.h"
#include "game/framework/helpers/time_span.h"
#include "game/startup/save/serialized_boosts.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Scheduler;
}

namespace veloria {

/// The paid advertising campaign that brings more customers for a while; its state lives for the whole
/// process, across reloads of the main scene, and counts down on the scheduler it was given.
class SocialCampaign {
public:
    /// The customer levels a campaign can be bought at.
    enum class PercentRange : std::int32_t { Twenty = 1, Forty = 2, Sixty = 3, Eighty = 4, Hundred = 5 };

    /// One campaign's terms.
    struct CompanyData {
        CompanyData(std::int32_t level, double minutes);
        double PercentAmount = 0;
        std::shared_ptr<engine::CancellationSource> Cts;
        double DurationInMinutes = 0;
        std::int32_t PercentType = 0;
    };

    /// The longest a campaign may last in all, extensions included.
    static constexpr double MaxIdleMinutes = 360;

    /// The scheduler the count-down runs on; the main scene gives its own and takes it back when it goes.
    static void UseScheduler(engine::Scheduler* scheduler);

    [[nodiscard]] static TimeSpan Duration();
    [[nodiscard]] static const std::optional<CompanyData>& CurrentData();
    [[nodiscard]] static bool IsRunning() {
        return CurrentData().has_value() && Duration() > TimeSpan::zero();
    }

    static bool TryStartNewCompany(CompanyData data);
    static bool TryAppendTime(TimeSpan span);
    /// The spawn delay's factor: 1 without a campaign, below 1 while one runs.
    [[nodiscard]] static double GetMultiplier();
    static void ForceStop();
    /// Ends the running campaign at once, as its count-down reaching zero would.
    static void SetDurationForDebug(TimeSpan duration);

    /// Listeners told the time left after every second of count-down; each ends with its owner.
    template <class OwnerT>
    static engine::Subscription AppendOnTick(OwnerT& owner, std::function<void(const TimeSpan&)> listener) {
        return Ticks().Subscribe(owner, std::move(listener));
    }

    [[nodiscard]] static SerializedSocialCampaignData Serialize();
    static void Deserialize(const SerializedSocialCampaignData& data);

private:
    static engine::Subject<TimeSpan>& Ticks();
};

/// "hh:mm:ss", two digits each; hours beyond a day are not expected of a campaign and wrap.
[[nodiscard]] std::string FormatCampaignTime(TimeSpan span);

}  // namespace veloria
