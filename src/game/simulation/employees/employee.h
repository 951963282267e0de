#pragma once

#include "engine/core/ref.h"
#include "engine/reactive/property.h"
#include "engine/scene/component.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "game/framework/input/selectable.h"
#include "game/framework/seams/i_money_holders.h"
#include "game/salon/model/rest_service.h"
#include "game/salon/model/salon_parts.h"
#include "game/simulation/employees/employee_progress.h"
#include "game/simulation/employees/i_employee.h"
#include "game/simulation/runtime/i_pausable.h"
#include "game/simulation/units/unit_state_type.h"
#include "game/startup/modifiers/modifier_inputs.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace veloria {

class EmployeeStateMachine;
class EmployeeVisualizer;
class EmployerUI;
class IDayNightService;
class IFeaturesAvailabilityService;
class IPayoffService;
class IRestSeats;
class ISalonContainer;
class ResultEvents;
struct OnRandomEventHappened;
enum class ConstructableState : std::int32_t;

/// Names the employee to the salon's records; its own half of the name, kept apart from the behaviour's.
class SalonEmployeeEntry : public ISalonEmployee {
public:
    [[nodiscard]] const std::string& Name() const final { return EmployeeName(); }

protected:
    [[nodiscard]] virtual const std::string& EmployeeName() const = 0;
};

/// The behaviour's half of the name.
class NamedEmployee : public IEmployee {
public:
    [[nodiscard]] std::string_view Name() const final { return EmployeeName(); }

protected:
    [[nodiscard]] virtual const std::string& EmployeeName() const = 0;
};

/// One named salon worker: it stands at its workplace, serves its customers, tires with each one, rests when
/// the player sends it and comes back boosted, keeps the tips customers leave, and goes home at night. Every
/// named employee of the salon is a subclass with its own small differences.
///     <Jane name="Jane" moveDuration="1" speedMove="6" visualizer="visualizer" ui="ui"/>
class Employee : public engine::Component,
                 public NamedEmployee,
                 public SalonEmployeeEntry,
                 public IRestable,
                 public ITipsHolder,
                 public ISelectable,
                 public IPausable,
                 public IModifiedEmployee {
public:
    static constexpr float kFullFlow = 100;
    /// Below this flow an employee is tired.
    static constexpr float kTiredFlow = 20;
    static constexpr int kDefaultSorting = 7;
    /// Flow gained or lost by a random event when the remote value is missing.
    static constexpr double kDefaultEventFlow = 25;

    /// Finds the way between two points across the salon's floor; nothing when none joins them.
    using PathFinder = std::function<std::optional<std::vector<engine::Vec2>>(engine::Vec2, engine::Vec2)>;

    Employee();
    ~Employee() override;

    [[nodiscard]] const char* TypeName() const override { return "Employee"; }
    void Inject(ISalonContainer& salon, IRestSeats& restSeats, IDayNightService& dayNight,
                IPayoffService& payoff, IFeaturesAvailabilityService& features,
                EmployeeProgressHandler& progress);
    void SetPathFinder(PathFinder finder) { _pathFinder = std::move(finder); }
    /// The device's clock and the game clock's offset from it, in unix milliseconds, for the boost's saved
    /// end.
    void SetClock(std::function<std::int64_t()> deviceNow, std::function<std::int64_t()> offset) {
        _now = std::move(deviceNow);
        _offset = std::move(offset);
    }

    // ---- the salon's record
    [[nodiscard]] const engine::ReadOnlyProperty<std::int32_t>& CollectedTips() const override {
        return _collectedTips;
    }
    /// Takes the workplace configured for its name and follows its construction from then on.
    void AssignWorkplace() override;
    /// Takes this workplace, as the salon found it for the employee's name.
    void AssignWorkplace(IWorkplace* workplace);
    /// The salon's flag that specialists tire, true while a rest sofa stands; without it the flow never
    /// drops.
    void FollowTiring(const engine::ReadOnlyProperty<bool>* ableToTire) { _ableToTire = ableToTire; }
    [[nodiscard]] SerializedEmployee Serialize() const override;
    void Deserialize(const SerializedEmployee& record) override;

    // ---- what the states drive
    [[nodiscard]] IRestable* AsRestable() override { return this; }
    [[nodiscard]] IWorkplace* AssignedWorkplace() const override { return _workplace; }
    [[nodiscard]] bool IsResting() const override;
    void StartWork() override { SetState(UnitStateType::Working); }
    void MoveTo(engine::Vec2 point, std::function<void()> onArrival) override;
    /// Walks, calling `onUpdate` every frame of the walk.
    void MoveTo(engine::Vec2 point, std::function<void()> onArrival, std::function<void()> onUpdate);
    void Stop() override;
    void SetPosition(engine::Vec2 point) override;
    [[nodiscard]] engine::Vec2 Position() const override;
    [[nodiscard]] float MoveDuration() const override { return _moveDuration; }
    void SetAnimationSpeed(float speed) { _moveDuration = speed; }
    [[nodiscard]] float SkeletonScaleX() const override;
    void SetSkeletonScaleX(float scaleX) override;
    void SetAnimation(std::string_view name, float facing) override;
    void PlayTeleportFX(bool fade) override;
    void ChangeSorting(int order) override;
    void ResetSorting() override;
    void ShowWorkUI(bool show) override;
    void UpdateFillWork(float fill) override;
    [[nodiscard]] float BoostMultiplier() const override { return 1; }
    void OnDoneWork(ICustomer& customer) override;
    void NoPlacesForRestTween() override;
    void ForceSetFlow(float flow) override;

    /// Faces and animates towards a point: the walk of the direction, mirrored for the left-facing ones.
    void OnMove(engine::Vec2 point);

    /// Chooses the state of that kind (resting, working, or idle for every other kind) and runs it, unless
    /// an unfinished rest refuses anything but another rest.
    void SetState(UnitStateType kind);
    [[nodiscard]] UnitStateType CurrentStateType() const;
    [[nodiscard]] bool HasState() const;

    // ---- flow, boost and tips
    // The service time and the pay read these through the workplace.
    [[nodiscard]] float CurrentFlow() const override { return _currentFlow; }
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& IsTired() const { return _isTired; }
    [[nodiscard]] bool IsUnderBaff() const override { return _baffSeconds > 0; }
    [[nodiscard]] double BaffSecondsLeft() const { return _baffSeconds; }
    /// The work time factor while boosted: 2 minus the speed skill.
    [[nodiscard]] float SpeedMultiplier() const override;
    /// The payment factor while boosted.
    [[nodiscard]] double MoneyMultiplier() const override;
    [[nodiscard]] EmployeeProgress& Progress();
    /// Adds flow unless boosted, within 0..100.
    void AddFlow(float amount);
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& CanMultiplyTips() const override {
        return _canMultiplyTips;
    }
    [[nodiscard]] std::int64_t TipsValue() const override;
    bool TryCollectTips() override;

    // ---- the player's taps and the salon's pause
    [[nodiscard]] bool CanBeSelected() const override;
    void OnSelect() override;
    void OnPause() override;
    void OnResume() override;
    /// A rest seat that is removed sends its employee back to work.
    [[nodiscard]] Kind RestableKind() const override { return Kind::Employee; }
    void ForceStopRest() override;

    [[nodiscard]] EmployeeVisualizer* Visualizer() const { return _visualizer; }
    [[nodiscard]] EmployerUI* UI() const { return _ui; }
    [[nodiscard]] int DefaultSorting() const { return _defaultSorting; }
    void SetDefaultSorting(int order) { _defaultSorting = order; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    /// Builds the states and starts the first one; the named employees change what they start with.
    virtual void InitializeStates();
    /// The four states, none of them running yet.
    void BuildStates();
    virtual void SubscribeEvents();
    virtual void UnsubscribeEvents();
    [[nodiscard]] const std::string& EmployeeName() const override { return _name; }
    [[nodiscard]] EmployeeStateMachine* States() const { return _states.get(); }
    /// Runs `action` whenever the idle or the work state has finished starting.
    void OnStateDone(UnitStateType kind, std::function<void()> action);
    [[nodiscard]] engine::Component* WorkplaceViewComponent() const;

private:
    void FindParts();
    void EnsureStates();
    void HandleWorkplacePlacing(ConstructableState state);
    void HandleDayNight(bool isDay);
    void OnFlowUpdate();
    void OnDoneRest();
    void OnRandomEvent(const OnRandomEventHappened& event);
    void OnGetEvent(const ResultEvents* results);
    void RenewCts();
    void StartBoostCountdown();
    [[nodiscard]] bool IsWorkplaceAvailable() const;
    [[nodiscard]] bool IsWorkplaceBusy() const;
    [[nodiscard]] std::int64_t Now() const;
    void RequestByBusy() { SetState(IsWorkplaceBusy() ? UnitStateType::Working : UnitStateType::Idle); }
    engine::Task<> MoveAsync(std::vector<engine::Vec2> points, std::function<void()> onArrival,
                             std::function<void()> onUpdate, engine::CancellationToken token);
    engine::Task<> BoostCountdown(engine::CancellationToken token);
    engine::Task<> Fade(bool visible, engine::CancellationToken token);

    ISalonContainer* _salon = nullptr;
    const engine::ReadOnlyProperty<bool>* _ableToTire = nullptr;
    IRestSeats* _restSeats = nullptr;
    IDayNightService* _dayNight = nullptr;
    IPayoffService* _payoff = nullptr;
    IFeaturesAvailabilityService* _features = nullptr;
    EmployeeProgressHandler* _progressHandler = nullptr;
    PathFinder _pathFinder;
    std::function<std::int64_t()> _now;
    std::function<std::int64_t()> _offset;

    std::string _name;
    float _moveDuration = 1;
    float _speedMove = 6;
    int _defaultSorting = kDefaultSorting;
    EmployeeVisualizer* _visualizer = nullptr;
    EmployerUI* _ui = nullptr;

    std::unique_ptr<EmployeeProgress> _progressContainer;
    std::unique_ptr<EmployeeStateMachine> _states;
    std::vector<std::pair<UnitStateType, std::function<void()>>> _stateDoneActions;
    engine::Tween _moveTween;
    engine::CancellationSource _cts;
    engine::CancellationSource _baffCts;
    engine::Property<std::int32_t> _collectedTips{0};
    engine::Property<bool> _isTired{false};
    engine::Property<bool> _canMultiplyTips{false};
    double _baffSeconds = 0;
    bool _isDay = true;
    bool _analyticsFlowLockFlag = false;
    bool _eventsSubscribed = false;
    bool _dayNightSubscribed = false;
    bool _placingFollowed = false;
    float _currentFlow = kFullFlow;
    IWorkplace* _workplace = nullptr;

    BOOST_DESCRIBE_CLASS(Employee, (), (), (),
                         (_name, _moveDuration, _speedMove, _defaultSorting, _visualizer, _ui))
};

}  // namespace veloria
