/*
 * Builds the tutorial's objects in one struct, fills them from the design folder and registers
 * them in the scene's container together with dialogue components and views found in the scene.
 * Steps and dialogues are loaded before anything is bound, and faulty data is logged without
 * stopping the set-up. A subscription to the save's ready flag then passes control to the tutorial
 * service. The installer takes ownership of the struct last, keeps it for its own lifetime, and
 * disposes the service when the scene goes.
 */
#include "app/installers/tutorial_installer.h"

#include "app/game_options.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/ui/ui_resources.h"
#include "game/boosts/buffs/baffs_container.h"
#include "game/boosts/campaigns/social_companies_window.h"
#include "game/boosts/cleaning/clean_manager.h"
#include "game/boosts/i_lootbox_service.h"
#include "game/events/bigevents/active_event_window.h"
#include "game/events/bigevents/i_big_events_service.h"
#include "game/framework/balance/migration_rewards_config.h"
#include "game/framework/helpers/dev_config.h"
#include "game/framework/input/i_input_controller.h"
#include "game/framework/seams/i_day_night_service.h"
#include "game/framework/seams/i_mini_games_service.h"
#include "game/framework/seams/i_tutorial_visual_service.h"
#include "game/framework/services/actions/actions_queue.h"
#include "game/framework/states/i_application_state_machine.h"
#include "game/framework/widgets/i_identified_objects_container.h"
#include "game/framework/windows/confirmation_popup.h"
#include "game/goals/daily/i_daily_quest_service.h"
#include "game/goals/i_to_do_manager.h"
#include "game/goals/quests_window/quest_window.h"
#include "game/goals/todo/to_do_lists_collection.h"
#include "game/goals/todo/to_do_manager.h"
#include "game/hud/intro/intro_controller.h"
#include "game/hud/popups/rename/i_long_dialogue_actions.h"
#include "game/hud/popups/rename/rename_window.h"
#include "game/salon/equipment_window/equipment_info_window.h"
#include "game/salon/model/i_salon_container.h"
#include "game/salon/services/i_customers_services_dispatcher.h"
#include "game/salon/views/salon_view.h"
#include "game/simulation/customers/i_customers_pool.h"
#include "game/simulation/runtime/i_customers_fabric.h"
#include "game/simulation/runtime/runtime_manager.h"
#include "game/startup/features/i_features_availability_service.h"
#include "game/startup/formulas/i_formulas_service.h"
#include "game/startup/persistence/i_runtime_manager.h"
#include "game/startup/persistence/i_saved_part.h"
#include "game/startup/persistence/progress_serializer.h"
#include "game/startup/player/i_bills_data.h"
#include "game/tutorial/core/modular_tutorial_runner.h"
#include "game/tutorial/core/tutorial_camera.h"
#include "game/tutorial/core/tutorial_node.h"
#include "game/tutorial/core/tutorial_service.h"
#include "game/tutorial/core/tutorial_triggers.h"
#include "game/tutorial/dialogue/dialogue_actions_facade.h"
#include "game/tutorial/dialogue/dialogue_runner.h"
#include "game/tutorial/dialogue/dialogues_library.h"
#include "game/tutorial/node_states/guide_states.h"
#include "game/tutorial/node_states/node_states_bindings.h"
#include "platform/report_services.h"
#include "platform/services.h"

namespace veloria {

namespace {

/// The first run's intro clip, played by the scene's intro canvas.
class IntroPlayer final : public IIntroPlayer {
public:
    // Not owned. It is copied from the installer's _intro and may stay null; the player then still
    // works, but shows nothing.
    IntroController* controller = nullptr;
    void Show(std::function<void()> onDone) override {
        if (!controller) {
            // With no controller the clip counts as finished at once, so a caller that continues
            // from onDone is not left waiting.
            if (onDone) onDone();
            return;
        }
        // The node is switched on before the controller starts and off again before onDone runs,
        // so the callback already finds the canvas inactive. The inner callback captures this, so
        // the player has to outlive a running clip.
        controller->GetNode().SetActive(true);
        controller->Show([this, onDone = std::move(onDone)] {
            controller->GetNode().SetActive(false);
            if (onDone) onDone();
        });
    }
    void Hide() override {
        // Only forwards to the controller; the node is switched off by the completion callback
        // given in Show, not here.
        if (controller) controller->Hide();
    }
};

}  // namespace

// Owns everything the installer creates itself. It lives on the heap behind a unique_ptr, so its
// members keep their addresses when ownership moves. They are built in the order declared and
// destroyed in reverse, the dialogues first and the steps last.
struct TutorialServices {
    explicit TutorialServices(engine::Scheduler& scheduler)
        : camera(scheduler), runner(scheduler, ProgressSerializer::IsReady()) {}
    TutorialNodeContainerHandler steps;
    TutorialCamera camera;
    ModularTutorialRunner runner;
    TutorialTriggers triggers;
    IntroPlayer intro;
    TutorialService service;
    DialoguesLibrary dialogues;
};

// Constructor and destructor are defined here, where TutorialServices is a complete type: the
// header only forward-declares it, and unique_ptr needs the full definition to delete it.
TutorialInstaller::TutorialInstaller() = default;

TutorialInstaller::~TutorialInstaller() = default;

void TutorialInstaller::InstallBindings(engine::Container& container) {
    auto* options = container.TryResolve<GameOptions>();
    auto* platformServices = container.TryResolve<platform::Services>();
    // Both are required: the options give the content folder and the guided flag, the platform
    // services give the analytics bound below. Returning here binds nothing and leaves _services
    // null, which OnDestroy allows for.
    if (!options || !platformServices) {
        engine::log::Error(
            "The tutorial cannot be set up: the game's options or platform services are missing");
        return;
    }
    auto services = std::make_unique<TutorialServices>(GetRuntime().GetScheduler());
    std::string error;
    const auto design = options->contentDir / "design";
    // A failed load is reported but does not return, so the bindings below are made even when the
    // steps could not be read.
    if (!services->steps.Load(design, &error))
        engine::log::Error("The tutorial's steps cannot be read: {}", error);

    // Collects the complaints of the dialogue loader and of the to-do list check below, so that
    // both are logged in one place.
    std::vector<std::string> problems;
    services->dialogues.Load(design, problems);
    // This check has to follow the loading of the dialogues, because Find looks the names up
    // there. A list with no start or end dialogue passes, and one with two unknown names yields
    // two problems. If the collection is not in the container by now, the check is skipped.
    if (const auto* lists = container.TryResolve<ToDoListsCollection>()) {
        for (const auto& list : lists->Lists()) {
            if (list->HasStartDialogue() && !services->dialogues.Find(list->StartDialogue))
                problems.push_back("ToDoListsCollection.json: " + list->ID + " starts the dialogue \"" +
                                   list->StartDialogue + "\", which is not in the dialogues folder");
            if (list->HasEndDialogue() && !services->dialogues.Find(list->EndDialogue))
                problems.push_back("ToDoListsCollection.json: " + list->ID + " ends with the dialogue \"" +
                                   list->EndDialogue + "\", which is not in the dialogues folder");
        }
    }
    for (const std::string& problem : problems) engine::log::Error("The dialogues: {}", problem);

    // Set before the ready subscription below, so the choice is in place whenever OnSaveReady is
    // called from here.
    services->service.SetGuided(options->tutorial);
    services->intro.controller = _intro;
    if (_intro) {
        // The controller needs the application's textures to set up the clip; if no application is
        // bound, this step is passed over.
        if (auto* application = container.TryResolve<engine::Application>())
            _intro->Setup(application->GetTextures(), options->contentDir / "video" / "intro.ogv");
    }

    container.Bind<TutorialNodeContainerHandler>().FromInstance(services->steps).WithoutInjection();
    container.Bind<TutorialCamera>().FromInstance(services->camera);
    container.Bind<ModularTutorialRunner>().FromInstance(services->runner);
    // Bound under the interface instead of the class, so users ask for ITutorialTriggers. The
    // intro player below follows the same pattern.
    container.Bind<TutorialTriggers>().FromInstance(services->triggers).NotAsSelf().As<ITutorialTriggers>();
    container.Bind<IntroPlayer>()
        .FromInstance(services->intro)
        .WithoutInjection()
        .NotAsSelf()
        .As<IIntroPlayer>();
    container.Bind<platform::IBackendAnalytics>()
        .FromInstance(platformServices->BackendAnalytics())
        .WithoutInjection();
    BindInstance<RenameWindow>(container, _renameWindow);
    container.Bind<DialoguesLibrary>().FromInstance(services->dialogues).WithoutInjection();
    // The dialogue's runner and actions are components of the dialogue screen, wired by the scene.
    if (auto* actions = GetScene().FindComponent<DialogueActionsFacade>(true))
        container.Bind<DialogueActionsFacade>()
            .FromInstance(*actions)
            .WithoutInjection()
            .As<IDialogueStage, ILongDialogueActions>();
    else
        engine::log::Error("The main scene has no dialogue actions");
    // Like the actions above, a missing runner is logged and left unbound while the rest of the
    // set-up continues.
    if (auto* runner = GetScene().FindComponent<DialogueRunner>(true))
        container.Bind<DialogueRunner>()
            .FromInstance(*runner)
            .WithoutInjection()
            .As<IBaseDynamicModule, IDynamicLoadableModule>();
    else
        engine::log::Error("The main scene has no dialogue runner");
    // The views some lessons point into; the scene wires them itself.
    if (auto* view = GetScene().FindComponent<SalonView>(true))
        container.Bind<SalonView>().FromInstance(*view).WithoutInjection();
    // The campaigns window and the salon view are optional here: unlike the dialogue components,
    // their absence is not logged.
    if (auto* campaigns = GetScene().FindComponent<SocialCompaniesWindow>(true))
        container.Bind<SocialCompaniesWindow>().FromInstance(*campaigns).WithoutInjection();
    // One object stands behind all these interfaces, and it is the same one that OnSaveReady and
    // Dispose are called on.
    container.Bind<TutorialService>()
        .FromInstance(services->service)
        .As<ITutorialService, ICustomerTutorial, ISavedPart>();

    // Unlike the objects above, the states bound below name no instance, so creating them is left
    // to the container. Each is listed under TutorialStateBase; a new state needs the same As to
    // be found with the others.
    BindNodeStates(container);
    container.Bind<AvatarTutorialState>().As<TutorialStateBase>();
    container.Bind<BackToSceneTutorialState>().As<TutorialStateBase>();
    container.Bind<EnterNameTutorialState>().As<TutorialStateBase>();
    container.Bind<OpenWindowTutorialState>().As<TutorialStateBase>();
    container.Bind<PointAtTopPanelTutorialState>().As<TutorialStateBase>();
    container.Bind<TakeTodoListTutorialState>().As<TutorialStateBase>();
    container.Bind<FinishTodoListTutorialState>().As<TutorialStateBase>();
    container.Bind<FillMileStoneScaleTutorialState>().As<TutorialStateBase>();
    container.Bind<RerollAllQuestsTutorialState>().As<TutorialStateBase>();

    // The callback must capture the object and not the local pointer, which is null after the move
    // below. The move leaves the object where it is, so the reference stays good.
    TutorialService& service = services->service;
    // A false value is ignored, so the service hears nothing until the save is ready.
    ProgressSerializer::IsReady().Subscribe(*this, [&service](const bool& ready) {
        if (ready) service.OnSaveReady();
    });
    _services = std::move(services);
}

// Only the service is disposed here; the struct itself stays until the installer is destroyed, so
// the service's neighbours still exist while it lets go. The pointer is null if InstallBindings
// returned early.
void TutorialInstaller::OnDestroy() {
    // The steps stop listening to the game with the scene.
    if (_services) _services->service.Dispose();
}

}  // namespace veloria
