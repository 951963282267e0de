/*
 * Assembles what the salon's workplaces, payoff and flow of customers work with, then publishes it
 * in two places: the scene's container and the runtime. The salon is the one thing setup stops
 * without; other absent services are passed on as null or replaced by a neutral factor. Teardown
 * withdraws what the runtime was given, then disposes the runtime manager and the payoff.
 */
#include "app/installers/stations_installer.h"

#include "engine/scene/node.h"
#include "game/boosts/campaigns/social_campaign.h"
#include "game/framework/seams/i_day_night_service.h"
#include "game/framework/states/i_application_state_machine.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/equipment/i_equipment_view.h"
#include "game/salon/model/salon_container.h"
#include "game/simulation/payoff/i_cash_register.h"
#include "game/simulation/payoff/payoff_service.h"
#include "game/simulation/runtime/i_customers_fabric.h"
#include "game/simulation/runtime/runtime_manager.h"
#include "game/simulation/stations/station_services.h"
#include "game/startup/features/i_features_availability_service.h"
#include "game/startup/formulas/i_formulas_service.h"
#include "game/startup/modifiers/modifiers_service.h"
#include "game/startup/persistence/progress_serializer.h"

#include <array>
#include <exception>
#include <optional>

namespace veloria {

/// Owned together, so they go together with the scene.
struct StationsServices {
    // Members are destroyed from the bottom up, so keep this order: the runtime manager goes
    // before the salon object it was given, and the stations go before the sounds they point at.
    SoundManagerServiceSounds sounds;
    StationServices stations;
    std::unique_ptr<PayoffService> payoff;
    std::unique_ptr<IRuntimeSalon> salon;
    std::unique_ptr<RuntimeManager> runtime;
};

StationsInstaller::StationsInstaller() = default;

StationsInstaller::~StationsInstaller() = default;

namespace {

// Gives null when the salon has no register, when it is not available, when its view throws
// because it is not there yet, or when the view is no ICashRegister, since dynamic_cast on a
// pointer yields null instead of throwing.
ICashRegister* PlacedCashRegister(const ISalonContainer& salon) {
    IEquipment* model = salon.GetEquipment("CashRegister");
    if (model == nullptr || !model->IsAvailable()) return nullptr;
    try {
        return dynamic_cast<ICashRegister*>(&model->View());
    } catch (const std::exception&) {
        return nullptr;  // bought and available, its view not stood up yet
    }
}

}  // namespace

void StationsInstaller::InstallBindings(engine::Container& container) {
    auto* salon = container.TryResolve<SalonContainer>();
    if (salon == nullptr) {
        engine::log::Error("The stations cannot be set up: the main scene has no salon");
        // Leaves _services null, which OnDestroy checks before it touches anything.
        return;
    }
    auto& runtime = GetRuntime();
    auto services = std::make_unique<StationsServices>();
    auto* dayNight = container.TryResolve<IDayNightService>();
    auto* features = container.TryResolve<IFeaturesAvailabilityService>();
    // The bundle lives on the heap, so this address stays the same when the owning pointer moves
    // into _services at the end. Both the runtime's entry and the comparison in OnDestroy rely on
    // that.
    StationServices& stations = services->stations;
    stations.modifiers = GetScene().FindComponent<ModifiersService>(true);
    auto* baffs = container.TryResolve<IBaffMultipliers>();
    stations.baffs = baffs;
    // Passes the address of what IsDay returns instead of a reading taken now. It is null in a
    // scene without the day/night service, and the runtime manager below gets the same pointer.
    stations.isDay = dayNight ? &dayNight->IsDay() : nullptr;
    stations.sounds = &services->sounds;
    stations.random = &runtime.GetRandom();
    stations.wishedWorkplace = StationServices::PlacedIn(*salon);
    stations.stateMachine = container.TryResolve<IApplicationStateMachine>();
    if (stations.modifiers == nullptr)
        engine::log::Error("The main scene has no modifiers service: services pay 1");
    runtime.Provide(stations);

    services->payoff = std::make_unique<PayoffService>(PayoffService::Services{
        .cashRegister = [salon] { return PlacedCashRegister(*salon); },
        .formulas = container.TryResolve<IFormulasService>(),
        .isAvailable = features ? &features->IsAvailable(FeatureType::PayoffSplit) : nullptr,
        .random = &runtime.GetRandom(),
        .saveReady = &ProgressSerializer::IsReady(),
    });
    container.Bind<PayoffService>().FromInstance(*services->payoff).As<IPayoffService>();

    services->salon = IRuntimeSalon::Of(*salon);
    services->runtime = std::make_unique<RuntimeManager>(RuntimeManager::Services{
        .scheduler = runtime.GetScheduler(),
        .time = runtime.GetTime(),
        .salon = *services->salon,
        .customers = container.TryResolve<ICustomersFabric>(),
        .scene = &GetScene(),
        .isDay = stations.isDay,
        .clientsBuffFactor =
            [baffs] {
                // The multiplier is asked for on each call; without the service the factor is 1.0,
                // which leaves a product unchanged.
                const std::array kinds{baff_kinds::IncreaseClientsAmount};
                return baffs ? baffs->GetBaffMultiplier(kinds) : 1.0f;
            },
        .campaignFactor = [] { return static_cast<float>(SocialCampaign::GetMultiplier()); },
    });
    services->runtime->Initialize();
    if (features)
        services->runtime->SetupFeatureAvailability(features->IsAvailable(FeatureType::CustomersSpawn));
    container.Bind<RuntimeManager>().FromInstance(*services->runtime).As<IRuntimeManager>();
    // The save queue of the start-up scene pauses the salon through it while the cloud is out of reach.
    runtime.Provide<IRuntimeManager>(*services->runtime);
    _services = std::move(services);
}

// Withdraws only its own entries: if the runtime already holds another manager or bundle, the
// addresses differ and that entry stays. Withdrawal comes before Dispose, so a lookup through the
// runtime no longer reaches a manager that is shutting down.
void StationsInstaller::OnDestroy() {
    if (!_services) return;
    auto& runtime = GetRuntime();
    if (runtime.Find<IRuntimeManager>() == _services->runtime.get()) runtime.Withdraw<IRuntimeManager>();
    if (runtime.Find<StationServices>() == &_services->stations) runtime.Withdraw<StationServices>();
    _services->runtime->Dispose();
    _services->payoff->Dispose();
}

}  // namespace veloria
