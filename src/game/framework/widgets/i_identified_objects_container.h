#pragma once

#include "game/framework/widgets/ui_elements.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace veloria {

class IdentifiedObject;

/// The scene's register of identified objects, where modes find what they hide by id.
class IIdentifiedObjectsContainer {
public:
    virtual ~IIdentifiedObjectsContainer() = default;
    virtual void Register(IdentifiedObject& object) = 0;
    virtual void Unregister(IdentifiedObject& object) = 0;
    /// The first registered object whose id is the element's name, or null.
    [[nodiscard]] virtual IdentifiedObject* Get(UIElements element) const = 0;
    /// The first registered object whose id equals `id` exactly (letter case counts), or null.
    [[nodiscard]] virtual IdentifiedObject* Get(std::string_view id) const = 0;
    /// Every registered object whose id is one of `ids`, in registration order.
    [[nodiscard]] virtual std::vector<IdentifiedObject*> Get(std::span<const std::string> ids) const = 0;
    virtual void ResetStates() = 0;
};

}  // namespace veloria
