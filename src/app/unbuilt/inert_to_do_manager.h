#pragma once

#include "game/goals/i_to_do_manager.h"
#include "game/startup/features/feature_rule_sources.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

namespace veloria {

/// Stands for the to-do lists until they are built: the list that opens cleaning counts as done, and so
/// does the one before it, after which new looks carry badges.
class InertToDoManager final : public IToDoManager, public IToDoListIds {
public:
    [[nodiscard]] std::vector<std::string> CompletedListIds() const override {
        return {std::string(kCleaningList)};
    }
    [[nodiscard]] std::optional<std::string> CurrentListId() const override { return std::nullopt; }
    [[nodiscard]] bool IsListCompleted(std::string_view listId) const override {
        const auto same = [listId](std::string_view done) {
            return std::ranges::equal(listId, done, [](char a, char b) {
                return std::toupper(static_cast<unsigned char>(a)) ==
                       std::toupper(static_cast<unsigned char>(b));
            });
        };
        return same(kCleaningList) || same(kSkinBadgesList);
    }

private:
    static constexpr std::string_view kSkinBadgesList = "TODOLIST_7";
};

}  // namespace veloria
