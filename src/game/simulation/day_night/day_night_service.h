#pragma once

#include "engine/core/lifetime.h"
#include "engine/inject/container.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subject.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "game/framework/seams/i_day_night_service.h"
#include "game/hud/popups/daynight/i_night_skip.h"
#include "game/startup/features/i_features_availability_service.h"
#include "game/startup/save/serialized_salon.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace engine {
class Scheduler;
}  // namespace engine

namespace veloria {

class IFormulasService;
class IRuntimeManager;

/// The salon's day and night: each phase lasts a few minutes, a night can be cut short for gems or an advert,
/// and the phase with its end is saved, so a night runs on while the game is closed and a day waits.
class DayNightService final : public IDayNightService,
                              public INightSkip,
                              public ISwitchableFeature,
                              public engine::Initializable,
                              public engine::Owner {
public:
    /// Unix milliseconds of the game clock.
    using Clock = std::function<std::int64_t()>;
    /// What the service reads and asks; everything but the scheduler and the clock may be absent.
    struct Services {
        engine::Scheduler& scheduler;
        Clock now;
        IFormulasService* formulas = nullptr;
        IRuntimeManager* runtime = nullptr;
        /// The window's focus: false while the game is in the background.
        engine::Subject<bool>* focus = nullptr;
        /// Whether the save has been applied; focus changes before that are ignored.
        const engine::ReadOnlyProperty<bool>* saveReady = nullptr;
        /// Spends gems; the game's wallet by default.
        std::function<bool(std::int64_t cost)> spendGems;
        /// Stops the looping service sounds as the salon closes.
        std::function<void()> stopServiceSounds;
    };

    static constexpr float kDayDurationInMinutes = 8;
    static constexpr float kNightDurationInMinutes = 8;
    /// What a save says for the night's end by day: 2100-01-01 00:00 UTC.
    static constexpr std::int64_t kNoNightExpiry = 4'102'444'800'000;

    explicit DayNightService(Services services);
    ~DayNightService() override;
    DayNightService(const DayNightService&) = delete;
    DayNightService& operator=(const DayNightService&) = delete;

    /// The services that exist only once the salon is set up.
    void Inject(IFormulasService& formulas, IRuntimeManager& runtime);
    /// Listens to the loading screen, the phase and the focus, and starts by day.
    void Initialize() override;
    void Dispose();

    [[nodiscard]] const engine::ReadOnlyProperty<bool>& IsDay() const override { return _isDay; }
    [[nodiscard]] const engine::ReadOnlyProperty<TimeSpan>& CurrentCounter() const override {
        return _counter;
    }
    [[nodiscard]] float DayDurationInMin() const override { return _dayMinutes; }
    [[nodiscard]] float NightDurationInMin() const override { return _nightMinutes; }
    /// The seconds left, rounded half to even.
    [[nodiscard]] int LeftStateTimeInSeconds() const override;
    [[nodiscard]] std::int64_t GetSpeedupHardCost() const override;
    [[nodiscard]] std::int64_t GetSpeedupTimeByAdv() const { return GetSpeedupHardCost(); }
    bool TryPurchaseDay() override;
    bool TryForceStartDay() override;
    /// Brings the end of the phase closer by the advert's seconds.
    void TrySpeedUpByAds();

    [[nodiscard]] SerializedDayNight Serialize() const;
    void Deserialize(const SerializedDayNight& record);

    [[nodiscard]] FeatureType GetFeatureType() const override { return FeatureType::DayNight; }
    /// Every time the feature turns on, a full day begins.
    void SetupFeatureAvailability(const engine::ReadOnlyProperty<bool>& available) override;

    /// The phase lengths, for a shorter cycle in a developer build.
    void SetDurations(float dayMinutes, float nightMinutes);

private:
    [[nodiscard]] bool IsFeatureAvailable() const { return _available == nullptr || _available->Value(); }
    [[nodiscard]] float LengthOf(bool isDay) const { return isDay ? _dayMinutes : _nightMinutes; }
    [[nodiscard]] std::int64_t Now() const { return _services.now(); }
    void BeginCount(bool isDay, double minutes);
    void BeginFullDay() { BeginCount(true, _dayMinutes); }
    void CancelTask();
    engine::Task<> Tick(engine::CancellationToken token);
    void HandleStateEnd(bool isDay, std::int64_t end, std::int64_t secondsLeft);
    void OnApplicationFocus(bool focused);
    void SetCounter(std::int64_t milliseconds);

    Services _services;
    float _dayMinutes = kDayDurationInMinutes;
    float _nightMinutes = kNightDurationInMinutes;
    engine::Property<bool> _isDay{true};
    engine::Property<TimeSpan> _counter{TimeSpan::zero()};
    std::int64_t _stateEndTime = 0;
    bool _isSceneFullyLoaded = false;
    engine::CancellationSource _counterCts;
    const engine::ReadOnlyProperty<bool>* _available = nullptr;
    std::optional<bool> _lastFocus;
};

}  // namespace veloria
