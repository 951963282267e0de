/*
 * Keeps item ids in two places, a flat list of seen ids and one list of unseen ids per
 * notification type, and moves ids between them. Each change to an unseen list goes through
 * Publish, which raises that type's new size to the counters registered with OnCountChanged. New
 * ids enter through Add, which turns away seen ones, so the seen list decides what may still be
 * announced. Inject has to run before Initialize, or the salon's own subscription is skipped.
 * Level changes, added areas and gained equipment then feed the lists until Dispose.
 */
#include "game/goals/notifications_observer.h"

#include "game/framework/events/events_holder.h"
#include "game/framework/events/salon_events.h"
#include "game/goals/i_to_do_manager.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/equipment/i_equipment_property.h"
#include "game/salon/equipment/skins_controller.h"
#include "game/salon/model/area.h"
#include "game/salon/model/i_salon_container.h"
#include "game/startup/player/player_data.h"
#include "game/startup/save/serialized_goals.h"

#include <algorithm>

namespace veloria {

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::ranges::find(list, id) != list.end();
}

}  // namespace

NotificationsObserver::NotificationsObserver() {
    // Indexing the map creates an empty list for each type named here, so the loops over _unseen
    // meet these types even before something is announced.
    for (const auto type :
         {NotificationType::None, NotificationType::Equipment, NotificationType::Services,
          NotificationType::Areas, NotificationType::Properties, NotificationType::Skills,
          NotificationType::Skins, NotificationType::ToDoEntities, NotificationType::ToDoLists,
          NotificationType::Products, NotificationType::BigEvents})
        _unseen[type];
}

void NotificationsObserver::Inject(ISalonContainer& salon, IToDoManager& toDo) {
    _salon = &salon;
    _toDo = &toDo;
}

void NotificationsObserver::Initialize() {
    if (_salon)
        _subscriptions.push_back(_salon->IsInitialized().Subscribe(*this, [this](const bool& initialized) {
            // A change to false is ignored, because the areas are compared with the level once the
            // salon is ready.
            if (initialized) OnLevelChanged();
        }));
    _subscriptions.push_back(PlayerData::OnLevelUpdate().Subscribe(
        *this, [this](std::int32_t, std::int32_t) { OnLevelChanged(); }));
    _subscriptions.push_back(EventsHolder<OnAddArea>::Subscribe(
        *this, std::function<void(const OnAddArea&)>([this](const OnAddArea& record) {
            if (record.Area) OnAreaAdded(*record.Area);
        })));
    _subscriptions.push_back(EventsHolder<OnEquipmentGained>::Subscribe(
        *this, std::function<void(const OnEquipmentGained&)>([this](const OnEquipmentGained& record) {
            if (record.Equipment) OnGained(*record.Equipment);
        })));
}

void NotificationsObserver::Dispose() {
    for (auto& subscription : _subscriptions) subscription.Dispose();
    _subscriptions.clear();
}

bool NotificationsObserver::IsSeen(const std::string& id) const { return Contains(_seen, id); }

// Searches the lists of every type, as the caller does not say which type the id belongs to.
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
    // The current count is handed over before the function returns, so a badge starts out right
    // without waiting for a change. With three unseen ids onCount gets 3 at once; a type without a
    // list gives 0. The callback must therefore be ready to run before the caller holds the
    // subscription.
    const auto found = _unseen.find(type);
    onCount(found == _unseen.end() ? 0 : static_cast<int>(found->second.size()));
    return subscription;
}

void NotificationsObserver::Add(NotificationType type, const std::string& id) {
    auto& unseen = _unseen[type];
    // Duplicates are checked within this type's list only, so one id can be unseen under two
    // types. Nothing is raised when the id is refused.
    if (id.empty() || IsSeen(id) || Contains(unseen, id)) return;
    unseen.push_back(id);
    Publish(type);
}

void NotificationsObserver::Publish(NotificationType type) {
    _onCounterChanged.Raise(type, static_cast<int>(_unseen[type].size()));
}

void NotificationsObserver::MarkAsUnseen(NotificationType type, std::span<const std::string> ids) {
    // Counts are raised id by id: three new ids on an empty list give 1, 2 and 3.
    for (const std::string& id : ids) Add(type, id);
}

void NotificationsObserver::MarkAsUnseenForce(NotificationType type, std::span<const std::string> ids) {
    for (const std::string& id : ids) {
        // Add refuses seen ids, so the id has to leave the seen list first.
        std::erase(_seen, id);
        Add(type, id);
    }
}

void NotificationsObserver::Remove(std::span<const std::string> ids) {
    for (const std::string& id : ids) {
        // The id is forgotten on both sides, so a later Add can announce it as new again.
        std::erase(_seen, id);
        for (auto& [type, unseen] : _unseen)
            if (std::erase(unseen, id) > 0) Publish(type);
    }
}

void NotificationsObserver::MarkAsSeen(const std::string& id, bool onlyIfIsUnseen) {
    if (id.empty()) return;
    bool wasUnseen = false;
    for (auto& [type, unseen] : _unseen) {
        // The search goes on after a hit, because the same id may be listed under several types.
        if (std::erase(unseen, id) == 0) continue;
        wasUnseen = true;
        Publish(type);
    }
    // With onlyIfIsUnseen set, an id that had no badge is not recorded as seen and can still be
    // announced later. Without it, the id is recorded in advance and Add will refuse it.
    if ((wasUnseen || !onlyIfIsUnseen) && !IsSeen(id)) _seen.push_back(id);
}

void NotificationsObserver::MarkAsSeenAll(const std::string& equipmentId) {
    IEquipment* equipment = _salon ? _salon->GetEquipment(equipmentId) : nullptr;
    if (!equipment || !equipment->IsAvailable()) return;
    for (const IEquipmentProperty* property : equipment->Properties()) MarkAsSeen(property->Id(), true);
    // An item whose look cannot change keeps its own badge.
    if (!equipment->Skins().IsAbleToChangeSkin()) return;
    for (const ISkin* skin : equipment->Skins().AllSkins()) MarkAsSeen(skin->FullId(), true);
    // Unlike the properties and skins above, the item itself is recorded as seen even if it had no
    // badge.
    MarkAsSeen(equipmentId);
}

bool NotificationsObserver::AreSkinNotificationsEnabled() const {
    return _toDo && _toDo->IsListCompleted(kSkinBadgesList);
}

SerializedNotificationsData NotificationsObserver::Serialize() const { return {_seen}; }

void NotificationsObserver::Deserialize(const SerializedNotificationsData* data) {
    if (!data) return;
    for (auto& [type, unseen] : _unseen) {
        // Lists that are already empty are skipped, so counters hear a zero only when their number
        // really drops.
        if (unseen.empty()) continue;
        unseen.clear();
        Publish(type);
    }
    _seen.clear();
    // Repeated ids in the record are kept once.
    for (const std::string& id : data->SeenIdentifiers)
        if (!IsSeen(id)) _seen.push_back(id);
    if (_salon) {
        // Owned areas are marked seen before OnLevelChanged runs below; in the other order they
        // would be announced as new for a moment. The seen list is restored earlier still, so
        // properties already looked at are not announced again.
        for (const BaseArea* area : _salon->AvailableAreaList()) OnAreaAdded(*area);
        for (const IEquipment* equipment : _salon->GainedEquipments()) OnGained(*equipment);
    }
    OnLevelChanged();
}

void NotificationsObserver::OnLevelChanged() {
    if (!_salon) return;
    const std::int32_t level = PlayerData::CurrentLevel();
    // Can run again at any time, since Add skips known ids. At level 5, areas that need 3 and 5
    // are announced and one that needs 8 is not.
    for (const BaseArea* area : _salon->AreaList())
        if (area->LevelToUpgrade() <= level) Add(NotificationType::Areas, area->ID());
}

// Clears the badge of an area the player now has, and keeps later level changes from announcing it
// again.
void NotificationsObserver::OnAreaAdded(const BaseArea& area) { MarkAsSeen(area.ID()); }

void NotificationsObserver::OnGained(const IEquipment& equipment) {
    for (const IEquipmentProperty* property : equipment.Properties())
        Add(NotificationType::Properties, property->Id());
}

}  // namespace veloria
