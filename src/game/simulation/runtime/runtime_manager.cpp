/*
 * Paces the arrival of customers with two tasks that share one cancellation token. The first waits
 * until the salon is ready, sets up the pool, spawns the first customers and starts the second,
 * which counts down to each following customer. Day changes and the feature flag start or stop
 * this chain through the cancellation source. The pause flag is one for the whole process, while
 * the list of pausable components belongs to the manager and is gathered at each start.
 */
#include "game/simulation/runtime/runtime_manager.h"

#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/tasks/scheduler.h"
#include "game/framework/expressions/expressions_holder.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/equipment/i_equipment_property.h"
#include "game/salon/model/i_salon_container.h"
#include "game/simulation/runtime/i_customers_fabric.h"
#include "game/simulation/runtime/i_pausable.h"

#include <algorithm>
#include <array>
#include <string>

namespace veloria {

namespace {

engine::Property<bool>& PauseFlag() { return engine::Global<engine::Property<bool>>::Get(); }

const std::array<std::string, 1> kReception{"Reception"};

/// The salon container as the pacing reads it.
class ContainerRuntimeSalon final : public IRuntimeSalon {
public:
    explicit ContainerRuntimeSalon(const ISalonContainer& salon) : _salon(salon) {}
    [[nodiscard]] bool IsInitialized() const override { return _salon.IsInitialized().Value(); }
    [[nodiscard]] bool HasPlaces() const override { return _salon.HasPlaces(); }
    [[nodiscard]] bool HasReception() const override { return _salon.HasPlacedEquipment(kReception); }
    [[nodiscard]] int PlacedWorkplaces() const override {
        return static_cast<int>(_salon.PlacedWorkPlaces().Count());
    }
    // A missing reception and a reception without the flow property both read as 0.
    [[nodiscard]] float ReceptionFlow() const override {
        const IEquipment* reception = _salon.GetEquipment("Reception");
        const IEquipmentProperty* flow =
            reception ? reception->GetProperty(EquipmentPropertyType::CustomersFlow) : nullptr;
        return flow ? flow->Value() : 0.0f;
    }

private:
    const ISalonContainer& _salon;
};

}  // namespace

std::unique_ptr<IRuntimeSalon> IRuntimeSalon::Of(const ISalonContainer& salon) {
    return std::make_unique<ContainerRuntimeSalon>(salon);
}

const engine::ReadOnlyProperty<bool>& RuntimeManager::IsPaused() { return PauseFlag(); }

RuntimeManager::RuntimeManager(Services services) : _services(std::move(services)) {
    ExpressionsHolder::RegisterFunction("PauseTheGame", *this, [this](const ScriptArguments&) {
        PauseGame();
        return ScriptValue{};
    });
    ExpressionsHolder::RegisterFunction("UnpauseTheGame", *this, [this](const ScriptArguments&) {
        ResumeGame();
        return ScriptValue{};
    });
    // The flag outlives any one manager, so a pause left from before is lifted here.
    PauseFlag().Set(false);
    Restart();
}

RuntimeManager::~RuntimeManager() { Dispose(); }

void RuntimeManager::Dispose() {
    // The ended lifetime marks disposal as done, so an explicit call followed by the destructor
    // does the work once.
    if (GetLifetime().Ended()) return;
    // Both script functions capture this manager, so they must go before it does.
    ExpressionsHolder::UnregisterFunction("PauseTheGame");
    ExpressionsHolder::UnregisterFunction("UnpauseTheGame");
    if (_cts) _cts->Cancel();
    _cts.reset();
    GetLifetime().End();
}

void RuntimeManager::SetupFeatureAvailability(const engine::ReadOnlyProperty<bool>& available) {
    _isFeatureAvailable = &available;
    available.Subscribe(*this, [this](bool on) {
        if (!on) {
            Stop();
            return;
        }
        if (_services.isDay && !_services.isDay->Value()) return;  // the next morning starts it
        // Starts over even when a pass is running; Restart cancels the old one first.
        Restart();
    });
}

void RuntimeManager::Initialize() {
    if (_services.isDay == nullptr) return;
    // The constructor has already begun a pass, so only later changes matter here.
    _services.isDay->SubscribeChanges(*this, [this](bool day) {
        if (day && SpawningOn()) {
            // A live source means that a pass or the timer is already under way, for example the
            // constructor's; a second chain would double the arrivals.
            if (_cts && !_cts->IsCancellationRequested()) return;
            _cts.emplace();
            _services.scheduler.Start(*this, AwaitInitializationDone(_cts->Token()));
            return;
        }
        // Reached at nightfall, and also in the morning while the feature is off.
        Stop();
    });
}

bool RuntimeManager::SpawningOn() const {
    return _isFeatureAvailable == nullptr || _isFeatureAvailable->Value();
}

void RuntimeManager::Restart() {
    // The old tasks hold tokens of the old source, so it is cancelled before a new one takes its
    // place.
    if (_cts) _cts->Cancel();
    _cts.emplace();
    _services.scheduler.Start(*this, AwaitInitializationDone(_cts->Token()));
}

void RuntimeManager::Stop() {
    // Arrivals are cancelled before the salon is emptied, and served customers pay before they are
    // removed.
    if (_cts) _cts->Cancel();
    _cts.reset();
    if (_services.customers) {
        _services.customers->SettleServedCustomers();
        _services.customers->RemoveAllCustomers();
    }
}

engine::Task<> RuntimeManager::AwaitInitializationDone(engine::CancellationToken token) {
    const IRuntimeSalon& salon = _services.salon;
    // Checked from the next frame on, so that a restart in the same frame replaces this pass unseen.
    co_await engine::NextFrame(token);
    co_await engine::WaitUntil([&salon] { return salon.IsInitialized(); }, token);
    co_await engine::WaitUntil([&salon] { return salon.HasPlaces(); }, token);
    co_await engine::WaitUntil([] { return !IsPaused().Value(); }, token);
    if (_services.tutorialHoldsCustomers) {
        // The predicate carries its own copy of the function and needs nothing from the manager
        // while it waits.
        auto holds = _services.tutorialHoldsCustomers;
        co_await engine::WaitUntil([holds] { return !holds(); }, token);
    }
    if (_services.customers) _services.customers->Initialize();
    // Gathered after the pool is set up, so components in the scene by then are included; those
    // that join later are picked up at the next start.
    GatherPausables();
    if (_services.customers) _services.customers->SpawnInitialCustomers();
    // The timer takes the same token, so one cancellation reaches both tasks.
    _services.scheduler.Start(*this, CustomersTimer(token));
}

// Pairs each pausable with a reference to its component, which the pause and resume loops test
// before they call through the plain pointer.
void RuntimeManager::GatherPausables() {
    _pausables.clear();
    _gathered = true;
    if (_services.scene == nullptr) return;
    for (engine::Component* component : _services.scene->FindComponents<engine::Component>(true)) {
        if (auto* pausable = dynamic_cast<IPausable*>(component))
            _pausables.emplace_back(component, pausable);
    }
}

// A flow of 4 gives 15 seconds; a flow of 0 gives 60 instead of a division by zero.
double RuntimeManager::GetCustomersSpawnDelay() const {
    const float value = _services.salon.ReceptionFlow();
    // Computed in single precision, as the designers' tables were.
    return static_cast<double>(60.0f / std::max(value, 1.0f));
}

engine::Task<> RuntimeManager::CustomersTimer(engine::CancellationToken token) {
    const IRuntimeSalon& salon = _services.salon;
    while (!token.IsCancellationRequested()) {
        // Both conditions are checked before each countdown; a reception removed while one runs
        // holds back the customer after next.
        co_await engine::WaitUntil([&salon] { return salon.HasReception(); }, token);
        co_await engine::WaitUntil([&salon] { return salon.PlacedWorkplaces() > 1; }, token);
        const double buff = _services.clientsBuffFactor ? _services.clientsBuffFactor() : 1.0;
        const float campaign = _services.campaignFactor ? _services.campaignFactor() : 1.0f;
        // Factors are read once per countdown, so a buff that starts midway applies from the next
        // one. With a flow of 20 the delay is 3 seconds; a buff of 0.5 makes it 1.5, which is
        // raised to the minimum of 2.
        _currentDelay = std::max(GetCustomersSpawnDelay() * buff * static_cast<double>(campaign), kMinDelay);
        while (_currentDelay > 0) {
            // A paused frame leaves the remainder as it is, so the countdown resumes where it
            // stood.
            if (!IsPaused().Value()) _currentDelay -= _services.time.Delta();
            co_await engine::NextFrame(token);
        }
        if (_services.customers) _services.customers->Get();
    }
}

void RuntimeManager::SpawnImmediate() {
    // The running countdown is untouched; its customer still comes when due.
    if (_services.customers) _services.customers->Get();
}

void RuntimeManager::SpawnCustomerNearReception() {
    if (_services.customers) _services.customers->GetNearReception();
}

void RuntimeManager::PauseRuntimeCounters() {
    engine::log::Info("PAUSE COUNTERS");
    PauseFlag().Set(true);
}

void RuntimeManager::UnpauseRuntimeCounters() {
    PauseFlag().Set(false);
    engine::log::Info("UNPAUSE COUNTERS");
}

void RuntimeManager::PauseGame() {
    engine::log::Info("PAUSE");
    PauseFlag().Set(true);
    // Walks a copy, so a handler that causes a new gathering cannot invalidate the loop. The flag
    // is already set, so handlers that read it see the game paused.
    const auto pausables = _pausables;
    for (const auto& [component, pausable] : pausables)
        if (component) pausable->OnPause();
}

void RuntimeManager::ResumeGame() {
    engine::log::Info("UNPAUSE");
    PauseFlag().Set(false);
    // The flag is lowered first, so OnResume handlers see a running game.
    const auto pausables = _pausables;
    for (const auto& [component, pausable] : pausables)
        if (component) pausable->OnResume();
}

}  // namespace veloria
