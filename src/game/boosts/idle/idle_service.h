#pragma once

#include "engine/core/lifetime.h"
#include "engine/inject/container.h"
#include "game/boosts/idle/i_idle_service.h"

#include <cstdint>
#include <optional>

namespace veloria {

class IApplicationStateObserver;
class IBaffMultipliers;
class IBillsData;
class IDevConfig;
class ILootboxService;
class IdleRewardWindow;
class WelcomeBackPopup;

/// Decides when a returning player is offered the salon's offline income and how many minutes of it count,
/// and keeps the welcome-back lootbox that waits after more than five days away. The absence is measured from
/// the last save, on the game clock.
class IdleService final : public IIdleService,
                          public engine::Initializable,
                          public engine::Disposable,
                          public engine::Owner {
public:
    static constexpr std::int32_t IDLE_THRESHOLD_MIN = 8;
    static constexpr std::int32_t WELCOME_THRESHOLD_DAYS = 5;
    static constexpr std::int32_t kDefaultCapMinutes = 360;
    static constexpr std::int32_t kVipCapMinutes = 720;

    // lootboxService: where none are handed out, the welcome-back box waits in the save.
    void Inject(IdleRewardWindow& idleWindow, WelcomeBackPopup& welcomeBackPopup, IDevConfig& devConfig,
                IBaffMultipliers& baffs, IBillsData& billsData, IApplicationStateObserver& stateObserver,
                engine::Optional<ILootboxService> lootboxService);
    void Initialize() override;
    void Dispose() override;

    bool TryObtainWelcomeReward() override;
    void Deserialize(const SerializedIdleServiceData& data, std::int64_t fallbackStamp) override;
    SerializedIdleServiceData Serialize() override;

    /// The minutes that count between the last sighting (none: the earliest date) and now: 0 when now comes
    /// first, else the whole minutes up to `capMinutes`.
    [[nodiscard]] static std::int32_t IdleMinutes(std::optional<std::int64_t> last, std::int64_t now,
                                                  std::int32_t capMinutes);
    /// The cap of counted minutes: the VIP buff's, else the entitlement's, else the default.
    [[nodiscard]] std::int32_t CapMinutes() const;
    [[nodiscard]] bool HasWelcomeReward() const { return _hasWelcomeReward; }

private:
    void TryOpenIdleWindow(bool focused);
    /// Whole milliseconds from the last sighting to now; none when the last is the earliest date.
    [[nodiscard]] std::optional<std::int64_t> AwayMilliseconds(std::int64_t now) const;

    IdleRewardWindow* _idleWindow = nullptr;
    WelcomeBackPopup* _welcomeBackPopup = nullptr;
    IDevConfig* _devConfig = nullptr;
    IBaffMultipliers* _baffs = nullptr;
    IBillsData* _billsData = nullptr;
    IApplicationStateObserver* _applicationStateObserver = nullptr;
    ILootboxService* _lootboxService = nullptr;
    bool _hasWelcomeReward = false;
    bool _isDeserialized = false;
    /// Unix milliseconds of the game clock; none is the earliest date.
    std::optional<std::int64_t> _lastIdle;
};

}  // namespace veloria
