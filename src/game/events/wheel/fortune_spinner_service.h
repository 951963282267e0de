#pragma once

#include "engine/core/lifetime.h"
#include "engine/inject/container.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "game/events/wheel/i_fortune_spinner_service.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class Random;
class Scheduler;
}  // namespace engine

namespace veloria {

class ILootboxService;

/// The fortune wheel's logic behind its window, its HUD buttons and the cat bed (see the interface). The
/// result of a spin is kept, and saved, until it is paid, so a spin cut short by a closed window or game is
/// paid once, later, and never lost.
class FortuneSpinnerService final : public IFortuneSpinnerService,
                                    public engine::Owner,
                                    public engine::Initializable,
                                    public engine::Disposable {
public:
    static constexpr std::string_view TypeName = "FortuneSpinnerService";
    /// Rewards taken per milestone lootbox.
    static constexpr std::int32_t kLootboxSpinsLimit = 15;
    static constexpr LootBoxType kLootboxSectorType = LootBoxType::Epic;
    static constexpr LootBoxType kMileStoneLootBoxType = LootBoxType::Rare;
    /// How far from its sector's centre the wheel may stop, as a share of half the sector.
    static constexpr float kLandingReach = 0.8f;
    /// The free spin's cooldown.
    static constexpr TimeSpan kCooldown = std::chrono::duration_cast<TimeSpan>(std::chrono::hours(1));

    FortuneSpinnerService(engine::Scheduler& scheduler, engine::Random& random);
    ~FortuneSpinnerService() override;
    void Inject(FortuneSpinnerSectorsHolder& sectorsHolder, IFormulasService& formulasService,
                ILootboxService& lootBoxService);
    /// Fixes the sectors' chances for the scene.
    void Initialize() override;
    /// Ends the countdown.
    void Dispose() override;

    // IFortuneSpinnerService
    [[nodiscard]] float CurrentAngle() const override { return _currentAngle; }
    [[nodiscard]] const engine::ReadOnlyProperty<TimeSpan>& CurrentSpan() const override {
        return _currentSpan;
    }
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& IsCooldownRightNow() const override {
        return _isCooldownRightNow;
    }
    [[nodiscard]] LootBoxType LootBoxSectorType() const override { return kLootboxSectorType; }
    void UpdateValuesInSectors() override;
    [[nodiscard]] bool CanCalculateResult() const override;
    const FortuneSpinnerSector* CalculateResult() override;
    [[nodiscard]] const FortuneSpinnerSector* WaitingReward() const override {
        return _rewardSector ? &*_rewardSector : nullptr;
    }
    void SetTutorialSector(std::string_view id) override;
    void GiveReward(const std::function<void(FortuneSpinnerSectorType)>& callBack) override;
    void StartCooldown() override;

    // IMileStoneOwner
    [[nodiscard]] const engine::ReadOnlyProperty<std::int32_t>& MileStonePoints() const override {
        return _collectedRewardsCount;
    }
    [[nodiscard]] LootBoxType CurrentLootBoxType() const override { return kMileStoneLootBoxType; }
    [[nodiscard]] bool HasUnobtainedLootboxes() const override { return _unobtainedLootBoxesNum.Value() > 0; }
    [[nodiscard]] const engine::ReadOnlyProperty<std::int32_t>& UnobtainedLootboxesCount() const override {
        return _unobtainedLootBoxesNum;
    }
    [[nodiscard]] std::int32_t GetLootboxPointsLimit() const override { return kLootboxSpinsLimit; }
    void GiveMileStoneReward() override;

    [[nodiscard]] SerializedSpinData Serialize() const;
    /// None for a new player.
    void Deserialize(const SerializedSpinData* serialized);
    /// The developer tools' shortcut: the cooldown runs on with this much left.
    void SetRemainingCooldown(TimeSpan left);

private:
    [[nodiscard]] const FortuneSpinnerSector* GetRandomSector();
    [[nodiscard]] float GetRandomAngleForSector(const FortuneSpinnerSector* sector);
    void CheckForUnobtainedLootbox();
    void RestartCountdown();
    engine::Task<> Tick(engine::CancellationToken token, std::uint64_t generation);

    engine::Scheduler& _scheduler;
    engine::Random& _random;
    FortuneSpinnerSectorsHolder* _sectorsHolder = nullptr;
    IFormulasService* _formulasService = nullptr;
    ILootboxService* _lootBoxService = nullptr;

    std::optional<std::string> _previousSectorId;
    /// A copy, so that pricing the sectors anew never changes what a spin already won.
    std::optional<FortuneSpinnerSector> _rewardSector;
    std::optional<FortuneSpinnerSector> _tutorialSector;
    float _currentAngle = 0;
    engine::Property<TimeSpan> _currentSpan{TimeSpan::zero()};
    engine::CancellationSource _cts;
    /// Counts the countdowns started; only the latest one writes the flag.
    std::uint64_t _countdownGeneration = 0;
    engine::Property<std::int32_t> _unobtainedLootBoxesNum{0};
    engine::Property<std::int32_t> _collectedRewardsCount{0};
    engine::Property<bool> _isCooldownRightNow{false};
    /// When the last cooldown ended (or the record was first written), saved while none runs, so that a
    /// document read and written again says the same.
    mutable std::int64_t _idleStamp = 0;
};

}  // namespace veloria
