/*
 * Loads the big events' design, binds their service with its popups, window and save part, then
 * drives that service every frame until the scene ends. The parts gathered during installation
 * belong to this component, while the container owns the service itself. The factory that makes
 * the service also leaves a plain pointer to it among those parts, and the per-frame and closing
 * calls reach it that way. Saving and loading go through the saved part, which passes the
 * service's data to and from the save document.
 */
#include "app/installers/big_events_installer.h"

#include "app/game_options.h"
#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "game/events/bigevents/active_event_window.h"
#include "game/events/bigevents/big_event_configs_holder.h"
#include "game/events/bigevents/big_event_popups.h"
#include "game/events/bigevents/big_events_service.h"
#include "game/framework/seams/i_mini_games_service.h"
#include "game/framework/seams/i_notifications_observer.h"
#include "game/framework/seams/i_tutorial_visual_service.h"
#include "game/framework/services/actions/actions_queue.h"
#include "game/framework/states/i_application_state_machine.h"
#include "game/framework/states/i_loading_screen.h"
#include "game/framework/windows/deferred_windows_service_interface.h"
#include "game/framework/windows/fade_panel_interface.h"
#include "game/goals/daily/i_daily_rewards_service.h"
#include "game/goals/i_to_do_manager.h"
#include "game/monetisation/shop/shop_window.h"
#include "game/salon/model/i_salon_container.h"
#include "game/startup/design/design_asset_file.h"
#include "game/startup/features/i_features_availability_service.h"
#include "game/startup/formulas/i_formulas_service.h"
#include "game/startup/persistence/i_saved_part.h"
#include "game/startup/save/serialized_info.h"

namespace veloria {

namespace {

/// The big events' part of the save document.
class BigEventsSavedPart final : public ISavedPart {
public:
    // The container makes this part itself and hands it the service here. Both save methods use
    // the pointer unchecked, so injection has to come before the first save or load.
    void Inject(IBigEventsService& events) { _events = &events; }
    [[nodiscard]] std::string_view Member() const override { return "BigEvents"; }
    void WriteTo(SerializedInfo& save) const override { save.BigEvents = _events->Serialize(); }
    void ReadFrom(const SerializedInfo& save) override {
        // A save without a BigEvents entry still reaches the service, as a null pointer, so
        // Deserialize has to accept null.
        _events->Deserialize(save.BigEvents ? &*save.BigEvents : nullptr);
    }

private:
    IBigEventsService* _events = nullptr;
};

/// The service's popups: the scene's announcement and completed popups, opened through the idle queue.
class SceneBigEventPopups final : public IBigEventPopups {
public:
    SceneBigEventPopups(EventAnnouncementPopup& announcement, CompletedEventPopup& completed)
        : _announcement(announcement), _completed(completed) {}
    void QueueAnnouncement() override { _announcement.OpenThroughQueue(); }
    void QueueCompleted() override { _completed.OpenThroughQueue(); }
    [[nodiscard]] bool IsAnnouncementHidden() const override { return _announcement.IsHidden(); }

private:
    EventAnnouncementPopup& _announcement;
    CompletedEventPopup& _completed;
};

}  // namespace

struct BigEventsServices {
    BigEventConfigsHolder configs;
    std::unique_ptr<SceneBigEventPopups> popups;
    // Not owned, as the container holds the service; null until the factory in InstallBindings has
    // run.
    BigEventsService* service = nullptr;
};

BigEventsInstaller::BigEventsInstaller() = default;

// Defined here because deleting _services needs the full BigEventsServices, which the header only
// forward-declares.
BigEventsInstaller::~BigEventsInstaller() = default;

void BigEventsInstaller::InstallBindings(engine::Container& container) {
    auto* options = container.TryResolve<GameOptions>();
    if (!options) {
        engine::log::Error("The big events cannot be set up: the game's options are missing");
        return;
    }
    // All three are dereferenced further down. The test stands before the first binding, so a
    // scene lacking one gets none of these bindings and _services stays null.
    if (!_announcementPopup || !_completedPopup || !_activeEventWindow) {
        engine::log::Error(
            "The big events cannot be set up: {} names no announcement popup, completed popup or "
            "event window",
            GetScene().Name());
        return;
    }
    auto services = std::make_unique<BigEventsServices>();
    std::string error;
    const auto file = options->contentDir / "design" / "BigEventConfigsHolder.json";
    // An unreadable design file is logged but does not stop the set-up: everything below is still
    // bound, with the holder as the failed load left it. The text is tested first so that an empty
    // result is not dereferenced.
    if (const auto text = ReadDesignFile(file, &error); !text || !services->configs.Load(*text, &error))
        engine::log::Error("The big events cannot be read from BigEventConfigsHolder.json: {}", error);
    services->popups = std::make_unique<SceneBigEventPopups>(*_announcementPopup, *_completedPopup);

    container.Bind<BigEventConfigsHolder>().FromInstance(services->configs).WithoutInjection();
    container.Bind<SceneBigEventPopups>()
        .FromInstance(*services->popups)
        .WithoutInjection()
        .NotAsSelf()
        .As<IBigEventPopups>();
    BindInstance<EventAnnouncementPopup>(container, _announcementPopup);
    BindInstance<CompletedEventPopup>(container, _completedPopup);
    BindInstance<ActiveEventWindow>(container, _activeEventWindow);
    // The idle-time queue that opens the popups by themselves.
    if (!container.TryResolve<IActionsQueue>())
        if (auto* queue = GetScene().FindComponent<ActionsQueue>(true))
            BindInstance<ActionsQueue, IActionsQueue>(container, queue);
    engine::Random& random = GetRuntime().GetRandom();
    // The factory may run after this method has returned. That works because random refers to the
    // runtime's generator and not to a local object, and raw points into the heap-allocated
    // struct, whose address stays the same when services is moved into _services.
    container.Bind<BigEventsService>()
        .FromFactory([&random, raw = &services->service] {
            auto made = std::make_unique<BigEventsService>(random);
            *raw = made.get();
            return made;
        })
        .As<IBigEventsService, IBigEventActivity>();
    container.Bind<BigEventsSavedPart>().NotAsSelf().As<ISavedPart>();
    // The event window's shop button opens the shop and comes back from it.
    if (auto* shop = GetScene().FindComponent<ShopWindow>(true)) _activeEventWindow->SetShopWindow(shop);
    _services = std::move(services);
}

// Does nothing after a set-up that returned early, where _services is null, or in frames before
// the container has made the service.
void BigEventsInstaller::OnUpdate() {
    if (_services && _services->service) _services->service->Tick();
}

// Dispose does not free the service, which the container owns. The pointer is a plain copy, so the
// container must still hold the service at this moment.
void BigEventsInstaller::OnDestroy() {
    // The events stop with the scene; their rewards stop following this salon's income.
    if (_services && _services->service) _services->service->Dispose();
}

}  // namespace veloria
