#pragma once

#include "game/framework/widgets/i_identified_objects_container.h"

#include <vector>

namespace veloria {

/// The main scene's identified objects, in the order they registered.
class IdentifiedObjectsContainer : public IIdentifiedObjectsContainer {
public:
    void Register(IdentifiedObject& object) override;
    void Unregister(IdentifiedObject& object) override;
    [[nodiscard]] IdentifiedObject* Get(UIElements element) const override;
    [[nodiscard]] IdentifiedObject* Get(std::string_view id) const override;
    [[nodiscard]] std::vector<IdentifiedObject*> Get(std::span<const std::string> ids) const override;
    void ResetStates() override;

    [[nodiscard]] const std::vector<IdentifiedObject*>& Elements() const { return _elements; }

private:
    // Objects unregister in their destruction hook, so a plain pointer never outlives its object.
    std::vector<IdentifiedObject*> _elements;
};

}  // namespace veloria
