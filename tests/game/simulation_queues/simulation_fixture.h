/*
 * Builds a small salon for tests of queues, customers and employees, with manual control over
 * time, walking and service. SetUp creates the queues around one table slot, OpenSalon places the
 * three workplace models in their slots, and NewCustomer adds customers that share the fixture's
 * services and main queue. Models put their views into slots through SpawnView, so a test reaches
 * the spawned station through the slot and ends a service there. Nothing moves by itself: a test
 * ends walks with Arrive, services with FinishService, and scheduled waits with Frame, which
 * advances the clock and then runs the scheduler.
 */
#pragma once

#include "game/salon_equipment/equipment_fixture.h"

#include "engine/core/random.h"
#include "engine/tasks/scheduler.h"
#include "game/salon/equipment/workplace_model.h"
#include "game/simulation/customers/customer_state_machine.h"
#include "game/simulation/i_service_station.h"
#include "game/simulation/queues/main_customers_queue.h"
#include "game/simulation/queues/payoff_queue.h"
#include "game/simulation/queues/workplace_queue.h"
#include "game/simulation/simulation_services.h"
#include "game/simulation/still_customer.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace simulation_test {

using namespace veloria;

/// A placed workplace view that serves whoever registers until the test finishes the service.
class Station final : public IEquipmentView, public IWorkplaceView, public IServiceStation {
public:
    // Doubles as the answer to IsReadyToServe, so this station counts as ready exactly while it is
    // occupied. Observers get the same property through Busy().
    engine::Property<bool> busy{false};
    engine::Property<ICustomer*> current{nullptr};
    StandPoint customerStand{{10, 0}, 1};
    // Empty by default, which means CustomerServiceStand() reports no separate point until a test
    // sets one.
    std::optional<StandPoint> serviceStand;
    StandPoint employeeStand{{10, 2}, 1};
    float rigScale = 1;
    bool depilationChair = false;
    bool depilation = false;
    // Counts calls to TryRegisterCustomer, not distinct customers: the same customer registered
    // twice gives 2.
    int registered = 0;

    // Clears the customer before the busy flag, so whoever reacts to the flag turning false
    // already finds no current customer. ForceStopWork takes the same path, so a forced stop and a
    // normal end look alike to observers.
    void FinishService() {
        current.Set(nullptr);
        busy.Set(false);
    }

    void Initialize(IEquipment&) override {}
    void HandlePlacedArea(const std::string&) override {}
    void PlaySpawnAnimation() override {}
    void Destroy() override {}
    // The station is its own workplace view, so the equipment side and the workplace side read the
    // same busy flag and customer.
    IWorkplaceView* AsWorkplace() override { return this; }

    [[nodiscard]] bool IsBusy() const override { return busy.Value(); }
    [[nodiscard]] bool IsReadyToServe() const override { return busy.Value(); }
    [[nodiscard]] DirtDebuff* GetDirtDebuff() const override { return nullptr; }
    [[nodiscard]] engine::Vec2 CustomerPoint() const override { return customerStand.position; }
    [[nodiscard]] engine::Vec2 EmployeePoint() const override { return employeeStand.position; }
    void OnPause() override {}
    void OnResume() override {}
    void ModifyCurrentTimer(float) override {}
    void ForceStopWork() override { FinishService(); }
    // Accepts whoever comes without looking at the busy flag; a second customer replaces the
    // first. The customer is set before the flag, so an observer of busy turning true can already
    // read who is being served.
    void TryRegisterCustomer(ICustomer& customer) override {
        ++registered;
        current.Set(&customer);
        busy.Set(true);
    }

    [[nodiscard]] WorkType StationWorkType() const override { return WorkType::Manicure; }
    [[nodiscard]] StandPoint CustomerStand() const override { return customerStand; }
    [[nodiscard]] std::optional<StandPoint> CustomerServiceStand() const override { return serviceStand; }
    [[nodiscard]] StandPoint EmployeeStand() const override { return employeeStand; }
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& Busy() const override { return busy; }
    [[nodiscard]] const engine::ReadOnlyProperty<ICustomer*>& CurrentCustomer() const override {
        return current;
    }
    [[nodiscard]] float RigScale() const override { return rigScale; }
    [[nodiscard]] bool IsDepilationChair() const override { return depilationChair; }
    [[nodiscard]] bool IsDepilation() const override { return depilation; }
};

/// A slot that shows stations and publishes what stands in it.
class StationSlot final : public IEquipmentSlot {
public:
    StationSlot(std::string area, std::int32_t index) : _area(std::move(area)), _index(index) {}
    // SetUp hands this very property to the table queue, so what SetCurrentEquipment stores here
    // is also what the queue reads.
    engine::Property<IEquipment*> equipment{nullptr};
    // Owns the spawned views, while callers of SpawnView get a bare pointer. Station::Destroy does
    // nothing, so a view stays readable until its slot is destroyed, even after its equipment has
    // been removed.
    std::vector<std::unique_ptr<Station>> stations;

    [[nodiscard]] const std::string& AreaId() const override { return _area; }
    [[nodiscard]] EquipmentType Type() const override { return EquipmentType::Workplace; }
    [[nodiscard]] std::int32_t Index() const override { return _index; }
    [[nodiscard]] IEquipment* CurrentEquipment() const override { return equipment.Value(); }
    void SetCurrentEquipment(IEquipment* item) override { equipment.Set(item); }
    void PlayUpgradeAnimation() override {}
    // Adds a new station for each call and keeps the earlier ones. Since the vector holds
    // pointers, its growth does not move a station that a test or model already refers to.
    IEquipmentView* SpawnView(EquipmentViewTemplate&, IEquipment&) override {
        stations.push_back(std::make_unique<Station>());
        return stations.back().get();
    }
    // Needs at least one earlier SpawnView call, because back() on an empty vector is undefined.
    // After several spawns it gives the newest station.
    [[nodiscard]] Station& Last() const { return *stations.back(); }

private:
    std::string _area;
    std::int32_t _index;
};

/// A customer whose walks end when the test says so (or at once), with the state machine of the game.
class FakeCustomer final : public StillCustomer {
public:
    // The machine is created in the body, after the members below have their initial values,
    // because it receives *this and a callback that increments restRequests. Both tie it to this
    // address, so a customer must stay where it was constructed.
    FakeCustomer(const CustomerStateServices& services, ICustomerQueue* mainQueue) {
        machine =
            std::make_unique<CustomerStateMachine>(*this, services, mainQueue, [this] { ++restRequests; });
    }

    std::unique_ptr<CustomerStateMachine> machine;
    veloria::SpawnPoint spawn = veloria::SpawnPoint::Entrance;
    engine::Vec2 position{0, 0};
    bool instantWalks = false;
    // Set by MoveTo and emptied by Stop. Arrive leaves it in place, so a test can still read where
    // the last walk led after it has ended.
    std::optional<engine::Vec2> walkTarget;
    std::string walkPath;
    std::string walkAnimation;
    Arrival pendingArrival;
    float patience = 30;
    // Serves both as the amount UpdatePatience restores and as the base of the threshold in
    // IsTired.
    float tiredTime = 30;
    WorkType wish = WorkType::Manicure;
    engine::Ref<ICustomerQueue> currentQueue;
    MovingState moving = MovingState::None;
    bool paused = false;
    bool pooled = false;
    int restRequests = 0;
    std::vector<std::string> animations;
    std::vector<Emoji> emojis;
    std::vector<std::string> experience;
    std::vector<std::string> sounds;
    bool showingEmotion = false;
    bool annoyed = false;

    /// Spawns the customer as the pool would.
    void Spawn() {
        pooled = false;
        // Stops whatever state a reused customer was left in, so that GoingToSalon starts afresh.
        // Spawn itself does not reset patience, position or the recorded lists.
        machine->ForceStopStates();
        machine->SetState(UnitStateType::GoingToSalon);
    }
    /// Ends the walk under way.
    bool Arrive() {
        // Returns false when no walk is pending, so a test can tell a real arrival from a call
        // that did nothing.
        if (!pendingArrival) return false;
        // A walk by path has no target point, so the position stays as it was and just the
        // callback runs.
        if (walkTarget) position = *walkTarget;
        // Empties the member before the call, because the callback may start the next walk.
        // Clearing it afterwards would wipe out that new walk's arrival.
        auto arrival = std::exchange(pendingArrival, nullptr);
        arrival(*this);
        return true;
    }
    [[nodiscard]] UnitStateType State() const { return machine->CurrentStateType(); }

    veloria::Customer* AsCustomer() override { return reinterpret_cast<veloria::Customer*>(&_tag); }
    [[nodiscard]] bool IsMale() const override { return true; }
    [[nodiscard]] veloria::SpawnPoint SpawnPoint() const override { return spawn; }
    [[nodiscard]] engine::Vec2 Position() const override { return position; }
    void SetPosition(engine::Vec2 point) override { position = point; }
    [[nodiscard]] bool IsPaused() const override { return paused; }
    [[nodiscard]] BaseUnitState* CurrentState() const override { return machine->CurrentState(); }
    [[nodiscard]] ICustomerQueue* CurrentQueue() const override { return currentQueue.Get(); }
    void ChangeCurrentQueue(ICustomerQueue* queue) override { currentQueue = queue; }
    [[nodiscard]] MovingState CurrentMovingState() const override { return moving; }
    void ChangeQueuingState(MovingState state) override { moving = state; }
    [[nodiscard]] float CurrentPatience() const override { return patience; }
    // Stops at zero but has no upper limit: 30 with -40 added gives 0, while 30 with +10 gives 40.
    void AddPatience(float amount) override { patience = std::max(0.0f, patience + amount); }
    // Restores full patience only in a queue that has a workplace; without a queue, or in one
    // without a workplace, the value is untouched.
    void UpdatePatience() override {
        if (CurrentQueue() && CurrentQueue()->Workplace()) patience = tiredTime;
    }
    // With tiredTime 30 the limit is 0.2 * 30 = 6. The fixed limit of 1 takes over once tiredTime
    // falls below 5, for instance 4, where the share would be just 0.8.
    [[nodiscard]] bool IsTired() const override { return patience <= 1 || patience <= 0.2f * tiredTime; }
    [[nodiscard]] WorkType WishedWorkType() const override { return wish; }
    WorkType SetRandomWorkType() override { return wish; }
    void MakeScandalist() override { machine->MakeScandalist(); }
    void OnPause() override {
        paused = true;
        machine->OnPause();
    }
    void ReturnToPool() override {
        pooled = true;
        // States stop first, and the queue is looked up afterwards, so the customer leaves the
        // queue that is current once the states have finished. It is taken out of the line and
        // then released in case it was being processed.
        machine->ForceStopStates();
        if (ICustomerQueue* queue = CurrentQueue()) {
            queue->RemoveCustomer(*this);
            queue->ReleaseIfProcessing(*this);
        }
    }

    // Drops the walk without calling its arrival, so an interrupted walk never reports that it
    // ended.
    void Stop() override {
        pendingArrival = nullptr;
        walkTarget.reset();
    }
    // Cancels the previous walk, then stores the new one. With instantWalks the arrival runs
    // inside this call, so the caller's next line already sees its effects; this is why the
    // callback is stored before Arrive is called.
    void MoveTo(engine::Vec2 point, Arrival onArrival, std::string_view animation) override {
        Stop();
        walkTarget = point;
        walkPath.clear();
        walkAnimation = animation;
        pendingArrival = std::move(onArrival);
        if (instantWalks) Arrive();
    }
    // Stop empties walkTarget here, which is how Arrive tells a path from a walk to a point.
    void MoveByPath(std::string_view pathId, Arrival onArrival, std::string_view animation) override {
        Stop();
        walkPath = pathId;
        walkAnimation = animation;
        pendingArrival = std::move(onArrival);
        if (instantWalks) Arrive();
    }

    void ShowEmoji(Emoji emoji, bool) override {
        emojis.push_back(emoji);
        showingEmotion = true;
    }
    [[nodiscard]] bool IsShowingEmotion() const override { return showingEmotion; }
    void HideEmotion() override { showingEmotion = false; }
    void ShowAnnoyance() override { annoyed = true; }
    void HideAnnoyance() override { annoyed = false; }
    void HideAll() override { showingEmotion = false; }
    void ShowExperience(std::string_view text) override { experience.emplace_back(text); }
    void PlaySound(std::string_view name) override { sounds.emplace_back(name); }
    void PlayAnimation(std::string_view name, int, float) override { animations.emplace_back(name); }
    // The view points into the last recorded string, so it must not be kept across another
    // PlayAnimation, which may move the strings. It is empty before the first animation.
    [[nodiscard]] std::string_view CurrentAnimation() const override {
        return animations.empty() ? std::string_view() : std::string_view(animations.back());
    }

private:
    char _tag = 0;
};

/// Sends served customers to the register while it works.
class Payoff final : public IPayoffService {
public:
    PayoffQueue* queue = nullptr;
    // Yields null while no queue is set or the register's workplace is not working, so both cases
    // look the same to the caller. The null test must come first, as the queue is dereferenced
    // next.
    ICustomerQueue* TryRegisterPayer(ICustomer&) override {
        return queue && IsWorking(queue->Workplace()) ? queue : nullptr;
    }
    [[nodiscard]] std::int32_t MaxTipsCount() const override { return 0; }
    [[nodiscard]] std::int64_t TryGetTips(std::int32_t, const IWorkplace&) const override { return 0; }
    [[nodiscard]] bool CanGiveTips(std::int32_t) override { return false; }
};

/// The placed workplaces, as the salon announces them.
class Floor final : public ISalonFloor {
public:
    engine::ReactiveCollection<IEquipment*> placed;
    bool additionalZone = false;
    // True as soon as one placed item matches one of the ids; an empty list of ids gives false.
    [[nodiscard]] bool HasPlacedEquipment(std::span<const std::string> ids) const override {
        for (IEquipment* item : placed) {
            for (const std::string& id : ids) {
                if (item->ID() == id) return true;
            }
        }
        return false;
    }
    [[nodiscard]] const engine::ReactiveCollection<IEquipment*>& PlacedWorkPlaces() const override {
        return placed;
    }
    // Ignores which area is asked about, so the flag opens or closes them all together.
    [[nodiscard]] bool IsAreaOpened(std::string_view) const override { return additionalZone; }
};

// Its address goes to both the customer services and the main queue, so setting the flag during a
// test reaches both.
class Tutorial final : public ICustomerTutorial {
public:
    bool forced = false;
    [[nodiscard]] bool IsForcedCustomerTutorial() const override { return forced; }
};

/// A salon with a reception, a manicure table and a cash register, each with its line of standing points.
class SalonTest : public equipment_test::EquipmentTest {
protected:
    engine::Time clock;
    engine::Scheduler scheduler{clock};
    engine::Random random{7};
    ScandalService scandals;
    engine::Property<bool> scandalsOn{true};
    engine::Property<bool> isDay{true};
    Tutorial tutorial;
    Payoff payoff;
    Floor floor;
    // Declared after everything it is built from, because members are constructed in declaration
    // order. The scheduler depends on the clock above it in the same way.
    CustomerStateServices services{scheduler, random, scandals, scandalsOn, &floor, &tutorial};

    StationSlot receptionSlot{"MainArea", 0};
    StationSlot tableSlot{"MainArea", 2};
    StationSlot registerSlot{"MainArea", 1};
    std::unique_ptr<WorkPlaceQueue> tableQueue;
    std::unique_ptr<PayoffQueue> payQueue;
    std::unique_ptr<MainCustomersQueue> mainQueue;
    // Declared last so that customers are destroyed first, while the queues and services they were
    // built with still exist.
    std::vector<std::unique_ptr<FakeCustomer>> customers;

    // Makes a straight line one unit apart: Line(3) gives (0,0), (0,1) and (0,2). A count of zero
    // gives an empty line.
    static std::vector<StandPoint> Line(int count) {
        std::vector<StandPoint> points;
        for (int i = 0; i < count; ++i) points.push_back({{0, static_cast<float>(i)}, 1});
        return points;
    }

    void SetUp() override {
        // The base fixture goes first because Workplace() below uses its factory.
        EquipmentTest::SetUp();
        tableQueue =
            std::make_unique<WorkPlaceQueue>(Line(4), isDay, tableSlot, tableSlot.equipment, &payoff);
        payQueue = std::make_unique<PayoffQueue>(Line(3), isDay, Workplace("CashRegister"));
        // The table queue already holds the address of payoff, so filling in the queue here is
        // enough to connect them. Until then TryRegisterPayer answers null.
        payoff.queue = payQueue.get();
        // Comes after the table queue, whose bare pointer it receives. The reception and cash
        // register models exist from here on, but they are not placed before OpenSalon or Placed
        // is called.
        mainQueue = std::make_unique<MainCustomersQueue>(Line(4), isDay, Workplace("Reception"),
                                                         std::vector<WorkPlaceQueue*>{tableQueue.get()},
                                                         &tutorial, nullptr);
        payQueue->Initialize();
    }

    /// The one model of `id`.
    WorkplaceModel& Workplace(const std::string& id) {
        // Looks for an existing model before creating one, so the register that OpenSalon places
        // is the same object the payoff queue got in SetUp.
        IEquipment* found = factory.Find(id);
        auto* model = dynamic_cast<WorkplaceModel*>(found ? found : factory.Create(id));
        EXPECT_NE(model, nullptr) << id;
        return *model;
    }
    // Places the model before adding it to the floor, so an observer of the collection meets
    // equipment that has already been through PlaceAt.
    WorkplaceModel& Placed(const std::string& id, StationSlot& slot) {
        WorkplaceModel& model = Workplace(id);
        EXPECT_TRUE(model.PlaceAt(slot)) << id;
        floor.placed.Add(&model);
        return model;
    }
    void OpenSalon() {
        Placed("Reception", receptionSlot);
        Placed("ManicureTable", tableSlot);
        Placed("CashRegister", registerSlot);
    }

    // The reference stays good when more customers are added, since the vector moves only the
    // pointers. The customer is not in the salon yet; call Spawn() to start its states.
    FakeCustomer& NewCustomer() {
        customers.push_back(std::make_unique<FakeCustomer>(services, mainQueue.get()));
        return *customers.back();
    }
    // Time advances before the update, so tasks run against the new moment. Frames(50) therefore
    // covers 50 * 0.1 = 5 seconds.
    void Frame(double seconds = 0.1) {
        clock.Advance(engine::Seconds(seconds));
        scheduler.Update();
    }
    void Frames(int count, double seconds = 0.1) {
        for (int i = 0; i < count; ++i) Frame(seconds);
    }
};

}  // namespace simulation_test
