/*
 * Assembles the world of the salon's customers and binds it to the container under its module and
 * factory interfaces. Scene attributes come first, because they supply the template library the
 * installation cannot do without. Installation then fills one CustomersWorld with the salon, the
 * customers' root node, the configuration and the optional services. Destruction disposes that
 * world.
 */
#include "app/installers/customers_installer.h"

#include "app/game_options.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/data/template_builder.h"
#include "engine/graphics/camera.h"
#include "engine/scene/node.h"
#include "game/framework/input/i_input_controller.h"
#include "game/framework/seams/i_day_night_service.h"
#include "game/framework/states/i_application_state_machine.h"
#include "game/simulation/customers/customers_world.h"
#include "game/simulation/simulation_services.h"
#include "game/startup/features/i_features_availability_service.h"
#include "game/startup/formulas/i_formulas_service.h"
#include "game/startup/player/i_bills_data.h"

namespace veloria {

CustomersInstaller::CustomersInstaller() = default;

CustomersInstaller::~CustomersInstaller() = default;

// The build context is copied before the key is looked at, so any attribute, even one refused with
// false, leaves a context for InstallBindings. Only the library and the lookup are carried over.
bool CustomersInstaller::SetAttribute(std::string_view key, std::string_view value,
                                      engine::BuildContext& context, std::string&) {
    _context = std::make_unique<engine::BuildContext>();
    _context->library = context.library;
    _context->lookup = context.lookup;
    if (key == "template") {
        _template = value;
        return true;
    }
    return false;
}

void CustomersInstaller::InstallBindings(engine::Container& container) {
    auto* options = container.TryResolve<GameOptions>();
    auto* salon = container.TryResolve<SalonContainer>();
    if (!options || !salon || !_context || !_context->library) {
        engine::log::Error("The salon has no customers: its options, its salon or its templates are missing");
        return;
    }
    engine::Node* root = nullptr;
    // The search does not stop at the first match, so with two roots named "Customers" the later
    // one is used. A root is created only when there is none.
    for (const auto& node : GetScene().Roots())
        if (node->Name() == "Customers") root = node.get();
    if (root == nullptr) root = &GetScene().CreateRoot("Customers");
    _world = std::make_unique<CustomersWorld>();
    _world->salon = salon;
    _world->customersRoot = root;
    _world->runtime = &GetRuntime();
    _world->contentDir = options->contentDir;
    _world->context = _context.get();
    _world->templateName = _template;
    _world->poolSize = _poolSize;
    _world->container = &container;
    std::string error;
    if (auto config =
            CommonGameConfig::Load(options->contentDir / "design" / "CommonGameConfig.json", &error)) {
        _world->commonConfig = *config;
    } else {
        engine::log::Error("The payoff shares keep their defaults: {}", error);
    }
    // Bound whether or not the file loaded, so those who ask for the configuration get the same
    // object the world uses.
    container.Bind<CommonGameConfig>().FromInstance(_world->commonConfig).WithoutInjection();
    // These services are optional here: each is stored as resolved, and a missing one is not
    // reported.
    _world->stateMachine = container.TryResolve<IApplicationStateMachine>();
    _world->input = container.TryResolve<IInputController>();
    _world->formulas = container.TryResolve<IFormulasService>();
    _world->bills = container.TryResolve<IBillsData>();
    _world->application = container.TryResolve<engine::Application>();
    // The address is kept rather than the present value, so the world can see later changes from
    // day to night. The scandalists' switch below works the same way.
    if (auto* dayNight = container.TryResolve<IDayNightService>()) _world->isDay = &dayNight->IsDay();
    if (auto* features = container.TryResolve<IFeaturesAvailabilityService>())
        _world->scandalsSwitch = &features->IsAvailable(FeatureType::Scandalists);
    _world->tutorial = container.TryResolve<ICustomerTutorial>();
    for (engine::Camera* camera : GetScene().FindComponents<engine::Camera>())
        if (camera->GetNode().Name() == "mainCam") _world->camera = camera;
    // Bound once its fields are filled, and under its interfaces only, not as CustomersWorld.
    container.Bind<CustomersWorld>()
        .FromInstance(*_world)
        .NotAsSelf()
        .As<IBaseDynamicModule, IDynamicLoadableModule, ICustomersFabric, ICustomersPool>();
}

// The world is null when installation stopped early, for want of options, salon or templates.
void CustomersInstaller::OnDestroy() {
    if (_world) _world->Dispose();
}

}  // namespace veloria
