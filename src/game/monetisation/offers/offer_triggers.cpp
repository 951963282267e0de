/*
 * Implements the conditions that activate offers, and a factory that builds a trigger from its
 * configured wrapper name. A trigger is created, injected and then subscribed; its handlers watch
 * game events and call SetIsActive, while countdown triggers advance through OnSecond. Handlers
 * use the injected services as raw pointers, so injection must come before Subscribe. Some
 * triggers also remember the item the player went without, and TryHandleReward swaps the
 * configured reward for it. Members named in the header's describe macros are saved; the others
 * start anew in each object.
 */
#include "game/monetisation/offers/offer_triggers.h"

#include "engine/reactive/collection.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/goal_events.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/events/salon_events.h"
#include "game/framework/events/simulation_events.h"
#include "game/framework/events/window_events.h"
#include "game/framework/helpers/text_helpers.h"
#include "game/framework/seams/i_offers.h"
#include "game/framework/seams/store_purchases.h"
#include "game/framework/windows/base_window.h"
#include "game/goals/i_to_do_manager.h"
#include "game/goals/level_up/level_up_popup.h"
#include "game/goals/todo/to_do_list.h"
#include "game/monetisation/offers/offer_config.h"
#include "game/salon/construction/construction_window.h"
#include "game/salon/equipment/equipment_config.h"
#include "game/salon/equipment/equipment_configs.h"
#include "game/salon/equipment/equipment_prefabs_container.h"
#include "game/salon/equipment/equipment_view_template.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/equipment_window/equipment_info_window.h"
#include "game/salon/market/market_place_window.h"
#include "game/salon/model/area.h"
#include "game/salon/model/i_salon_container.h"
#include "game/salon/services/i_customers_services_dispatcher.h"
#include "game/salon/services/service_data.h"
#include "game/salon/views/equipment_view.h"
#include "game/startup/analytics/analytics_stat.h"
#include "game/startup/persistence/progress_serializer.h"
#include "game/startup/persistence/rdb_service.h"
#include "game/startup/player/i_bills_data.h"
#include "game/startup/player/player_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <any>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <utility>

namespace veloria {

void AlwaysTrueTrigger::OnSecond() {
    // Zero means either not yet subscribed or already finished, so the countdown fires once per
    // Subscribe: from 5 it goes 4, 3, 2, 1, and the fifth call activates.
    if (_secondsLeft <= 0) return;
    if (--_secondsLeft == 0) SetIsActive(true);
}

void RewardedAdTrigger::Subscribe() {
    RegisterDisposable(
        EventsHolder<OnRewardedAdSuccess>::Subscribe(*this, [this](const OnRewardedAdSuccess&) {
            ++_currentCount;
            Evaluate();
        }));
    // The count is saved, so a restored trigger may already have enough adverts and must not wait
    // for another one.
    Evaluate();
}

// The count and the premium rule are checked together. With a target of 3, a third advert watched
// by a premium player is counted but does not activate when _requireNoVIP is set; the condition is
// looked at again on the next advert or the next Subscribe.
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
            // The increment comes first, so the current event counts: with a target of 3 the third
            // event activates. Nothing is checked at subscription, so even a target of 0 needs one
            // event.
            if (++_count >= _targetCount) SetIsActive(true);
        }));
}

std::string CalmScandalistsTrigger::GetInfoInternal() const {
    if (IsActive().Value()) return fmt::format("COMPLETED: all {} scandalists calmed down", _targetCount);
    return fmt::format("Need to calm down {} from {}", _targetCount - _count, _targetCount);
}

void FinishToDoListTrigger::Subscribe() {
    // The handler must end its own subscription, but the handle exists only after Subscribe
    // returns. Handler and function therefore share a heap cell that is filled by the assignment.
    auto subscription = std::make_shared<engine::Subscription>();
    *subscription = EventsHolder<OnToDoListCompleted>::Subscribe(
        *this, [this, subscription](const OnToDoListCompleted& record) {
            // An empty target id matches nothing, so an unconfigured trigger stays inactive even
            // if a list with an empty id completes.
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
    // The event reports only lists taken from now on, so a list that is already current or
    // completed has to be found here.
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

// Recomputes the flag from all listed offers, so it can also lower it, unlike the other triggers
// here. Ids the service does not know are passed over, and an empty list gives false. One
// purchased offer is enough.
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
        // The info text can be asked for before injection, so a null service is tolerated here and
        // simply yields no names, unlike in Evaluate.
        const IOfferModel* offer = _offers ? _offers->GetOffer(id) : nullptr;
        if (!offer || offer->PurchasedCount() > 0) continue;
        missing += (missing.empty() ? "" : ", ") + id;
    }
    return "Need to complete one of offers: " + missing;
}

void FailedToBuySkinTrigger::Subscribe() {
    RegisterDisposable(EventsHolder<OnFailedPurchase>::Subscribe(*this, &FailedToBuySkinTrigger::OnFailed));
}

// Remembers the first failed skin purchase. Failures of other goods leave the subscription
// running; the first skin ends it, so later failures cannot replace the remembered pair.
void FailedToBuySkinTrigger::OnFailed(const OnFailedPurchase& record) {
    // The pointer form of any_cast yields null for an empty or differently typed argument instead
    // of throwing. The type must match exactly: a pair of other string types would not be
    // recognised.
    const auto* skin = std::any_cast<std::pair<std::string, std::string>>(&record.AdditionalArgument);
    if (!skin) return;
    _skinId = skin->first;
    _equipmentId = skin->second;
    EventsHolder<OnFailedPurchase>::Unsubscribe(*this, &FailedToBuySkinTrigger::OnFailed);
    SetIsActive(true);
}

bool FailedToBuySkinTrigger::TryHandleReward(const RewardConfig& raw, RewardConfig& reward) const {
    // The output is filled before any check, so the caller has a usable reward whatever the return
    // value; true only tells that it was replaced.
    reward = raw;
    // Without a failed skin purchase there is nothing to personalise: the configured reward stays.
    if (raw.GetRewardType() != RewardType::Skin || _skinId.empty() || _equipmentId.empty()) return false;
    // Only the reward type is carried over from the configured reward. The ids come from the saved
    // fields, so the replacement still works after a reload.
    reward = RewardConfig(RewardType::Skin, _equipmentId, _skinId, 0, 0.0, std::nullopt, false);
    return true;
}

void ReachCertainLevelTrigger::Subscribe() {
    RegisterDisposable(EventsHolder<OnOpenWindow>::Subscribe(*this, [this](const OnOpenWindow& record) {
        // A null window also fails this cast. The level alone does not activate: a player already
        // at level 8 with a target of 5 has to see the popup open once more.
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
            // From here on upgrades count. The mark and the count are both saved, so progress
            // continues after a reload, while upgrades made before the purchase are dropped by the
            // check in the handler below.
            if (record.Service && !record.Service->ID().empty()) _hasBoughtService = true;
        }));
    RegisterDisposable(EventsHolder<OnUpgradeService>::Subscribe(*this, [this](const OnUpgradeService&) {
        if (!_hasBoughtService) return;
        if (++_currentUpgradesNumber >= _upgradeLevelNeeded) SetIsActive(true);
    }));
}

void BuyEquipmentTrigger::Subscribe() {
    const std::string ids[] = {_equipmentId};
    // Equipment gained earlier will not necessarily be placed again, so it is looked up first; in
    // that case no subscription is made at all.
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

// Starts or restarts the watch on a new area. Areas added at level 1 or before the save is ready
// are ignored, so restoring the salon does not count as opening one.
void EquipNewAreaTrigger::OnArea(const OnAddArea& record) {
    if (!record.Area || PlayerData::CurrentLevel() <= 1 || !ProgressSerializer::IsReady().Value()) return;
    _areaId = record.Area->ID();
    _hasObtainedArea = true;
    // A second area before the market closes replaces the remembered id but keeps the running
    // count. Subscribing again here would count each gained piece twice.
    if (_gained.Empty())
        _gained = EventsHolder<OnEquipmentGained>::Subscribe(
            *this, [this](const OnEquipmentGained&) { ++_currentEqCount; });
}

// Judges the area when the market closes. With 0 or 1 pieces gained the trigger activates and
// keeps _areaId for the reward; with 2 or more the player is equipping the area alone and the
// watch ends.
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
    // New areas are no longer followed after this. The close handler stays subscribed but returns
    // early, because _hasObtainedArea is false and only OnArea sets it.
    EventsHolder<OnAddArea>::Unsubscribe(*this, &EquipNewAreaTrigger::OnArea);
    _hasObtainedArea = false;
    _currentEqCount = 0;
}

void EquipNewAreaTrigger::Dispose() {
    // This subscription is held outside the base class list, so the base Dispose alone would leave
    // it counting.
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

void AnalyzeActivityInGameTrigger::OnSecond() {
    if (_secondsLeft <= 0) return;
    // With 2 minutes configured, Subscribe sets 120 and the 120th call gets past this line. Later
    // calls stop at the check above.
    if (--_secondsLeft > 0) return;
    // The countdown runs once per subscription: too early a session waits for the next one.
    if (SessionCount() >= _sessionCount) SetIsActive(true);
}

std::int32_t AnalyzeActivityInGameTrigger::SessionCount() const {
    const auto& loaded = _database->CurrentlyLoadedSave();
    // Without a loaded save the statistics receive a null pointer, so the optional is never
    // dereferenced while empty.
    return AnalyticsStat::GetSessionCount(loaded ? &*loaded : nullptr);
}

std::string AnalyzeActivityInGameTrigger::GetInfoInternal() const {
    if (IsActive().Value()) return "COMPLETED";
    // Dividing by 60.0 keeps fractions: with 10 minutes configured and 150 seconds left, (600 -
    // 150) / 60 gives 7.5 minutes.
    const double spent = static_cast<double>(_minutesCount * 60 - std::max(_secondsLeft, 0)) / 60.0;
    return fmt::format("Current session is {}, must be {}. You spent {} minutes from {}", SessionCount(),
                       _sessionCount, spent, _minutesCount);
}

void CompleteEntityTrigger::Subscribe() {
    const ToDoEntity* current = _toDo->GetCurrentListEntity(_entityType, _entityArgs);
    // Either condition suffices: the whole list is done, or the matching task of the current list
    // is. The task may be absent, hence the null test before it is asked.
    if (_toDo->IsToDoListCompleted(_todoListId) || (current && current->IsCompleted())) {
        SetIsActive(true);
        return;
    }
    auto subscription = std::make_shared<engine::Subscription>();
    *subscription = EventsHolder<OnToDoEntityCompleted>::Subscribe(
        *this, [this, subscription](const OnToDoEntityCompleted& record) {
            // The event is matched by action and arguments only. The list id plays no part here,
            // so an equal task from another list activates the trigger too.
            if (!record.Entity || record.Entity->Action != _entityType) return;
            if (!SafeEquals(record.Entity->AdditionalArgs, _entityArgs)) return;
            subscription->Dispose();
            SetIsActive(true);
        });
    RegisterDisposable(*subscription);
}

void NeedToGetExpTrigger::Subscribe() {
    RegisterDisposable(
        PlayerData::OnLevelUpdate().Subscribe(*this, [this](std::int32_t lower, std::int32_t upper) {
            _lower = lower;
            _upper = upper;
        }));
    RegisterDisposable(
        PlayerData::OnExperienceUpdate().Subscribe(*this, [this](std::int32_t) { OnExperience(); }));
}

void NeedToGetExpTrigger::OnExperience() {
    // The level before the target is included, since finishing it is what reaches the target: with
    // a target of 10, experience is examined from level 9 on.
    if (IsActive().Value() || PlayerData::CurrentLevel() < _targetLvl - 1) return;
    // The clamp keeps the share strictly between nothing and the whole span, so 0 percent acts as
    // 1 and 100 as 99.
    const double k = std::clamp(static_cast<double>(_thresholdPercent) / 100.0, 0.01, 0.99);
    const double span = static_cast<double>(_upper) - static_cast<double>(_lower);
    // The limit works out as (1 - k) * span. With bounds 100 and 300 and 25 percent, k * span is
    // 50 and the limit is 300 - (50 + 100) = 150; experience of exactly 150 does not pass.
    if (PlayerData::CurrentExperience() <= static_cast<double>(_upper) - (k * span + _lower)) return;
    SetIsActive(true);
    // One activation is final for this object: both the level and the experience subscription end
    // here.
    OfferTrigger::Dispose();
}

void PlaceEquipmentAtAreaTrigger::Subscribe() {
    BaseArea* area = _salon->FindArea(_areaName);
    if (!area) return;  // an area the salon does not have never fills
    auto subscription = std::make_shared<engine::Subscription>();
    *subscription = EventsHolder<OnEquipmentPlaced>::Subscribe(
        *this, [this, area, subscription](const OnEquipmentPlaced& record) {
            if (!record.Equipment || !record.Equipment->IsAvailable()) return;
            const auto installed = area->GetAllInstalledEquipment();
            // The event covers the whole salon, so the piece is looked up among this area's
            // equipment before its workplaces are counted.
            if (std::ranges::find(installed, record.Equipment) == installed.end()) return;
            if (std::ssize(area->GetAllInstalledWorkPlaces()) < _equipNumNeeded) return;
            subscription->Dispose();
            SetIsActive(true);
        });
    RegisterDisposable(*subscription);
}

void BuySingleSkinTrigger::Subscribe() {
    RegisterDisposable(EventsHolder<OnOpenWindow>::Subscribe(*this, &BuySingleSkinTrigger::OnOpen));
    RegisterDisposable(EventsHolder<OnCloseWindow>::Subscribe(*this, &BuySingleSkinTrigger::OnClose));
}

void BuySingleSkinTrigger::Dispose() {
    _skinChanges.Dispose();
    OfferTrigger::Dispose();
}

void BuySingleSkinTrigger::OnOpen(const OnOpenWindow& record) {
    // One listener at a time: if an earlier opening still has its subscription, it is kept rather
    // than replaced.
    if (!dynamic_cast<EquipmentInfoWindow*>(record.Window) || !_skinChanges.Empty()) return;
    _skinChanges =
        EventsHolder<OnChangeEquipmentSkin>::Subscribe(*this, [this](const OnChangeEquipmentSkin& e) {
            // Each change overwrites the last, so the equipment changed most recently before
            // closing is the one judged.
            if (e.Equipment) _equipment = e.Equipment->ID();
        });
}

void BuySingleSkinTrigger::OnClose(const OnCloseWindow& record) {
    if (!dynamic_cast<EquipmentInfoWindow*>(record.Window)) return;
    if (!_equipment.empty() && PassesAreaRule(_equipment)) {
        SetIsActive(true);
        return;
    }
    // A close that does not qualify forgets the equipment, so a skin changed in this visit cannot
    // activate the trigger on a later one.
    _skinChanges.Dispose();
    _equipment.clear();
}

// Looks for an available area that can hold this equipment and has at most one multi-part piece
// among its possible equipment. An area that can hold it but has two or more such pieces does not
// end the search; another area may still pass.
bool BuySingleSkinTrigger::PassesAreaRule(const std::string& equipmentId) const {
    for (const BaseArea* area : _salon->AvailableAreaList()) {
        if (!area) continue;
        const auto possible = _configs->GetPossibleEquipmentInArea(area->ID(), EquipmentType::None);
        if (std::ranges::find(possible, equipmentId) == possible.end()) continue;
        if (std::ranges::count_if(possible, [this](const std::string& id) { return IsMultiSkin(id); }) <= 1)
            return true;
    }
    return false;
}

// Counts distinct renderer names across all skins. Two skins that both dress "seat" give one part
// and false; if one of them also dresses "back" there are two and the result is true.
bool BuySingleSkinTrigger::IsMultiSkin(const std::string& equipmentId) const {
    if (!_templates->Exists(equipmentId, {}, 0)) return false;
    const EquipmentViewTemplate* view = _templates->GetPrefab(equipmentId, {}, 0);
    if (!view) return false;
    // The parts its looks dress: each is one renderer of the view.
    std::set<std::string> parts;
    for (const Skin& skin : view->Skins()) {
        for (const SkinRendererContent& content : skin.Contents()) parts.insert(content.RendererName());
    }
    return parts.size() > 1;
}

void CannotAffordEquipmentTrigger::Subscribe() {
    RegisterDisposable(EventsHolder<OnOpenWindow>::Subscribe(*this, &CannotAffordEquipmentTrigger::OnOpen));
    RegisterDisposable(EventsHolder<OnCloseWindow>::Subscribe(*this, &CannotAffordEquipmentTrigger::OnClose));
}

void CannotAffordEquipmentTrigger::OnOpen(const OnOpenWindow& record) {
    // Remembers how many pieces were owned at opening; OnClose compares against this number to
    // tell whether anything was gained meanwhile.
    if (dynamic_cast<ConstructionWindow*>(record.Window)) _currentEqCount = _salon->GainedEquipments().size();
}

bool CannotAffordEquipmentTrigger::HasService(const IEquipment& equipment) const {
    return !_services->GetServicesByType(equipment.Config().WorkType()).empty();
}

// Activates when the player leaves the construction window with nothing gained and cannot pay for
// any workplace that has a service. It then stores the equipment and service ids that
// TryHandleReward grants.
void CannotAffordEquipmentTrigger::OnClose(const OnCloseWindow& record) {
    if (!dynamic_cast<ConstructionWindow*>(record.Window) || PlayerData::CurrentLevel() < 10) return;
    if (_salon->GainedEquipments().size() == _currentEqCount) {
        std::vector<IEquipment*> purchasable;
        for (EquipmentType type : {EquipmentType::Workplace, EquipmentType::Decor,
                                   EquipmentType::WorkplaceDecor, EquipmentType::FunctionalEquipment}) {
            for (IEquipment* equipment : _salon->GetAvailableEquipmentForPurchase(type, nullptr))
                if (equipment) purchasable.push_back(equipment);
        }
        const auto isServedWorkplace = [this](const IEquipment* equipment) {
            return equipment->Config().Type() == EquipmentType::Workplace && HasService(*equipment);
        };
        // Zero stands for no price found yet, which is also how a list without any served
        // workplace shows up below.
        std::int64_t cheapest = 0;
        for (IEquipment* equipment : purchasable) {
            if (!isServedWorkplace(equipment)) continue;
            const std::int64_t cost = equipment->Cost();
            if (cheapest == 0 || cost < cheapest) cheapest = cost;
        }
        // With workplaces at 300 and 200, 250 coins buy the cheaper one and nothing happens, while
        // 150 coins go on. If there is nothing served to buy, the coins do not matter.
        if (cheapest == 0 || PlayerData::SoftMoney() < cheapest) {
            std::vector<IEquipment*> candidates;
            std::ranges::copy_if(purchasable, std::back_inserter(candidates), isServedWorkplace);
            if (candidates.empty()) {
                // With no served workplace left to buy, one the salon already has is taken, so the
                // service reward still has a subject.
                for (IEquipment* placed : _salon->GainedEquipments())
                    if (placed && isServedWorkplace(placed)) candidates.push_back(placed);
            }
            if (!candidates.empty() && !candidates.front()->ID().empty()) {
                // The first candidate in the order the salon lists them is taken; price plays no
                // part in this choice.
                const IEquipment& chosen = *candidates.front();
                _equipmentId = chosen.ID();
                // Taking the first service needs no check, because every candidate passed
                // isServedWorkplace, which requires a non-empty list for its work type.
                _serviceId = _services->GetServicesByType(chosen.Config().WorkType()).front()->ID();
                SetIsActive(true);
                OfferTrigger::Dispose();
                return;
            }
        }
    }
    _currentEqCount = 0;
}

// One trigger can personalise two kinds of reward. Equipment is replaced only if the salon still
// knows the stored id; a service update keeps the configured NumData and changes only its target.
// Other types stay as configured.
bool CannotAffordEquipmentTrigger::TryHandleReward(const RewardConfig& raw, RewardConfig& reward) const {
    reward = raw;
    if (raw.GetRewardType() == RewardType::Equipment && !_equipmentId.empty() && _salon &&
        _salon->GetEquipment(_equipmentId)) {
        reward = RewardConfig(RewardType::Equipment, _equipmentId, std::nullopt, 0, 0.0, std::nullopt, false);
        return true;
    }
    if (raw.GetRewardType() == RewardType::UpdateService && !_serviceId.empty()) {
        reward = RewardConfig(RewardType::UpdateService, _serviceId, std::nullopt, raw.NumData(), 0.0,
                              std::nullopt, false);
        return true;
    }
    return false;
}

namespace {
// Window records may carry a null window, which counts as not being the shop.
bool IsShop(const BaseWindow* window) { return window && window->GetWindowType() == WindowType::IAPStore; }
}  // namespace

void CannotBuyInAppTrigger::Subscribe() {
    _listening.push_back(EventsHolder<OnOpenWindow>::Subscribe(*this, [this](const OnOpenWindow& record) {
        // Each opening starts a new visit, so a purchase made earlier does not excuse leaving the
        // shop empty-handed this time.
        if (IsShop(record.Window)) _hasPurchased = false;
    }));
    _listening.push_back(StorePurchaseEvents::Success().Subscribe(
        *this, [this](const StoreProduct&) { _hasPurchased = true; }));
    _listening.push_back(EventsHolder<OnCloseWindow>::Subscribe(*this, [this](const OnCloseWindow& record) {
        if (!IsShop(record.Window) || _hasPurchased) return;
        SetIsActive(true);
        // This is the class's own Dispose, so opening, purchase and closing are all no longer
        // followed after the first activation.
        Dispose();
    }));
}

void CannotBuyInAppTrigger::Dispose() {
    // These handles are kept apart from the base list, so they need their own loop. They stay in
    // the vector afterwards, only disposed.
    for (engine::Subscription& subscription : _listening) subscription.Dispose();
    OfferTrigger::Dispose();
}

namespace {

/// Triggers that tools add beside the game's own.
std::map<std::string, std::function<std::unique_ptr<OfferTrigger>()>, std::less<>>& ExtraOfferTriggers() {
    // A function-local static is built on first use, so registration works even from the
    // initialisers of other source files.
    static std::map<std::string, std::function<std::unique_ptr<OfferTrigger>()>, std::less<>> kinds;
    return kinds;
}

}  // namespace

// Builds a new, not yet injected trigger, or returns null for an unknown name. The keys are
// wrapper names, not save ids: "RewardedAdTriggerWrapper" makes the trigger whose Id is
// "RewardedAd". The transparent comparator allows lookup by string_view without building a string.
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
        {"AnalyzeActivityInGameTriggerWrapper",
         [] { return std::make_unique<AnalyzeActivityInGameTrigger>(); }},
        {"CompleteEntityTriggerWrapper", [] { return std::make_unique<CompleteEntityTrigger>(); }},
        {"NeedToGetExpTriggerWrapper", [] { return std::make_unique<NeedToGetExpTrigger>(); }},
        {"PlaceEquipmentAtAreaTriggerWrapper",
         [] { return std::make_unique<PlaceEquipmentAtAreaTrigger>(); }},
        {"BuySingleSkinTriggerWrapper", [] { return std::make_unique<BuySingleSkinTrigger>(); }},
        {"CannotAffordEquipmentTriggerWrapper",
         [] { return std::make_unique<CannotAffordEquipmentTrigger>(); }},
        {"CannotBuyInAppTriggerWrapper", [] { return std::make_unique<CannotBuyInAppTrigger>(); }},
    };
    const auto found = kKinds.find(wrapperName);
    // Built-in names are tried first, so an added trigger registered under one of them is never
    // reached.
    if (found != kKinds.end()) return found->second();
    const auto& extra = ExtraOfferTriggers();
    const auto added = extra.find(wrapperName);
    return added == extra.end() ? nullptr : added->second();
}

// Registering a name again replaces its earlier factory. The function must not be empty, as
// calling an empty std::function throws when the trigger is made.
void RegisterOfferTrigger(std::string wrapperName, std::function<std::unique_ptr<OfferTrigger>()> make) {
    ExtraOfferTriggers()[std::move(wrapperName)] = std::move(make);
}

}  // namespace veloria
