#include "app/installers/offers_installer.h"

#include "app/game_options.h"
#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "engine/tasks/timers.h"
#include "game/framework/seams/store_purchases.h"
#include "game/monetisation/offers/generic_offer.h"
#include "game/monetisation/offers/offer_config.h"
#include "game/monetisation/offers/offer_purchases.h"
#include "game/monetisation/offers/offer_windows.h"
#include "game/monetisation/offers/offers_service.h"
#include "game/startup/design/design_asset_file.h"
#include "game/startup/formulas/i_formulas_container.h"
#include "game/startup/formulas/i_formulas_service.h"
#include "game/startup/player/i_bills_data.h"

#include <chrono>

namespace veloria {

struct OffersServices {
    OffersServiceConfig catalogue;
    OffersService service;
    /// Made before any window of the scene, so an offer is granted before a window reacts to its purchase.
    OfferPurchases purchases;
};

OffersInstaller::OffersInstaller() = default;

OffersInstaller::~OffersInstaller() = default;

void OffersInstaller::InstallBindings(engine::Container& container) {
    auto* options = container.TryResolve<GameOptions>();
    if (!options) {
        engine::log::Error("The offers cannot be set up: the game's options are missing");
        return;
    }
    auto services = std::make_unique<OffersServices>();
    const auto path = options->contentDir / "design" / "OffersServiceConfig.json";
    std::string error;
    if (const auto text = ReadDesignFile(path, &error); !text || !services->catalogue.Load(*text, &error))
        engine::log::Error("The offers cannot be read from {}: {}", path.string(), error);

    container.Bind<OffersServiceConfig>().FromInstance(services->catalogue).WithoutInjection();
    // The models and their triggers are injected from the scene's container as they are created.
    container.Bind<OffersService>()
        .FromInstance(services->service)
        .WithoutInjection()
        .As<IOffersService, IBaseDynamicModule, IDynamicLoadableModule, ISavedPart>();
    container.Inject(services->service, container);
    container.Bind<OfferPurchases>().FromInstance(services->purchases);
    // The popups are the scene's own; what asks for a missing one then names it at load.
    if (_genericOffer)
        container.Bind<GenericOffer>().FromInstance(*_genericOffer).WithoutInjection().As<IOfferPopup>();
    if (_vipOfferPopup) container.Bind<VIPOfferPopup>().FromInstance(*_vipOfferPopup).WithoutInjection();
    if (_influencerOfferPopup)
        container.Bind<InfluencerOfferPopup>().FromInstance(*_influencerOfferPopup).WithoutInjection();
    if (!_genericOffer || !_vipOfferPopup || !_influencerOfferPopup)
        engine::log::Error(
            "{}: the offers need the genericOffer, vipOfferPopup and influencerOfferPopup of the scene",
            GetNode().Name());

    OffersService& service = services->service;
    engine::Interval(GetRuntime().GetScheduler(), *this, std::chrono::seconds(1),
                     [&service] { service.OnSecond(); });
    _services = std::move(services);
}

void OffersInstaller::OnDestroy() {
    // The offers' timers and triggers stop with the scene.
    if (_services) _services->service.Dispose();
}

}  // namespace veloria
