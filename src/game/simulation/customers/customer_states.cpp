/*
 * Carries a customer through a visit: walking in, waiting in line, being served, perhaps making a
 * scandal, and leaving. Each state's Execute starts a movement or a wait, OnDoneMovement continues
 * on arrival, and RequestState hands over to the next state. Callbacks can arrive after a
 * handover, so they check IsCurrentState before acting. States pass information on through the
 * customer: its current queue must be set before Queuing is requested, and its moving state before
 * Left is requested, because the leaving state chooses path and animation from it.
 */
#include "game/simulation/customers/customer_states.h"

#include "game/framework/events/events_holder.h"
#include "game/framework/events/simulation_events.h"
#include "game/framework/helpers/small_utilities.h"
#include "game/salon/equipment/workplace_model.h"
#include "game/simulation/i_customer.h"
#include "game/simulation/i_service_station.h"
#include "game/simulation/queues/customer_queue_container.h"
#include "game/simulation/simulation_services.h"

#include <array>
#include <cmath>
#include <string>

namespace veloria {

namespace {

constexpr double kScandalChance = 0.3;
// The furthest offset on each axis, so around the main spot x lies between 22.2 and 26.2 and y
// between -11.8 and -7.8.
constexpr float kScandalSpread = 2;
constexpr engine::Vec2 kScandalSpot{24.2f, -9.8f};
constexpr engine::Vec2 kAdditionalScandalSpot{11.3f, -18.8f};

float Distance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

IWorkplace* WorkplaceOf(const ICustomerQueue* queue) { return queue ? queue->Workplace() : nullptr; }

}  // namespace

// ---- Walk-in ----

void CustomerGoingToSalonState::Execute() {
    // These spawn points need no walk, so arrival is handled at once and the customer goes
    // straight to the queue.
    const SpawnPoint spawn = Root.SpawnPoint();
    if (spawn == SpawnPoint::Entrance || spawn == SpawnPoint::Salon) {
        OnDoneMovement(Root);
        return;
    }
    // Tested before Stop so that a tween already running is not cut short by a second Execute.
    if (Root.IsTweening()) return;
    _isDone = false;
    Root.Navigation().Stop();
    const char* path = spawn == SpawnPoint::East     ? "ToSalonFromEast"
                       : spawn == SpawnPoint::West   ? "ToSalonFromWest"
                       : spawn == SpawnPoint::Corner ? "ToSalonFromCorner"
                                                     : nullptr;
    // A spawn point without a path skips the walk instead of leaving the customer stuck outside.
    if (path == nullptr) {
        OnDoneMovement(Root);
        return;
    }
    Root.Navigation().MoveByPath(
        path, [this](ICustomer& customer) { OnDoneMovement(customer); }, "general_walking");
}

void CustomerGoingToSalonState::OnDoneMovement(ICustomer&) {
    if (!IsCurrentState()) return;  // a walk that outlived its state
    _isDone = true;
    Root.Navigation().Stop();
    RequestState(UnitStateType::Queuing);
}

// ---- Queue ----

void CustomerQueueState::Execute() {
    ICustomerQueue* queue = Root.CurrentQueue();
    _queue = queue;
    if (queue == nullptr) {
        RequestState(UnitStateType::Left);
        return;
    }
    Root.UpdatePatience();
    Root.ChangeQueuingState(MovingState::Moving);
    // The state object is reused, so old handlers go first; otherwise another Execute would make
    // each change count twice.
    _subscriptions.Clear();
    // An empty line alone is no reason to leave; the workplace must be gone too, and the customer
    // not yet done here.
    queue->Queue().CustomersQueue().CountChanged.AsObservable().Subscribe(
        _subscriptions, [this](std::size_t count) {
            if (count == 0 && !_isDone && IsWorkplaceGone()) LeaveSad();
        });
    // Changes naming this customer are skipped, so its own step to a point does not cause a
    // Refresh that stops it.
    queue->PointChanged().Subscribe(_subscriptions, [this](const QueuePointChange& change) {
        if (!IsCurrentState() || change.previous == &Root || change.current == &Root) return;
        if (ICustomerQueue* current = _queue.Get(); current && current->IsNextPointFree(Root)) Refresh();
    });
    queue->ProcessingCustomer().SubscribeChanges(_subscriptions, [this](ICustomer*) {
        if (IsCurrentState()) Refresh();
    });
    _isDone = false;
    // A customer resumed in its line waits for its next place to free up instead of walking into it.
    _nextPoint = queue->GetNextPoint(Root);
    Refresh();
}

// Starts the decision afresh: cancels the running Wait, stops walking, then waits in place if the
// customer is already in line or heads for the next point if not.
void CustomerQueueState::Refresh() {
    ICustomerQueue* queue = _queue.Get();
    if (queue == nullptr) return;
    _cts.Reset();
    Root.Navigation().Stop();
    if (queue->Queue().HasCustomerInQueue(Root)) {
        // PassTime takes patience only in the Awaiting state, so a wait begun here costs none
        // while ReadyToMove lasts.
        Root.ChangeQueuingState(MovingState::ReadyToMove);
        _services.scheduler.Start(*this, Wait(_cts.Token()));
        return;
    }
    _nextPoint = queue->GetNextPoint(Root);
    MoveNextWaypoint();
}

void CustomerQueueState::OnDoneMovement(ICustomer&) {
    if (!IsCurrentState()) return;
    _cts.Reset();
    Root.ChangeQueuingState(MovingState::Awaiting);
    ICustomerQueue* queue = _queue.Get();
    if (queue == nullptr || IsWorkplaceGone()) {
        LeaveSad();
        return;
    }
    // Joins only when not in line yet; a customer moving up within its line skips
    // TryAddCustomerToQueue.
    const bool inLine = queue->Queue().HasCustomerInQueue(Root) || queue->TryAddCustomerToQueue(Root);
    if (!inLine) {
        // Joining the reception line may have made this customer a scandalist instead.
        if (IsCurrentState()) {
            LeaveSad();
        } else {
            ForceStopState();
        }
        return;
    }
    if (_nextPoint.IsWorkplace()) {
        AskToProcess();
        return;
    }
    // The reached spot is taken before the next one is asked for. From here on `_nextPoint` is the
    // place Wait watches, no longer the one just reached.
    if (_nextPoint.IsStanding()) queue->ApplyCustomerToNewPoint(_nextPoint, Root);
    _nextPoint = queue->GetNextPoint(Root);
    if (queue->IsFirstInQueue(Root)) {
        AskToProcess();
    } else {
        StayIdle();
    }
}

// Asks the queue what to do with this customer. Only the Process answer leads to service; None
// changes nothing and starts no wait.
void CustomerQueueState::AskToProcess() {
    ICustomerQueue* queue = _queue.Get();
    if (queue == nullptr) {
        LeaveSad();
        return;
    }
    switch (queue->ProcessCustomer(Root)) {
        case QueueResponse::Leave:
            LeaveSad();
            break;
        case QueueResponse::Wait:
            StayIdle();
            break;
        case QueueResponse::Process:
            // Set before leaving the state, so the count handler cannot turn a line that empties
            // now into a sad departure.
            _isDone = true;
            AbortState();
            RequestState(UnitStateType::Service);
            break;
        case QueueResponse::None:
            break;
    }
}

void CustomerQueueState::StayIdle() {
    if (!IsCurrentState()) return;
    Root.Navigation().Stop();
    // Cancels the earlier Wait before a new one starts; two loops at once would use up patience
    // twice as fast.
    _cts.Reset();
    float facing = 1;
    if (ICustomerQueue* queue = _queue.Get()) {
        const QueueSpot spot = queue->GetCustomerQueuePos(Root);
        if (spot.IsStanding()) facing = queue->SpotScaleX(spot);
    }
    Root.Presentation().PlayAnimation("sw_guest_idle", static_cast<int>(facing), 0);
    Root.ChangeQueuingState(MovingState::Awaiting);
    _services.scheduler.Start(*this, Wait(_cts.Token()));
}

// Checks once a frame until the next point is free, then walks there. It ends early when
// cancelled, when the state changes, when patience runs out or when the workplace is gone.
engine::Task<> CustomerQueueState::Wait(engine::CancellationToken token) {
    if (_isDone || !IsCurrentState()) co_return;
    bool tried = false;
    while (!token.IsCancellationRequested()) {
        co_await engine::NextFrame(token);
        // The state may have changed while the coroutine was suspended, so this is tested before
        // anything is touched.
        if (!IsCurrentState()) co_return;
        if (PassTime(tried)) co_return;
        if (Root.CurrentPatience() <= 0 || IsWorkplaceGone()) {
            LeaveSad();
            co_return;
        }
        ICustomerQueue* queue = _queue.Get();
        if (queue == nullptr) co_return;
        if (queue->IsPointFree(_nextPoint)) break;
    }
    // A cancelled loop also ends up here, hence the second token test. The point is asked for
    // again, since the line may have moved during the wait.
    if (ICustomerQueue* queue = _queue.Get(); queue && !token.IsCancellationRequested()) {
        _nextPoint = queue->GetNextPoint(Root);
        MoveNextWaypoint();
    }
}

// Takes this frame's time off the customer's patience and handles a tired customer. True tells
// Wait to end; false lets it go on, also when paused or when no patience was taken.
bool CustomerQueueState::PassTime(bool& tried) {
    if (Root.IsPaused() || Root.CurrentMovingState() != MovingState::Awaiting) return false;
    ICustomerQueue* queue = _queue.Get();
    if (queue == nullptr || queue->IsFirstInQueue(Root))
        return false;  // the head of the line keeps its patience
    Root.AddPatience(-static_cast<float>(_services.scheduler.GetTime().Delta()));
    if (!Root.IsTired()) return false;
    // The setting is tested first because TryToAddScandalist already registers the customer. A
    // failed roll below therefore has to take the registration back.
    if (_services.scandalistsEnabled.Value() && _services.scandals.TryToAddScandalist(&Root)) {
        tried = true;
        if (_services.random.Chance(kScandalChance)) {
            // Leaves the line before the scandal starts, so the place does not stay occupied.
            queue->RemoveCustomer(Root);
            RequestState(UnitStateType::Scandalist);
        } else {
            _services.scandals.RemoveScandalist(&Root);
        }
        return true;
    }
    // Runs every frame once the customer is tired; the check keeps the emoji from being restarted
    // each time.
    if (!Root.Presentation().IsShowingEmotion()) Root.Presentation().ShowEmoji(Emoji::Discontent, true);
    return false;
}

// Asks the customer's current queue, not `_queue`, which is the one Execute began with.
bool CustomerQueueState::IsWorkplaceGone() const {
    return FindStation(WorkplaceOf(Root.CurrentQueue())) == nullptr;
}

void CustomerQueueState::LeaveSad() {
    _isDone = true;
    Root.Navigation().Stop();
    AbortState();
    // Must be set before Left is requested; the leaving state picks the "sad" walk from it.
    Root.ChangeQueuingState(MovingState::LeavingSad);
    if (ICustomerQueue* queue = _queue.Get()) queue->RemoveCustomer(Root);
    ShowSad();
    RequestState(UnitStateType::Left);
}

void CustomerQueueState::ForceStopState() {
    AbortState();
    _isDone = false;
}

// ---- Service ----

void CustomerServiceState::Execute() {
    // A customer already being served is not sent to the workplace again. ForceStopState clears
    // the flag for the next service.
    if (_isProcessing) return;
    ICustomerQueue* queue = Root.CurrentQueue();
    _targetWorkplace = WorkplaceOf(queue);
    if (FindStation(_targetWorkplace) == nullptr) {
        LeaveSad();
        return;
    }
    _subscriptions.Clear();
    // Remembered because OnReleased asks this queue, the one that served the customer, where to go
    // next.
    _previousQueue = queue;
    auto& presentation = Root.Presentation();
    presentation.ResetSkeletonPosition();
    presentation.ShowTiredButton(false);
    presentation.HideEmotion();
    Root.ChangeQueuingState(MovingState::Moving);
    MoveNextWaypoint();
    // If the move has already ended this state, its subscriptions were cleared, and adding one now
    // would leave a stray handler.
    if (!IsCurrentState()) return;
    // Remembers the last processed customer between calls, so only a change away from this
    // customer counts. Going from this customer to null is a release; from null to this customer,
    // or between two others, is not.
    auto previous = std::make_shared<ICustomer*>(queue->ProcessingCustomer().Value());
    queue->ProcessingCustomer().SubscribeChanges(_subscriptions, [this, previous](ICustomer* current) {
        if (std::exchange(*previous, current) == &Root && current != &Root) OnReleased();
    });
    _isDone = false;
}

void CustomerServiceState::OnDoneMovement(ICustomer&) {
    if (!IsCurrentState()) return;
    IServiceStation* station = FindStation(_targetWorkplace);
    if (station == nullptr) {
        LeaveSad();
        return;
    }
    Root.ChangeQueuingState(MovingState::Processing);
    // Set before the workplace is called, so that a release during that call finds the flag up in
    // OnReleased.
    _isProcessing = true;
    _targetWorkplace->ProcessCustomer(Root);
    // The call above may have moved the customer on; playing a service animation then would
    // disturb the next state.
    if (!IsCurrentState()) return;
    auto& presentation = Root.Presentation();
    const std::string& id = _targetWorkplace->ID();
    if (id == "CashRegister") {
        presentation.PlayAnimation("ne_general_payment", -1, 1);
    } else if (id == "Reception") {
        presentation.PlayAnimation("ne_general_reception", -1, 1);
    } else {
        // Most stations serve the customer where it stands; the few that move it say where.
        const auto stand = station->CustomerServiceStand();
        if (stand) Root.SetPosition(stand->position);
        presentation.StartService();
        presentation.SetWorkplaceVisual(station->StationWorkType(),
                                        static_cast<int>((stand ? *stand : station->CustomerStand()).scaleX));
    }
}

// Decides where a released customer goes: to the next queue if there is one, to a wait for the
// cash register in the forced tutorial, or out as paid.
void CustomerServiceState::OnReleased() {
    ICustomerQueue* previous = _previousQueue.Get();
    ICustomerQueue* next = previous ? previous->TryGetNextQueue(Root) : nullptr;
    if (next != nullptr) {
        if (_isProcessing) {
            // The queue state reads the current queue in Execute, so the change has to come before
            // the request.
            Root.ChangeCurrentQueue(next);
            RequestState(UnitStateType::Queuing);
            AbortState();
        } else if (FindStation(_targetWorkplace) == nullptr) {
            LeaveSad();  // released on the way to a workplace that is gone
        }
        return;
    }
    static const std::array<std::string, 1> kCashRegister{"CashRegister"};
    const bool forced = _services.tutorial != nullptr && _services.tutorial->IsForcedCustomerTutorial();
    if (forced && _services.salon != nullptr && !_services.salon->HasPlacedEquipment(kCashRegister)) {
        WaitForCashRegister();
        return;
    }
    LeavePaid();
}

void CustomerServiceState::WaitForCashRegister() {
    _isProcessing = false;
    Root.Presentation().PlayAnimation("sw_guest_idle", 1, 0);
    // Runs for each workplace added. One that opens no next queue for this customer is ignored and
    // the wait goes on.
    _services.salon->PlacedWorkPlaces().Added.AsObservable().Subscribe(_subscriptions, [this](const auto&) {
        ICustomerQueue* previous = _previousQueue.Get();
        ICustomerQueue* next = previous ? previous->TryGetNextQueue(Root) : nullptr;
        if (next == nullptr) return;
        Root.ChangeCurrentQueue(next);
        ForceStopState();
        RequestState(UnitStateType::Queuing);
        Root.OnPause();
    });
}

void CustomerServiceState::LeavePaid() {
    // Set before Left is requested, so the customer leaves by the cashier path with the "happy"
    // animation.
    Root.ChangeQueuingState(MovingState::LeavingPaid);
    _isDone = true;
    _isProcessing = false;
    _subscriptions.Clear();
    RequestState(UnitStateType::Left);
    Root.Presentation().ShowExperience(AddMultiplierPostFix("1", Root.ExperienceMultiplier()));
}

void CustomerServiceState::LeaveSad() {
    _isDone = true;
    _isProcessing = false;
    AbortState();
    Root.Navigation().Stop();
    if (ICustomerQueue* queue = Root.CurrentQueue()) {
        // The customer may be standing in the line or be the one in process, so both ties to the
        // queue are undone.
        queue->RemoveCustomer(Root);
        queue->ReleaseIfProcessing(Root);
    }
    Root.ChangeQueuingState(MovingState::LeavingSad);
    ShowSad();
    RequestState(UnitStateType::Left);
}

void CustomerServiceState::ForceStopState() {
    Root.Navigation().Stop();
    Root.Presentation().SetOpacity(1);
    _subscriptions.Clear();
    _isDone = false;
    _isProcessing = false;
}

// ---- Scandal ----

void CustomerScandalistState::Execute() {
    EventsHolder<OnScandalHappened>::Invoke(OnScandalHappened{Root.AsCustomer()});
    Root.Presentation().ShowTiredButton(false);
    _isExecuting = true;
    _isDone = false;
    const auto offsetX = static_cast<float>(_services.random.Range(-kScandalSpread, kScandalSpread));
    const auto offsetY = static_cast<float>(_services.random.Range(-kScandalSpread, kScandalSpread));
    Root.Navigation().Stop();
    engine::Vec2 target = kScandalSpot;
    const engine::Vec2 position = Root.Position();
    // The second spot is used only when its area is open and it is nearer. From (12, -15) the main
    // spot is about 13.3 away and the other about 3.9, so the second wins.
    if (_services.salon != nullptr && _services.salon->IsAreaOpened("AdditionalZoneArea") &&
        Distance(position, kScandalSpot) > Distance(position, kAdditionalScandalSpot)) {
        target = kAdditionalScandalSpot;
    }
    Root.Navigation().MoveTo(
        {target.x + offsetX, target.y + offsetY}, [this](ICustomer& customer) { OnDoneMovement(customer); },
        "general_walking_sad");
    Root.Presentation().PlaySound(Root.IsMale() ? "RageM" : "RageW");
}

// The bubble appears only on arrival, and from then on the scene waits for one of two events,
// calmed or ignored.
void CustomerScandalistState::OnDoneMovement(ICustomer&) {
    if (!IsCurrentState()) return;
    EventsHolder<OnScandalStarted>::Invoke(OnScandalStarted{Root.AsCustomer()});
    Root.Presentation().ShowAnnoyance();
    Root.Presentation().GetAngry();
    _subscriptions.Clear();
    EventsHolder<OnScandalistCalmedDown>::Subscribe(_subscriptions,
                                                    [this](const OnScandalistCalmedDown& event) {
                                                        // These events are shared by all customers, so
                                                        // another customer's scene must not end this one.
                                                        if (event.Customer == Root.AsCustomer())
                                                            Finish(MovingState::LeavingNormal);
                                                    });
    EventsHolder<OnScandalistIgnored>::Subscribe(_subscriptions, [this](const OnScandalistIgnored& event) {
        if (event.Customer == Root.AsCustomer()) Finish(MovingState::LeavingSad);
    });
}

// Ends the scene either way. The moving state comes first, as it decides whether the customer then
// walks out normally or sad.
void CustomerScandalistState::Finish(MovingState leaving) {
    Root.ChangeQueuingState(leaving);
    _subscriptions.Clear();
    _isDone = true;
    _services.scandals.RemoveScandalist(&Root);
    RunDoneAction();
}

void CustomerScandalistState::ForceStopState() {
    _isDone = false;
    _isExecuting = false;
    // A scene that was stopped hears no more about being calmed or ignored.
    AbortState();
    // The machine also stops this state for customers that never made a scene, so removal must
    // accept one that is not registered.
    _services.scandals.RemoveScandalist(&Root);
    Root.Presentation().HideAll();
    Root.Presentation().HideAnnoyance();
}

// ---- Leaving ----

void CustomerLeftState::Execute() {
    // A repeated request does not restart the walk out. Arrival and ForceStopState both clear the
    // flag; left set, it would keep a reused customer from leaving on its next visit.
    if (_isExecuting) return;
    // LeaveSad has already removed the customer from its queue, so this call has to accept one no
    // longer in line.
    if (ICustomerQueue* queue = Root.CurrentQueue()) queue->RemoveCustomer(Root);
    _isExecuting = true;
    Root.Navigation().Stop();
    Root.Presentation().ShowTiredButton(false);
    // Only customers from the east go back east; every other spawn point, the corner and the
    // entrance included, leaves west.
    const bool east = Root.SpawnPoint() == SpawnPoint::East;
    const MovingState moving = Root.CurrentMovingState();
    auto arrive = [this](ICustomer& customer) { OnDoneMovement(customer); };
    if (moving == MovingState::LeavingPaid) {
        Root.Navigation().MoveByPath(east ? "ToEastFromCashier" : "ToWestFromCashier", arrive, "happy");
        return;
    }
    Root.Navigation().MoveByPath(east ? "ToEastFromMain" : "ToWestFromMain", arrive,
                                 moving == MovingState::LeavingSad ? "sad" : "general_walking");
}

void CustomerLeftState::OnDoneMovement(ICustomer&) {
    if (!IsCurrentState()) return;
    // The flags are settled before the customer goes back to the pool, since from then on it may
    // be used for another visit.
    _isExecuting = false;
    _isDone = true;
    Root.ReturnToPool();
}

void CustomerLeftState::ForceStopState() {
    _isExecuting = false;
    _isDone = false;
    _cts.Reset();
}

}  // namespace veloria
