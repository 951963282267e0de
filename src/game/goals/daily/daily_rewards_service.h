#pragma once

#include "engine/core/lifetime.h"
#include "engine/reactive/collection.h"
#include "engine/reactive/property.h"
#include "game/goals/daily/i_daily_rewards_service.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace veloria {

class DailyCheckpointHolder;
class DailyRewardsHolder;
class IDailyCheckpointScale;
class IDailyRewardWindow;
class IFormulasService;
class ILootboxService;
struct DailyCheckpoint;
struct DailyRewardData;

/// The checkpoints of the scale of claimed daily rewards: each one reached grants its lootbox when claimed,
/// and a scale filled and claimed to its end starts again from zero.
class DailyCheckpointService final : public engine::Owner {
public:
    static constexpr std::string_view TypeName = "DailyCheckpointService";

    DailyCheckpointService(engine::Property<std::int32_t>& counter, std::vector<std::int32_t>& obtained,
                           IDailyCheckpointScale& scale, const DailyCheckpointHolder& checkpoints,
                           ILootboxService& lootboxes);
    /// Starts a completed scale again.
    void Serialize();
    void OnCollectCheckpoint(const DailyCheckpoint& checkpoint);

private:
    void ResetCompletedScale();
    void Redraw();

    engine::Property<std::int32_t>& _counter;
    std::vector<std::int32_t>& _obtained;
    IDailyCheckpointScale& _scale;
    const DailyCheckpointHolder& _checkpoints;
    ILootboxService& _lootboxes;
};

/// The daily login reward: once per calendar day (the device's local midnight on the game clock) the player
/// may claim the day of the cycle; a whole day missed starts the cycle again, and the day after the last row
/// starts it again too. Every claim fills the checkpoint scale by one. It decides at restore only.
class DailyRewardsService final : public IDailyRewardsService {
public:
    static constexpr std::string_view TypeName = "DailyRewardsService";
    static constexpr std::int64_t kCooldownMilliseconds = 24LL * 60 * 60 * 1000;

    DailyRewardsService();
    ~DailyRewardsService() override;
    void Inject(IDailyRewardWindow& rewardWindow, DailyRewardsHolder& rewardHolder,
                ILootboxService& lootBoxService, IFormulasService& formulasService,
                const DailyCheckpointHolder& checkpointsHolder);

    // IDailyRewardsService
    [[nodiscard]] std::int64_t CurrentRewardDateTime() const override { return _timestamp; }
    [[nodiscard]] bool IsDailyRewardClaimed() const override { return _isDailyRewardClaimed; }
    [[nodiscard]] bool HasUnobtainedCheckpointRewards() const override;
    [[nodiscard]] std::int32_t CollectedRewards() const override { return _collectedRewards.Value(); }
    [[nodiscard]] DailyRewardsData Serialize() override;
    void Deserialize(const DailyRewardsData& data) override;

    /// Prepares the window for the current day.
    void InitializeRewardWindow();
    /// Claims the current day: 1 for a plain claim, 2 for a doubled one. A second claim does nothing.
    void OnClaimReward(std::int32_t multiplier);
    void StartFirstDailyRewardCooldown();
    [[nodiscard]] std::int32_t CurrentDailyRewardIndex() const { return _currentDailyRewardIndex; }
    /// Developer tools: the reward the window offers next, not yet claimed.
    void CheatSetCurrentReward(std::int32_t index) {
        _currentDailyRewardIndex = index;
        _isDailyRewardClaimed = false;
    }
    [[nodiscard]] std::span<const std::int32_t> ObtainedCheckpoints() const { return _obtainedCheckpoints; }
    [[nodiscard]] DailyCheckpointService* CheckpointService() const { return _dailyCheckpointService.get(); }

    // Developer tools write these directly.
    std::int64_t _timestamp = 0;
    std::int32_t _currentDailyRewardIndex = 0;
    bool _isDailyRewardClaimed = false;

private:
    [[nodiscard]] static std::int64_t Now();
    [[nodiscard]] static std::int64_t StartOfToday();
    [[nodiscard]] bool IsCooldownExpired() const;
    [[nodiscard]] bool IsRewardExpired() const;
    [[nodiscard]] bool IsFirstStart() const;
    [[nodiscard]] const DailyRewardData* CurrentReward() const;
    void Grant(const DailyRewardData& reward, std::int32_t multiplier);

    IDailyRewardWindow* _rewardWindow = nullptr;
    DailyRewardsHolder* _rewardHolder = nullptr;
    ILootboxService* _lootBoxService = nullptr;
    IFormulasService* _formulasService = nullptr;
    const DailyCheckpointHolder* _checkpointsHolder = nullptr;

    engine::Property<std::int32_t> _collectedRewards{0};
    std::vector<std::int32_t> _obtainedCheckpoints;
    std::unique_ptr<DailyCheckpointService> _dailyCheckpointService;
    bool _warnedUnrestored = false;
};

}  // namespace veloria
