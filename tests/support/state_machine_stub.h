#pragma once

// The application's modes for tests: states that only carry a name, and a machine whose current state a test
// sets by hand.
#include "engine/reactive/collection.h"
#include "engine/reactive/property.h"
#include "game/framework/states/i_application_state_machine.h"

#include <any>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace veloria::testing {

/// A state that does nothing but answer to its name.
class NamedState final : public ApplicationState {
public:
    explicit NamedState(std::string name) : _name(std::move(name)) {}
    [[nodiscard]] std::string_view StateName() const override { return _name; }
    void OnEnter(std::span<const std::any>) override {}
    void OnExit() override {}

private:
    std::string _name;
};

/// Runs whatever state it is asked to at once and counts the reloads asked of it.
class StateMachineStub : public IApplicationStateMachine {
public:
    [[nodiscard]] bool IsLoading() const override { return loading; }
    [[nodiscard]] bool IsRunningMainState() const override { return main; }
    [[nodiscard]] const engine::ReadOnlyProperty<ApplicationState*>& CurrentState() const override {
        return current;
    }
    [[nodiscard]] const engine::ReactiveCollection<ApplicationState*>& AvailableStates() const override {
        return states;
    }
    void RunState(ApplicationState& state, std::vector<std::any>) override { current.Set(&state); }
    void ReloadGame() override {
        ++reloads;
        if (onReload) onReload();
    }

    engine::Property<ApplicationState*> current{nullptr};
    engine::ReactiveCollection<ApplicationState*> states;
    bool loading = false;
    bool main = false;
    int reloads = 0;
    std::function<void()> onReload;

protected:
    void ReportMissingState(const char*) const override {}
    void ReportWrongState(const char*) const override {}
};

}  // namespace veloria::testing
