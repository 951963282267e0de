#pragma once

#include <string_view>

namespace veloria {

/// The player's to-do lists, as the rest of the game asks about them.
class IToDoManager {
public:
    /// The list whose cleaning-mode gate opens when it is done.
    static constexpr std::string_view kCleaningList = "TODOLIST_8";

    virtual ~IToDoManager() = default;
    /// Whether the list with this id (compared ignoring case) has been completed.
    [[nodiscard]] virtual bool IsListCompleted(std::string_view listId) const = 0;
};

}  // namespace veloria
