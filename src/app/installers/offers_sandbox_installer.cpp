/*
 * Builds the offers service without a salon: a sandbox catalogue is read from the design folder,
 * the formulas are fed by NoSalonIncome, and the service is injected and then ticked once a
 * second. Missing options or design assets end the install before anything is bound, while an
 * unreadable catalogue is logged and the set-up goes on.
 */
#include "app/installers/offers_sandbox_installer.h"

#include "app/design_assets.h"
#include "app/game_options.h"
#include "engine/tasks/timers.h"
#include "game/devtools/sandbox/offers_sandbox.h"
#include "game/monetisation/offers/offer_config.h"
#include "game/monetisation/offers/offers_service.h"
#include "game/startup/design/design_asset_file.h"
#include "game/startup/entitlements/bills_data.h"
#include "game/startup/formulas/formulas_container.h"
#include "game/startup/formulas/formulas_service.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/store.h"

#include <chrono>

namespace veloria {

struct OffersSandboxServices {
    OffersServiceConfig catalogue;
    OffersService service;
    NoSalonIncome income;
    FormulasService formulas;
};

OffersSandboxInstaller::OffersSandboxInstaller() = default;

OffersSandboxInstaller::~OffersSandboxInstaller() = default;

void OffersSandboxInstaller::InstallBindings(engine::Container& container) {
    auto* options = container.TryResolve<GameOptions>();
    auto* assets = container.TryResolve<DesignAssets>();
    if (!options || !assets) {
        engine::log::Error(
            "The offers sandbox cannot be set up: the game's options or design data are missing");
        return;
    }
    RegisterSandboxTriggers();
    auto services = std::make_unique<OffersSandboxServices>();
    const auto path = options->contentDir / "design" / "sandbox" / "OffersServiceConfig.json";
    std::string error;
    if (const auto text = ReadDesignFile(path, &error); !text || !services->catalogue.Load(*text, &error))
        engine::log::Error("The sandbox's offers cannot be read from {}: {}", path.string(), error);

    container.Bind<FormulasContainer>().FromInstance(assets->Formulas()).As<IFormulasContainer>();
    // Injected by hand with the sandbox's own income, hence the WithoutInjection on the binding
    // below.
    services->formulas.Inject(assets->Formulas(), services->income);
    container.Bind<FormulasService>()
        .FromInstance(services->formulas)
        .WithoutInjection()
        .As<IFormulasService>();
    container.Bind<BillsData>().As<IBillsData>();
    container.Bind<OffersServiceConfig>().FromInstance(services->catalogue).WithoutInjection();
    container.Bind<OffersService>()
        .FromInstance(services->service)
        .WithoutInjection()
        .As<IOffersService, IDynamicLoadableModule>();
    // Runs after the formulas, entitlements and catalogue are bound, so the service can resolve
    // them from this container.
    container.Inject(services->service, container);
    BindInstance(container, _offersSandbox);

    // The timer captures the service by reference. Moving the unique_ptr below hands over the heap
    // block without moving the service, so the reference stays valid.
    OffersService& service = services->service;
    engine::Interval(GetRuntime().GetScheduler(), *this, std::chrono::seconds(1),
                     [&service] { service.OnSecond(); });
    _services = std::move(services);
}

void OffersSandboxInstaller::OnDestroy() {
    // Null after the early return above, when the options or assets were missing.
    if (_services) _services->service.Dispose();
}

}  // namespace veloria
