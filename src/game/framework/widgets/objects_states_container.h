#pragma once

#include "engine/core/ref.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <string>
#include <vector>

namespace veloria {

class IdentifiedObject;
class IIdentifiedObjectsContainer;

/// A group of identified objects that a mode switches together and later puts back, named by id in the
/// owning component's scene data.
class ObjectsStatesContainer {
public:
    ObjectsStatesContainer() = default;
    explicit ObjectsStatesContainer(std::vector<std::string> ids) : _objectsIds(std::move(ids)) {}

    void Inject(IIdentifiedObjectsContainer& container) { _objectsContainer = &container; }

    /// The objects of the ids, looked up at the first use and kept: later arrivals never join.
    [[nodiscard]] const std::vector<engine::Ref<IdentifiedObject>>& Objects();
    void SetActive(bool active);
    void ResetStates();

private:
    IIdentifiedObjectsContainer* _objectsContainer = nullptr;
    std::vector<std::string> _objectsIds;
    std::optional<std::vector<engine::Ref<IdentifiedObject>>> _objects;
    BOOST_DESCRIBE_CLASS(ObjectsStatesContainer, (), (), (), (_objectsIds))
};

}  // namespace veloria
