#pragma once

#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <string>

namespace engine {
class Canvas;
class Collider;
}  // namespace engine

namespace veloria {

class ApplicationState;
class IApplicationStateMachine;

/// Switches its object's canvas, renderer or collider off while the current mode is one of a list, and puts
/// back what was there before.
class DisableOnApplicationState final : public engine::Component {
public:
    void Inject(IApplicationStateMachine& stateMachine);
    void HandleApplicationState(const ApplicationState* state);
    [[nodiscard]] bool IsEnabled() const;
    void SetState(bool active);
    [[nodiscard]] const char* TypeName() const override { return "DisableOnApplicationState"; }

private:
    [[nodiscard]] bool IsListed(const ApplicationState* state) const;

    std::string _states;  ///< state type names, separated by commas
    /// Set while this component holds the element off: whether it was on before.
    std::optional<bool> _previousState;
    /// The collider's own flag from the same moment, so one that was already off stays off.
    std::optional<bool> _previousColliderState;
    engine::Canvas* _canvas = nullptr;
    engine::Component* _renderer = nullptr;
    engine::Collider* _collider = nullptr;
    BOOST_DESCRIBE_CLASS(DisableOnApplicationState, (), (), (), (_states))
};

}  // namespace veloria
