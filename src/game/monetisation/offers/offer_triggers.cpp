#include "game/monetisation/offers/offer_triggers.h"

#include "engine/reactive/collection.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/goal_events.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/events/salon_events.h"
#include "game/framework/events/simulation_events.h"
#include "game/framework/events/window_events.h"
#include "game/framework/seams/i_offers.h"
#include "game/goals/i_to_do_manager.h"
#include "game/goals/level_up/level_up_popup.h"
#include "game/goals/todo/to_do_list.h"
#include "game/monetisation/offers/offer_config.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/market/market_place_window.h"
#include "game/salon/model/area.h"
#include "game/salon/model/i_salon_container.h"
#include "game/salon/services/service_data.h"
#include "game/startup/persistence/progress_serializer.h"
#include "game/startup/player/i_bills_data.h"
#include "game/startup/player/player_data.h"

#include <fmt/format.h>

#include <any>
#include <functional>
#include <map>
#include <utility>

namespace veloria {

void AlwaysTrueTrigger::OnSecond() {
    if (_secondsLeft <= 0) return;
    if (--_secondsLeft == 0) SetIsActive(true);
}

void RewardedAdTrigger::Subscribe() {
    RegisterDisposable(
        EventsHolder<OnRewardedAdSuccess>::Subscribe(*this, [this](const OnRewardedAdSuccess&) {
            ++_currentCount;
            Evaluate();
        }));
    Evaluate();
}

void RewardedAdTrigger::Evaluate() {
    if (_currentCount >= _targetCount && !(_requireNoVIP && _billsData->HasPremium())) SetIsActive(true);
}

std::string RewardedAdTrigger::GetInfoInternal() const {
    if (IsActive().Value()) return fmt::format("COMPLETED: all {} ads has been watched", _targetCount);
    return fmt::format("Need to watch {} ads from {}", _targetCount - _currentCount, _targetCount);
}

void CalmScandalistsTrigger::Subscribe() {
    RegisterDisposable(
        EventsHolder<OnScandalistCalmedDown>::Subscribe(*this, [this](const OnScandalistCalmedDown&) {
            if (++_count >= _targetCount) SetIsActive(true);
        }));
}

std::string CalmScandalistsTrigger::GetInfoInternal() const {
    if (IsActive().Value()) return fmt::format("COMPLETED: all {} scandalists calmed down", _targetCount);
    return fmt::format("Need to calm down {} from {}", _targetCount - _count, _targetCount);
}

void FinishToDoListTrigger::Subscribe() {
    auto subscription = std::make_shared<engine::Subscription>();
    *subscription = EventsHolder<OnToDoListCompleted>::Subscribe(
        *this, [this, subscription](const OnToDoListCompleted& record) {
            if (_targetToDoListId.empty() || !record.List || record.List->ID != _targetToDoListId) return;
            subscription->Dispose();
            SetIsActive(true);
        });
    RegisterDisposable(*subscription);
}

void ReachTodoList::Subscribe() {
    const auto reached = [this] {
        if (_toDo->CurrentListId().Value() == _todoListId) return true;
        for (const ToDoList* list : _toDo->CompletedLists()) {
            if (list && list->ID == _todoListId) return true;
        }
        return false;
    };
    if (reached()) SetIsActive(true);
    RegisterDisposable(EventsHolder<OnToDoListTaken>::Subscribe(*this, [this](const OnToDoListTaken& record) {
        if (record.List && record.List->ID == _todoListId) SetIsActive(true);
    }));
}

void GetCertainOffersTrigger::Subscribe() {
    RegisterDisposable(
        EventsHolder<OnOfferPurchased>::Subscribe(*this, [this](const OnOfferPurchased&) { Evaluate(); }));
    // Evaluated once the save is back: before that the offers' purchase counts are not known.
    auto once = std::make_shared<engine::Subscription>();
    *once = ProgressSerializer::IsReady().Subscribe(*this, [this, once](const bool& ready) {
        if (!ready) return;
        Evaluate();
        once->Dispose();
    });
    RegisterDisposable(*once);
}

void GetCertainOffersTrigger::Evaluate() {
    bool obtained = false;
    for (const std::string& id : _offerIDs) {
        const IOfferModel* offer = _offers->GetOffer(id);
        if (offer && offer->PurchasedCount() > 0) obtained = true;
    }
    SetIsActive(obtained);
}

std::string GetCertainOffersTrigger::GetInfoInternal() const {
    if (IsActive().Value()) return "COMPLETED: pne needed offer has been obtainwed";
    std::string missing;
    for (const std::string& id : _offerIDs) {
        const IOfferModel* offer = _offers ? _offers->GetOffer(id) : nullptr;
        if (!offer || offer->PurchasedCount() > 0) continue;
        missing += (missing.empty() ? "" : ", ") + id;
    }
    return "Need to complete one of offers: " + missing;
}

void FailedToBuySkinTrigger::Subscribe() {
    RegisterDisposable(EventsHolder<OnFailedPurchase>::Subscribe(*this, &FailedToBuySkinTrigger::OnFailed));
}

void FailedToBuySkinTrigger::OnFailed(const OnFailedPurchase& record) {
    const auto* skin = std::any_cast<std::pair<std::string, std::string>>(&record.AdditionalArgument);
    if (!skin) return;
    _skinId = skin->first;
    _equipmentId = skin->second;
    EventsHolder<OnFailedPurchase>::Unsubscribe(*this, &FailedToBuySkinTrigger::OnFailed);
    SetIsActive(true);
}

bool FailedToBuySkinTrigger::TryHandleReward(const RewardConfig& raw, RewardConfig& reward) const {
    reward = raw;
    // Without a failed skin purchase there is nothing to personalise: the configured reward stays.
    if (raw.GetRewardType() != RewardType::Skin || _skinId.empty() || _equipmentId.empty()) return false;
    reward = RewardConfig(RewardType::Skin, _equipmentId, _skinId, 0, 0.0, std::nullopt, false);
    return true;
}

void ReachCertainLevelTrigger::Subscribe() {
    RegisterDisposable(EventsHolder<OnOpenWindow>::Subscribe(*this, [this](const OnOpenWindow& record) {
        if (!dynamic_cast<LevelUpPopup*>(record.Window)) return;
        if (PlayerData::CurrentLevel() < _targetLevel || (_requireNoVIP && _billsData->HasPremium())) return;
        SetIsActive(true);
    }));
}

std::string ReachCertainLevelTrigger::GetInfoInternal() const {
    if (IsActive().Value()) return fmt::format("COMPLETED: you have reached {} lvl", _targetLevel);
    return fmt::format("Need to reach {} lvl", _targetLevel);
}

void BuyAnyServiceTrigger::Subscribe() {
    RegisterDisposable(
        EventsHolder<OnPurchaseService>::Subscribe(*this, [this](const OnPurchaseService& record) {
            if (record.Service && !record.Service->ID().empty()) _hasBoughtService = true;
        }));
    RegisterDisposable(EventsHolder<OnUpgradeService>::Subscribe(*this, [this](const OnUpgradeService&) {
        if (!_hasBoughtService) return;
        if (++_currentUpgradesNumber >= _upgradeLevelNeeded) SetIsActive(true);
    }));
}

void BuyEquipmentTrigger::Subscribe() {
    const std::string ids[] = {_equipmentId};
    if (_salon->HasGainedEquipment(ids)) {
        SetIsActive(true);
        return;
    }
    auto subscription = std::make_shared<engine::Subscription>();
    *subscription = EventsHolder<OnEquipmentPlaced>::Subscribe(
        *this, [this, subscription](const OnEquipmentPlaced& record) {
            if (!record.Equipment || record.Equipment->ID() != _equipmentId) return;
            subscription->Dispose();
            SetIsActive(true);
        });
    RegisterDisposable(*subscription);
}

void EquipNewAreaTrigger::Subscribe() {
    RegisterDisposable(EventsHolder<OnAddArea>::Subscribe(*this, &EquipNewAreaTrigger::OnArea));
    RegisterDisposable(EventsHolder<OnCloseWindow>::Subscribe(*this, &EquipNewAreaTrigger::OnClose));
}

void EquipNewAreaTrigger::OnArea(const OnAddArea& record) {
    if (!record.Area || PlayerData::CurrentLevel() <= 1 || !ProgressSerializer::IsReady().Value()) return;
    _areaId = record.Area->ID();
    _hasObtainedArea = true;
    if (_gained.Empty())
        _gained = EventsHolder<OnEquipmentGained>::Subscribe(
            *this, [this](const OnEquipmentGained&) { ++_currentEqCount; });
}

void EquipNewAreaTrigger::OnClose(const OnCloseWindow& record) {
    if (!_hasObtainedArea || !dynamic_cast<MarketPlaceWindow*>(record.Window)) return;
    if (_currentEqCount < 2) {
        SetIsActive(true);
        return;
    }
    StopCounting();
}

void EquipNewAreaTrigger::StopCounting() {
    _gained.Dispose();
    EventsHolder<OnAddArea>::Unsubscribe(*this, &EquipNewAreaTrigger::OnArea);
    _hasObtainedArea = false;
    _currentEqCount = 0;
}

void EquipNewAreaTrigger::Dispose() {
    _gained.Dispose();
    OfferTrigger::Dispose();
}

bool EquipNewAreaTrigger::TryHandleReward(const RewardConfig& raw, RewardConfig& reward) const {
    reward = raw;
    // Without an area opened there is nothing to fill: the configured reward stays.
    if (raw.GetRewardType() != RewardType::FillArea || _areaId.empty()) return false;
    reward = RewardConfig(RewardType::FillArea, _areaId, std::nullopt, 0, 0.0, std::nullopt, false);
    return true;
}

std::unique_ptr<OfferTrigger> MakeOfferTrigger(std::string_view wrapperName) {
    using Factory = std::function<std::unique_ptr<OfferTrigger>()>;
    static const std::map<std::string, Factory, std::less<>> kKinds = {
        {"AlwaysTrueTriggerWrapper", [] { return std::make_unique<AlwaysTrueTrigger>(); }},
        {"RewardedAdTriggerWrapper", [] { return std::make_unique<RewardedAdTrigger>(); }},
        {"CalmScandalistsTriggerWrapper", [] { return std::make_unique<CalmScandalistsTrigger>(); }},
        {"FinishToDoListTriggerWrapper", [] { return std::make_unique<FinishToDoListTrigger>(); }},
        {"ReachTodoListTriggerWrapper", [] { return std::make_unique<ReachTodoList>(); }},
        {"GetCertainOffersTriggerWrapper", [] { return std::make_unique<GetCertainOffersTrigger>(); }},
        {"FailedToBuySkinTriggerWrapper", [] { return std::make_unique<FailedToBuySkinTrigger>(); }},
        {"ReachCertainLevelTriggerWrapper", [] { return std::make_unique<ReachCertainLevelTrigger>(); }},
        {"BuyAnyServiceTriggerWrapper", [] { return std::make_unique<BuyAnyServiceTrigger>(); }},
        {"BuyEquipmentTriggerWrapper", [] { return std::make_unique<BuyEquipmentTrigger>(); }},
        {"EquipNewAreaTriggerWrapper", [] { return std::make_unique<EquipNewAreaTrigger>(); }},
    };
    const auto found = kKinds.find(wrapperName);
    return found == kKinds.end() ? nullptr : found->second();
}

}  // namespace veloria
