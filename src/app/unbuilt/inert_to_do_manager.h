#pragma once

#include "game/goals/i_to_do_manager.h"

#include <algorithm>
#include <cctype>

namespace veloria {

/// Stands for the to-do lists until they are built: the list that opens cleaning counts as done.
class InertToDoManager final : public IToDoManager {
public:
    [[nodiscard]] bool IsListCompleted(std::string_view listId) const override {
        return std::ranges::equal(listId, kCleaningList, [](char a, char b) {
            return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
        });
    }
};

}  // namespace veloria
