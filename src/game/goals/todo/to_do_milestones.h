#pragma once

#include "game/framework/rewards/loot_box_type.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace veloria {

/// One step of the to-do milestone scale: the tasks it needs after the previous one, and its lootbox.
struct ToDoMilestone {
    std::string Id;
    std::int32_t EntitiesNumber = 0;
    veloria::LootBoxType LootBoxType = veloria::LootBoxType::Regular;
};

/// The milestone scale's steps, in order, from the design data. Milestone i is reached when the claimed-task
/// count is at least the sum of the sizes of milestones 1 to i. The lookups throw `std::logic_error` with
/// "Milestones array is empty. Invalid configuration." when there are no milestones.
class ToDoMilestonesHolder {
public:
    static constexpr std::string_view TypeName = "ToDoMilestonesHolder";

    ToDoMilestonesHolder() = default;
    explicit ToDoMilestonesHolder(std::vector<ToDoMilestone> milestones)
        : _milestones(std::move(milestones)) {}
    /// Reads the design data; on a mistake fills `error` and returns false.
    bool Load(std::string_view json, std::string* error);

    [[nodiscard]] const std::vector<ToDoMilestone>& Milestones() const { return _milestones; }
    /// The first milestone not yet reached at `count`; the last once all are.
    [[nodiscard]] const ToDoMilestone& GetCurrentMileStone(std::int32_t count) const;
    /// The most recently finished milestone, given the finished ids in the order they were finished.
    [[nodiscard]] const ToDoMilestone& GetLastReachedMileStone(std::span<const std::string> finished) const;
    /// Reached milestones that are not finished yet, in order.
    [[nodiscard]] std::vector<const ToDoMilestone*> GetUnobtainedMileStones(
        std::int32_t count, std::span<const std::string> finished) const;
    /// Progress past the last reached threshold.
    [[nodiscard]] std::int32_t GetCurrentLootboxEntities(std::int32_t count) const;
    [[nodiscard]] std::vector<const ToDoMilestone*> GetPreviousMilestones(std::int32_t count) const;

private:
    void RequireMilestones() const;

    std::vector<ToDoMilestone> _milestones;
};

}  // namespace veloria
