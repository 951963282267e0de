#pragma once

#include "game/monetisation/offers/offer_trigger.h"

#include "game/goals/i_to_do_manager.h"
#include "game/goals/todo/to_do_entity.h"
#include "game/salon/equipment/equipment_configs.h"
#include "game/salon/equipment/equipment_prefabs_container.h"
#include "game/salon/model/i_salon_container.h"
#include "game/salon/services/i_customers_services_dispatcher.h"
#include "game/startup/persistence/rdb_service.h"
#include "game/startup/player/i_bills_data.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace veloria {

class BaseArea;
class EquipmentView;
class IEquipment;
class IOffersService;
struct OnAddArea;
struct OnCloseWindow;
struct OnFailedPurchase;
struct OnOpenWindow;

/// Active five seconds of game time after it starts listening.
class AlwaysTrueTrigger final : public OfferTriggerOf<AlwaysTrueTrigger> {
public:
    [[nodiscard]] std::string_view Id() const override { return "AlwaysTrueTrigger"; }
    void Subscribe() override { _secondsLeft = 5; }
    void OnSecond() override;

private:
    std::int32_t _secondsLeft = 0;
    BOOST_DESCRIBE_CLASS(AlwaysTrueTrigger, (), (), (), ())
};

/// Counts completed rewarded adverts (also after the offer activates) until enough were watched.
class RewardedAdTrigger final : public OfferTriggerOf<RewardedAdTrigger> {
public:
    void Inject(IBillsData& billsData) { _billsData = &billsData; }
    [[nodiscard]] std::string_view Id() const override { return "RewardedAd"; }
    void Subscribe() override;
    [[nodiscard]] std::string GetInfoInternal() const override;

private:
    void Evaluate();
    IBillsData* _billsData = nullptr;
    std::int32_t _targetCount = 0;
    std::int32_t _currentCount = 0;
    bool _requireNoVIP = false;
    BOOST_DESCRIBE_CLASS(RewardedAdTrigger, (), (), (), (_targetCount, _currentCount, _requireNoVIP))
};

/// Active once enough scandalists were calmed down since it started listening (the count is not saved).
class CalmScandalistsTrigger final : public OfferTriggerOf<CalmScandalistsTrigger> {
public:
    [[nodiscard]] std::string_view Id() const override { return "CalmScandalists"; }
    void Subscribe() override;
    [[nodiscard]] std::string GetInfoInternal() const override;

private:
    std::int32_t _targetCount = 0;
    std::int32_t _count = 0;
    BOOST_DESCRIBE_CLASS(CalmScandalistsTrigger, (), (), (), (_targetCount))
};

/// Active when the named to-do list completes while it listens.
class FinishToDoListTrigger final : public OfferTriggerOf<FinishToDoListTrigger> {
public:
    [[nodiscard]] std::string_view Id() const override { return "FinishToDoListTrigger"; }
    void Subscribe() override;

private:
    std::string _targetToDoListId;
    BOOST_DESCRIBE_CLASS(FinishToDoListTrigger, (), (), (), (_targetToDoListId))
};

/// Active once the named to-do list is current or done, or is taken.
class ReachTodoList final : public OfferTriggerOf<ReachTodoList> {
public:
    void Inject(IToDoManager& toDo) { _toDo = &toDo; }
    [[nodiscard]] std::string_view Id() const override { return "ReachTodoListTrigger"; }
    void Subscribe() override;

private:
    IToDoManager* _toDo = nullptr;
    std::string _todoListId;
    BOOST_DESCRIBE_CLASS(ReachTodoList, (), (), (), (_todoListId))
};

/// Active while one of the listed offers has been bought at least once (evaluated once the save is back and
/// after every offer purchase).
class GetCertainOffersTrigger final : public OfferTriggerOf<GetCertainOffersTrigger> {
public:
    void Inject(IOffersService& offers) { _offers = &offers; }
    [[nodiscard]] std::string_view Id() const override { return "GetCertainOffers"; }
    void Subscribe() override;
    [[nodiscard]] std::string GetInfoInternal() const override;

private:
    void Evaluate();
    IOffersService* _offers = nullptr;
    std::vector<std::string> _offerIDs;
    BOOST_DESCRIBE_CLASS(GetCertainOffersTrigger, (), (), (), (_offerIDs))
};

/// Active when a skin could not be paid for; the offer then grants that very skin. A failed skin purchase
/// carries the pair (skin id, equipment id) as its additional argument.
class FailedToBuySkinTrigger final : public OfferTriggerOf<FailedToBuySkinTrigger> {
public:
    [[nodiscard]] std::string_view Id() const override { return "FailedToBuySkin"; }
    void Subscribe() override;
    bool TryHandleReward(const RewardConfig& raw, RewardConfig& reward) const override;

private:
    void OnFailed(const OnFailedPurchase& record);
    std::string _skinId;
    std::string _equipmentId;
    BOOST_DESCRIBE_CLASS(FailedToBuySkinTrigger, (), (), (), (_skinId, _equipmentId))
};

/// Active when the level-up popup opens at the target level or above (and, if asked, for a player without
/// premium).
class ReachCertainLevelTrigger final : public OfferTriggerOf<ReachCertainLevelTrigger> {
public:
    void Inject(IBillsData& billsData) { _billsData = &billsData; }
    [[nodiscard]] std::string_view Id() const override { return "ReachCertainLevel"; }
    void Subscribe() override;
    [[nodiscard]] std::string GetInfoInternal() const override;

private:
    IBillsData* _billsData = nullptr;
    std::int32_t _targetLevel = 0;
    bool _requireNoVIP = false;
    /// Kept in the save as it always was; nothing reads it.
    std::int32_t _currentCount = 0;
    BOOST_DESCRIBE_CLASS(ReachCertainLevelTrigger, (), (), (), (_targetLevel, _requireNoVIP, _currentCount))
};

/// Counts service upgrades from the first service purchase it sees on, until enough were made.
class BuyAnyServiceTrigger final : public OfferTriggerOf<BuyAnyServiceTrigger> {
public:
    [[nodiscard]] std::string_view Id() const override { return "BuyAnyService"; }
    void Subscribe() override;

private:
    std::int32_t _upgradeLevelNeeded = 0;
    bool _hasBoughtService = false;
    std::int32_t _currentUpgradesNumber = 0;
    BOOST_DESCRIBE_CLASS(BuyAnyServiceTrigger, (), (), (),
                         (_upgradeLevelNeeded, _hasBoughtService, _currentUpgradesNumber))
};

/// Active once the salon has gained the named equipment, at once or when it is placed.
class BuyEquipmentTrigger final : public OfferTriggerOf<BuyEquipmentTrigger> {
public:
    void Inject(ISalonContainer& salon) { _salon = &salon; }
    [[nodiscard]] std::string_view Id() const override { return "BuyEquipment"; }
    void Subscribe() override;

private:
    ISalonContainer* _salon = nullptr;
    std::string _equipmentId;
    BOOST_DESCRIBE_CLASS(BuyEquipmentTrigger, (), (), (), (_equipmentId))
};

/// Active when the market closes after a new area was opened and fewer than two pieces of equipment were
/// gained since; the offer then fills that area.
class EquipNewAreaTrigger final : public OfferTriggerOf<EquipNewAreaTrigger> {
public:
    [[nodiscard]] std::string_view Id() const override { return "EquipNewAreaTrigger"; }
    void Subscribe() override;
    void Dispose() override;
    bool TryHandleReward(const RewardConfig& raw, RewardConfig& reward) const override;

private:
    void OnArea(const OnAddArea& record);
    void OnClose(const OnCloseWindow& record);
    void StopCounting();
    std::int32_t _currentEqCount = 0;
    std::string _areaId;
    bool _hasObtainedArea = false;
    engine::Subscription _gained;
    BOOST_DESCRIBE_CLASS(EquipNewAreaTrigger, (), (), (), (_currentEqCount, _areaId))
};

/// Active when a countdown of minutes of play, started at each subscription, ends in a session late enough
/// (the session count of the save loaded at start-up).
class AnalyzeActivityInGameTrigger final : public OfferTriggerOf<AnalyzeActivityInGameTrigger> {
public:
    void Inject(RDBService& database) { _database = &database; }
    [[nodiscard]] std::string_view Id() const override { return "AnalyzeActivityInGame"; }
    void Subscribe() override { _secondsLeft = _minutesCount * 60; }
    void OnSecond() override;
    [[nodiscard]] std::string GetInfoInternal() const override;

private:
    [[nodiscard]] std::int32_t SessionCount() const;
    RDBService* _database = nullptr;
    std::int32_t _sessionCount = 0;
    std::int32_t _minutesCount = 0;
    std::int32_t _secondsLeft = 0;
    BOOST_DESCRIBE_CLASS(AnalyzeActivityInGameTrigger, (), (), (), (_sessionCount, _minutesCount))
};

/// Active once a to-do list is done or a task of the given kind and arguments is completed, already or later.
class CompleteEntityTrigger final : public OfferTriggerOf<CompleteEntityTrigger> {
public:
    void Inject(IToDoManager& toDo) { _toDo = &toDo; }
    [[nodiscard]] std::string_view Id() const override { return "CompleteEntityTrigger"; }
    void Subscribe() override;

private:
    IToDoManager* _toDo = nullptr;
    std::string _todoListId;
    ToDoEntity::TargetAction _entityType = ToDoEntity::TargetAction::AddEquipment;
    std::string _entityArgs;
    BOOST_DESCRIBE_CLASS(CompleteEntityTrigger, (), (), (), (_todoListId, _entityType, _entityArgs))
};

/// Active when the player's experience comes within a share of the end of a level at or near the target.
class NeedToGetExpTrigger final : public OfferTriggerOf<NeedToGetExpTrigger> {
public:
    [[nodiscard]] std::string_view Id() const override { return "NeedToGetExp"; }
    void Subscribe() override;

private:
    void OnExperience();
    std::int32_t _targetLvl = 0;
    std::int32_t _thresholdPercent = 0;
    /// Kept in the save as it always was; nothing reads it.
    std::int32_t _accumulationPercent = 0;
    std::int32_t _lower = 0;
    std::int32_t _upper = 0;
    BOOST_DESCRIBE_CLASS(NeedToGetExpTrigger, (), (), (),
                         (_targetLvl, _thresholdPercent, _accumulationPercent))
};

/// Active when equipment placed in the named area leaves it with enough installed workplaces.
class PlaceEquipmentAtAreaTrigger final : public OfferTriggerOf<PlaceEquipmentAtAreaTrigger> {
public:
    void Inject(ISalonContainer& salon) { _salon = &salon; }
    [[nodiscard]] std::string_view Id() const override { return "PlaceEquipmentAtArea"; }
    void Subscribe() override;

private:
    ISalonContainer* _salon = nullptr;
    std::string _areaName;
    std::int32_t _equipNumNeeded = 0;
    BOOST_DESCRIBE_CLASS(PlaceEquipmentAtAreaTrigger, (), (), (), (_areaName, _equipNumNeeded))
};

/// Active when the equipment window closes after a skin was tried on equipment of an area that holds at
/// most one equipment with several dressed parts.
class BuySingleSkinTrigger final : public OfferTriggerOf<BuySingleSkinTrigger> {
public:
    void Inject(ISalonContainer& salon, IEquipmentsConfigs& configs, IEquipmentPrefabsContainer& templates) {
        _salon = &salon;
        _configs = &configs;
        _templates = &templates;
    }
    [[nodiscard]] std::string_view Id() const override { return "BuySingleSkin"; }
    void Subscribe() override;
    void Dispose() override;

private:
    void OnOpen(const OnOpenWindow& record);
    void OnClose(const OnCloseWindow& record);
    [[nodiscard]] bool PassesAreaRule(const std::string& equipmentId) const;
    [[nodiscard]] bool IsMultiSkin(const std::string& equipmentId) const;
    ISalonContainer* _salon = nullptr;
    IEquipmentsConfigs* _configs = nullptr;
    IEquipmentPrefabsContainer* _templates = nullptr;
    /// Kept in the save as it always was; nothing reads it.
    std::int32_t _currentCount = 0;
    std::string _equipment;
    engine::Subscription _skinChanges;
    BOOST_DESCRIBE_CLASS(BuySingleSkinTrigger, (), (), (), (_currentCount))
};

/// Active when the construction window closes, from level 10, with nothing gained while it was open and too
/// few coins for the cheapest workplace; the offer then grants that workplace and its first service.
class CannotAffordEquipmentTrigger final : public OfferTriggerOf<CannotAffordEquipmentTrigger> {
public:
    void Inject(ICustomersServicesDispatcher& services, ISalonContainer& salon) {
        _services = &services;
        _salon = &salon;
    }
    [[nodiscard]] std::string_view Id() const override { return "CannotAffordEquipment"; }
    void Subscribe() override;
    bool TryHandleReward(const RewardConfig& raw, RewardConfig& reward) const override;

private:
    void OnOpen(const OnOpenWindow& record);
    void OnClose(const OnCloseWindow& record);
    [[nodiscard]] bool HasService(const IEquipment& equipment) const;
    ICustomersServicesDispatcher* _services = nullptr;
    ISalonContainer* _salon = nullptr;
    std::string _equipmentId;
    std::string _serviceId;
    std::size_t _currentEqCount = 0;
    BOOST_DESCRIBE_CLASS(CannotAffordEquipmentTrigger, (), (), (), (_equipmentId, _serviceId))
};

/// Active when the shop closes without a store purchase since it opened.
class CannotBuyInAppTrigger final : public OfferTriggerOf<CannotBuyInAppTrigger> {
public:
    [[nodiscard]] std::string_view Id() const override { return "CannotBuyInAppTrigger"; }
    void Subscribe() override;
    void Dispose() override;

private:
    bool _hasPurchased = false;
    std::vector<engine::Subscription> _listening;
    BOOST_DESCRIBE_CLASS(CannotBuyInAppTrigger, (), (), (), ())
};

}  // namespace veloria
