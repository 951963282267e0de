/*
 * Holds one scene element off while the current application state is in a configured list, and
 * gives it back its earlier condition afterwards. Inject finds the element's parts and subscribes
 * to the state machine; every change then arrives in HandleApplicationState. _previousState
 * doubles as the sign that the element is being held.
 */
#include "game/framework/states/disable_on_application_state.h"

#include "engine/data/component_registry.h"
#include "engine/graphics/renderable.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "game/framework/states/i_application_state_machine.h"
#include "game/framework/states/name_list.h"

#include <algorithm>

namespace veloria {

namespace {

// A sprite renderer wins; otherwise the first Renderable that is not a canvas is taken, since the
// canvas is handled through _canvas. Null means neither was found.
engine::Component* FindRenderer(const engine::Node& node) {
    if (auto* sprite = node.GetComponent<engine::SpriteRenderer>()) return sprite;
    for (auto* component : node.GetComponents<engine::Component>())
        if (dynamic_cast<engine::Renderable*>(component) && !dynamic_cast<engine::Canvas*>(component))
            return component;
    return nullptr;
}

}  // namespace

void DisableOnApplicationState::Inject(IApplicationStateMachine& stateMachine) {
    _canvas = GetNode().GetComponent<engine::Canvas>();
    _collider = GetNode().GetComponent<engine::Collider>();
    _renderer = FindRenderer(GetNode());
    // Comes after the lookups because subscribing replays the present state at once, and the
    // handler already uses those pointers.
    stateMachine.CurrentState().Subscribe(*this,
                                          [this](ApplicationState* state) { HandleApplicationState(state); });
}

// The whole StateName must match an entry. No current state counts as not listed.
bool DisableOnApplicationState::IsListed(const ApplicationState* state) const {
    if (!state) return false;
    const auto listed = SplitNameList(_states);
    return std::find(listed.begin(), listed.end(), state->StateName()) != listed.end();
}

void DisableOnApplicationState::HandleApplicationState(const ApplicationState* state) {
    if (IsListed(state)) {
        // Going from one listed state to another keeps the first record; recording again would
        // store the "off" set here as the original condition.
        if (_previousState) return;
        _previousState = IsEnabled();
        if (_collider) _previousColliderState = _collider->Enabled();
        SetState(false);
        return;
    }
    if (!_previousState) return;
    if (*_previousState) SetState(true);
    // Must follow SetState(true), which also turns the collider on. With the element on and its
    // collider off beforehand, the collider goes on for a moment and then off again.
    if (_collider && _previousColliderState) _collider->SetEnabled(*_previousColliderState);
    _previousState.reset();
    _previousColliderState.reset();
}

// The order canvas, renderer, node must match SetState, or the recorded flag would belong to a
// different part than the one switched.
bool DisableOnApplicationState::IsEnabled() const {
    if (_canvas) return _canvas->Enabled();
    if (_renderer) return _renderer->Enabled();
    return GetNode().ActiveSelf();
}

void DisableOnApplicationState::SetState(bool active) {
    if (_collider) _collider->SetEnabled(active);
    if (_canvas) {
        _canvas->SetEnabled(active);
        return;
    }
    if (_renderer) {
        _renderer->SetEnabled(active);
        return;
    }
    GetNode().SetActive(active);
}

VELORIA_COMPONENT(DisableOnApplicationState);

}  // namespace veloria
