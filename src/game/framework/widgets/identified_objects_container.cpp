#include "game/framework/widgets/identified_objects_container.h"

#include "game/framework/widgets/identified_object.h"

#include <algorithm>
#include <boost/describe/enum_to_string.hpp>

namespace veloria {

void IdentifiedObjectsContainer::Register(IdentifiedObject& object) { _elements.push_back(&object); }

void IdentifiedObjectsContainer::Unregister(IdentifiedObject& object) { std::erase(_elements, &object); }

IdentifiedObject* IdentifiedObjectsContainer::Get(UIElements element) const {
    return Get(std::string_view(boost::describe::enum_to_string(element, "")));
}

IdentifiedObject* IdentifiedObjectsContainer::Get(std::string_view id) const {
    const auto found =
        std::ranges::find_if(_elements, [id](const IdentifiedObject* o) { return o->Id() == id; });
    return found == _elements.end() ? nullptr : *found;
}

std::vector<IdentifiedObject*> IdentifiedObjectsContainer::Get(std::span<const std::string> ids) const {
    std::vector<IdentifiedObject*> found;
    for (IdentifiedObject* object : _elements) {
        if (std::ranges::find(ids, object->Id()) != ids.end()) found.push_back(object);
    }
    return found;
}

void IdentifiedObjectsContainer::ResetStates() {
    // A reset may switch on an object whose enabling registers or unregisters others: walk a copy.
    const auto elements = _elements;
    for (IdentifiedObject* object : elements) {
        if (std::ranges::find(_elements, object) != _elements.end()) object->ResetState();
    }
}

}  // namespace veloria
