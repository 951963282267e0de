/*
 * Reads the steps of a milestone scale from JSON and tells where a task count stands on them. A
 * step holds only its own size, so the lookups add the sizes up as they walk the list and compare
 * the running sum with the count. The sum is kept in 64 bits so that large sizes don't overflow
 * it. The references and pointers handed out point into the stored vector, so a later successful
 * load leaves them dangling.
 */
#include "game/goals/todo/to_do_milestones.h"

#include "engine/data/json_describe.h"

#include <boost/describe/class.hpp>

#include <algorithm>
#include <stdexcept>

namespace veloria {

BOOST_DESCRIBE_STRUCT(ToDoMilestone, (), (Id, EntitiesNumber, LootBoxType))

namespace {

// Keeps the parsed data apart from the holder, so a load that fails a check leaves the earlier
// milestones in place.
struct HolderRecord {
    std::vector<ToDoMilestone> _milestones;
};
BOOST_DESCRIBE_STRUCT(HolderRecord, (), (_milestones))

}  // namespace

bool ToDoMilestonesHolder::Load(std::string_view json, std::string* error) {
    auto record = engine::FromJsonText<HolderRecord>(json, error);
    if (!record) return false;
    const auto fail = [&](std::string what) {
        if (error) *error = std::move(what);
        return false;
    };
    if (record->_milestones.empty()) return fail("there are no milestones");
    for (const ToDoMilestone& milestone : record->_milestones) {
        if (milestone.Id.empty()) return fail("a milestone has no Id");
        // Positive sizes make the running sums rise strictly, so the walks below may stop at the
        // first threshold past the count.
        if (milestone.EntitiesNumber <= 0)
            return fail("the milestone \"" + milestone.Id + "\" needs no tasks");
        if (milestone.LootBoxType != LootBoxType::Regular && milestone.LootBoxType != LootBoxType::Rare &&
            milestone.LootBoxType != LootBoxType::Epic)
            return fail("the milestone \"" + milestone.Id + "\" grants a lootbox the scale cannot show");
    }
    _milestones = std::move(record->_milestones);
    return true;
}

void ToDoMilestonesHolder::RequireMilestones() const {
    if (_milestones.empty()) throw std::logic_error("Milestones array is empty. Invalid configuration.");
}

// With sizes 3 and 5 the thresholds are 3 and 8: count 2 gives the first step, count 3 already the
// second, and count 8 passes the loop and gives the last.
const ToDoMilestone& ToDoMilestonesHolder::GetCurrentMileStone(std::int32_t count) const {
    RequireMilestones();
    std::int64_t threshold = 0;
    for (const ToDoMilestone& milestone : _milestones) {
        threshold += milestone.EntitiesNumber;
        if (threshold > count) return milestone;
    }
    return _milestones.back();
}

const ToDoMilestone& ToDoMilestonesHolder::GetLastReachedMileStone(
    std::span<const std::string> finished) const {
    RequireMilestones();
    if (finished.empty()) return _milestones.front();
    // Two finished ids limit the walk to the first two steps; when both of these are finished, the
    // second is returned.
    const std::size_t limit = std::min(finished.size(), _milestones.size());
    for (std::size_t i = 0; i < limit; ++i) {
        const bool isFinished = std::ranges::find(finished, _milestones[i].Id) != finished.end();
        if (!isFinished || i + 1 == limit) return _milestones[i];
    }
    return _milestones.back();
}

std::vector<const ToDoMilestone*> ToDoMilestonesHolder::GetUnobtainedMileStones(
    std::int32_t count, std::span<const std::string> finished) const {
    std::vector<const ToDoMilestone*> reached = GetPreviousMilestones(count);
    std::erase_if(reached, [&](const ToDoMilestone* milestone) {
        return std::ranges::find(finished, milestone->Id) != finished.end();
    });
    return reached;
}

// With sizes 3 and 5, count 4 gives 1 and count 10 gives 2, counted past the last threshold.
std::int32_t ToDoMilestonesHolder::GetCurrentLootboxEntities(std::int32_t count) const {
    std::int64_t threshold = 0;
    for (const ToDoMilestone& milestone : _milestones) {
        if (threshold + milestone.EntitiesNumber > count) break;
        threshold += milestone.EntitiesNumber;
    }
    return static_cast<std::int32_t>(count - threshold);
}

std::vector<const ToDoMilestone*> ToDoMilestonesHolder::GetPreviousMilestones(std::int32_t count) const {
    RequireMilestones();
    std::vector<const ToDoMilestone*> reached;
    std::int64_t threshold = 0;
    for (const ToDoMilestone& milestone : _milestones) {
        threshold += milestone.EntitiesNumber;
        if (threshold > count) break;
        reached.push_back(&milestone);
    }
    return reached;
}

}  // namespace veloria
