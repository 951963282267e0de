#pragma once

#include "engine/core/ref.h"
#include "game/framework/widgets/i_identified_objects_container.h"

#include <vector>

namespace veloria {

/// The main scene's identified objects, in the order they registered.
class IdentifiedObjectsContainer : public IIdentifiedObjectsContainer {
public:
    IdentifiedObjectsContainer() = default;
    IdentifiedObjectsContainer(const IdentifiedObjectsContainer&) = delete;
    IdentifiedObjectsContainer& operator=(const IdentifiedObjectsContainer&) = delete;
    /// Objects that outlive the register (its scene is torn down after it) forget it.
    ~IdentifiedObjectsContainer() override;

    void Register(IdentifiedObject& object) override;
    void Unregister(IdentifiedObject& object) override;
    [[nodiscard]] IdentifiedObject* Get(UIElements element) const override;
    [[nodiscard]] IdentifiedObject* Get(std::string_view id) const override;
    [[nodiscard]] std::vector<IdentifiedObject*> Get(std::span<const std::string> ids) const override;
    void ResetStates() override;

    /// The live registered objects, in registration order.
    [[nodiscard]] std::vector<IdentifiedObject*> Elements() const;

private:
    // Weak handles: an object destroyed before it was ever switched on has no destruction hook to leave by.
    std::vector<engine::Ref<IdentifiedObject>> _elements;
};

}  // namespace veloria
