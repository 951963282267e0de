/*
 * Answers catalogue questions by scanning the design lists from front to back, with no index
 * beside them. Config lookups return pointers into those lists, so a pointer lasts until its list
 * is changed or reloaded. The progress queries take the equipment's current upgrade gap and turn
 * it into level borders through Border. The two design-tool methods at the end are the ones here
 * that change data.
 */
#include "game/salon/equipment/equipment_configs.h"

#include "engine/core/log.h"
#include "game/salon/equipment/i_equipment.h"

#include <algorithm>

namespace veloria {

namespace {

// A const list yields a pointer to const, so the const lookups cannot hand out writable records.
// The pointer refers to the element itself, not a copy, and growing the list can leave it
// dangling.
template <class List, class Predicate>
auto* FirstWhere(List& list, Predicate predicate) {
    const auto found = std::find_if(list.begin(), list.end(), predicate);
    return found == list.end() ? nullptr : &*found;
}

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

bool EquipmentsConfigs::TryEquipmentConfig(const std::string& id, const IEquipmentConfig*& config) const {
    config = GetEquipmentConfig(id);
    return config != nullptr;
}

const IEquipmentConfig* EquipmentsConfigs::GetEquipmentConfig(const std::string& id) const {
    return FirstWhere(_equipments, [&](const EquipmentConfig& config) { return config.Id() == id; });
}

const IDecorConfig* EquipmentsConfigs::GetDecorConfig(const std::string& id) const {
    if (const auto* main =
            FirstWhere(_decorConfigs, [&](const DecorConfig& group) { return group.MainId() == id; }))
        return main;
    // A second pass, so that a main id beats a variant: if the first group lists "b" as a variant
    // and the second has "b" as its main id, "b" gives the second group.
    return FirstWhere(_decorConfigs, [&](const DecorConfig& group) { return Contains(group.SubIds(), id); });
}

const IEquipmentSlotConfig* EquipmentsConfigs::GetSlotConfig(const SlotKey& slot) const {
    const auto sameArea = [&](const EquipmentSlotConfig& config) { return config.Area() == slot.Area; };
    const auto sameType = [&](const EquipmentSlotConfig& config) {
        return sameArea(config) && config.Type() == slot.Type;
    };
    if (const auto* exact = FirstWhere(_slots, [&](const EquipmentSlotConfig& config) {
            return sameType(config) && config.Index() == slot.Index;
        }))
        return exact;
    if (const auto* typed = FirstWhere(_slots, sameType)) return typed;
    if (const auto* inArea = FirstWhere(_slots, sameArea)) return inArea;
    // Null comes back only for a catalogue without slots, so a result can belong to another area
    // than the one asked for.
    return _slots.empty() ? nullptr : &_slots.front();
}

std::vector<std::string> EquipmentsConfigs::GetPossibleEquipmentInArea(const std::string& area,
                                                                       EquipmentType type) const {
    std::vector<std::string> ids;
    for (const EquipmentSlotConfig& slot : _slots) {
        if (slot.Area() != area) continue;
        for (const std::string& id : slot.AllowedEquipments()) {
            if (Contains(ids, id)) continue;
            if (type != EquipmentType::None) {
                const IEquipmentConfig* config = GetEquipmentConfig(id);
                // With a type asked for, an id without a catalogue entry is dropped; with None it
                // is kept, as no lookup is made.
                if (!config || config->Type() != type) continue;
            }
            ids.push_back(id);
        }
    }
    return ids;
}

WorkType EquipmentsConfigs::GetEmployeeWorkType(const std::string& employee) const {
    const auto* entry =
        FirstWhere(_employeesWorkTypes, [&](const EmployeeWorkType& e) { return e._employee == employee; });
    return entry ? entry->_workType : WorkType::None;
}

std::string EquipmentsConfigs::GetEmployeeWorkplace(const std::string& employee) const {
    const auto* entry =
        FirstWhere(_employeesWorkplaces, [&](const EmployeeWorkplace& e) { return e._employee == employee; });
    return entry ? entry->_workplace : std::string();
}

// Reads the separate service list, not the WorkType stored in the equipment's own config, so the
// two can differ.
WorkType EquipmentsConfigs::GetEquipmentWorkType(const std::string& id) const {
    const auto* entry = FirstWhere(_equipmentWorkTypes, [&](const WorkTypeById& e) { return e._id == id; });
    return entry ? entry->_workType : WorkType::None;
}

std::vector<std::string> EquipmentsConfigs::GetRequiredEquipmentIds(const std::string& id) const {
    const auto* entry =
        FirstWhere(_requirements, [&](const EquipmentRequirementsConfig& e) { return e._id == id; });
    return entry ? entry->_requiredIds : std::vector<std::string>{};
}

std::vector<std::string> EquipmentsConfigs::GetActualEquipmentsIds(
    std::span<const EquipmentType> types) const {
    std::vector<std::string> ids;
    for (const EquipmentConfig& config : _equipments) {
        if (config.Id().empty() || config.Id().find('?') != std::string::npos) continue;
        if (config.Type() == EquipmentType::None) continue;
        if (!types.empty() && std::find(types.begin(), types.end(), config.Type()) == types.end()) continue;
        ids.push_back(config.Id());
    }
    return ids;
}

bool EquipmentsConfigs::IsPermanentlyPlaced(const std::string& id) const {
    return Contains(_permanentlyPlacedEquipment, id);
}

std::vector<const IEquipmentSlotConfig*> EquipmentsConfigs::GetSlotsForEquipment(
    const std::string& id) const {
    std::vector<const IEquipmentSlotConfig*> slots;
    for (const EquipmentSlotConfig& slot : _slots)
        if (Contains(slot.AllowedEquipments(), id)) slots.push_back(&slot);
    return slots;
}

std::int32_t EquipmentsConfigs::Border(std::int64_t index) const {
    // Has to come before the clamp: for an empty list the upper bound would be -1, below the lower
    // bound 0, which std::clamp does not allow.
    if (_progressBorders.empty()) return 0;
    index = std::clamp<std::int64_t>(index, 0, static_cast<std::int64_t>(_progressBorders.size()) - 1);
    return _progressBorders[static_cast<std::size_t>(index)];
}

std::int32_t EquipmentsConfigs::GetEquipmentProgressIteration(const IEquipment& equipment) const {
    return equipment.CurrentUpgradeGap();
}

// The level is ignored; the equipment's gap alone picks the border. With the default borders a gap
// of 2 gives 50.
std::int32_t EquipmentsConfigs::GetProgressIterationLevelBorder(std::int32_t,
                                                                const IEquipment& equipment) const {
    return Border(GetEquipmentProgressIteration(equipment));
}

std::int32_t EquipmentsConfigs::GetLevelRelativeToProgressIteration(std::int32_t level,
                                                                    const IEquipment& equipment) const {
    const std::int32_t gap = GetEquipmentProgressIteration(equipment);
    // The previous border is where the current stretch starts: at gap 2, level 30 gives 30 - 25 =
    // 5. Gap 0 needs its own case, since Border(-1) clamps to the first entry and would subtract
    // 10.
    return gap == 0 ? level : level - Border(gap - 1);
}

std::int32_t EquipmentsConfigs::GetMaxLevelRelativeToProgressIteration(std::int32_t,
                                                                       const IEquipment& equipment) const {
    const std::int32_t gap = GetEquipmentProgressIteration(equipment);
    // Length of the same stretch: at gap 2 it is 50 - 25 = 25, so level 30 reads as 5 out of 25.
    // At gap 0 it runs from zero to the first border, 10.
    return gap == 0 ? Border(0) : Border(gap) - Border(gap - 1);
}

void EquipmentSlotConfig::SortAllowedEquipment(const std::function<int(const std::string&)>& comparer) {
    std::vector<std::string> sorted;
    for (std::string& id : _allowedEquipments) {
        const int position = comparer(id);
        const auto size = static_cast<int>(sorted.size());
        if (position == 0 && size > 0) engine::log::Error("{} has no place among the allowed equipment", id);
        // Positions refer to the list built so far, so input order matters: a, b, c with positions
        // 2, 1, 1 give [a], then [b, a], then [c, b, a].
        if (position >= 1 && position <= size)
            sorted.insert(sorted.begin() + (position - 1), std::move(id));
        else
            sorted.push_back(std::move(id));
    }
    _allowedEquipments = std::move(sorted);
}

void EquipmentsConfigs::CombineEmployeesAndWorkplaces() {
    for (const EquipmentConfig& config : _equipments) {
        if (config.Type() != EquipmentType::Workplace) continue;
        // Pairs added earlier in this loop are seen as well, so a repeated workplace id gets one
        // pair and a second run adds none.
        if (FirstWhere(_employeesWorkplaces,
                       [&](const EmployeeWorkplace& e) { return e._workplace == config.Id(); }))
            continue;
        const WorkType service = GetEquipmentWorkType(config.Id());
        const auto* employee = FirstWhere(_employeesWorkTypes,
                                          [&](const EmployeeWorkType& e) { return e._workType == service; });
        // One employee can end up with several workplaces; GetEmployeeWorkplace then reports the
        // first.
        _employeesWorkplaces.push_back({employee ? employee->_employee : std::string(), config.Id()});
    }
}

}  // namespace veloria
