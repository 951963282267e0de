/*
 * Turns game events into progress for each kind of daily quest. MakeDailyQuest builds an empty
 * quest from its kind's name, and CopyDesign makes a fresh working copy of a filled one. Each
 * Subscribe then attaches listeners that move the counter, while the base class's checker watches
 * it and sets completion. Kinds that test the completion flag right after adding a step depend on
 * that checker being attached first.
 */
#include "game/goals/daily/daily_quest_kinds.h"

#include "game/framework/events/reward_events.h"
#include "game/framework/rewards/reward_config.h"
#include "game/salon/equipment/constructable.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/equipment/workplace_model.h"
#include "game/salon/model/i_salon_container.h"
#include "game/salon/services/service_data.h"
#include "game/simulation/employees/employee.h"
#include "game/startup/player/player_data.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace veloria {

// NewOfKind supplies the concrete object and CopyOwnDesign adds the fields only that kind has.
// Counter, completion, tier, reward kind and AvailableAt are left at their defaults. A new
// designer field in the base class has to be added here, or working copies will lack it.
std::unique_ptr<DailyQuestKind> DailyQuestKind::CopyDesign() const {
    auto copy = NewOfKind();
    copy->Id = Id;
    copy->LevelRequire = LevelRequire;
    copy->AdditionalData = AdditionalData;
    copy->DescriptionTag = DescriptionTag;
    copy->Tiers = Tiers;
    copy->TargetType = TargetType;
    copy->FeatureDependency = FeatureDependency;
    CopyOwnDesign(*copy);
    return copy;
}

// Counts the moment clean mode ends, not the moment it starts.
bool CleanAreaQuest::Counts(const OnCleanModeChanged& record) const { return !record.IsActive; }

void SocialCampaignQuest::Subscribe() {
    DailyQuestBase::Subscribe();
    // A quest restored as completed needs no event listeners.
    if (IsCompleted().Value()) return;
    _started = EventsHolder<OnSocialCompanyStarted>::Subscribe(
        Listeners(), [this](const OnSocialCompanyStarted&) { OnReceiveEvent(); });
    _increased = EventsHolder<OnSocialCompanyIncrease>::Subscribe(
        Listeners(), [this](const OnSocialCompanyIncrease&) { OnReceiveEvent(); });
}

// Starts and increases feed the same counter: with a target of 3, one start and two increases
// complete it. Both subscriptions are then dropped without waiting for Clear.
void SocialCampaignQuest::OnReceiveEvent() {
    if (IsCompleted().Value()) return;
    AddClamped(1);
    if (!IsCompleted().Value()) return;
    _started.Dispose();
    _increased.Dispose();
}

IEquipment* UpgradeEquipmentQuest::Equipment() const {
    if (!_salonContainer) return nullptr;
    // With no id set, each call may return a different workplace, which is why Subscribe fixes the
    // id first.
    if (AdditionalData.empty()) return _salonContainer->GetRandomAvailableWorkPlace();
    return _salonContainer->GetEquipment(AdditionalData);
}

void UpgradeEquipmentQuest::Subscribe() {
    // The picked id is kept in AdditionalData, which Serialize writes, so a restored quest follows
    // the same workplace. If none is available the id stays empty, and the next Subscribe picks
    // again.
    if (AdditionalData.empty() && _salonContainer) {
        if (IWorkplace* workplace = _salonContainer->GetRandomAvailableWorkPlace())
            AdditionalData = workplace->ID();
    }
    if (IEquipment* equipment = Equipment()) {
        // Each change of level adds one step, whatever its size; steps after completion are held
        // at the target by the clamp.
        equipment->Level().SubscribeChanges(Listeners(), [this](const std::int32_t&) { AddClamped(1); });
    }
    DailyQuestBase::Subscribe();
}

void UpgradeEquipmentTutorialQuest::CopyOwnDesign(DailyQuestKind& copy) const {
    // The cast holds only because CopyDesign passes the object that NewOfKind made, so NewOfKind
    // must return this same kind.
    auto& quest = static_cast<UpgradeEquipmentTutorialQuest&>(copy);
    quest.TargetWorkType = TargetWorkType;
    quest.EmployeeId = EmployeeId;
}

void UpgradeEquipmentTutorialQuest::Subscribe() {
    DailyQuestBase::Subscribe();
    if (IsCompleted().Value()) return;
    // Two routes lead to one target: upgrading a service of the wanted work type, or a skill of
    // the named employee. Whichever event completes the quest ends both subscriptions through
    // Count.
    _services =
        EventsHolder<OnUpgradeService>::Subscribe(Listeners(), [this](const OnUpgradeService& record) {
            if (record.Service && record.Service->WorkType() == TargetWorkType) Count(_skills, _services);
        });
    _skills = EventsHolder<OnUpgradeEmployeeSkill>::Subscribe(
        Listeners(), [this](const OnUpgradeEmployeeSkill& record) {
            if (record.Employee && static_cast<const NamedEmployee&>(*record.Employee).Name() == EmployeeId)
                Count(_services, _skills);
        });
}

void UpgradeEquipmentTutorialQuest::Count(engine::Subscription& other, engine::Subscription& self) {
    if (IsCompleted().Value()) return;
    AddClamped(1);
    if (!IsCompleted().Value()) return;
    other.Dispose();
    self.Dispose();
}

void GainSoftQuest::Subscribe() {
    // An income below one coin a minute still asks for the tier's minutes.
    // The income is a float that may have grown past any whole number (or be no number at all).
    const double income = _salon ? static_cast<double>(_salon->IncomePerMinuteValue().Value()) : 1.0;
    constexpr double kLargest = 9.0e18;
    // Limits are tested before the cast because converting a double beyond the integer's range is
    // undefined. An income of 12.7 becomes 12, so a tier of 30 minutes asks for 360 coins. The
    // figure stays fixed until the next Subscribe, even if income changes.
    _currentAverageBill = std::isnan(income) || income < 1 ? 1
                          : income >= kLargest             ? static_cast<std::int64_t>(kLargest)
                                                           : static_cast<std::int64_t>(income);
    // A restored completion is kept at the full target of the income it is now measured by.
    if (IsCompleted().Value()) SetCurrentValue(std::max(CurrentValue().Value(), MaxValue()));
    _prevSoft = PlayerData::SoftMoney();
    PlayerData::OnSoftMoneyUpdate().Subscribe(Listeners(), [this](const std::int64_t& balance) {
        // Only rises count, and spending just moves the baseline: a balance going 100, 80, 95 adds
        // 15.
        if (balance > _prevSoft) {
            const std::int64_t gained = balance - _prevSoft;
            const std::int64_t current = CurrentValue().Value();
            constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
            // Compares against the remaining room, since the sum itself could overflow.
            SetCurrentValue(current > kLargest - gained ? kLargest : current + gained);
        }
        _prevSoft = balance;
    });
    // Attached last because the checker compares with MaxValue, which needs the income worked out
    // above.
    DailyQuestBase::Subscribe();
}

std::int64_t GainSoftQuest::MaxValue() const {
    // Minutes of an income near the largest figure saturate rather than wrap.
    const std::int64_t minutes = TierTarget();
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
    // Dividing the limit avoids the overflowing product, and the test for positive minutes keeps a
    // target of 0 from dividing by zero.
    if (minutes > 0 && _currentAverageBill > kLargest / minutes) return kLargest;
    return minutes * _currentAverageBill;
}

void GainHardQuest::Subscribe() {
    EventsHolder<OnGetReward>::Subscribe(Listeners(), [this](const OnGetReward& record) {
        std::int64_t gems = 0;
        for (const RewardConfig& reward : record.Rewards) {
            // Gems in one event are summed first, so rewards of 5 and 10 move the counter once, by
            // 15.
            if (reward.GetRewardType() == RewardType::Hard) gems += reward.NumData();
        }
        // Not clamped, so the counter may pass the target.
        if (gems > 0) SetCurrentValue(CurrentValue().Value() + gems);
    });
    DailyQuestBase::Subscribe();
}

namespace {

// Gives each constructor the same plain function signature, so the table below can hold it.
template <class Kind>
std::unique_ptr<DailyQuestKind> Make() {
    return std::make_unique<Kind>();
}

}  // namespace

std::unique_ptr<DailyQuestKind> MakeDailyQuest(std::string_view kind) {
    using Maker = std::unique_ptr<DailyQuestKind> (*)();
    // The size must match the number of rows. A larger one would leave an entry with an empty name
    // and a null maker, which an empty kind would match and call.
    static constexpr std::array<std::pair<std::string_view, Maker>, 14> kKinds{{
        {BaffQuest::kKind, &Make<BaffQuest>},
        {CleanAreaQuest::kKind, &Make<CleanAreaQuest>},
        {CompleteServiceQuest::kKind, &Make<CompleteServiceQuest>},
        {RandomEventQuest::kKind, &Make<RandomEventQuest>},
        {RestQuest::kKind, &Make<RestQuest>},
        {ScandalistQuest::kKind, &Make<ScandalistQuest>},
        {ServeCustomersQuest::kKind, &Make<ServeCustomersQuest>},
        {UpgradeServiceQuest::kKind, &Make<UpgradeServiceQuest>},
        {UpgradeSkillQuest::kKind, &Make<UpgradeSkillQuest>},
        {SocialCampaignQuest::kKind, &Make<SocialCampaignQuest>},
        {UpgradeEquipmentQuest::kKind, &Make<UpgradeEquipmentQuest>},
        {UpgradeEquipmentTutorialQuest::kKind, &Make<UpgradeEquipmentTutorialQuest>},
        {GainSoftQuest::kKind, &Make<GainSoftQuest>},
        {GainHardQuest::kKind, &Make<GainHardQuest>},
    }};
    for (const auto& [name, make] : kKinds) {
        if (name == kind) return make();
    }
    // An unknown kind yields null, which the caller has to check.
    return nullptr;
}

}  // namespace veloria
