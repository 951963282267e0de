/*
 * Runs a single to-do task from start to claim. Initialize stores the context, tests whether the
 * goal already holds and otherwise subscribes to the game events or properties of the task's kind.
 * Their callbacks move the shared progress value and end in OnComplete, which fills the value up
 * to the target, sets the status, drops the listeners and only then announces the completion.
 * Deserialize can restore a saved state and reaches the same OnComplete path, while
 * MarkRewardsClaimed takes the last step to Obtained. GetDTO stands apart from this flow: it turns
 * the kind and its argument into a destination, using the salon that Initialize stored.
 */
#include "game/goals/todo/to_do_entity.h"

#include "engine/core/log.h"
#include "game/framework/events/boost_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/goal_events.h"
#include "game/framework/events/influencer_events.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/events/salon_events.h"
#include "game/framework/events/simulation_events.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/equipment/i_equipment_property.h"
#include "game/salon/equipment/skins_controller.h"
#include "game/salon/model/area.h"
#include "game/salon/model/i_salon_container.h"
#include "game/salon/model/rest_service.h"
#include "game/salon/model/salon_parts.h"
#include "game/startup/player/player_data.h"
#include "game/startup/save/serialized_goals.h"

#include <boost/describe/enum_to_string.hpp>

#include <fmt/format.h>
#include <algorithm>
#include <cctype>

namespace veloria {

namespace {

// An empty part counts as contained even in an empty text, where the search result equals end()
// and would otherwise read as not found.
bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    const auto it =
        std::ranges::search(text, part, [](char a, char b) {
            // The casts matter: std::tolower has undefined behaviour for negative values, which a
            // plain char can hold for non-ASCII bytes.
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        }).begin();
    return it != text.end() || part.empty();
}

using Action = ToDoEntity::TargetAction;
using Status = ToDoEntity::EntityStatus;

}  // namespace

// Progress starts at 0 and the status at Active from the member defaults; nothing is followed
// until Initialize.
ToDoEntity::ToDoEntity(TargetAction action, std::string additionalArgs, double targetValue,
                       std::string tutorialStepId)
    : Action(action),
      TargetValue(targetValue),
      AdditionalArgs(std::move(additionalArgs)),
      TutorialStepId(std::move(tutorialStepId)) {}

// The listeners capture `this`, so they have to end before the members they touch are destroyed.
ToDoEntity::~ToDoEntity() { Dispose(); }

std::unique_ptr<ToDoEntity> ToDoEntity::Generate(TargetAction action, std::string additionalArgs,
                                                 std::int32_t /*rewardValue*/, double targetValue) {
    // The tutorial step id is not passed on, so a generated task has an empty one.
    return std::make_unique<ToDoEntity>(action, std::move(additionalArgs), targetValue);
}

// Obtained counts as completed too, so a claimed task also passes this test.
bool ToDoEntity::IsCompleted() const {
    return _status.Value() == Status::Completed || _status.Value() == Status::Obtained;
}

// The target value is not part of the key: BuyArea with the argument "hall" gives "3@hall" for any
// target. Two tasks of one list with the same kind and argument would therefore share a key. The
// kind's number is written into saves, so renumbering the enum would orphan stored progress.
std::string ToDoEntity::Id() const {
    return fmt::format("{}@{}", static_cast<std::int32_t>(Action), AdditionalArgs);
}

std::string_view ToDoEntity::ActionName(TargetAction action) {
    // A value without a described name yields nullptr, which must not reach the string_view
    // constructor; callers get an empty view instead.
    const char* name = boost::describe::enum_to_string(action, nullptr);
    return name ? std::string_view(name) : std::string_view();
}

std::string ToDoEntity::RewardSubSource() const { return std::string(ActionName(Action)); }

void ToDoEntity::Initialize(const ToDoTaskContext& context) {
    if (_isInitialized) {
        engine::log::Info("Entity {} is already initialized.", ActionName(Action));
        return;
    }
    // Stored before the early returns, so GetDTO can still find the salon for a task that is
    // already done. The salon is held as a raw pointer and must outlive its use here.
    _context = context;
    // A claimed or completed task has nothing left to follow.
    if (IsCompleted()) return;
    // Testing before subscribing lets Subscribe set a starting value without comparing it to the
    // target. A task completed here creates no listeners and stays uninitialized.
    if (CompletionTest()) {
        OnComplete();
        return;
    }
    _subscriptions = std::make_unique<engine::Lifetime>();
    Subscribe();
    _isInitialized = true;
}

// Answers from the present state of the game alone. Kinds that count events, such as ClaimTips or
// CleanArea, have no state to look at and fall to the default, so they can finish only through
// later progress.
bool ToDoEntity::CompletionTest() const {
    ISalonContainer* salon = _context.Salon;
    switch (Action) {
        case Action::AddEquipment: {
            if (!salon) return false;
            IEquipment* equipment = salon->GetEquipment(AdditionalArgs);
            // Equipment the salon doesn't know counts as done, so a task naming it can't block its
            // list.
            return !equipment || equipment->State().Value() == ConstructableState::Available;
        }
        case Action::BuyArea: {
            if (!salon) return false;
            return std::ranges::any_of(salon->AvailableAreaList(), [&](const BaseArea* area) {
                return area && area->ID() == AdditionalArgs;
            });
        }
        case Action::ClaimAdsBonus:
            return _context.IsBaffActive && _context.IsBaffActive(AdditionalArgs);
        case Action::StartCampaign:
            return _context.IsCampaignRunning && _context.IsCampaignRunning();
        case Action::UpgradeProperty:
            return PropertyCheck();
        case Action::ReachLevel:
            // CurrentLevel is one below the number that targets use: target 5 holds once
            // CurrentLevel is 4, since 5 <= 4 + 1.
            return TargetValue <= PlayerData::CurrentLevel() + 1;
        case Action::ReachCommonEquipmentLevel:
            return salon && TargetValue <= salon->CommonWorkPlaceLevel().Value();
        case Action::BuySkinForEquipment: {
            IEquipment* equipment = salon ? salon->GetEquipment(AdditionalArgs) : nullptr;
            // One available skin is not enough. The listener in Subscribe uses the same threshold,
            // written as Count() > 1; keep the two in step.
            return equipment && equipment->Skins().AvailableSkins().Count() >= 2;
        }
        case Action::GetInfluencer:
            return _context.HasInfluencer && _context.HasInfluencer();
        case Action::AssignInfluencer:
            return _context.HasAssignedInfluencer && _context.HasAssignedInfluencer();
        default:
            return false;
    }
}

// Shared by the test at initialization and the level listener. An unknown property passes as
// fulfilled, while a missing salon does not.
bool ToDoEntity::PropertyCheck() const {
    if (!_context.Salon) return false;
    IEquipmentProperty* property = _context.Salon->GetEquipmentProperty(AdditionalArgs);
    if (!property) return true;
    const std::int32_t level = property->LevelProperty().Value();
    // Target N asks for property level N + 1: the value counts the level minus one.
    if (TargetValue <= level - 1) return true;
    // A target above the property's reach is met at its top level: with target 10 and maximum 8,
    // level 8 fails 10 <= 7 but passes here.
    return level >= property->MaxLevel();
}

// Asks only whether the equipment is at its maximum level; TargetValue plays no part. Unlike
// PropertyCheck, an unknown id gives false.
bool ToDoEntity::EquipmentCheck() const {
    if (!_context.Salon) return false;
    IEquipment* equipment = _context.Salon->GetEquipment(AdditionalArgs);
    if (!equipment || equipment->State().Value() == ConstructableState::None) return false;
    return equipment->Level().Value() >= equipment->MaxLevel();
}

// Binds each listener to the one lifetime, so Dispose can end them together. Kinds without a case
// here, such as AppointManager, get no listener and advance only when other code calls
// IncreaseValue or OnComplete.
void ToDoEntity::Subscribe() {
    engine::Lifetime& owner = *_subscriptions;
    ISalonContainer* salon = _context.Salon;
    switch (Action) {
        case Action::AddEquipment: {
            IEquipment* equipment = salon ? salon->GetEquipment(AdditionalArgs) : nullptr;
            if (!equipment) {
                OnComplete();
                return;
            }
            equipment->State().Subscribe(owner, [this](const ConstructableState& state) {
                if (state == ConstructableState::Available) OnComplete();
            });
            return;
        }
        case Action::BuyArea:
            EventsHolder<OnAddArea>::Subscribe(owner, [this](const OnAddArea& record) {
                if (record.Area && record.Area->ID() == AdditionalArgs) OnComplete();
            });
            return;
        case Action::ClaimAdsBonus:
            EventsHolder<OnCollectBaffThroughView>::Subscribe(
                owner, [this](const OnCollectBaffThroughView& record) {
                    // The event carries a buff type while the task holds a name, so the type is
                    // translated first. Without a BaffName source no claim is counted.
                    if (_context.BaffName && _context.BaffName(record.BaffType) == AdditionalArgs)
                        IncreaseValue(1);
                });
            return;
        case Action::ClaimTips:
        case Action::CleanArea:
        case Action::FortuneSpinner:
        case Action::GetInfluencer:
            // Four kinds share the reward event and are told apart inside the callback.
            // GetInfluencer looks at the reward types and ignores the sender; the others go by the
            // sender's name, so renaming those sender types would silently stop the counting.
            EventsHolder<OnGetReward>::Subscribe(owner, [this](const OnGetReward& record) {
                if (Action == Action::GetInfluencer) {
                    if (std::ranges::any_of(record.Rewards, [](const RewardConfig& reward) {
                            return reward.GetRewardType() == RewardType::InfluencerCard;
                        }))
                        OnComplete();
                    return;
                }
                if (Action == Action::ClaimTips && record.Sender.Name() == "TipsTumba") {
                    for (const RewardConfig& reward : record.Rewards) {
                        if (reward.GetRewardType() != RewardType::Soft) continue;
                        // Tips count by amount, not by number of claims. With progress 40 and
                        // target 100, a soft reward of 70 gives 110 and completes the task; the
                        // surplus stays in the value.
                        SetValue(_value.Value() + static_cast<double>(reward.NumData()) +
                                 reward.DoubleData());
                        if (_value.Value() >= TargetValue) {
                            OnComplete();
                            // Leaving the loop here keeps a second soft reward in the same record
                            // from completing the task, and announcing it, twice.
                            return;
                        }
                    }
                    return;
                }
                // Cleaning must also match the area named in AdditionalArgs, whereas any spin
                // counts.
                const bool cleaned = Action == Action::CleanArea &&
                                     record.Sender.Name() == "CleanRewardPopup" &&
                                     record.SubSource == AdditionalArgs;
                const bool spun =
                    Action == Action::FortuneSpinner && record.Sender.Name() == "FortuneSpinner";
                if (cleaned || spun) IncreaseValue(1);
            });
            return;
        case Action::SendCustomerToRest:
            // Customers never finish a rest of their own, so the press on a tired customer's button counts.
            EventsHolder<OnCustomerSentToRest>::Subscribe(
                owner, [this](const OnCustomerSentToRest&) { IncreaseValue(1); });
            return;
        case Action::SendEmployeeToRest:
            EventsHolder<OnDoneRest>::Subscribe(owner, [this](const OnDoneRest& record) {
                if (!record.Restable || record.Restable->RestableKind() != IRestable::Kind::Employee) return;
                // An empty argument accepts any employee; otherwise the name must match exactly.
                if (!AdditionalArgs.empty()) {
                    const auto* employee = dynamic_cast<const ISalonEmployee*>(record.Restable);
                    if (!employee || employee->Name() != AdditionalArgs) return;
                }
                IncreaseValue(1);
            });
            return;
        case Action::CalmScandalist:
            EventsHolder<OnScandalistCalmedDown>::Subscribe(
                owner, [this](const OnScandalistCalmedDown&) { IncreaseValue(1); });
            return;
        case Action::StartCampaign:
            // Each start adds one, so a target above 1 needs several. A campaign already running
            // at Initialize completes the task whatever the target.
            EventsHolder<OnSocialCompanyStarted>::Subscribe(
                owner, [this](const OnSocialCompanyStarted&) { IncreaseValue(1); });
            return;
        case Action::AssignInfluencer:
            EventsHolder<OnInfluencerAssignedToEquipment>::Subscribe(
                owner, [this](const OnInfluencerAssignedToEquipment&) { OnComplete(); });
            return;
        case Action::UpgradeProperty: {
            if (AdditionalArgs.empty()) {
                engine::log::Info("ToDoEntity: Property todoEntity has no additional arguments");
                return;
            }
            IEquipmentProperty* property = salon ? salon->GetEquipmentProperty(AdditionalArgs) : nullptr;
            if (!property) {
                engine::log::Info("ToDoEntity: Failed to find Property {}", AdditionalArgs);
                return;
            }
            // Adding one per change keeps the value equal to the level minus one as long as levels
            // rise singly. With target 5 and level 3 the value starts at 2; level 4 makes it 3,
            // and level 6 completes the task because 5 <= 5.
            property->LevelProperty().SubscribeChanges(owner, [this](const std::int32_t&) {
                if (PropertyCheck())
                    OnComplete();
                else
                    IncreaseValue(1);
            });
            SetValue(property->LevelProperty().Value() - 1);
            return;
        }
        case Action::UpgradeEquipment: {
            // The argument must contain "upgrade" in any letter case, or the task gets no
            // listener.
            if (AdditionalArgs.empty() || !ContainsIgnoringCase(AdditionalArgs, "Upgrade")) return;
            IEquipment* equipment = salon ? salon->GetEquipment(AdditionalArgs) : nullptr;
            if (!equipment) {
                engine::log::Info("ToDoEntity: Failed to find equipment {}", AdditionalArgs);
                return;
            }
            SetValue(equipment->Level().Value());
            equipment->Level().Subscribe(owner, [this](const std::int32_t&) {
                // There are two ways to finish: the equipment reaches its maximum level, or the
                // count reaches TargetValue inside IncreaseValue.
                if (EquipmentCheck())
                    OnComplete();
                else
                    IncreaseValue(1);
            });
            return;
        }
        case Action::ReachLevel:
            SetValue(PlayerData::CurrentLevel() + 1);
            PlayerData::OnLevelUpdate().Subscribe(owner,
                                                  [this](std::int32_t, std::int32_t) { OnLevelChanged(); });
            return;
        case Action::ReachCustomerFlow: {
            IEquipment* reception = salon ? salon->GetEquipment("Reception") : nullptr;
            if (!reception) return;
            // The reception's level is only the trigger; the progress is the value of its customer
            // flow property, looked up again on each call. If that property is missing, the
            // progress stays as it was.
            reception->Level().Subscribe(owner, [this](const std::int32_t&) {
                IEquipment* equipment = _context.Salon ? _context.Salon->GetEquipment("Reception") : nullptr;
                IEquipmentProperty* flow =
                    equipment ? equipment->GetProperty(EquipmentPropertyType::CustomersFlow) : nullptr;
                if (!flow) return;
                SetValue(flow->Value());
                engine::log::Info(
                    "_____! SubscribeOnCustomerFlowUpgrade _value.Value {} TargetValue {} of level {}",
                    _value.Value(), TargetValue, flow->Level());
                CompleteAtTarget();
            });
            return;
        }
        case Action::ReachCommonEquipmentLevel:
            if (!salon) return;
            salon->CommonWorkPlaceLevel().Subscribe(owner, [this](const std::int32_t& level) {
                SetValue(level);
                CompleteAtTarget();
            });
            return;
        case Action::BuySkinForEquipment: {
            IEquipment* equipment = salon ? salon->GetEquipment(AdditionalArgs) : nullptr;
            if (!equipment) return;
            // Listening to the read-only list's additions changes nothing in it.
            auto& skins =
                const_cast<engine::ReactiveCollection<ISkin*>&>(equipment->Skins().AvailableSkins());
            // The callback keeps a reference to the equipment's own collection, which must
            // therefore outlive this subscription.
            skins.Added.Subscribe(owner, [this, &skins](const auto&) {
                if (skins.Count() > 1) OnComplete();
            });
            return;
        }
        default:
            return;
    }
}

void ToDoEntity::OnLevelChanged() {
    // The value is the player's level as shown, whatever the step between two changes.
    SetValue(PlayerData::CurrentLevel() + 1);
    CompleteAtTarget();
}

void ToDoEntity::CompleteAtTarget() {
    if (_value.Value() >= TargetValue) OnComplete();
}

// Reaching or passing the target completes the task in the same call, so callers need no check of
// their own.
void ToDoEntity::IncreaseValue(double amount) {
    SetValue(_value.Value() + amount);
    CompleteAtTarget();
}

// Only Obtained is turned away. Calling this on a Completed task announces it again, which
// Deserialize relies on to report a restored completion.
void ToDoEntity::OnComplete() {
    // A claimed task stays claimed: its gem and its milestone point were paid once.
    if (_status.Value() == Status::Obtained) {
        Dispose();
        return;
    }
    // Raised before the status changes, so whoever reacts to Completed already reads full
    // progress. A value above the target is left alone.
    if (_value.Value() < TargetValue) SetValue(TargetValue);
    _status.Set(Status::Completed);
    // The listeners go before the announcement, so nothing that its handlers trigger can add
    // progress to this task.
    Dispose();
    EventsHolder<OnToDoEntityCompleted>::Invoke(OnToDoEntityCompleted{this});
}

void ToDoEntity::MarkRewardsClaimed() {
    if (_status.Value() == Status::Completed) _status.Set(Status::Obtained);
}

void ToDoEntity::Deserialize(const SerializedToDoEntity& saved) {
    if (saved.ID != Id()) return;
    auto status = static_cast<EntityStatus>(saved.Status);
    // Status 0 means the two flags decide, and the claimed flag wins when both are set.
    if (status == Status::None)
        status = saved.RewardClaimed ? Status::Obtained
                 : saved.IsCompleted ? Status::Completed
                                     : Status::Active;
    // A task that its condition completed stays completed, whatever an older save said.
    if (status == Status::Active && IsCompleted()) return;
    _status.Set(status);
    // Finished tasks show the full target whatever number was saved; only an active one takes its
    // stored progress back.
    SetValue(status == Status::Active ? saved.CurrentValue : TargetValue);
    if (status == Status::Obtained) {
        Dispose();
        return;
    }
    // A restored Completed task always gets here with value equal to target and is announced
    // again. An active one completes too if its saved progress covers the target: a stored 5
    // against a target of 3, for instance.
    if (_value.Value() >= TargetValue) OnComplete();
}

// Status alone carries the state. Both flags are written as false because Deserialize reads them
// only when Status is None.
SerializedToDoEntity ToDoEntity::Serialize() const {
    return SerializedToDoEntity{.ID = Id(),
                                .CurrentValue = _value.Value(),
                                .IsCompleted = false,
                                .RewardClaimed = false,
                                .Status = static_cast<std::int32_t>(_status.Value())};
}

// The arguments are std::any, so the receiver must ask for the exact stored type: a pointer, a
// TypeIdentity or a std::string. Some kinds return a record even when their object isn't found,
// leaving Argument1 empty, while others return nothing. ReachLevel and StartCampaign are among the
// kinds with no destination.
std::optional<OnGoTo> ToDoEntity::GetDTO() const {
    ISalonContainer* salon = _context.Salon;
    const auto equipment = [&](std::string_view id) -> std::any {
        if (IEquipment* found = salon ? salon->GetEquipment(id) : nullptr) return found;
        return {};
    };
    OnGoTo record;
    switch (Action) {
        case Action::AddEquipment:
            record.Argument1 = equipment(AdditionalArgs);
            return record;
        case Action::BuyArea:
            if (salon) {
                for (BaseArea* area : salon->AreaList()) {
                    // Only an area that is not yet available is a destination; for an opened one
                    // the record goes out without an argument.
                    if (area && area->ID() == AdditionalArgs && !salon->AvailableAreaList().Contains(area)) {
                        record.Argument1 = area;
                        break;
                    }
                }
            }
            return record;
        case Action::ClaimAdsBonus:
            record.WindowType = TypeIdentity("AdsBonusView");
            return record;
        case Action::ClaimTips:
            record.Argument1 = TypeIdentity("TipsTumba");
            return record;
        case Action::CleanArea:
            record.Argument1 = TypeIdentity("CleanableArea");
            record.Argument2 = AdditionalArgs;
            return record;
        case Action::FortuneSpinner:
            record.Argument1 = TypeIdentity("CatBed");
            return record;
        case Action::AppointManager:
            // The explicit std::string matters: a bare literal would be stored in the std::any as
            // const char*, and a cast to std::string would fail.
            record.Argument1 = std::string("managers");
            return record;
        case Action::AddAnyDecor:
            record.Argument1 = std::string("decor");
            return record;
        case Action::UpgradeProperty: {
            IEquipmentProperty* property = salon ? salon->GetEquipmentProperty(AdditionalArgs) : nullptr;
            if (!property) return std::nullopt;
            record.Argument1 = &property->Owner();
            return record;
        }
        case Action::UpgradeEquipment:
        case Action::BuySkinForEquipment:
        case Action::AssignInfluencer: {
            record.Argument1 = equipment(AdditionalArgs);
            if (!record.Argument1.has_value()) return std::nullopt;
            return record;
        }
        case Action::ReachCustomerFlow: {
            record.WindowType = TypeIdentity("EquipmentInfoWindow");
            // The property id is fixed, so AdditionalArgs has no effect for this kind.
            if (IEquipmentProperty* flow =
                    salon ? salon->GetEquipmentProperty("ReceptionCustomersFlow") : nullptr)
                record.Argument1 = &flow->Owner();
            return record;
        }
        case Action::ReachCommonEquipmentLevel: {
            // Chosen anew on every call, so the destination can move as upgrades are bought.
            IEquipmentProperty* cheapest = salon ? salon->GetTheCheapestPropertyForUpgrade() : nullptr;
            if (!cheapest) return std::nullopt;
            record.Argument1 = &cheapest->Owner();
            return record;
        }
        case Action::GetInfluencer:
            record.WindowType = TypeIdentity("ShopWindow");
            return record;
        default:
            return std::nullopt;
    }
}

// Destroying the lifetime ends the listeners. Value, status and context survive, and clearing the
// flag allows another Initialize. Repeated calls do no harm.
void ToDoEntity::Dispose() {
    _subscriptions.reset();
    _isInitialized = false;
}

void ToDoEntity::Clear() { Dispose(); }

}  // namespace veloria
