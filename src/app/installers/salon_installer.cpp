/*
 * Assembles the salon by hand on the heap and gives the container references to the finished
 * pieces. The formulas and the factory take the salon, and the salon takes the factory and the
 * formulas, so these objects exist first and are joined afterwards by their Inject calls. Small
 * adapters then present the salon, the service catalogue and the features as parts of the save,
 * and the progress serializer receives them as a list. At start-up the view module shows the
 * salon; when the scene is destroyed the salon is disposed while its pieces still exist.
 */
#include "app/installers/salon_installer.h"

#include "app/design_assets.h"
#include "app/game_options.h"
#include "app/unbuilt/kept_saved_parts.h"
#include "engine/app/application.h"
#include "game/framework/helpers/dev_config.h"
#include "game/framework/states/dynamic_modules.h"
#include "game/framework/states/i_application_state_machine.h"
#include "game/salon/equipment/equipment_design.h"
#include "game/salon/equipment/equipment_factory.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/equipment/i_equipment_property.h"
#include "game/salon/equipment/influencer_slots.h"
#include "game/salon/model/clock_time_service.h"
#include "game/salon/model/salon_container.h"
#include "game/salon/model/salon_layout.h"
#include "game/salon/model/salon_parts.h"
#include "game/salon/services/customers_services_dispatcher.h"
#include "game/salon/slots/salon_markers.h"
#include "game/salon/views/salon_view.h"
#include "game/startup/connectivity/connection_checker.h"
#include "game/startup/design/levels_handler.h"
#include "game/startup/features/i_features_availability_service.h"
#include "game/startup/formulas/formulas_container.h"
#include "game/startup/formulas/formulas_service.h"
#include "game/startup/persistence/i_income_summary.h"
#include "game/startup/persistence/i_saved_part.h"
#include "game/startup/persistence/progress_serializer.h"
#include "game/startup/persistence/rdb_service.h"
#include "game/startup/persistence/saves_queue_service.h"
#include "game/startup/player/i_bills_data.h"
#include "game/startup/save/serialized_info.h"
#include "game/startup/signin/credentials.h"
#include "platform/device.h"

#include <optional>

namespace veloria {

namespace {

/// The salon's part of the save document.
class SalonSavedPart final : public ISavedPart {
public:
    [[nodiscard]] std::string_view Member() const override { return "SalonData"; }
    explicit SalonSavedPart(SalonContainer& salon) : _salon(salon) {}
    void WriteTo(SerializedInfo& save) const override { save.SalonData = _salon.Serialize(); }
    void ReadFrom(const SerializedInfo& save) override {
        // The pointer leads into `save` itself and is null when the document holds no salon data,
        // so the salon is told apart from one saved empty.
        _salon.Deserialize(save.SalonData ? &*save.SalonData : nullptr);
    }

private:
    SalonContainer& _salon;
};

/// The service catalogue's part: the bought services and their levels.
class ServicesSavedPart final : public ISavedPart {
public:
    explicit ServicesSavedPart(ICustomersServicesDispatcher& catalogue) : _catalogue(catalogue) {}
    [[nodiscard]] std::string_view Member() const override { return "BoughtServices"; }
    void WriteTo(SerializedInfo& save) const override { save.BoughtServices = _catalogue.Serialize(); }
    // There is no absent case here: the field is passed on as it stands.
    void ReadFrom(const SerializedInfo& save) override { _catalogue.Deserialize(save.BoughtServices); }

private:
    ICustomersServicesDispatcher& _catalogue;
};

/// The save's summary of income: the highest-level bought service's profit and experience.
class CatalogueIncome final : public IIncomeSummary {
public:
    explicit CatalogueIncome(const ICustomersServicesDispatcher& catalogue) : _catalogue(catalogue) {}
    [[nodiscard]] std::int64_t MeanCoins() const override {
        // No average is taken, whatever the method's name suggests. If the highest-level service
        // earns 30 and a lower one earns 50, the result is 30, not 40. The catalogue is asked on
        // each call, so a service bought later counts at once; with no service the result is 0.
        const ServiceData* best = _catalogue.GetMaxLevelService();
        return best ? best->Profit() : 0;
    }
    [[nodiscard]] std::int32_t MeanExp() const override {
        const ServiceData* best = _catalogue.GetMaxLevelService();
        // The experience is narrowed to the interface's 32 bits, so it has to fit them.
        return best ? static_cast<std::int32_t>(best->ExpRevenue()) : 0;
    }

private:
    const ICustomersServicesDispatcher& _catalogue;
};

/// Which features the player has not unlocked yet; absent for a new player.
class FeaturesSavedPart final : public ISavedPart {
public:
    [[nodiscard]] std::string_view Member() const override { return "FeaturesAvailabilityService"; }
    explicit FeaturesSavedPart(IFeaturesAvailabilityService& features) : _features(features) {}
    void WriteTo(SerializedInfo& save) const override {
        save.FeaturesAvailabilityService = _features.Serialize();
    }
    void ReadFrom(const SerializedInfo& save) override {
        // A missing record goes on as null rather than as an empty one, which keeps a new player
        // distinct from one with nothing left to unlock.
        _features.Deserialize(save.FeaturesAvailabilityService ? &*save.FeaturesAvailabilityService
                                                               : nullptr);
    }

private:
    IFeaturesAvailabilityService& _features;
};

/// Shows the salon in the world once its models exist, before the progress serializer restores them, so
/// that every restored item finds its view.
class SalonViewModule final : public IDynamicLoadableModule {
public:
    SalonViewModule(SalonView* view, SalonContainer& salon) : _view(view), _salon(salon) {}
    // Modules with lower numbers start first: the shop's purchases module takes the largest 32-bit
    // value to be last, so 0 puts this one ahead of it.
    [[nodiscard]] std::int32_t PriorityOrder() const override { return 0; }
    [[nodiscard]] std::string_view ModuleName() const override { return "SalonView"; }
    bool InitializeSystem() override {
        // The view is checked here and not when the module is made, so a scene without one still
        // gets its salon bound and fails only at this start-up step.
        if (!_view) {
            engine::log::Error("The main scene has no salon view");
            return false;
        }
        _view->Show(_salon);
        // The markers in the world (buy bubbles, timers, the complete marker) come before the save is read.
        if (auto* markers = _view->GetScene().FindComponent<SalonMarkers>(); markers && _view->Plan())
            markers->Show(_salon, *_view->Plan());
        // Missing markers or a missing plan do not count as failure; only a missing view does.
        return true;
    }

private:
    SalonView* _view;
    SalonContainer& _salon;
};

}  // namespace

/// What the salon is made of in the main scene, owned together so it goes together.
struct SalonServices {
    // The order of these members matters, because they are freed from last to first. The salon
    // goes before the factory, formulas, clock, layout and design data it was given, and the
    // catalogue, saved parts and view module go before the salon they refer to. A new member
    // belongs below everything it refers to.
    EquipmentDesign equipment;
    // Empty only while the installer is running: installation stops if the layout cannot be
    // loaded, so services kept by the installer have one.
    std::optional<SalonLayout> layout;
    std::unique_ptr<ClockTimeService> time;
    FormulasService formulas;
    EquipmentFactory factory;
    SalonContainer salon;
    std::unique_ptr<CustomersServicesDispatcher> catalogue;
    std::unique_ptr<SalonSavedPart> savedPart;
    std::unique_ptr<ServicesSavedPart> servicesPart;
    std::unique_ptr<CatalogueIncome> income;
    // Owned here, while the serializer works with plain pointers to them.
    std::vector<std::unique_ptr<ISavedPart>> keptParts;
    std::unique_ptr<FeaturesSavedPart> featuresPart;
    std::unique_ptr<SalonViewModule> viewModule;
};

SalonInstaller::SalonInstaller() = default;

SalonInstaller::~SalonInstaller() = default;

// Missing options, design data or layout end the installation before the first binding, and
// `_salon` stays null. Later gaps are milder: without the serializer's services the salon is still
// bound and kept, but its progress serializer is not.
void SalonInstaller::InstallBindings(engine::Container& container) {
    auto* options = container.TryResolve<GameOptions>();
    auto* assets = container.TryResolve<DesignAssets>();
    if (!options || !assets) {
        engine::log::Error("The salon cannot be built: the game's options or design data are missing");
        return;
    }
    const std::filesystem::path design = options->contentDir / "design";
    auto services = std::make_unique<SalonServices>();
    std::string error;
    // A failed load is logged but does not stop the installation, which goes on with whatever
    // `equipment` holds afterwards. The layout below is stricter, since the salon takes it by
    // reference and cannot be wired without one.
    if (!services->equipment.Load(design, &error))
        engine::log::Error("The salon's equipment design cannot be read: {}", error);
    services->layout = SalonLayout::Load(design / "SalonAreas.json",
                                         options->contentDir / "scenes" / "salon_plan.json", &error);
    if (!services->layout) {
        engine::log::Error("The salon's layout cannot be read: {}", error);
        return;
    }
    const SalonLayout& layout = *services->layout;  // NOLINT(bugprone-unchecked-optional-access): read above
    auto& runtime = GetRuntime();
    auto* stateMachine = container.TryResolve<IApplicationStateMachine>();
    // Made before the factory and the salon are injected, because both are given a reference to
    // it.
    services->time = std::make_unique<ClockTimeService>(runtime.GetClock());
    SalonContainer& salon = services->salon;
    // The salon is passed on here before its own Inject has run, so at this point it serves only
    // as an address to keep. It lives inside the heap-allocated services, and that address does
    // not change when their ownership moves to `_salon` at the end.
    services->formulas.Inject(assets->Formulas(), salon);
    // The tips chance grows with the reception's customers flow.
    services->formulas.SetCustomersFlowLookup([&salon]() -> const IFormulaProperty* {
        // The reception is looked up at each call, since it may not exist yet while the scene is
        // being installed. Without a reception the lookup answers null, which whoever uses it must
        // expect.
        IEquipment* reception = salon.GetEquipment("Reception");
        return reception ? reception->GetProperty(EquipmentPropertyType::CustomersFlow) : nullptr;
    });
    // The state machine and the influencers service may be null, so they are wrapped as optional,
    // unlike the references before them.
    services->factory.Inject(
        services->equipment.Configs, services->equipment.Construction, services->equipment.Prefabs, salon,
        *services->time, engine::Optional<IApplicationStateMachine>(stateMachine), services->formulas, {},
        engine::Optional<IInfluencersService>(container.TryResolve<IInfluencersService>()));
    // The salon is injected last of the three, when the formulas and the factory it receives have
    // already been wired.
    salon.Inject(services->equipment.Configs, services->factory, layout, runtime.GetScheduler(),
                 *services->time, &services->equipment.Construction, &services->equipment.Prefabs,
                 stateMachine, &services->formulas, container.ResolveAll<ISalonEmployee>(),
                 &runtime.GetRandom());
    services->savedPart = std::make_unique<SalonSavedPart>(salon);
    // The catalogue has to exist before the saved part and the income summary below, which keep
    // references to it.
    services->catalogue = std::make_unique<CustomersServicesDispatcher>(&salon, assets->Services());
    services->servicesPart = std::make_unique<ServicesSavedPart>(*services->catalogue);
    services->income = std::make_unique<CatalogueIncome>(*services->catalogue);
    services->keptParts = MakeKeptSavedParts();
    // `_salonView` may be null here; the module reports that when it is started.
    services->viewModule = std::make_unique<SalonViewModule>(_salonView, salon);

    // Wired here by hand, in the order the salon needs; the container only hands them out.
    container.Bind<FormulasService>()
        .FromInstance(services->formulas)
        .WithoutInjection()
        .As<IFormulasService>();
    container.Bind<SalonContainer>()
        .FromInstance(salon)
        .WithoutInjection()
        .As<ISalonContainer, ISalonInitialization, IBaseDynamicModule, IDynamicLoadableModule>();
    // Construction mode works on the same catalogue and view templates.
    container.Bind<EquipmentsConfigs>()
        .FromInstance(services->equipment.Configs)
        .WithoutInjection()
        .As<IEquipmentsConfigs>();
    container.Bind<EquipmentPrefabsContainer>()
        .FromInstance(services->equipment.Prefabs)
        .WithoutInjection()
        .As<IEquipmentPrefabsContainer>();
    container.Bind<CustomersServicesDispatcher>()
        .FromInstance(*services->catalogue)
        .WithoutInjection()
        .As<ICustomersServicesDispatcher>();
    // Offered only under the two module interfaces, so start-up finds it in the list of modules
    // while nothing can resolve it by its own type.
    container.Bind<SalonViewModule>()
        .FromInstance(*services->viewModule)
        .NotAsSelf()
        .As<IBaseDynamicModule, IDynamicLoadableModule>();

    auto* saves = container.TryResolve<SavesQueueService>();
    auto* database = container.TryResolve<RDBService>();
    auto* credentials = container.TryResolve<ICredentials>();
    auto* connection = container.TryResolve<IConnectionChecker>();
    auto* application = container.TryResolve<engine::Application>();
    // These are borrowed pointers. The objects stay in the services, so they remain valid for as
    // long as `_salon` does.
    std::vector<ISavedPart*> parts{services->savedPart.get(), services->servicesPart.get()};
    for (const auto& kept : services->keptParts) parts.push_back(kept.get());
    auto* features = container.TryResolve<IFeaturesAvailabilityService>();
    // Without a features service the list simply has no features part, and that member of the save
    // is neither written nor read by this installer.
    if (features) {
        services->featuresPart = std::make_unique<FeaturesSavedPart>(*features);
        parts.push_back(services->featuresPart.get());
    }
    // These five are required together. The developer configuration, the device and the
    // application are optional and may reach the serializer as null or do nothing.
    if (_progressSerializer && saves && database && credentials && connection) {
        // The parts the other installers bind, the later ones too, are asked for when the save is loaded.
        _progressSerializer->Configure(
            {*saves, *database, *credentials, *connection, container.Resolve<LevelsHandler>(),
             container.Resolve<IBillsData>(), *services->income, container.TryResolve<IDevConfig>(),
             stateMachine, [&salon] { return salon.HasPlaces(); }, container.TryResolve<platform::IDevice>(),
             [application] {
                 if (application) application->Quit();
             },
             [own = std::move(parts), &container] {
                 // The captured list is copied before anything is added, so repeated calls do not
                 // pile up duplicates. With four parts of its own and one bound in the container,
                 // the first call returns five parts and so does the second.
                 std::vector<ISavedPart*> all = own;
                 // The container is captured by reference, so it must outlive the serializer's use
                 // of this function.
                 for (ISavedPart* part : container.ResolveAll<ISavedPart>()) all.push_back(part);
                 return all;
             }});
        container.Bind<ProgressSerializer>()
            .FromInstance(*_progressSerializer)
            .As<IBaseDynamicModule, IDynamicLoadableModule>();
    } else {
        engine::log::Error("The progress serializer cannot be set up: the start-up road is missing");
    }
    // Ownership moves only now, but the references given out above stay good, because the object
    // itself does not move.
    _salon = std::move(services);
}

// `_salon` is null when the installation stopped early, and then there is nothing to dispose. The
// pieces are not freed here but later, together with the installer.
void SalonInstaller::OnDestroy() {
    // The salon's loops and subscriptions end with the scene, before its parts are freed.
    if (_salon) _salon->salon.Dispose();
}

}  // namespace veloria
