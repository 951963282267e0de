#pragma once

#include "engine/core/lifetime.h"
#include "engine/reactive/property.h"
#include "game/framework/rewards/reward_type.h"
#include "game/hud/popups/rewards/i_custom_collectable_service.h"

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace veloria {

struct SerializedQuest;
enum class FeatureType : std::int32_t;

/// One daily quest: a counter towards the target of its current tier. A working copy of a catalogue template
/// counts one kind of game event while it is subscribed, completes at its tier's target, and after its
/// reward is collected moves to its next tier (or wraps to the first) with a one-minute wait. The designer
/// fields come from the catalogue; the counter, completion, tier, reward kind and stamp are run-time state
/// that the daily quests service saves.
class DailyQuestBase : public ICustomRewardObject {
public:
    static constexpr std::string_view TypeName = "DailyQuestBase";
    /// The wait before a collected quest's next tier may be shown, in minutes.
    static constexpr double kCooldownMinutes = 1.0;

    /// Designers' label of the kind; nothing reads it.
    enum class Type : std::int32_t {
        PlotScene = 0,
        ServeVisitors = 1,
        CompletedServices = 2,
        UpgradeEquipment = 3,
        UpgradeService = 4,
        UpgradeSkill = 5,
        SucceedRandomEvent = 6,
        GetBuff = 7,
        ExtendBuffDuration = 8,
        HandOutBusinessCards = 9,
        CleanEquipment = 10,
        CalmScandalMaker = 11,
        RestEmployee = 12,
        RestVisitor = 13,
        DesireRandomEmployee = 14,
        SocialCampaign = 15,
        GainSoft = 16,
        GainHard = 17,
    };
    BOOST_DESCRIBE_NESTED_ENUM(Type, PlotScene, ServeVisitors, CompletedServices, UpgradeEquipment,
                               UpgradeService, UpgradeSkill, SucceedRandomEvent, GetBuff, ExtendBuffDuration,
                               HandOutBusinessCards, CleanEquipment, CalmScandalMaker, RestEmployee,
                               RestVisitor, DesireRandomEmployee, SocialCampaign, GainSoft, GainHard)

    DailyQuestBase();
    ~DailyQuestBase() override;
    DailyQuestBase(const DailyQuestBase&) = delete;
    DailyQuestBase& operator=(const DailyQuestBase&) = delete;

    // Designer fields, unique `Id` within the catalogue.
    std::string Id;
    std::int32_t LevelRequire = 0;
    /// The kind's argument (an equipment id for upgrade quests); quest texts put it in place of "*".
    std::string AdditionalData;
    std::string DescriptionTag;
    /// The target of each tier, in order; at least one.
    std::vector<std::int32_t> Tiers;
    Type TargetType = Type::PlotScene;
    FeatureType FeatureDependency{};
    /// Unix milliseconds from which the quest may be shown; 0 is none.
    std::int64_t AvailableAt = 0;

    [[nodiscard]] const engine::ReadOnlyProperty<std::int64_t>& CurrentValue() const { return _currentValue; }
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& IsCompleted() const { return _isCompleted; }
    [[nodiscard]] std::int32_t TierIndex() const { return _currentTier; }
    /// The raw target of the current tier.
    [[nodiscard]] std::int64_t TierTarget() const;
    /// The value the counter must reach: the tier target, or for coin quests that many minutes of income.
    [[nodiscard]] virtual std::int64_t MaxValue() const { return TierTarget(); }
    [[nodiscard]] veloria::RewardType RewardType() const { return _rewardType; }
    [[nodiscard]] virtual bool CanAddQuest() const { return true; }

    /// Starts counting.
    virtual void Subscribe();
    /// Stops counting: every listener the quest holds ends; it may be subscribed again.
    virtual void Clear();
    /// Stops counting for good.
    virtual void Dispose() { Clear(); }

    /// Resets counter and completion, moves to the next tier or wraps to the first, and stamps the end of the
    /// wait from `nowMs`; whether a further tier existed.
    bool TryToMoveNextTier(std::int64_t nowMs);
    void Deserialize(const SerializedQuest& record);
    [[nodiscard]] SerializedQuest Serialize() const;
    void SetAvailableTime(std::int64_t unixMs) { AvailableAt = unixMs; }
    /// The same tier index and reward kind for a fresh working copy (the catalogue's `Copy`).
    void SetRun(std::int32_t tierIndex, veloria::RewardType rewardType);

    // ICustomRewardObject
    [[nodiscard]] std::string RewardSubSource() const override { return Id; }

protected:
    /// Adds `step` to the counter, clamped to the tier target.
    void AddClamped(std::int64_t step);
    void SetCurrentValue(std::int64_t value) { _currentValue.Set(value); }
    void SetCompleted(bool completed) { _isCompleted.Set(completed); }
    /// Follows the counter and completes the quest at its target.
    virtual void CompleteChecker();
    /// Whether a saved counter means the tier was reached.
    [[nodiscard]] virtual bool RestoredAsCompleted(std::int64_t value) const;
    /// A counter that runs past its target announces the completion again at every gain.
    [[nodiscard]] virtual bool AnnouncesEveryGain() const { return false; }
    /// Owns the listeners that `Clear` ends.
    [[nodiscard]] engine::Lifetime& Listeners() { return *_listeners; }

private:
    engine::Property<std::int64_t> _currentValue{0};
    engine::Property<bool> _isCompleted{false};
    std::int32_t _currentTier = 0;
    veloria::RewardType _rewardType{};
    std::int64_t _announcedValue = -1;
    std::unique_ptr<engine::Lifetime> _listeners;
};

}  // namespace veloria
