#pragma once

#include "game/framework/states/application_state.h"
#include "game/framework/widgets/objects_states_container.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <string>

namespace veloria {

class IIdentifiedObjectsContainer;

/// The construction mode: hides the listed identified objects while the player builds and puts them back.
class ConstructionApplicationState final : public ApplicationState {
public:
    void Inject(engine::Container& container, IApplicationStateMachine& stateMachine,
                IIdentifiedObjectsContainer& identifiedObjects);
    [[nodiscard]] std::string_view StateName() const override { return "ConstructionApplicationState"; }
    void OnEnter(std::span<const std::any> arguments) override;
    void OnExit() override;
    [[nodiscard]] const char* TypeName() const override { return "ConstructionApplicationState"; }

private:
    std::optional<ObjectsStatesContainer> _objects;
    std::string _objectsToHide;  ///< ids of identified objects, separated by commas
    BOOST_DESCRIBE_CLASS(ConstructionApplicationState, (), (), (), (_objectsToHide))
};

/// The cleaning of one dirty area; the cleaning reward popup ends it.
class CleaningApplicationState final : public ApplicationState {
public:
    [[nodiscard]] std::string_view StateName() const override { return "CleaningApplicationState"; }
    /// The first argument is the area being cleaned, when it is one.
    void OnEnter(std::span<const std::any> arguments) override;
    void OnExit() override {}
    /// Back to the playing mode.
    void Finish();
    [[nodiscard]] const char* TypeName() const override { return "CleaningApplicationState"; }

private:
    BOOST_DESCRIBE_CLASS(CleaningApplicationState, (), (), (), ())
};

}  // namespace veloria
