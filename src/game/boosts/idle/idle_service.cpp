/*
 * Measures the absence from the stamp of the last save and acts on it when a save is loaded and
 * when focus returns. Deserialize restores the stamp and decides on the welcome box, then
 * TryOpenIdleWindow applies the threshold, caps the minutes and files the income window. Serialize
 * moves the stamp to now, so each save restarts the measured absence. Inject must come before
 * Initialize, which uses the observer.
 */
#include "game/boosts/idle/idle_service.h"

#include "engine/core/log.h"
#include "game/boosts/i_lootbox_service.h"
#include "game/boosts/idle/idle_reward_window.h"
#include "game/boosts/idle/welcome_back_popup.h"
#include "game/framework/helpers/dev_config.h"
#include "game/framework/services/analytics/application_state_observer.h"
#include "game/startup/driver/game_clock.h"
#include "game/startup/modifiers/modifier_inputs.h"
#include "game/startup/player/i_bills_data.h"
#include "game/startup/player/player_data.h"

#include <algorithm>
#include <cmath>

namespace veloria {

namespace {

// Stamps are in milliseconds: a day is 86,400,000, and the five-day threshold is 432,000,000.
constexpr std::int64_t kMinute = 60'000;
constexpr std::int64_t kDay = 24 * 60 * kMinute;

}  // namespace

void IdleService::Inject(IdleRewardWindow& idleWindow, WelcomeBackPopup& welcomeBackPopup,
                         IDevConfig& devConfig, IBaffMultipliers& baffs, IBillsData& billsData,
                         IApplicationStateObserver& stateObserver,
                         engine::Optional<ILootboxService> lootboxService) {
    _idleWindow = &idleWindow;
    _welcomeBackPopup = &welcomeBackPopup;
    _devConfig = &devConfig;
    _baffs = &baffs;
    _billsData = &billsData;
    _applicationStateObserver = &stateObserver;
    _lootboxService = lootboxService.Get();
}

void IdleService::Initialize() {
    // Focus changes that arrive before a save is loaded are ignored through _isDeserialized;
    // Deserialize checks the current focus itself.
    _applicationStateObserver->IsFocused().SubscribeChanges(
        *this, [this](bool focused) { TryOpenIdleWindow(focused); });
}

void IdleService::Dispose() { GetLifetime().End(); }

bool IdleService::TryObtainWelcomeReward() {
    // Without lootboxes in the game the box stays waiting in the save rather than being lost.
    if (!_hasWelcomeReward || !_lootboxService) return false;
    // Cleared before the box is added, so that a save written on the way never offers it twice.
    _hasWelcomeReward = false;
    _lootboxService->Add(LootBoxType::Epic, TypeIdentity("WelcomeBackPopup"));
    return true;
}

SerializedIdleServiceData IdleService::Serialize() {
    _lastIdle = GameClock::DateTimeNow();
    return {.LastActionStamp = *_lastIdle, .HasWelcomeReward = _hasWelcomeReward};
}

void IdleService::Deserialize(const SerializedIdleServiceData& data, std::int64_t fallbackStamp) {
    _isDeserialized = true;
    _hasWelcomeReward = data.HasWelcomeReward;
    // A stamp of 0 means none. If the fallback is 0 too, the absence has no known start and counts
    // as unlimited.
    const std::int64_t stamp = data.LastActionStamp != 0 ? data.LastActionStamp : fallbackStamp;
    _lastIdle = stamp != 0 ? std::optional(stamp) : std::nullopt;
    // A player without experience is new rather than returning and gets no box; a box already
    // waiting is kept.
    if (!_hasWelcomeReward && PlayerData::CurrentExperience() > 0) {
        const auto away = AwayMilliseconds(GameClock::DateTimeNow());
        // Exactly five days is not enough; one millisecond more is.
        _hasWelcomeReward = !away || *away > WELCOME_THRESHOLD_DAYS * kDay;
    }
    TryOpenIdleWindow(_applicationStateObserver->IsFocused().Value());
    // The popup promises a box: it shows only where lootboxes can be handed out.
    if (_hasWelcomeReward && _lootboxService) _welcomeBackPopup->Open(std::string());
}

std::optional<std::int64_t> IdleService::AwayMilliseconds(std::int64_t now) const {
    if (!_lastIdle) return std::nullopt;
    return now - *_lastIdle;
}

std::int32_t IdleService::CapMinutes() const {
    if (_baffs->IsUnderSpecialBaff(baff_kinds::SpecialVIP)) return kVipCapMinutes;
    if (_billsData->MaxIdleMinutes() != 0) return _billsData->MaxIdleMinutes();
    return kDefaultCapMinutes;
}

// With a cap of 360, an absence of 95.5 minutes counts as 95, one of 500 as 360, and an unknown
// start as the full 360.
std::int32_t IdleService::IdleMinutes(std::optional<std::int64_t> last, std::int64_t now,
                                      std::int32_t capMinutes) {
    if (now <= 0) {
        engine::log::Debug("Date is null");
        return 0;
    }
    if (last && *last > now) return 0;
    const double minutes = last ? static_cast<double>(now - *last) / static_cast<double>(kMinute)
                                : static_cast<double>(capMinutes);
    // The cap is applied while still in double, so a very long absence can't overflow the 32-bit
    // result.
    const auto counted =
        static_cast<std::int32_t>(std::floor(std::min(minutes, static_cast<double>(capMinutes))));
    engine::log::Debug("Cur {} Last {} idle time = {}", now, last.value_or(0), minutes);
    return std::max(counted, 0);
}

void IdleService::TryOpenIdleWindow(bool focused) {
    if (!_isDeserialized || !focused || !_idleWindow->IsHidden()) return;
    const std::int64_t now = GameClock::DateTimeNow();
    const auto away = AwayMilliseconds(now);
    // Exactly 8 minutes, 480,000 ms, is still too short. A stamp later than now gives a negative
    // absence and stops here too.
    if (away && *away <= IDLE_THRESHOLD_MIN * kMinute) return;
    if (_devConfig->SkipWelcomeScreen() || PlayerData::CurrentLevel() == 0) return;
    const std::int32_t minutes = IdleMinutes(_lastIdle, now, CapMinutes());
    // Still needed after the check above: a cap below 8 minutes, or an unknown start with a clock
    // at 0, ends here.
    if (minutes < IDLE_THRESHOLD_MIN) return;
    _idleWindow->Open(minutes);
}

}  // namespace veloria
