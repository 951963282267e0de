#include "game/framework/widgets/identified_object.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "game/framework/widgets/i_identified_objects_container.h"
#include "game/framework/widgets/ui_elements.h"

#include <boost/describe/enum_to_string.hpp>

#include <algorithm>
#include <cctype>

namespace veloria {

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

bool IdentifiedObject::IsActive() const {
    if (const auto* canvas = GetNode().GetComponent<engine::Canvas>()) return canvas->Enabled();
    return GetNode().ActiveSelf();
}

void IdentifiedObject::SetActive(bool active) {
    // The cheat panel is only ever switched off this way.
    if (active && EqualsIgnoringCase(_id, boost::describe::enum_to_string(UIElements::Cheats, ""))) return;
    // What is put back is the object's own flag just before this switch: the state it had at creation may
    // be long gone (a HUD button unlocked since, a panel locked since).
    if (!_previousState) _previousState = GetNode().ActiveSelf();
    GetNode().SetActive(active);
}

void IdentifiedObject::ResetState() {
    if (!_previousState) return;
    const bool previous = *_previousState;
    SetActive(previous);
    _previousState.reset();
}

void IdentifiedObject::Inject(IIdentifiedObjectsContainer& container) {
    if (_registered) return;
    _container = &container;
    _container->Register(*this);
    _registered = true;
    _isActive.Set(IsActive());
}

void IdentifiedObject::OnDestroy() {
    if (_registered && _container) _container->Unregister(*this);
    _registered = false;
}

VELORIA_COMPONENT(IdentifiedObject);

}  // namespace veloria
