#pragma once

#include "engine/core/lifetime.h"
#include "game/simulation/units/unit_state_type.h"

#include <functional>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace veloria {

class BaseUnitState;
class BaseCustomerState;

/// The state types a state declares it may hand over to. Only direct children of the two bases qualify, so
/// a state can never name a variant of another concrete state.
class AllowedStates {
public:
    AllowedStates() = default;

    template <class... States>
    [[nodiscard]] static AllowedStates Of() {
        static_assert((IsRootState<States> && ...), "Only allowed BaseUnitState types!");
        AllowedStates allowed;
        (allowed._types.emplace_back(typeid(States)), ...);
        return allowed;
    }

    [[nodiscard]] bool Contains(const std::type_info& type) const;
    [[nodiscard]] std::size_t Count() const { return _types.size(); }

private:
    template <class State>
    static constexpr bool IsRootState = std::is_same_v<typename State::DirectBase, BaseUnitState> ||
                                        std::is_same_v<typename State::DirectBase, BaseCustomerState>;
    std::vector<std::type_index> _types;
};

/// One behaviour of a unit. A state never switches by itself: it asks its owner for the next kind through the
/// change-state callback, and the owner stops it before executing the next one. Its subscriptions and tasks
/// end with it.
class BaseUnitState : public engine::Owner {
public:
    using ChangeStateAction = std::function<void(UnitStateType)>;
    using DirectBase = BaseUnitState;

    /// Throws std::invalid_argument naming "changeState" without a callback.
    BaseUnitState(AllowedStates allowed, ChangeStateAction changeState);
    ~BaseUnitState() override = default;

    [[nodiscard]] virtual bool IsCurrentState() const { return false; }
    virtual void Execute() = 0;
    /// Stops at once: waits cancelled, walks stopped, flags cleared, and no callback to the owner.
    virtual void ForceStopState() = 0;
    virtual void OnPause() { _isExecuting = false; }
    virtual void OnResume() { Execute(); }
    /// Stops this state unless `next` is this very one, then executes `next`. False for none.
    virtual bool ChangeState(BaseUnitState* next);
    virtual void ChangeOnDoneAction(std::function<void()> action) { _onDone = std::move(action); }

    [[nodiscard]] bool IsExecuting() const { return _isExecuting; }
    [[nodiscard]] bool IsDone() const { return _isDone; }
    [[nodiscard]] const AllowedStates& AllowedSuccessors() const { return _allowed; }

protected:
    void RequestState(UnitStateType kind) { _changeState(kind); }
    void RunDoneAction() {
        if (_onDone) _onDone();
    }
    [[nodiscard]] const std::function<void()>& DoneAction() const { return _onDone; }

    bool _isExecuting = false;
    bool _isDone = false;

private:
    AllowedStates _allowed;
    ChangeStateAction _changeState;
    std::function<void()> _onDone;
};

}  // namespace veloria
