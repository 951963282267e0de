/*
 * Keeps weak handles to the registered objects and answers lookups by scanning them in order.
 * Elements() turns the handles into plain pointers and passes over the empty ones, so lookups see
 * objects still alive at that moment. Ids are read from the objects during the scan, so an id
 * changed after registration is found under its new value.
 */
#include "game/framework/widgets/identified_objects_container.h"

#include "game/framework/widgets/identified_object.h"

#include <boost/describe/enum_to_string.hpp>

#include <algorithm>

namespace veloria {

IdentifiedObjectsContainer::~IdentifiedObjectsContainer() {
    // Without this, an object destroyed later would call Unregister on a register that is gone.
    for (IdentifiedObject* object : Elements()) object->ForgetContainer(*this);
}

void IdentifiedObjectsContainer::Register(IdentifiedObject& object) { _elements.emplace_back(&object); }

void IdentifiedObjectsContainer::Unregister(IdentifiedObject& object) {
    // Handles that have gone empty are swept out on the same pass; the rest keep their order.
    std::erase_if(_elements,
                  [&object](const engine::Ref<IdentifiedObject>& e) { return !e || e.Get() == &object; });
}

std::vector<IdentifiedObject*> IdentifiedObjectsContainer::Elements() const {
    std::vector<IdentifiedObject*> live;
    for (const auto& element : _elements) {
        if (IdentifiedObject* object = element.Get()) live.push_back(object);
    }
    return live;
}

IdentifiedObject* IdentifiedObjectsContainer::Get(UIElements element) const {
    return Get(std::string_view(boost::describe::enum_to_string(element, "")));
}

IdentifiedObject* IdentifiedObjectsContainer::Get(std::string_view id) const {
    for (IdentifiedObject* object : Elements()) {
        if (object->Id() == id) return object;
    }
    return nullptr;
}

std::vector<IdentifiedObject*> IdentifiedObjectsContainer::Get(std::span<const std::string> ids) const {
    std::vector<IdentifiedObject*> found;
    for (IdentifiedObject* object : Elements()) {
        // Walking objects rather than ids means an id listed twice yields its object once, while
        // two objects sharing an id both come back.
        if (std::ranges::find(ids, object->Id()) != ids.end()) found.push_back(object);
    }
    return found;
}

void IdentifiedObjectsContainer::ResetStates() {
    // A reset may switch on an object whose hooks register or destroy others: walk handles, not the list.
    const auto elements = _elements;
    for (const auto& element : elements) {
        if (IdentifiedObject* object = element.Get()) object->ResetState();
    }
}

}  // namespace veloria
