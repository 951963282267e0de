/*
 * Carries one employee through its working life. Its workplace decides whether it is shown and
 * where it stands, and a state machine built here plays idle, work and rest using the walking,
 * animation and interface calls below. Finished work lowers the flow, a low flow marks the
 * employee as tired, and a finished rest starts a timed boost. Walks and the boost have separate
 * cancellation sources, so stopping a walk leaves the boost running. Injection must come before
 * creation, since the states need the seats and the day and night service.
 */
#include "game/simulation/employees/employee.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/component_registry.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/tasks/scheduler.h"
#include "engine/tween/ease.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_manager.h"
#include "game/framework/events/analytics_events.h"
#include "game/framework/events/boost_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/events/salon_events.h"
#include "game/framework/input/input_controller.h"
#include "game/framework/rewards/reward_config.h"
#include "game/framework/seams/i_day_night_service.h"
#include "game/hud/sound/vibration.h"
#include "game/salon/equipment/i_equipment_view.h"
#include "game/salon/equipment/i_workplace_view.h"
#include "game/salon/equipment/workplace_model.h"
#include "game/salon/model/i_salon_container.h"
#include "game/salon/views/equipment_view.h"
#include "game/simulation/characters/employee_visualizer.h"
#include "game/simulation/employees/employee_rest_window.h"
#include "game/simulation/employees/employee_state_machine.h"
#include "game/simulation/employees/employer_ui.h"
#include "game/simulation/employees/salon_rest_seats.h"
#include "game/simulation/payoff/collected_money_indicator.h"
#include "game/simulation/simulation_services.h"
#include "game/startup/features/i_features_availability_service.h"
#include "game/startup/modifiers/result_events.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <chrono>
#include <cmath>

namespace veloria {

namespace {

/// Points this close (squared, in world units) count as reached.
constexpr float kReachedSquared = 2;
// Offsets no longer than this are treated as no direction, which also keeps OnMove from dividing
// by zero.
constexpr float kNoDirection = 0.00001f;
/// The figure's tap area, in world units, standing on its feet.
constexpr engine::Vec2 kTapSize{2.4f, 4.4f};

// Left squared so that callers can compare against a squared limit without taking a root.
float SquaredDistance(engine::Vec2 a, engine::Vec2 b) {
    const engine::Vec2 d = b - a;
    return d.x * d.x + d.y * d.y;
}

}  // namespace

Employee::Employee() = default;

Employee::~Employee() = default;

void Employee::Inject(ISalonContainer& salon, IRestSeats& restSeats, IDayNightService& dayNight,
                      IPayoffService& payoff, IFeaturesAvailabilityService& features,
                      EmployeeProgressHandler& progress) {
    _salon = &salon;
    // The address of the property is kept, so OnDoneWork reads its current value rather than the
    // one at injection.
    _ableToTire = &salon.IsAbleToTire(false);
    _restSeats = &restSeats;
    _dayNight = &dayNight;
    _payoff = &payoff;
    _features = &features;
    _progressHandler = &progress;
    FindParts();
}

// Called from both Inject and OnCreate; parts already found are kept, so the second call does no
// harm.
void Employee::FindParts() {
    // The template's parts, when the scene did not name them.
    if (!_visualizer) _visualizer = GetNode().GetComponentInChildren<EmployeeVisualizer>(true);
    if (!_ui) _ui = GetNode().GetComponentInChildren<EmployerUI>(true);
    // Once this employee is the root the rig has been named, so it is not set again.
    if (_visualizer && _visualizer->Root() != this) {
        _visualizer->SetRoot(this);
        // The rig is named after the employee in lower case: "Anna" gives "employee_anna". The
        // scale already in the rig data is kept.
        std::string rig = "employee_" + _name;
        // Taken as unsigned char because tolower is undefined for negative values, which a plain
        // char may hold.
        std::transform(rig.begin(), rig.end(), rig.begin(), [](unsigned char c) { return std::tolower(c); });
        _visualizer->SetRigData({rig, _visualizer->RigData().RigScale});
    }
    if (_ui) _ui->SetRoot(this);
}

// ---- placing ----------------------------------------------------------------------------------------------

void Employee::AssignWorkplace() { AssignWorkplace(_salon->FindWorkplace(*this, false)); }

// A null workplace leaves the employee unassigned, and the checks on availability then answer
// false.
void Employee::AssignWorkplace(IWorkplace* workplace) {
    _workplace = workplace;
    if (!_workplace) return;
    _workplace->AssignEmployee(this);
    if (_placingFollowed) return;
    // Set before subscribing, so neither a repeated assignment nor a call made from within the
    // subscription adds a second handler.
    _placingFollowed = true;
    _workplace->State().Subscribe(*this,
                                  [this](const ConstructableState& state) { HandleWorkplacePlacing(state); });
}

// Null covers three cases: no available workplace, a view that is not in the world yet and so
// throws, and a view that is not an engine component.
engine::Component* Employee::WorkplaceViewComponent() const {
    if (!IsWorkplaceAvailable()) return nullptr;
    try {
        return dynamic_cast<engine::Component*>(_workplace->WorkplaceView());
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Shows the employee when its workplace is available and has a view, and puts it away in every
// other case. An available workplace whose view cannot be reached is handled like one that is not
// available.
void Employee::HandleWorkplacePlacing(ConstructableState state) {
    IWorkplaceView* view = nullptr;
    if (state == ConstructableState::Available) {
        try {
            view = _workplace->WorkplaceView();
        } catch (const std::exception&) {
            view = nullptr;  // available but its view is not in the world yet
        }
    }
    if (view) {
        SubscribeEvents();
        SetPosition(view->EmployeePoint());
        // Must come before SetState below, which does nothing while there are no states.
        EnsureStates();
        GetNode().SetActive(true);
        const bool night = !_dayNight->IsDay().Value();
        // A workplace can be placed or moved at night, when the employee has to stay hidden
        // although it is now set up.
        if (night) GetNode().SetActive(false);
        // A workplace that is already serving someone puts its employee straight to work.
        SetState(view->IsBusy() ? UnitStateType::Working : UnitStateType::Idle);
        return;
    }
    UnsubscribeEvents();
    GetNode().SetActive(false);
    // Stops whatever state was running, so that nothing goes on acting for a hidden employee.
    if (_states) _states->ForceStop();
}

bool Employee::IsWorkplaceAvailable() const { return _workplace != nullptr && _workplace->IsAvailable(); }

bool Employee::IsWorkplaceBusy() const { return IsWorkplaceAvailable() && _workplace->IsBusy(); }

// ---- life -------------------------------------------------------------------------------------------------

void Employee::OnCreate() {
    FindParts();
    // A tap on the employee is a tap on its workplace.
    if (!GetNode().GetComponent<engine::Collider>()) {
        auto& collider = GetNode().AddComponent<engine::Collider>();
        // The box is centred half its height above the feet: 4.4 high, it is raised by 2.2 and its
        // lower edge meets the ground.
        collider.SetBox(kTapSize, {0, kTapSize.y / 2});
        // Turns the mask into a layer number by counting the zero bits below its lowest set bit: a
        // mask of 8 gives layer 3.
        collider.SetLayer(static_cast<std::uint8_t>(std::countr_zero(InputController::kSelectionLayerMask)));
    }
    if (_ui) {
        // The interface reports the wish to rest, and the state machine carries it out.
        _ui->SetTiredAction([this] { SetState(UnitStateType::Resting); });
        if (EmployeeRestWindow* window = _ui->RestWindow()) {
            // With the sofa full the player is told so, and pays nothing.
            if (auto* seats = dynamic_cast<SalonRestSeats*>(_restSeats))
                window->SetSeatCheck([seats] { return seats->HasFreeSeat(IRestable::Kind::Employee); });
            window->SetNoSeatAction([this] { NoPlacesForRestTween(); });
        }
        if (CollectedMoneyIndicator* tips = _ui->CollectedTips())
            tips->SetEmployee(*this);
        else
            engine::log::Error("Employee {}: its overhead interface has no tips coin", _name);
    }
    EnsureStates();
    SubscribeEvents();
}

void Employee::EnsureStates() {
    // Both OnCreate and the placing of a workplace come here, in either order, and the first to
    // arrive builds the states.
    if (_states) return;
    InitializeStates();
    // The phase is followed once, and only once the states exist: a workplace first placed at night hides
    // the employee through them.
    if (!_dayNightSubscribed) {
        _dayNightSubscribed = true;
        _dayNight->IsDay().Subscribe(*this, [this](const bool& isDay) { HandleDayNight(isDay); });
    }
}

void Employee::InitializeStates() {
    BuildStates();
    SetState(UnitStateType::Idle);
}

// Needs the runtime's scheduler and the injected seats. The callback passed in brings the machine
// back to OnDoneRest when a rest is over.
void Employee::BuildStates() {
    _states = std::make_unique<EmployeeStateMachine>(*this, *_restSeats, GetRuntime().GetScheduler(),
                                                     [this] { OnDoneRest(); });
    // Hands over the actions that OnStateDone collected before the states existed, in the order
    // they were given.
    for (auto& [kind, action] : _stateDoneActions) _states->GetState(kind).ChangeOnDoneAction(action);
}

void Employee::OnStateDone(UnitStateType kind, std::function<void()> action) {
    // Stored as well as applied: before the states are built, the list is the one place the action
    // is kept. It is copied here because the next line moves it away.
    _stateDoneActions.emplace_back(kind, action);
    if (_states) _states->GetState(kind).ChangeOnDoneAction(std::move(action));
}

void Employee::SubscribeEvents() {
    // OnCreate and HandleWorkplacePlacing both subscribe, and a second subscription would apply
    // each random event twice.
    if (_eventsSubscribed) return;
    _eventsSubscribed = true;
    EventsHolder<OnRandomEventHappened>::Subscribe(*this, &Employee::OnRandomEvent);
}

void Employee::UnsubscribeEvents() {
    // The flag is cleared so that a workplace that becomes available again can subscribe once
    // more.
    if (!_eventsSubscribed) return;
    _eventsSubscribed = false;
    EventsHolder<OnRandomEventHappened>::Unsubscribe(*this, &Employee::OnRandomEvent);
}

void Employee::OnDestroy() {
    // Cancelled directly because Stop returns early once the employee counts as destroyed.
    _cts.Cancel();
    _baffCts.Cancel();
    Stop();
    if (_states) _states->ForceStop();
    UnsubscribeEvents();
}

// ---- states -----------------------------------------------------------------------------------------------

void Employee::SetState(UnitStateType kind) {
    if (_states) _states->SetState(kind);
}

UnitStateType Employee::CurrentStateType() const {
    // Without states the answer is Idle, so callers that must tell a real state from none ask
    // HasState as well.
    return _states ? _states->CurrentStateType() : UnitStateType::Idle;
}

bool Employee::HasState() const { return _states && _states->CurrentState() != nullptr; }

bool Employee::IsResting() const { return _states && _states->IsResting(); }

void Employee::ForceStopRest() {
    // Acts just when resting is the current state and is executing, recognised by the address of
    // the state object. A rest that is chosen but not running is left alone.
    if (!_states || _states->CurrentState() != &_states->GetState(UnitStateType::Resting) ||
        !_states->CurrentState()->IsExecuting())
        return;
    _states->ForceStop();
    RequestByBusy();
}

// ---- walking ----------------------------------------------------------------------------------------------

void Employee::RenewCts() {
    // The old token stops the walk in progress; the reset lets the next walk start with a token
    // that is not cancelled.
    _cts.Cancel();
    _cts.Reset();
}

// Ends a walk where it stands. MoveAsync leaves at its next check of the token, and the arrival
// callback is not called.
void Employee::Stop() {
    if (Destroyed()) return;
    GetRuntime().GetTweens().KillTarget(&GetNode());
    RenewCts();
}

void Employee::SetPosition(engine::Vec2 point) { GetNode().SetWorldPosition(point); }

engine::Vec2 Employee::Position() const { return GetNode().WorldPosition(); }

void Employee::MoveTo(engine::Vec2 point, std::function<void()> onArrival) {
    MoveTo(point, std::move(onArrival), {});
}

// Walks to the target along the path finder's corners, or puts the employee there at once when
// there is no path. A new call replaces the walk in progress, whose arrival callback is then
// dropped.
void Employee::MoveTo(engine::Vec2 target, std::function<void()> onArrival, std::function<void()> onUpdate) {
    if (Destroyed()) return;
    auto& tweens = GetRuntime().GetTweens();
    tweens.KillTarget(&GetNode());
    RenewCts();
    // Turns the figure towards the final target first; MoveAsync turns it again for each corner.
    OnMove(target);
    std::optional<std::vector<engine::Vec2>> path;
    if (_pathFinder) path = _pathFinder(Position(), target);
    // A copy is taken because the optional is tested again below. A path that is found but empty
    // still counts as a path: with the target added, it is a straight walk.
    std::vector<engine::Vec2> points = path.value_or(std::vector<engine::Vec2>{});
    points.push_back(target);
    if (auto* skeleton = _visualizer ? _visualizer->Skeleton() : nullptr; skeleton && skeleton->HasData())
        skeleton->GetAnimationState()->SetTimeScale(_moveDuration);
    // The last point is copied out here, before the list is moved into the coroutine.
    auto arrival = [this, onArrival = std::move(onArrival), last = points.back()] {
        if (auto* skeleton = _visualizer ? _visualizer->Skeleton() : nullptr; skeleton && skeleton->HasData())
            skeleton->GetAnimationState()->SetTimeScale(1);
        // Corners close enough count as reached without a step, so the exact end position is set
        // here.
        SetPosition(last);
        if (onArrival) onArrival();
    };
    if (path) {
        GetRuntime().GetScheduler().Start(
            *this, MoveAsync(std::move(points), std::move(arrival), std::move(onUpdate), _cts.Token()));
        return;
    }
    // No way across the floor: the employee is put there at once.
    _moveTween = engine::tween::Move(tweens, GetNode(), target, engine::Seconds(0))
                     .OnStart([this, target] { OnMove(target); })
                     .OnUpdate([onUpdate] {
                         if (onUpdate) onUpdate();
                     })
                     .OnComplete([this, arrival] {
                         // Cleared before arrival runs, because the callback may start another
                         // move whose tween must not be forgotten.
                         _moveTween = {};
                         arrival();
                     });
}

// Visits the points in turn, one linear tween for each. The points and callbacks are taken by
// value because the coroutine outlives the call that started it.
engine::Task<> Employee::MoveAsync(std::vector<engine::Vec2> points, std::function<void()> onArrival,
                                   std::function<void()> onUpdate, engine::CancellationToken token) {
    auto& tweens = GetRuntime().GetTweens();
    for (const engine::Vec2 point : points) {
        if (token.IsCancellationRequested()) co_return;
        const float squared = SquaredDistance(Position(), point);
        // A squared distance of 2 is about 1.41 units; nearer corners are passed over, which also
        // avoids a step of no length.
        if (squared <= kReachedSquared) continue;
        OnMove(point);
        std::string animation;
        float scaleX = 1;
        if (auto* skeleton = _visualizer ? _visualizer->Skeleton() : nullptr;
            skeleton && skeleton->HasData()) {
            // Read after OnMove, so these are the walk and facing just chosen for this corner. The
            // tween's updates apply them again on each step.
            if (const auto* entry = skeleton->GetAnimationState()->Current(0))
                animation = std::string(entry->AnimationName());
            scaleX = skeleton->GetSkeleton()->ScaleX();
        }
        tweens.KillTarget(&GetNode());
        // A walking speed of 0 would never arrive: such an employee is put at each corner at once.
        const double speed = _speedMove > 0 ? _speedMove : 0;
        // Distance over speed keeps the pace even between corners: 6 units at speed 3 take 2
        // seconds.
        const double seconds = speed > 0 ? std::sqrt(squared) / speed : 0;
        auto tween = engine::tween::Move(tweens, GetNode(), point, engine::Seconds(seconds))
                         .SetEase(engine::Ease::Linear);
        // The tween is captured by its own callback so that a cancelled walk can end exactly that
        // step.
        tween.OnUpdate([this, animation, scaleX, onUpdate, token, tween]() mutable {
            if (onUpdate) onUpdate();
            if (_visualizer) {
                _visualizer->SetAnimation(animation);
                _visualizer->SetScaleX(std::trunc(scaleX));
            }
            // Only this walk's own step: a newer walk's tween is left alone.
            if (token.IsCancellationRequested()) tween.Kill();
        });
        tween.OnComplete([this] { _moveTween = {}; });
        _moveTween = tween;
        // Waits until the tween has ended or the token is cancelled, whichever comes first.
        const auto status =
            co_await engine::WaitUntil([tween] { return !tween.IsActive(); }, token).WithStatus();
        if (status == engine::WaitStatus::Cancelled) co_return;
    }
    // Reached even when every corner was close enough to skip, so a move to where the employee
    // already stands still reports its arrival.
    if (onArrival) onArrival();
}

// Picks the walking animation and its mirroring from the direction to the point. There are two
// walks, one facing up the screen and one facing down, and a negative x scale mirrors them for the
// other side.
void Employee::OnMove(engine::Vec2 point) {
    auto* skeleton = _visualizer ? _visualizer->Skeleton() : nullptr;
    if (!skeleton || !skeleton->HasData()) return;
    skeleton->GetAnimationState()->SetTimeScale(_moveDuration);
    engine::Vec2 d = point - Position();
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // Reduced to unit length so that the limits below compare direction alone: an offset of (3, 4)
    // becomes (0.6, 0.8).
    d = length <= kNoDirection ? engine::Vec2{0, 0} : engine::Vec2{d.x / length, d.y / length};
    const char* animation = nullptr;
    float scaleX = 1;
    // The nearly straight directions are tested first, since the diagonal cases below would also
    // accept them.
    if (d.x >= 0.945f && std::abs(d.y) < 0.1f) {
        animation = "sw_general_walking", scaleX = -1;
    } else if (d.x <= -0.945f && std::abs(d.y) < 0.1f) {
        animation = "sw_general_walking", scaleX = 1;
    } else if (std::abs(d.x) < 0.1f && d.y >= 0.945f) {
        animation = "ne_general_walking", scaleX = 1;
    } else if (d.x > 0 && d.y > 0.01f) {
        // Up and to the right, as with (0.6, 0.8): the upward walk, not mirrored.
        animation = "ne_general_walking", scaleX = 1;
    } else if (d.x < 0 && d.y > 0.01f) {
        animation = "ne_general_walking", scaleX = -1;
    } else if (d.x < 0 && d.y < -0.01f) {
        animation = "sw_general_walking";
        // Steep descents to the left are mirrored: (-0.1, -0.995) differs by 0.895 and gives -1,
        // while (-0.6, -0.8) differs by 0.2 and gives 1.
        scaleX = std::abs(d.y) - std::abs(d.x) < 0.7f || d.x < d.y ? 1.0f : -1.0f;
    } else if (d.x > 0 && d.y < -0.01f) {
        // Mirrored when the way is more sideways than down: (0.8, -0.6) gives -1 and (0.6, -0.8)
        // gives 1.
        animation = "sw_general_walking", scaleX = d.x > 0.7f ? -1.0f : 1.0f;
    }
    // A move of no length matches none of the cases, so the animation and facing stay as they are.
    if (!animation) return;
    auto* state = skeleton->GetAnimationState();
    // Restarted even when it plays, as every new direction starts its stride; a skeleton without the walk
    // only turns.
    if (state->Data().FindAnimation(animation)) state->SetAnimation(0, animation, true);
    skeleton->GetSkeleton()->SetScaleX(scaleX);
}

// ---- what the states show ---------------------------------------------------------------------------------

float Employee::SkeletonScaleX() const {
    auto* skeleton = _visualizer ? _visualizer->Skeleton() : nullptr;
    // Without a loaded skeleton the answer is 1, the scale of a figure that is not mirrored.
    return skeleton && skeleton->HasData() ? skeleton->GetSkeleton()->ScaleX() : 1.0f;
}

void Employee::SetSkeletonScaleX(float scaleX) {
    if (_visualizer) _visualizer->SetScaleX(scaleX);
}

void Employee::SetAnimation(std::string_view name, float facing) {
    if (_visualizer) _visualizer->SetAnimation(name, facing);
}

void Employee::PlayTeleportFX(bool fade) {
    if (_visualizer) _visualizer->PlayTeleportFX(fade);
}

void Employee::ChangeSorting(int order) {
    if (_visualizer) _visualizer->ChangeSorting(order);
}

void Employee::ResetSorting() { ChangeSorting(_defaultSorting); }

void Employee::ShowWorkUI(bool show) {
    if (_ui) _ui->ShowWorkUI(show);
}

void Employee::UpdateFillWork(float fill) {
    if (_ui) _ui->UpdateFillWork(fill);
}

void Employee::NoPlacesForRestTween() {
    if (_ui) _ui->NoPlacesForRestTween();
}

// ---- flow -------------------------------------------------------------------------------------------------

void Employee::ForceSetFlow(float flow) {
    // Sets the flow even during a boost, unlike AddFlow.
    _currentFlow = std::clamp(flow, 0.0f, kFullFlow);
    OnFlowUpdate();
}

void Employee::AddFlow(float amount) {
    // A boost holds the flow where it is, for losses and gains alike; the interface is refreshed
    // either way.
    if (!IsUnderBaff()) _currentFlow = std::clamp(_currentFlow + amount, 0.0f, kFullFlow);
    OnFlowUpdate();
}

// Brings the tired flag and the interface in line with the flow. Changes to the flow, the phase,
// the boost and the tips end here, so the rules for who is tired stay in one place.
void Employee::OnFlowUpdate() {
    if (!_features->IsAvailable(FeatureType::RestEmployees).Value()) {
        if (_ui) _ui->HideFlowBar();
        // While resting is not available yet the flow is kept full, so the employee does not start
        // out tired once it is.
        _currentFlow = kFullFlow;
        return;
    }
    if (!_isDay) {
        if (_ui) {
            _ui->HideFlowBar();
            _ui->UpdateTiredEmoji();
        }
        // By night the tired flag keeps its last value; the update at dawn works it out again.
        return;
    }
    // Both checks are needed, since a state type is reported even when no state is current.
    const bool resting = CurrentStateType() == UnitStateType::Resting && HasState();
    bool tired = false;
    // A saved flow is loaded unchecked, so values out of range are corrected here.
    if (_currentFlow < 0) {
        _currentFlow = 0;
        tired = !resting;
    } else if (_currentFlow > kFullFlow) {
        _currentFlow = kFullFlow;
    } else if (_currentFlow < kTiredFlow) {
        // An employee already resting is not called tired, however low its flow.
        tired = !resting;
    }
    _isTired.Set(tired);
    if (_ui) _ui->ShowFlowBar();
    // Reported once per spell of tiredness; OnDoneRest clears the flag for the next one.
    if (tired && !_analyticsFlowLockFlag) {
        OnAnalyticsEvent::Push("employee_tired", {{"source", _workplace ? _workplace->ID() : std::string()}});
        _analyticsFlowLockFlag = true;
    }
}

void Employee::OnDoneWork(ICustomer& /*customer*/) {
    // The workplace may have gone while the work was finishing, and the lines below read from it.
    if (!IsWorkplaceAvailable()) return;
    // Each finished customer costs one point of flow, as long as the salon lets its employees
    // tire.
    if (_ableToTire && _ableToTire->Value()) AddFlow(-1);
    // The reception's employee serves no service, and so takes no tips.
    const bool reception = _workplace->WorkType() == WorkType::None;
    if (!reception && _payoff->CanGiveTips(_collectedTips.Value())) {
        engine::log::Debug("Can give tips!");
        // Counts tips, not coins; TipsValue turns the count into coins when they are shown or
        // collected.
        _collectedTips.Set(_collectedTips.Value() + 1);
    }
    RequestByBusy();
}

void Employee::OnRandomEvent(const OnRandomEventHappened& event) { OnGetEvent(event.Results); }

void Employee::OnGetEvent(const ResultEvents* results) {
    // An event may come without results, and then there is nothing to apply.
    if (!results) return;
    for (const EventData& event : results->Events) {
        if (event.EventResultType != EventType::AddSpecialistEnergy) continue;
        // The same amount is added by a good event and taken by a bad one.
        const double amount = event.IsDebaff ? -kDefaultEventFlow : kDefaultEventFlow;
        AddFlow(static_cast<float>(amount));
    }
}

// ---- rest and boost ---------------------------------------------------------------------------------------

EmployeeProgress& Employee::Progress() {
    // Made on first use with the handler from Inject, so the progress must not be asked for before
    // injection.
    if (!_progressContainer) _progressContainer = std::make_unique<EmployeeProgress>(_progressHandler);
    return *_progressContainer;
}

float Employee::SpeedMultiplier() const {
    if (!IsUnderBaff()) return 1;
    // Mirrors the multiplier around 1, so 1.25 gives 0.75. The const_cast is needed because
    // Progress may create its container on first use.
    return static_cast<float>(
        2 - const_cast<Employee*>(this)->Progress().GetMultiplier(ProgressType::FlowSpeedMultiplier));
}

double Employee::MoneyMultiplier() const {
    if (!IsUnderBaff()) return 1;
    return const_cast<Employee*>(this)->Progress().GetMultiplier(ProgressType::FlowCoinsMultiplier);
}

// Returns a rested employee to its workplace and starts its boost. A view that cannot be reached
// leaves the position as it is, and the boost starts all the same.
void Employee::OnDoneRest() {
    if (IsWorkplaceAvailable()) {
        try {
            if (IWorkplaceView* view = _workplace->WorkplaceView()) SetPosition(view->EmployeePoint());
        } catch (const std::exception&) {
        }
    }
    // Ends an earlier countdown first; two running at once would both take time off the same
    // boost.
    _baffCts.Cancel();
    _baffCts.Reset();
    // Set before the countdown starts, because the countdown checks for a boost before its first
    // wait.
    _baffSeconds = Progress().GetMultiplier(ProgressType::FlowDuration);
    if (_ui) {
        _ui->HideRestWindow();
        _ui->ShowPersonalSticker();
    }
    StartBoostCountdown();
    ChangeSorting(_defaultSorting);
    // Cleared so that the next spell of tiredness is reported again.
    _analyticsFlowLockFlag = false;
    OnFlowUpdate();
    RequestByBusy();
}

void Employee::StartBoostCountdown() {
    GetRuntime().GetScheduler().Start(*this, BoostCountdown(_baffCts.Token()));
}

engine::Task<> Employee::BoostCountdown(engine::CancellationToken token) {
    const engine::Time& time = GetRuntime().GetTime();
    while (IsUnderBaff()) {
        // The game clock is read around each wait: one that ends after 1.02 seconds takes 1.02 off
        // the boost, and the last step stops at zero.
        const double before = time.Now();
        co_await engine::Delay(engine::Seconds(1), token);
        // A second's wait ends on a frame, a little past the second: the boost loses what really passed.
        _baffSeconds = std::max(0.0, _baffSeconds - (time.Now() - before));
    }
    OnFlowUpdate();  // the bar takes its plain colour again
}

// ---- tips -------------------------------------------------------------------------------------------------

std::int64_t Employee::TipsValue() const {
    const std::int32_t count = _collectedTips.Value();
    // Without tips or without a workplace the value is 0, and the payoff service is not asked.
    return count > 0 && _workplace ? _payoff->TryGetTips(count, *_workplace) : 0;
}

// Pays out the waiting tips as a single reward; false means there were none.
bool Employee::TryCollectTips() {
    const std::int32_t count = _collectedTips.Value();
    if (count <= 0) return false;
    // Worked out before the count is cleared below, since TipsValue reads that count.
    const std::int64_t coins = TipsValue();
    OnGetReward reward;
    reward.Rewards.emplace_back(RewardType::Soft, std::nullopt, std::nullopt, coins, 0.0, std::nullopt,
                                false);
    reward.Sender = TypeIdentity("Employee");
    reward.SubSource = _workplace ? _workplace->ID() : std::string();
    EventsHolder<OnGetReward>::Invoke(reward);
    _collectedTips.Set(0);
    OnFlowUpdate();
    return true;
}

// ---- day and night ----------------------------------------------------------------------------------------

void Employee::HandleDayNight(bool isDay) {
    // With no workplace available the employee is hidden already and has no place to return to.
    if (!IsWorkplaceAvailable()) return;
    // Stored first, so that the flow update of a dawn shows a tired employee's button again.
    _isDay = isDay;
    if (_visualizer) GetRuntime().GetScheduler().Start(*this, Fade(isDay, _cts.Token()));
    if (isDay) {
        OnFlowUpdate();
        return;
    }
    // Nightfall breaks off work or rest: the work display goes, the state is stopped, and the
    // employee is put back at its place before Idle is set.
    ShowWorkUI(false);
    if (_states) _states->ForceStop();
    Stop();
    try {
        if (IWorkplaceView* view = _workplace->WorkplaceView()) SetPosition(view->EmployeePoint());
    } catch (const std::exception&) {
    }
    SetState(UnitStateType::Idle);
    if (_ui) {
        _ui->HideFlowBar();
        _ui->UpdateTiredEmoji();
    }
}

engine::Task<> Employee::Fade(bool visible, engine::CancellationToken token) {
    // The visualizer must exist; HandleDayNight checks for it before starting this. Whether the
    // node is active is changed through the callback, not when the fade begins.
    co_await _visualizer->PlayTeleportAnimation(visible, token,
                                                [this, visible] { GetNode().SetActive(visible); });
}

// ---- taps and pauses --------------------------------------------------------------------------------------

bool Employee::CanBeSelected() const { return CurrentStateType() != UnitStateType::Resting || !HasState(); }

void Employee::OnSelect() {
    // A resting employee takes no taps, and without a workplace there is nothing to select.
    if (!CanBeSelected() || !_workplace) return;
    Vibration::Vibrate(100);
    if (engine::Component* view = WorkplaceViewComponent()) {
        engine::Node& node = view->GetNode();
        auto& tweens = GetRuntime().GetTweens();
        tweens.KillTarget(&node);
        // Back to full size first, so that quick taps do not start a new punch from a scale left
        // halfway through the last.
        node.SetLocalScale({1, 1});
        engine::tween::PunchScale(tweens, node, {0.1f, 0.1f}, engine::Seconds(0.3), 10);
    }
    // Sent even when the view cannot be reached, so listeners must accept a null view.
    EventsHolder<OnSelectEquipment>::Invoke({dynamic_cast<EquipmentView*>(WorkplaceViewComponent())});
}

void Employee::OnPause() {
    if (!GetNode().ActiveInHierarchy()) return;
    if (auto* skeleton = _visualizer ? _visualizer->Skeleton() : nullptr; skeleton && skeleton->HasData())
        skeleton->GetAnimationState()->SetTimeScale(0);
    // The walk's tween is paused and not killed, so OnResume can carry on from the same spot.
    GetRuntime().GetTweens().PauseTarget(&GetNode());
}

void Employee::OnResume() {
    if (!GetNode().ActiveInHierarchy()) return;
    if (auto* skeleton = _visualizer ? _visualizer->Skeleton() : nullptr; skeleton && skeleton->HasData())
        skeleton->GetAnimationState()->SetTimeScale(_moveDuration);
    GetRuntime().GetTweens().PlayTarget(&GetNode());
}

// ---- saving -----------------------------------------------------------------------------------------------

std::int64_t Employee::Now() const { return _now ? _now() : 0; }

SerializedEmployee Employee::Serialize() const {
    SerializedEmployee record;
    record.Name = _name;
    record.FlowAmount = _currentFlow;
    // Saved as a moment and not a length, so the boost runs on while the game is closed: 90
    // seconds left at 1000000 are saved as 1090000. Zero stands for no boost.
    record.BaffExpiresAt = IsUnderBaff() ? Now() + std::llround(_baffSeconds * 1000) : 0;
    record.CollectedTips = _collectedTips.Value();
    record.Skills = const_cast<Employee*>(this)->Progress().Serialize();
    return record;
}

// Restores flow, tips, boost and skills; it needs the injected services, as OnFlowUpdate asks for
// the features.
void Employee::Deserialize(const SerializedEmployee& record) {
    _currentFlow = record.FlowAmount;
    _collectedTips.Set(record.CollectedTips);
    if (record.BaffExpiresAt > 0) {
        // The offset, when one is supplied, shifts the saved moment before it is compared with the
        // clock.
        const std::int64_t end = record.BaffExpiresAt + (_offset ? _offset() : 0);
        const std::int64_t left = end - Now();
        // A boost that ran out while away becomes 0 instead of a negative time.
        _baffSeconds = left > 0 ? static_cast<double>(left) / 1000 : 0;
        if (IsUnderBaff()) {
            // A countdown already running is replaced, so the restored boost is not counted down
            // twice.
            _baffCts.Cancel();
            _baffCts.Reset();
            StartBoostCountdown();
        }
    }
    // An empty record leaves the skills as they are.
    if (!record.Skills.empty()) Progress().Deserialize(record.Skills);
    // Comes last, so that the flag and the bar reflect the restored flow and boost together.
    OnFlowUpdate();
}

VELORIA_COMPONENT(Employee);

}  // namespace veloria
