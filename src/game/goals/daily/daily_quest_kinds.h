#pragma once

#include "engine/reactive/subscription.h"
#include "game/framework/events/boost_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/salon_events.h"
#include "game/framework/events/simulation_events.h"
#include "game/goals/daily/daily_quest_base.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace veloria {

class IEquipment;
class ISalonContainer;
enum class WorkType : std::int32_t;
struct OnGetReward;

/// A quest of one catalogue kind: how to make another working copy of it and what it reads of the salon.
class DailyQuestKind : public DailyQuestBase {
public:
    /// The kind's name, as the catalogue writes it.
    [[nodiscard]] virtual std::string_view KindName() const = 0;
    /// A fresh quest of the same kind with this quest's designer fields.
    [[nodiscard]] std::unique_ptr<DailyQuestKind> CopyDesign() const;
    /// The salon the working copy reads; templates never get one.
    virtual void Bind(ISalonContainer& /*salon*/) {}

protected:
    [[nodiscard]] virtual std::unique_ptr<DailyQuestKind> NewOfKind() const = 0;
    /// Kinds with designer fields of their own copy them here.
    virtual void CopyOwnDesign(DailyQuestKind& /*copy*/) const {}
};

/// Counts one bus event record per accepted record, up to the tier target; the listener ends at completion.
template <class T>
class EventCountingQuest : public DailyQuestKind {
public:
    void Subscribe() override {
        DailyQuestBase::Subscribe();
        if (IsCompleted().Value()) return;
        _listener =
            EventsHolder<T>::Subscribe(Listeners(), [this](const T& record) { OnReceiveEvent(record); });
    }

protected:
    /// Whether the record counts; every record does unless a kind says otherwise.
    [[nodiscard]] virtual bool Counts(const T& /*record*/) const { return true; }

private:
    void OnReceiveEvent(const T& record) {
        if (IsCompleted().Value() || !Counts(record)) return;
        AddClamped(1);
        if (IsCompleted().Value()) _listener.Dispose();
    }
    engine::Subscription _listener;
};

/// Names a kind and makes fresh quests of it.
template <class Self, class Base = DailyQuestKind>
class QuestOfKind : public Base {
public:
    [[nodiscard]] std::string_view KindName() const override { return Self::kKind; }

protected:
    [[nodiscard]] std::unique_ptr<DailyQuestKind> NewOfKind() const override {
        return std::make_unique<Self>();
    }
};

/// Every buff collected.
class BaffQuest final : public QuestOfKind<BaffQuest, EventCountingQuest<OnCollectBaff>> {
public:
    static constexpr std::string_view kKind = "BaffQuest";
};

/// Every cleaning that ends with its reward.
class CleanAreaQuest final : public QuestOfKind<CleanAreaQuest, EventCountingQuest<OnCleanModeChanged>> {
public:
    static constexpr std::string_view kKind = "CleanAreaQuest";

protected:
    [[nodiscard]] bool Counts(const OnCleanModeChanged& record) const override;
};

/// Every finished piece of work at a workplace.
class CompleteServiceQuest final
    : public QuestOfKind<CompleteServiceQuest, EventCountingQuest<OnWorkPlaceDoneWork>> {
public:
    static constexpr std::string_view kKind = "CompleteServiceQuest";
};

/// Every random event applied, and every daily reward of an offer kind.
class RandomEventQuest final
    : public QuestOfKind<RandomEventQuest, EventCountingQuest<OnRandomEventHappened>> {
public:
    static constexpr std::string_view kKind = "RandomEventQuest";
};

/// Every rest that ends, of an employee or a customer.
class RestQuest final : public QuestOfKind<RestQuest, EventCountingQuest<OnDoneRest>> {
public:
    static constexpr std::string_view kKind = "RestQuest";
};

/// Every scandalous customer calmed.
class ScandalistQuest final
    : public QuestOfKind<ScandalistQuest, EventCountingQuest<OnScandalistCalmedDown>> {
public:
    static constexpr std::string_view kKind = "ScandalistQuest";
};

/// Every customer payment.
class ServeCustomersQuest final
    : public QuestOfKind<ServeCustomersQuest, EventCountingQuest<OnCustomerPaidOff>> {
public:
    static constexpr std::string_view kKind = "ServeCustomersQuest";
};

/// Every service level bought.
class UpgradeServiceQuest final
    : public QuestOfKind<UpgradeServiceQuest, EventCountingQuest<OnUpgradeService>> {
public:
    static constexpr std::string_view kKind = "UpgradeServiceQuest";
};

/// Every employee skill bought.
class UpgradeSkillQuest final
    : public QuestOfKind<UpgradeSkillQuest, EventCountingQuest<OnUpgradeEmployeeSkill>> {
public:
    static constexpr std::string_view kKind = "UpgradeSkillQuest";
};

/// Every social campaign started or extended.
class SocialCampaignQuest final : public QuestOfKind<SocialCampaignQuest> {
public:
    static constexpr std::string_view kKind = "SocialCampaignQuest";
    void Subscribe() override;

private:
    void OnReceiveEvent();
    engine::Subscription _started;
    engine::Subscription _increased;
};

/// Level changes of one piece of equipment: the one named by `AdditionalData`, or a placed workplace drawn
/// when the quest first counts.
class UpgradeEquipmentQuest final : public QuestOfKind<UpgradeEquipmentQuest> {
public:
    static constexpr std::string_view kKind = "UpgradeEquipmentQuest";
    void Bind(ISalonContainer& salon) override { _salonContainer = &salon; }
    void Subscribe() override;
    /// The equipment it counts, or none (every read draws again while no equipment is named).
    [[nodiscard]] IEquipment* Equipment() const;

private:
    // Templates in the catalogue carry no salon; working copies always get one.
    ISalonContainer* _salonContainer = nullptr;
};

/// Service levels bought for one work type and skills bought by one employee.
class UpgradeEquipmentTutorialQuest final : public QuestOfKind<UpgradeEquipmentTutorialQuest> {
public:
    static constexpr std::string_view kKind = "UpgradeEquipmentTutorialQuest";
    void Subscribe() override;

    WorkType TargetWorkType{};
    std::string EmployeeId;

protected:
    void CopyOwnDesign(DailyQuestKind& copy) const override;

private:
    void Count(engine::Subscription& other, engine::Subscription& self);
    engine::Subscription _services;
    engine::Subscription _skills;
};

/// Growth of the coin balance, its tiers read as minutes of the salon's income.
class GainSoftQuest final : public QuestOfKind<GainSoftQuest> {
public:
    static constexpr std::string_view kKind = "GainSoftQuest";
    void Bind(ISalonContainer& salon) override { _salon = &salon; }
    void Subscribe() override;
    [[nodiscard]] std::int64_t MaxValue() const override;

protected:
    /// The service writes the raw tier target for a completed coin quest; any other value is progress.
    [[nodiscard]] bool RestoredAsCompleted(std::int64_t value) const override {
        return value == TierTarget();
    }

private:
    // Templates in the catalogue carry no salon; working copies always get one.
    ISalonContainer* _salon = nullptr;
    std::int64_t _prevSoft = 0;
    std::int64_t _currentAverageBill = 1;
};

/// Gems granted, counted past the target.
class GainHardQuest final : public QuestOfKind<GainHardQuest> {
public:
    static constexpr std::string_view kKind = "GainHardQuest";
    void Subscribe() override;

protected:
    [[nodiscard]] bool AnnouncesEveryGain() const override { return true; }
};

/// A quest of the named kind, or none for a name no kind has.
[[nodiscard]] std::unique_ptr<DailyQuestKind> MakeDailyQuest(std::string_view kind);

}  // namespace veloria
