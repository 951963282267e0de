#pragma once

#include "engine/core/lifetime.h"
#include "engine/reactive/property.h"
#include "game/framework/events/window_events.h"
#include "game/hud/popups/rewards/i_custom_collectable_service.h"

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace veloria {

class ISalonContainer;
struct SerializedToDoEntity;
enum class BaffType : std::int32_t;

/// What a task reads of the game while it follows its fact. Each source may be missing where its feature is
/// not set up (a test, a scene without it); the kinds that read a missing source treat its test as false.
struct ToDoTaskContext {
    ISalonContainer* Salon = nullptr;
    /// Whether a buff of the named type is active now.
    std::function<bool(std::string_view baffType)> IsBaffActive;
    /// The name of a buff type, as designers write it in a task.
    std::function<std::string(BaffType type)> BaffName;
    /// Whether a social campaign runs, or the current one has more than five seconds left.
    std::function<bool()> IsCampaignRunning;
    /// Whether some influencer has been got (its level is above 0).
    std::function<bool()> HasInfluencer;
    /// Whether some influencer sits at a piece of equipment.
    std::function<bool()> HasAssignedInfluencer;
};

/// One line of a to-do list: a kind, a target number and a target id. Taken with its list, it follows the one
/// game fact of its kind, counts its progress and completes by itself at the target; its gem is claimed in
/// the quests window. The designer fields come from the list's data; progress and status are run-time state
/// that the to-do manager saves.
class ToDoEntity final : public ICustomRewardObject {
public:
    static constexpr std::string_view TypeName = "ToDoEntity";

    enum class TargetAction : std::int32_t {
        AddEquipment = 0,
        UpgradeService = 1,
        BuyService = 2,
        BuyArea = 3,
        UpgradeSpecial = 4,
        UpgradeEmployee = 5,
        ClaimAdsBonus = 6,
        ClaimTips = 7,
        SendCustomerToRest = 8,
        SendEmployeeToRest = 9,
        CalmScandalist = 10,
        CleanArea = 11,
        FortuneSpinner = 12,
        AppointManager = 13,
        AddAnyDecor = 14,
        StartCampaign = 15,
        UpgradeAnyService = 16,
        BuyAnyService = 17,
        UpgradeProperty = 18,
        UpgradeEquipment = 19,
        ReachLevel = 20,
        ReachCustomerFlow = 21,
        ReachCommonEquipmentLevel = 22,
        BuySkinForEquipment = 23,
        GetInfluencer = 24,
        AssignInfluencer = 25,
    };

    /// `None` appears only in old saves, where two flags carry the status.
    enum class EntityStatus : std::int32_t { None = 0, Active = 1, Completed = 2, Obtained = 3 };

    ToDoEntity() = default;
    ToDoEntity(TargetAction action, std::string additionalArgs, double targetValue,
               std::string tutorialStepId = {});
    ~ToDoEntity() override;
    ToDoEntity(const ToDoEntity&) = delete;
    ToDoEntity& operator=(const ToDoEntity&) = delete;

    /// A fresh task of this kind and target, as list copies make them; `rewardValue` is not a designer field.
    [[nodiscard]] static std::unique_ptr<ToDoEntity> Generate(TargetAction action, std::string additionalArgs,
                                                              std::int32_t rewardValue, double targetValue);

    // Designer fields.
    TargetAction Action = TargetAction::AddEquipment;
    double TargetValue = 0;
    std::string AdditionalArgs;
    std::string TutorialStepId;

    [[nodiscard]] const engine::ReadOnlyProperty<double>& Value() const { return _value; }
    [[nodiscard]] const engine::ReadOnlyProperty<EntityStatus>& Status() const { return _status; }
    [[nodiscard]] bool IsCompleted() const;
    [[nodiscard]] bool IsRewardObtained() const { return _status.Value() == EntityStatus::Obtained; }
    /// One gem, whatever the task.
    [[nodiscard]] std::int32_t RewardValue() const { return 1; }
    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }
    /// "{kind number}@{AdditionalArgs}": the task's key inside its list in the save.
    [[nodiscard]] std::string Id() const;
    /// The kind's name, as analytics and texts spell it ("BuyArea").
    [[nodiscard]] static std::string_view ActionName(TargetAction action);

    /// Follows the kind's fact; completes at once when its condition already holds.
    void Initialize(const ToDoTaskContext& context);
    void IncreaseValue(double amount);
    /// Completes the task (also the developer tools' way to force it). A claimed task stays claimed.
    void OnComplete();
    /// `Completed` becomes `Obtained`; any other status stays.
    void MarkRewardsClaimed();
    /// Applies a saved state when its id is this task's.
    void Deserialize(const SerializedToDoEntity& saved);
    [[nodiscard]] SerializedToDoEntity Serialize() const;
    /// Where the task's go-to button sends the player, or nothing for kinds without a target.
    [[nodiscard]] std::optional<OnGoTo> GetDTO() const;
    /// Ends every subscription and the level listener.
    void Dispose();
    /// Ends every subscription, as at the manager's teardown.
    void Clear();

    [[nodiscard]] std::string RewardSubSource() const override;

private:
    [[nodiscard]] bool CompletionTest() const;
    void Subscribe();
    void SetValue(double value) { _value.Set(value); }
    void CompleteAtTarget();
    void OnLevelChanged();
    [[nodiscard]] bool PropertyCheck() const;
    [[nodiscard]] bool EquipmentCheck() const;

    engine::Property<double> _value{0};
    engine::Property<EntityStatus> _status{EntityStatus::Active};
    bool _isInitialized = false;
    ToDoTaskContext _context;
    // Every listener of one initialisation; a new initialisation starts a new one.
    std::unique_ptr<engine::Lifetime> _subscriptions;
};

BOOST_DESCRIBE_ENUM(ToDoEntity::TargetAction, AddEquipment, UpgradeService, BuyService, BuyArea,
                    UpgradeSpecial, UpgradeEmployee, ClaimAdsBonus, ClaimTips, SendCustomerToRest,
                    SendEmployeeToRest, CalmScandalist, CleanArea, FortuneSpinner, AppointManager,
                    AddAnyDecor, StartCampaign, UpgradeAnyService, BuyAnyService, UpgradeProperty,
                    UpgradeEquipment, ReachLevel, ReachCustomerFlow, ReachCommonEquipmentLevel,
                    BuySkinForEquipment, GetInfluencer, AssignInfluencer)
BOOST_DESCRIBE_ENUM(ToDoEntity::EntityStatus, None, Active, Completed, Obtained)

}  // namespace veloria
