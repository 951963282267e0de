/*
 * Picks what a spin wins, holds the win until it is paid, and runs the cooldown and the milestone
 * count. CalculateResult parks a copy of the picked sector in _rewardSector, which blocks further
 * picks until GiveReward clears it, pays it and counts it towards milestone lootboxes. The
 * cooldown is a coroutine that lowers _currentSpan once a second, with a generation number telling
 * the current countdown from replaced ones. Serialize and Deserialize carry the waiting win, the
 * counts and the cooldown's end as a clock time. Inject has to come before the other calls that
 * use the sectors or formulas.
 */
#include "game/events/wheel/fortune_spinner_service.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/tasks/scheduler.h"
#include "game/boosts/i_lootbox_service.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/rewards/reward_config.h"
#include "game/startup/driver/resources_initializer.h"
#include "game/startup/formulas/i_formulas_service.h"

#include <algorithm>
#include <array>
#include <chrono>

namespace veloria {

namespace {

constexpr auto kTick = std::chrono::seconds(1);
// A TimeSpan counts units of 100 nanoseconds, while the saved stamps are in milliseconds.
constexpr std::int64_t kTicksPerMillisecond = 10'000;
constexpr std::string_view kSubSource = "fortune_spinner_spin";

RewardType RewardTypeOf(FortuneSpinnerSectorType type) {
    switch (type) {
        case FortuneSpinnerSectorType::Coins:
            return RewardType::Soft;
        case FortuneSpinnerSectorType::Gems:
            return RewardType::Hard;
        case FortuneSpinnerSectorType::NoAds:
            return RewardType::AdTickets;
        case FortuneSpinnerSectorType::Exp:
            return RewardType::Experience;
        case FortuneSpinnerSectorType::Lootbox:
            // GiveReward hands lootboxes to their own service before it asks for a type, so this
            // case yields None.
            break;
    }
    return RewardType::None;
}

TypeIdentity Sender() { return TypeIdentity(std::string(IFortuneSpinnerService::kSenderName)); }

}  // namespace

FortuneSpinnerService::FortuneSpinnerService(engine::Scheduler& scheduler, engine::Random& random)
    : _scheduler(scheduler), _random(random) {}

FortuneSpinnerService::~FortuneSpinnerService() { _cts.Cancel(); }

void FortuneSpinnerService::Inject(FortuneSpinnerSectorsHolder& sectorsHolder,
                                   IFormulasService& formulasService, ILootboxService& lootBoxService) {
    _sectorsHolder = &sectorsHolder;
    _formulasService = &formulasService;
    _lootBoxService = &lootBoxService;
}

void FortuneSpinnerService::Initialize() { _sectorsHolder->ApplyAllChances(*_formulasService); }

void FortuneSpinnerService::Dispose() {
    _cts.Cancel();
    // A Tick that resumes after this finds its generation outdated and leaves the state alone.
    ++_countdownGeneration;
}

void FortuneSpinnerService::UpdateValuesInSectors() {
    // A result that waits was paid for: it is paid out before it is forgotten.
    if (_rewardSector) GiveReward({});
    _sectorsHolder->ApplyAllValues(*_formulasService);
}

// Follows the same rules as CalculateResult without drawing anything. A wheel of one sector that
// also came last has nothing to offer, unless a tutorial sector is set.
bool FortuneSpinnerService::CanCalculateResult() const {
    if (_rewardSector) return false;
    if (_tutorialSector) return true;
    return std::ranges::any_of(_sectorsHolder->Sectors(), [this](const FortuneSpinnerSector& sector) {
        return !_previousSectorId || sector.Id() != *_previousSectorId;
    });
}

// A tutorial sector wins outright, past both the weights and the ban on repeats. Otherwise the
// previous sector is left out and the rest are drawn by weight, which need not add up to 1 or 100.
const FortuneSpinnerSector* FortuneSpinnerService::GetRandomSector() {
    if (_tutorialSector) return &*_tutorialSector;
    std::vector<const FortuneSpinnerSector*> candidates;
    for (const FortuneSpinnerSector& sector : _sectorsHolder->Sectors())
        if (!_previousSectorId || sector.Id() != *_previousSectorId) candidates.push_back(&sector);
    if (candidates.empty()) {
        engine::log::Warning("No sectors available for selection.");
        return nullptr;
    }
    float total = 0;
    for (const FortuneSpinnerSector* sector : candidates) total += sector->Chance();
    const auto r = static_cast<float>(_random.Range(0.0, static_cast<double>(total)));
    float running = 0;
    for (const FortuneSpinnerSector* sector : candidates) {
        running += sector->Chance();
        // With weights 5, 3 and 2 the total is 10; a draw of 6 passes the first sum, 5, and stops
        // at the second, 8, so the second candidate wins.
        if (running >= r) return sector;
    }
    // If no running sum reaches the draw, the pick falls back to equal odds among the candidates.
    return candidates[static_cast<std::size_t>(
        _random.Range(std::int64_t{0}, static_cast<std::int64_t>(candidates.size()) - 1))];
}

float FortuneSpinnerService::GetRandomAngleForSector(const FortuneSpinnerSector* sector) {
    const auto& sectors = _sectorsHolder->Sectors();
    // Compared by id and not by address, because the tutorial sector is a copy that lives outside
    // the list.
    const auto found =
        sector
            ? std::ranges::find_if(
                  sectors, [sector](const FortuneSpinnerSector& each) { return each.Id() == sector->Id(); })
            : sectors.end();
    if (found == sectors.end()) {
        engine::log::Warning("No valid sector selected.");
        return 0;
    }
    // With 8 sectors the width is 45 degrees, so index 2 is centred on 90 and the angle falls
    // between 67.5 and 112.5. Index 0 spans -22.5 to 22.5, so the angle can be negative.
    const float width = 360.0f / static_cast<float>(sectors.size());
    const float centre = static_cast<float>(found - sectors.begin()) * width;
    return static_cast<float>(
        _random.Range(static_cast<double>(centre - width / 2), static_cast<double>(centre + width / 2)));
}

const FortuneSpinnerSector* FortuneSpinnerService::CalculateResult() {
    // One result at a time: a second spin before the first is paid would overwrite what was won.
    if (_rewardSector) return nullptr;
    const FortuneSpinnerSector* result = GetRandomSector();
    _currentAngle = GetRandomAngleForSector(result);
    if (result) {
        // A copy, so pricing the sectors again does not change an amount already won.
        _rewardSector = *result;
        _previousSectorId = result->Id();
    } else {
        _previousSectorId = std::string();
    }
    // Cleared only after the copy and the angle are made, because result may point into
    // _tutorialSector itself. This also limits the tutorial sector to one spin.
    _tutorialSector.reset();
    return WaitingReward();
}

// Copies the sector with the amount it has now, so later pricing does not reach it. An unknown id
// removes a tutorial sector set before.
void FortuneSpinnerService::SetTutorialSector(std::string_view id) {
    const FortuneSpinnerSector* sector = _sectorsHolder->GetSectorById(id);
    if (sector)
        _tutorialSector = *sector;
    else
        _tutorialSector.reset();
}

void FortuneSpinnerService::GiveReward(const std::function<void(FortuneSpinnerSectorType)>& callBack) {
    // With nothing waiting the callback is not called either, so a caller cannot count on it to
    // run.
    if (!_rewardSector) return;
    // Taken before anything is raised, so a listener that saves or asks again sees it paid.
    const FortuneSpinnerSector sector = std::move(*_rewardSector);
    _rewardSector.reset();
    _collectedRewardsCount.Set(_collectedRewardsCount.Value() + 1);
    CheckForUnobtainedLootbox();
    // A lootbox raises no OnGetReward event and its sector's amount is not used: one box of a
    // fixed type is added.
    if (sector.SectorType() == FortuneSpinnerSectorType::Lootbox) {
        const std::array types{kLootboxSectorType};
        _lootBoxService->Add(Sender(), types);
        if (callBack) callBack(FortuneSpinnerSectorType::Lootbox);
        return;
    }
    OnGetReward record;
    record.Rewards.emplace_back(RewardTypeOf(sector.SectorType()), std::string(), std::string(),
                                sector.Value(), 0, std::string(), false);
    record.Sender = Sender();
    record.SubSource = std::string(kSubSource);
    EventsHolder<OnGetReward>::Invoke(record);
    if (callBack) callBack(sector.SectorType());
}

// Trades full sets of payouts for milestone boxes and keeps the remainder. If the limit were 10, a
// count of 23 would add 2 boxes and leave 3.
void FortuneSpinnerService::CheckForUnobtainedLootbox() {
    const std::int32_t count = _collectedRewardsCount.Value();
    if (count < kLootboxSpinsLimit) return;
    _unobtainedLootBoxesNum.Set(_unobtainedLootBoxesNum.Value() + count / kLootboxSpinsLimit);
    _collectedRewardsCount.Set(count % kLootboxSpinsLimit);
}

void FortuneSpinnerService::GiveMileStoneReward() {
    if (_unobtainedLootBoxesNum.Value() <= 0) return;
    // The box is taken off the count before it is added, so code that runs inside Add sees the
    // reduced number.
    _unobtainedLootBoxesNum.Set(_unobtainedLootBoxesNum.Value() - 1);
    const std::array types{kMileStoneLootBoxType};
    _lootBoxService->Add(Sender(), types);
}

void FortuneSpinnerService::StartCooldown() {
    _currentSpan.Set(kCooldown);
    RestartCountdown();
}

// A negative span becomes zero, and the countdown then ends without a wait, which lowers the
// cooldown flag.
void FortuneSpinnerService::SetRemainingCooldown(TimeSpan left) {
    _currentSpan.Set(std::max(left, TimeSpan::zero()));
    RestartCountdown();
}

void FortuneSpinnerService::RestartCountdown() {
    _cts.Reset();
    // Cancelling alone is not enough: an old Tick may resume after the new one has started, and
    // the number tells it that it no longer owns the flag.
    const std::uint64_t generation = ++_countdownGeneration;
    _scheduler.Start(GetLifetime(), Tick(_cts.Token(), generation));
}

engine::Task<> FortuneSpinnerService::Tick(engine::CancellationToken token, std::uint64_t generation) {
    const auto current = [this, generation] { return generation == _countdownGeneration; };
    _isCooldownRightNow.Set(true);
    while (_currentSpan.Value() > TimeSpan::zero()) {
        // The status form lets the coroutine see a cancellation and settle the flag itself before
        // it returns.
        const auto status = co_await engine::Delay(kTick, token).WithStatus();
        if (status == engine::WaitStatus::Cancelled || !current()) {
            // A countdown replaced by a newer one leaves the flag to it.
            if (current()) _isCooldownRightNow.Set(false);
            co_return;
        }
        // Stops at zero when the span is not a whole number of seconds: 1.5 seconds goes to 0.5
        // and then to 0, which takes two ticks.
        _currentSpan.Set(
            std::max(_currentSpan.Value() - std::chrono::duration_cast<TimeSpan>(kTick), TimeSpan::zero()));
    }
    if (!current()) co_return;
    _isCooldownRightNow.Set(false);
    // Remembers when the cooldown ended, so that later saves write this same moment.
    _idleStamp = ResourcesInitializer::DateTimeNow();
}

SerializedSpinData FortuneSpinnerService::Serialize() const {
    SerializedSpinData data;
    data.CollectedRewards = _collectedRewardsCount.Value();
    data.UnobtainedLootBoxesNum = _unobtainedLootBoxesNum.Value();
    data.PreviousSectorId = _previousSectorId.value_or(std::string());
    const std::int64_t now = ResourcesInitializer::DateTimeNow();
    if (_currentSpan.Value() > TimeSpan::zero()) {
        // The cooldown is saved as the moment it ends, so time spent with the game closed counts.
        // With 90 seconds left the span holds 900,000,000 units, which adds 90,000 milliseconds to
        // now.
        data.CounterStamp = now + _currentSpan.Value().count() / kTicksPerMillisecond;
    } else {
        // No cooldown: a moment at or before now, kept from one save to the next.
        if (_idleStamp == 0 || _idleStamp > now) _idleStamp = now;
        data.CounterStamp = _idleStamp;
    }
    if (_rewardSector) {
        // Only the id and the amount are saved; the kind of reward is looked up in the sectors on
        // load.
        data.RewardSectorId = _rewardSector->Id();
        data.RewardValue = _rewardSector->Value();
    }
    return data;
}

// The sectors have to be loaded before this runs, or a waiting win cannot be matched to its id.
// The running countdown is stopped first so that it does not tick on the restored span.
void FortuneSpinnerService::Deserialize(const SerializedSpinData* serialized) {
    _cts.Reset();
    ++_countdownGeneration;
    const SerializedSpinData data = serialized ? *serialized : SerializedSpinData{};
    if (data.CounterStamp != 0) {
        const std::int64_t now = ResourcesInitializer::DateTimeNow();
        // A stamp equal to now takes the other branch with zero left, and that countdown finishes
        // without a wait.
        if (data.CounterStamp < now) {
            _currentSpan.Set(TimeSpan::zero());
            _isCooldownRightNow.Set(false);
            _idleStamp = data.CounterStamp;
        } else {
            // A clock set back since the save gives no more than one full cooldown.
            const auto left =
                std::chrono::duration_cast<TimeSpan>(std::chrono::milliseconds(data.CounterStamp - now));
            _currentSpan.Set(std::min(left, kCooldown));
            RestartCountdown();
        }
    }
    _unobtainedLootBoxesNum.Set(std::max(0, data.UnobtainedLootBoxesNum));
    _collectedRewardsCount.Set(std::max(0, data.CollectedRewards));
    // A document that never held the wheel has no previous sector: every sector may come first.
    if (serialized && data.CounterStamp != 0)
        _previousSectorId = data.PreviousSectorId;
    else
        _previousSectorId.reset();
    // A saved count at or over the limit is turned into boxes here, without waiting for the next
    // payout.
    CheckForUnobtainedLootbox();
    _rewardSector.reset();
    if (!data.RewardSectorId.empty()) {
        if (const FortuneSpinnerSector* sector = _sectorsHolder->GetSectorById(data.RewardSectorId)) {
            _rewardSector = *sector;
            // The saved amount replaces the one in the sector list, so the player gets what was
            // won even if the sector is priced differently now.
            _rewardSector->_value = data.RewardValue;
        } else {
            engine::log::Error(
                "The fortune wheel's waiting reward names the sector \"{}\", which the wheel lacks",
                data.RewardSectorId);
        }
    }
}

}  // namespace veloria
