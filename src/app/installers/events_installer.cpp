/*
 * Sets up the random events of a scene and the saving of the consumables. Design data is loaded
 * first, then the roll manager is made and lent to the buffs container, and the events service is
 * registered through a factory. Outcomes that touch customers run through callbacks that search
 * the scene when they fire. Destruction stops the running pieces and takes the roll manager back
 * from the buffs.
 */
#include "app/installers/events_installer.h"

#include "app/game_options.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "game/boosts/buffs/baffs_container.h"
#include "game/boosts/consumables/consumable_service.h"
#include "game/boosts/events/cards_ui.h"
#include "game/boosts/events/events_roll_manager.h"
#include "game/boosts/events/random_event_data.h"
#include "game/boosts/events/random_event_effects.h"
#include "game/boosts/events/random_events_service.h"
#include "game/framework/events/app_events.h"
#include "game/framework/seams/i_day_night_service.h"
#include "game/framework/seams/i_tutorial_service.h"
#include "game/framework/states/dynamic_modules.h"
#include "game/salon/model/i_salon_container.h"
#include "game/simulation/customers/customers_fabric.h"
#include "game/simulation/queues/main_customers_queue.h"
#include "game/startup/design/design_asset_file.h"
#include "game/startup/formulas/i_formulas_service.h"
#include "game/startup/modifiers/modifiers_service.h"
#include "game/startup/persistence/i_runtime_manager.h"
#include "game/startup/persistence/i_saved_part.h"
#include "game/startup/player/i_bills_data.h"
#include "game/startup/player/player_data.h"
#include "game/startup/save/serialized_info.h"

namespace veloria {

namespace {

/// The consumables' part of the save; the service itself lives for the whole run.
class ConsumablesSavedPart final : public ISavedPart {
public:
    [[nodiscard]] std::string_view Member() const override { return "ConsumableManager"; }
    // Holds only a reference to the consumables service, which has to outlive this part.
    explicit ConsumablesSavedPart(IConsumableService& consumables) : _consumables(consumables) {}
    void WriteTo(SerializedInfo& save) const override { save.ConsumableManager = _consumables.Serialize(); }
    void ReadFrom(const SerializedInfo& save) override {
        // When the save has no such member, the service is given a default record instead of being
        // skipped, so Deserialize runs on every load.
        _consumables.Deserialize(save.ConsumableManager ? *save.ConsumableManager
                                                        : SerializedConsumableManager{});
    }

private:
    IConsumableService& _consumables;
};

// Passed as a function to the roll manager and the events service, so they can ask for the level
// when they need it instead of keeping the one from installation.
std::int32_t Level() { return PlayerData::CurrentLevel(); }

}  // namespace

/// What the random events and the consumables' scene side are made of, owned together so it goes together.
struct EventsServices {
    // The events service is built with a reference to this handler, so the handler has to stay in
    // place as long as that service uses it.
    RandomEventsHandler events;
    DiscountBundleHolder bundles;
    std::unique_ptr<EventsRollManager> rolls;
    std::unique_ptr<ConsumablesSavedPart> consumablesPart;
    std::unique_ptr<RandomEventEffects> effects;
    // Neither this service nor the buffs container is owned here. The service is noted by its
    // factory and stays null until the container makes it, and the buffs are null when the
    // container has none.
    RandomEventsService* service = nullptr;
    BaffsContainer* buffs = nullptr;
};

EventsInstaller::EventsInstaller() = default;

EventsInstaller::~EventsInstaller() = default;

// Missing options end the setup before anything is bound. Missing design data, buffs, consumables
// or cards are each logged, and the rest is still installed.
void EventsInstaller::InstallBindings(engine::Container& container) {
    auto* options = container.TryResolve<GameOptions>();
    if (!options) {
        engine::log::Error("The random events cannot be set up: the game's options are missing");
        return;
    }
    auto services = std::make_unique<EventsServices>();
    const std::filesystem::path design = options->contentDir / "design";
    std::string error;
    if (const auto text = ReadDesignFile(design / "RandomEventsHandler.json", &error);
        !text || !services->events.Load(*text, &error))
        engine::log::Error("The random events cannot be read: {}", error);
    if (!LoadDesignAsset(design / "DiscountBundleHolder.json", services->bundles, &error))
        engine::log::Error("The discount bundles cannot be read: {}", error);

    engine::Runtime& runtime = GetRuntime();
    services->rolls = std::make_unique<EventsRollManager>(runtime.GetScheduler(), runtime.GetRandom(), Level);
    // A request to save from the roll manager is passed on to the application-wide event of the
    // same name. The manager is also given as the subscription's owner.
    services->rolls->OnNeedsToSave.Subscribe(*services->rolls, [] { OnNeedsToSave::Invoke(); });
    // The buffs container is looked up right here, not later, so it has to be bound before this
    // installer runs for the reroll tries to be saved.
    services->buffs = container.TryResolve<BaffsContainer>();
    if (services->buffs)
        services->buffs->UseSavedRolls(services->rolls.get());
    else
        engine::log::Error("The reroll tries cannot be saved: the buffs container is missing");

    container.Bind<RandomEventsHandler>().FromInstance(services->events).WithoutInjection();
    container.Bind<DiscountBundleHolder>()
        .FromInstance(services->bundles)
        .WithoutInjection()
        .As<IDiscountBundleHolder>();
    container.Bind<EventsRollManager>()
        .FromInstance(*services->rolls)
        .WithoutInjection()
        .As<IBaseDynamicModule, IDynamicLoadableModule>();
    RandomEventsHandler& events = services->events;
    // The service is made by the container, so the factory notes a plain pointer for OnDestroy
    // before giving ownership away. It writes into the heap-allocated EventsServices, whose
    // address survives the move at the end of this method.
    container.Bind<RandomEventsService>()
        .FromFactory([&events, &runtime, raw = &services->service] {
            auto made = std::make_unique<RandomEventsService>(events, runtime.GetScheduler(),
                                                              runtime.GetTime(), runtime.GetRandom(), Level);
            *raw = made.get();
            return made;
        })
        .As<IRandomEventsService, ISwitchableFeature>();
    // The saved part can exist only with a service to refer to, so it is made and bound inside
    // this check.
    if (auto* consumables = container.TryResolve<IConsumableService>()) {
        services->consumablesPart = std::make_unique<ConsumablesSavedPart>(*consumables);
        container.Bind<ConsumablesSavedPart>()
            .FromInstance(*services->consumablesPart)
            .NotAsSelf()
            .As<ISavedPart>();
    } else {
        engine::log::Error("The consumables cannot be saved: their service is missing");
    }
    // The outcome cards price coins and experience with the scene's modifiers.
    if (!container.TryResolve<ModifiersService>())
        if (auto* modifiers = GetScene().FindComponent<ModifiersService>(true))
            container.Bind<ModifiersService>().FromInstance(*modifiers).WithoutInjection();
    // The customers' side of the outcomes; the queue and the pool are looked up when an outcome lands.
    services->effects = std::make_unique<RandomEventEffects>(RandomEventEffects::Targets{
        .forceNextScandalist =
            [&runtime] {
                // Without a queue in the runtime at that moment the outcome does nothing, and it
                // is not kept for later.
                if (auto* queue = runtime.Find<MainCustomersQueue>()) queue->ForceNextScandalist();
            },
        .forceTips =
            [this] {
                // The pool is searched for on each call, so one that appears after installation is
                // still found.
                if (auto* customers = GetScene().FindComponent<CustomersFabric>(true))
                    customers->OnTipsEvent();
            }});
    if (auto* cards = GetScene().FindComponent<CardsUI>(true))
        BindInstance<CardsUI>(container, cards);
    else
        engine::log::Error("The main scene has no random event cards");
    // Stored after the roll manager and the effects have been made, so a non-null _services means
    // that both exist.
    _services = std::move(services);
}

void EventsInstaller::OnDestroy() {
    // Null when installation ended early, in which case nothing was started or lent out.
    if (!_services) return;
    // The countdown and the refill end with the scene; the buffs no longer save through a manager that goes.
    if (_services->service) _services->service->Dispose();
    // Needs no check, unlike the events service above, which exists only if its factory has run.
    _services->rolls->Dispose();
    _services->effects->Stop();
    // The buffs container is not owned here, so it has to drop its pointer before the roll manager
    // is destroyed along with _services.
    if (_services->buffs) _services->buffs->UseSavedRolls(nullptr);
}

}  // namespace veloria
