#pragma once

#include "engine/reactive/property.h"

#include <optional>
#include <string>
#include <vector>

namespace veloria {

/// What the feature rules read of the player's to-do lists: the ids of the completed ones and of the current
/// one.
class IToDoListIds {
public:
    virtual ~IToDoListIds() = default;
    [[nodiscard]] virtual std::vector<std::string> CompletedListIds() const = 0;
    [[nodiscard]] virtual std::optional<std::string> CurrentListId() const = 0;
};

/// What the feature rules read of the salon: whether it has been built.
class ISalonInitialization {
public:
    virtual ~ISalonInitialization() = default;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<bool>& IsInitialized() const = 0;
};

}  // namespace veloria
