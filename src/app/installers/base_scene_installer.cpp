#include "app/installers/base_scene_installer.h"

#include "engine/graphics/camera.h"
#include "engine/scene/runtime.h"
#include "game/framework/helpers/dev_config.h"
#include "game/framework/inject/static_dependencies_resolver.h"
#include "game/framework/input/input_controller.h"
#include "game/framework/seams/i_tutorial_service.h"
#include "game/framework/states/application_state_machine.h"
#include "game/framework/time/time_service.h"
#include "game/framework/widgets/identified_objects_container.h"
#include "game/framework/windows/deferred_windows_service.h"
#include "game/startup/features/feature_rule_sources.h"
#include "game/startup/features/features_availability_observer.h"
#include "game/startup/features/features_availability_service.h"
#include "game/startup/formulas/i_formulas_service.h"
#include "game/tutorial/guidance/i_tutorial_avatar.h"
#include "game/tutorial/guidance/tutorial_target_registry.h"
#include "game/tutorial/guidance/tutorial_visual_service.h"

namespace veloria {

void BaseSceneInstaller::InstallCommon(engine::Container& container) {
    if (_mainCamera) container.Bind<engine::Camera>().FromInstance(*_mainCamera).WithId("mainCam");
    if (_uiCamera) container.Bind<engine::Camera>().FromInstance(*_uiCamera).WithId("uiCam");
    // The paid entitlements and the product service of the start-up container are injected again here, so
    // that they reach this scene's services.
    StaticDependenciesResolver::SetDiContainer(&container);
    ApplicationStateMachine::TryBind(container, _stateMachine);

    // Objects of the scene, in binding order. The daily quests handler, modifiers, salon container, customer
    // queue, boosts container and visualiser, paths controller, notifications observer, remote resources
    // loader, progress serializer, tutorial, tutorial visuals, cleaning manager, customers factory, top and
    // lower panels bind here as their owners add them.
    BindModule<TutorialVisualService, ITutorialVisualService>(container);
    BindInstance<InputController, IInputController>(container, _inputController);

    // Services the container creates, in binding order; the feature availability, random-events roll,
    // equipment factory, rest, payoff, formulas, scandal, campaigns, idle income, tutorial targets,
    // influencers, big events, actions queue and chained rewards bind among these as their owners add them.
    engine::Scheduler& scheduler = GetRuntime().GetScheduler();
    container.Bind<DeferredWindowsService>()
        .FromFactory([&scheduler] { return std::make_unique<DeferredWindowsService>(scheduler); })
        .As<IDeferredWindowsService>();
    BindModule<IdentifiedObjectsContainer, IIdentifiedObjectsContainer>(container);
    BindModule<TutorialTargetRegistry, ITutorialTargetRegistry>(container);
    BindModule<FeaturesAvailabilityObserver>(container);
    BindModule<FeaturesAvailabilityService, IFeaturesAvailabilityService>(container);
}

}  // namespace veloria
