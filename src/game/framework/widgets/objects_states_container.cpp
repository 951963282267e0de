/*
 * Resolves a list of ids to weak handles once, then passes each switch or reset to the objects
 * still alive.
 */
#include "game/framework/widgets/objects_states_container.h"

#include "game/framework/widgets/i_identified_objects_container.h"
#include "game/framework/widgets/identified_object.h"

namespace veloria {

const std::vector<engine::Ref<IdentifiedObject>>& ObjectsStatesContainer::Objects() {
    if (!_objects) {
        // Created even without a register, so Inject must come before the first use; otherwise the
        // list stays empty for good.
        _objects.emplace();
        if (_objectsContainer) {
            for (IdentifiedObject* object : _objectsContainer->Get(_objectsIds))
                _objects->emplace_back(object);
        }
    }
    return *_objects;
}

void ObjectsStatesContainer::SetActive(bool active) {
    // Destroyed objects stay in the list; their handles read empty and are passed over.
    for (const auto& object : Objects()) {
        if (object) object->SetActive(active);
    }
}

void ObjectsStatesContainer::ResetStates() {
    for (const auto& object : Objects()) {
        // Objects with no remembered state ignore the reset.
        if (object) object->ResetState();
    }
}

}  // namespace veloria
