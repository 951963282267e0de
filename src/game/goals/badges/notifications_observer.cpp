/*
 * Tracks which ids still deserve a badge and which the player has seen. _unseen holds waiting ids
 * by NotificationType and _seen the ids already dealt with; Add lets an id in, MarkAsSeen moves it
 * across, and Publish tells listeners the new count. Game events subscribed in Initialize feed
 * these lists, and CheckButtons turns the result into the quest and shop badges. The order is
 * construction, then Inject, then Initialize or Deserialize, since both use the injected services.
 */
#include "game/goals/badges/notifications_observer.h"

#include "game/boosts/i_lootbox_service.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/goal_events.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/events/salon_events.h"
#include "game/framework/events/window_events.h"
#include "game/framework/states/i_application_state_machine.h"
#include "game/goals/badges/shop_hud_notificator.h"
#include "game/goals/i_to_do_manager.h"
#include "game/goals/todo/i_mile_stone_owner.h"
#include "game/goals/todo/to_do_list.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/equipment/i_equipment_property.h"
#include "game/salon/equipment/skins_controller.h"
#include "game/salon/model/area.h"
#include "game/salon/model/i_salon_container.h"
#include "game/salon/services/i_customers_services_dispatcher.h"
#include "game/salon/services/service_data.h"
#include "game/startup/persistence/progress_serializer.h"
#include "game/startup/player/player_data.h"
#include "game/startup/save/serialized_goals.h"

#include <boost/describe/enum.hpp>
#include <boost/mp11/algorithm.hpp>

#include <algorithm>

namespace veloria {

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::ranges::find(list, id) != list.end();
}

// GetUnseen returns a reference, so its empty answer needs an object that outlives the call.
const std::vector<std::string> kNone;

}  // namespace

NotificationsObserver::NotificationsObserver() {
    // Indexing the map creates an empty list for every described type, so loops over _unseen meet
    // them all.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<NotificationType>>(
        [this](auto type) { _unseen[type.value]; });
    const std::vector<std::string> first(std::begin(kFirstServices), std::end(kFirstServices));
    // Uses Announce rather than MarkAsUnseen, which would go on to CheckButtons and reach for
    // _states before Inject has set it.
    Announce(NotificationType::Services, first, false);
}

// Keeps only pointers, so the services must live as long as this observer uses them.
void NotificationsObserver::Inject(ISalonContainer& salon, IToDoManager& toDo, IMileStoneOwner& milestones,
                                   ICustomersServicesDispatcher& services, IApplicationStateMachine& states,
                                   ILootboxService& lootboxes) {
    _lootboxes = &lootboxes;
    _salon = &salon;
    _toDo = &toDo;
    _milestones = &milestones;
    _services = &services;
    _states = &states;
}

void NotificationsObserver::Initialize() {
    _subscriptions.push_back(_salon->IsInitialized().Subscribe(*this, [this](const bool& initialized) {
        if (initialized) OnLevelChanged();
    }));
    _subscriptions.push_back(PlayerData::OnLevelUpdate().Subscribe(
        *this, [this](std::int32_t, std::int32_t) { OnLevelChanged(); }));
    _subscriptions.push_back(EventsHolder<OnAddArea>::Subscribe(
        *this, std::function<void(const OnAddArea&)>([this](const OnAddArea& record) {
            if (!record.Area) return;
            OnAreaAdded(*record.Area);
            CheckButtons();
        })));
    _subscriptions.push_back(EventsHolder<OnEquipmentGained>::Subscribe(
        *this, std::function<void(const OnEquipmentGained&)>([this](const OnEquipmentGained& record) {
            if (!record.Equipment) return;
            OnGained(*record.Equipment);
            CheckButtons();
        })));
    _subscriptions.push_back(EventsHolder<OnToDoEntityCompleted>::Subscribe(
        *this, std::function<void(const OnToDoEntityCompleted&)>([this](const OnToDoEntityCompleted& record) {
            if (record.Entity) OnTaskCompleted(*record.Entity);
            CheckButtons();
        })));
    _subscriptions.push_back(EventsHolder<OnToDoListTaken>::Subscribe(
        *this, std::function<void(const OnToDoListTaken&)>([this](const OnToDoListTaken& record) {
            if (!record.List) return;
            OnListTaken(*record.List);
            CheckButtons();
        })));
    _subscriptions.push_back(EventsHolder<OnLootboxAdded>::Subscribe(
        *this, std::function<void(const OnLootboxAdded&)>([this](const OnLootboxAdded&) {
            // Goes straight to the indicator, without the main-state check of CheckButtons. It can
            // light the shop badge but not put it out.
            if (const std::int32_t boxes = _lootboxes->AllRarityLootboxesNum(); boxes > 0 && _shopIndicator)
                _shopIndicator->ActivateNotificator(boxes);
        })));
    _subscriptions.push_back(EventsHolder<OnOpenWindow>::Subscribe(
        *this, std::function<void(const OnOpenWindow&)>([this](const OnOpenWindow&) { CheckButtons(); })));
    // The scale going down means a milestone's box was queued or taken.
    _milestonePoints = _milestones->MileStonePoints().Value();
    _subscriptions.push_back(
        _milestones->MileStonePoints().SubscribeChanges(*this, [this](const std::int32_t& points) {
            // Compared before the new value is stored. A fall from 80 to 10 refreshes the badges;
            // a rise from 10 to 80 only moves the mark for the next comparison.
            const bool down = points < _milestonePoints;
            _milestonePoints = points;
            if (down) CheckButtons();
        }));
    _subscriptions.push_back(_milestones->UnobtainedLootboxesCount().SubscribeChanges(
        *this, [this](const std::int32_t&) { CheckButtons(); }));
    _subscriptions.push_back(
        ProgressSerializer::IsReady().Subscribe(*this, [this](const bool&) { CheckButtons(); }));
}

void NotificationsObserver::Dispose() {
    for (auto& subscription : _subscriptions) subscription.Dispose();
    // Emptying the list makes a second Dispose harmless.
    _subscriptions.clear();
}

bool NotificationsObserver::IsSeen(const std::string& id) const { return Contains(_seen, id); }

// Searches the lists of all types, as the caller gives only an id.
bool NotificationsObserver::IsUnseen(const std::string& id) const {
    return std::ranges::any_of(_unseen, [&](const auto& entry) { return Contains(entry.second, id); });
}

bool NotificationsObserver::IsAnyUnseen(std::span<const std::string> ids) const {
    return std::ranges::any_of(ids, [this](const std::string& id) { return IsUnseen(id); });
}

engine::Subscription NotificationsObserver::OnCountChanged(engine::Lifetime& owner, NotificationType type,
                                                           std::function<void(int)> onCount) {
    auto subscription =
        _onCounterChanged.Subscribe(owner, [type, onCount](NotificationType changed, int count) {
            if (changed == type) onCount(count);
        });
    // Reports the present count at once, so a new listener need not wait for a change. This first
    // call runs before the caller has received the subscription.
    onCount(static_cast<int>(GetUnseen(type).size()));
    return subscription;
}

engine::Subscription NotificationsObserver::OnSeen(engine::Lifetime& owner, const std::string& id,
                                                   std::function<void()> onSeen) {
    // Unlike OnCountChanged, this makes no first call: an id seen earlier stays silent, so a
    // caller that cares has to ask IsSeen.
    return _onSeen.Subscribe(owner, [id, onSeen](const std::string& seen) {
        if (seen == id) onSeen();
    });
}

const std::vector<std::string>& NotificationsObserver::GetUnseen(NotificationType type) const {
    const auto found = _unseen.find(type);
    return found == _unseen.end() ? kNone : found->second;
}

// Lets an id in unless it is empty, already waiting under this type, or seen; force lifts only the
// last bar. A forced id can therefore be in _seen and _unseen together, and both IsSeen and
// IsUnseen then answer true.
void NotificationsObserver::Add(NotificationType type, const std::string& id, bool force) {
    auto& unseen = _unseen[type];
    if (id.empty() || (!force && IsSeen(id)) || Contains(unseen, id)) return;
    unseen.push_back(id);
    Publish(type);
}

void NotificationsObserver::Announce(NotificationType type, std::span<const std::string> ids, bool force) {
    for (const std::string& id : ids) Add(type, id, force);
}

void NotificationsObserver::Publish(NotificationType type) {
    _onCounterChanged.Raise(type, static_cast<int>(_unseen[type].size()));
}

// Drops the waiting ids without marking them seen, so a later Add can bring them back. An empty
// list returns early and sends listeners no needless zero.
void NotificationsObserver::Clear(NotificationType type) {
    auto& unseen = _unseen[type];
    if (unseen.empty()) return;
    unseen.clear();
    Publish(type);
}

void NotificationsObserver::MarkAsUnseen(NotificationType type, std::span<const std::string> ids) {
    Announce(type, ids, false);
    CheckButtons();
}

void NotificationsObserver::MarkAsUnseenForce(NotificationType type, std::span<const std::string> ids) {
    Announce(type, ids, true);
    CheckButtons();
}

// Puts no badge up by itself. It only removes the bar in Add, so the next unforced Add of such an
// id succeeds.
void NotificationsObserver::ForceRemoveFromSeen(std::span<const std::string> ids) {
    for (const std::string& id : ids) std::erase(_seen, id);
    CheckButtons();
}

// Forgets the ids altogether: they are then neither seen nor waiting, and a later Add treats them
// as new. Listeners hear a count for each list that really lost an id.
void NotificationsObserver::Remove(std::span<const std::string> ids) {
    for (const std::string& id : ids) {
        std::erase(_seen, id);
        for (auto& [type, unseen] : _unseen)
            if (std::erase(unseen, id) > 0) Publish(type);
    }
}

// Takes the id out of every waiting list, then records it as seen. With onlyIfIsUnseen set, an id
// that was not waiting is left unrecorded and can still earn a badge later; without it, the id is
// recorded anyway and unforced Adds will ignore it.
void NotificationsObserver::MarkAsSeen(const std::string& id, bool onlyIfIsUnseen) {
    if (id.empty()) return;
    bool wasUnseen = false;
    for (auto& [type, unseen] : _unseen) {
        if (std::erase(unseen, id) == 0) continue;
        wasUnseen = true;
        Publish(type);
    }
    // An id forced back after being seen is already in _seen, so it leaves the waiting list
    // without a second entry or a second _onSeen.
    if ((wasUnseen || !onlyIfIsUnseen) && !IsSeen(id)) {
        _seen.push_back(id);
        _onSeen.Raise(id);
    }
    CheckButtons();
}

void NotificationsObserver::MarkAsSeenAll(const std::string& equipmentId) {
    IEquipment* equipment = _salon->GetEquipment(equipmentId);
    if (!equipment || !equipment->IsAvailable()) return;
    // Passing true records only properties that were waiting; the others can still be announced
    // later.
    for (const IEquipmentProperty* property : equipment->Properties()) MarkAsSeen(property->Id(), true);
    // An item whose look cannot change keeps its own badge.
    if (!equipment->Skins().IsAbleToChangeSkin()) return;
    for (const ISkin* skin : equipment->Skins().AllSkins()) MarkAsSeen(skin->FullId(), true);
    MarkAsSeen(equipmentId);
}

bool NotificationsObserver::AreSkinNotificationsEnabled() const {
    return _toDo->IsListCompleted(IToDoManager::kSkinBadgesList);
}

// Only the seen ids are saved. Deserialize works out the waiting ones again from the state of the
// game.
SerializedNotificationsData NotificationsObserver::Serialize() const { return {_seen}; }

// Rebuilds everything from the saved ids. _seen must be full before areas, equipment, lists and
// levels are replayed, because Add checks it; otherwise badges the player has dealt with would
// return. Null leaves the present state as it is.
void NotificationsObserver::Deserialize(const SerializedNotificationsData* data) {
    if (!data) return;
    // Clear indexes the map with keys it already has, so nothing is inserted while the loop walks
    // it.
    for (auto& entry : _unseen) Clear(entry.first);
    _seen.clear();
    // Drops repeats: a saved a, b, a becomes a, b.
    for (const std::string& id : data->SeenIdentifiers)
        if (!IsSeen(id)) _seen.push_back(id);
    for (const BaseArea* area : _salon->AvailableAreaList()) OnAreaAdded(*area);
    for (const IEquipment* equipment : _salon->GainedEquipments()) OnGained(*equipment);
    if (const ToDoList* current = _toDo->CurrentList().Value()) OnListTaken(*current);
    OnLevelChanged();
}

// Goes over everything the level allows each time, not just what is new, and relies on Add to skip
// ids seen or waiting. At level 5, a service that requires 5 is announced and one that requires 6
// is not.
void NotificationsObserver::OnLevelChanged() {
    const std::int32_t level = PlayerData::CurrentLevel();
    for (const ServiceData* service : _services->GetAllServices())
        if (service->LevelRequired() <= level) Add(NotificationType::Services, service->ID());
    for (const BaseArea* area : _salon->AreaList())
        if (area->LevelToUpgrade() <= level) Add(NotificationType::Areas, area->ID());
    for (const ToDoList* list : _toDo->CurrentLists()) Add(NotificationType::ToDoLists, list->ID);
    CheckButtons();
}

// An area the player now has needs no badge, so its id leaves the waiting lists and cannot return
// through an unforced Add.
void NotificationsObserver::OnAreaAdded(const BaseArea& area) { MarkAsSeen(area.ID()); }

void NotificationsObserver::OnGained(const IEquipment& equipment) {
    for (const IEquipmentProperty* property : equipment.Properties())
        Add(NotificationType::Properties, property->Id());
}

std::string NotificationsObserver::TaskId(const ToDoList& list, const ToDoEntity& task) {
    // A list L1 with action Buy and argument chair gives L1_Buy_chair. Two tasks of one list with
    // the same action and argument share an id and count once.
    return list.ID + "_" + std::string(ToDoEntity::ActionName(task.Action)) + "_" + task.AdditionalArgs;
}

void NotificationsObserver::OnTaskCompleted(const ToDoEntity& task) {
    const ToDoList* current = _toDo->CurrentList().Value();
    if (!current || !task.IsCompleted()) return;
    // The id is built from the current list, since the task itself is passed without one.
    Add(NotificationType::ToDoEntities, TaskId(*current, task));
}

// Starts the task badges over for a newly taken list. The old list's tasks are cleared first, then
// tasks already complete are announced, except those seen before. The callers here run
// CheckButtons afterwards, once the lists are final.
void NotificationsObserver::OnListTaken(const ToDoList& list) {
    MarkAsSeen(list.ID);
    Clear(NotificationType::ToDoEntities);
    auto announce = [this, &list](const auto& tasks) {
        for (const auto& task : tasks)
            if (task->IsCompleted()) Add(NotificationType::ToDoEntities, TaskId(list, *task));
    };
    announce(list.MandatoryEntries());
    announce(list.AdditionalEntries());
}

void NotificationsObserver::CheckButtons() {
    // Until the game runs its main mode there is no HUD to badge.
    if (!_states->IsRunningMainState()) return;
    // With a list in progress, the quest badge stands for finished tasks not yet seen or a
    // milestone box not yet obtained. With none, it stands for lists waiting to be noticed, and
    // leftover task ids do not count.
    const bool due = _toDo->CurrentList().Value() ? !GetUnseen(NotificationType::ToDoEntities).empty() ||
                                                        _milestones->HasUnobtainedLootboxes()
                                                  : !GetUnseen(NotificationType::ToDoLists).empty();
    _questsBadge.Set(due);
    // The shop's free products are not on sale here, so only its waiting lootboxes call for its badge.
    if (_shopIndicator) {
        if (const std::int32_t boxes = _lootboxes->AllRarityLootboxesNum(); boxes > 0)
            _shopIndicator->ActivateNotificator(boxes);
        else
            _shopIndicator->HideNotificator();
    }
}

void NotificationsObserver::SetShopIndicator(ShopHUDNotificator* indicator) {
    _shopIndicator = indicator;
    // Brings a new indicator up to date at once instead of at the next event. Null is accepted and
    // turns the shop part of CheckButtons off. Inject must have run, since CheckButtons reads
    // _states.
    CheckButtons();
}

}  // namespace veloria
