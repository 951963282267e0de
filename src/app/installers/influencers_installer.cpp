/*
 * Sets up the influencer collection in two stages. InstallBindings reads the design file, creates
 * the service with its saved part and wiring module, and binds them along with the collection's
 * windows. The salon is bound later, so the wiring module resolves it, the to-do manager and the
 * formulas only in InitializeSystem, where it configures and starts the service. The saved part
 * carries the service's state to and from the save document. One struct owns these objects, and
 * OnDestroy disposes the service before the struct goes.
 */
#include "app/installers/influencers_installer.h"

#include "app/game_options.h"
#include "engine/graphics/camera.h"
#include "game/boosts/influencers/influencer_config.h"
#include "game/boosts/influencers/influencers_service.h"
#include "game/boosts/influencers/ui/influencer_popups.h"
#include "game/boosts/influencers/ui/influencers_popup.h"
#include "game/framework/states/dynamic_modules.h"
#include "game/goals/i_to_do_manager.h"
#include "game/goals/todo/to_do_list.h"
#include "game/hud/popups/tooltip/i_ui_tooltip.h"
#include "game/hud/popups/tooltip/ui_tooltip.h"
#include "game/salon/model/i_salon_container.h"
#include "game/startup/design/design_asset_file.h"
#include "game/startup/features/feature_type.h"
#include "game/startup/formulas/i_formulas_service.h"
#include "game/startup/persistence/i_saved_part.h"
#include "game/startup/save/serialized_info.h"

namespace veloria {

namespace {

/// The influencers' part of the save document.
class InfluencersSavedPart final : public ISavedPart {
public:
    [[nodiscard]] std::string_view Member() const override { return "Influencers"; }
    explicit InfluencersSavedPart(InfluencersService& influencers) : _influencers(influencers) {}
    void WriteTo(SerializedInfo& save) const override { save.Influencers = _influencers.Serialize(); }
    void ReadFrom(const SerializedInfo& save) override {
        // The record is optional in the document: a save without one gives the service a null
        // pointer. Otherwise the pointer leads into the document itself, not to a copy.
        _influencers.Deserialize(save.Influencers ? &*save.Influencers : nullptr);
    }

private:
    InfluencersService& _influencers;
};

/// Hands the service the salon and the formulas once the scene's services exist, before the save is read.
class InfluencersWiringModule final : public IDynamicLoadableModule {
public:
    // The container is only stored here; resolving the salon in the constructor would come too
    // early, as this runs during InstallBindings.
    InfluencersWiringModule(InfluencersService& service, const IInfluencersConfigsContainer& configs,
                            engine::Container& container, engine::Random& random)
        : _service(service), _configs(configs), _container(container), _random(random) {}
    [[nodiscard]] std::int32_t PriorityOrder() const override { return 1; }
    [[nodiscard]] std::string_view ModuleName() const override { return "Influencers"; }
    bool InitializeSystem() override {
        ISalonContainer* salon = _container.TryResolve<ISalonContainer>();
        // The to-do list before the step that opens the collection names the collection's lock.
        IToDoManager* toDo = _container.TryResolve<IToDoManager>();
        // Configure has to come before Initialize, which starts the service on what it was given.
        // The salon may be null, and then each equipment lookup returns null. The formulas are
        // fetched with Resolve, with no null case handled here.
        _service.Configure(
            _configs, [salon](std::string_view id) { return salon ? salon->GetEquipment(id) : nullptr; },
            _container.Resolve<IFormulasService>(), _random,
            [toDo]() -> std::optional<std::string> {
                // The list is looked up at each call, not once at setup. With no to-do manager, or
                // no list before the Influencers feature, the result is nullopt; with a list whose
                // ID is "A", it is "A".
                const ToDoList* list =
                    toDo ? toDo->GetToDoListBeforeOpeningFeature(FeatureType::Influencers) : nullptr;
                if (!list) return std::nullopt;
                return list->ID;
            });
        _service.Initialize();
        return true;
    }
    void Dispose() override { _service.Dispose(); }

private:
    InfluencersService& _service;
    const IInfluencersConfigsContainer& _configs;
    engine::Container& _container;
    engine::Random& _random;
};

}  // namespace

/// What the collection is made of in the main scene, owned together so it goes together.
struct InfluencersServices {
    // The saved part and the wiring module hold references to the service, and the module to the
    // configs as well. Declared last, they are destroyed first, so those references do not outlive
    // their targets.
    InfluencersConfigsContainer configs;
    InfluencersService service;
    std::unique_ptr<InfluencersSavedPart> savedPart;
    std::unique_ptr<InfluencersWiringModule> wiring;
};

InfluencersInstaller::InfluencersInstaller() = default;

InfluencersInstaller::~InfluencersInstaller() = default;

void InfluencersInstaller::InstallBindings(engine::Container& container) {
    auto* options = container.TryResolve<GameOptions>();
    if (!options) {
        engine::log::Error("The influencers cannot be set up: the game's options are missing");
        return;
    }
    auto influencers = std::make_unique<InfluencersServices>();
    std::string error;
    // One message covers both a file that cannot be read and text that cannot be parsed. Setup
    // goes on after either, so the service and the windows are still bound.
    if (const auto text =
            ReadDesignFile(options->contentDir / "design" / "InfluencersConfigsContainer.json", &error);
        !text || !influencers->configs.Load(*text, &error))
        engine::log::Error("The influencers cannot be read: {}", error);
    influencers->savedPart = std::make_unique<InfluencersSavedPart>(influencers->service);
    influencers->wiring = std::make_unique<InfluencersWiringModule>(
        influencers->service, influencers->configs, container, GetRuntime().GetRandom());

    container.Bind<InfluencersConfigsContainer>()
        .FromInstance(influencers->configs)
        .WithoutInjection()
        .As<IInfluencersConfigsContainer>();
    container.Bind<InfluencersService>()
        .FromInstance(influencers->service)
        .WithoutInjection()
        .As<IInfluencersService>();
    container.Bind<InfluencersSavedPart>()
        .FromInstance(*influencers->savedPart)
        .WithoutInjection()
        .NotAsSelf()
        .As<ISavedPart>();
    // The module can be looked up under either module interface but not under its own type.
    container.Bind<InfluencersWiringModule>()
        .FromInstance(*influencers->wiring)
        .NotAsSelf()
        .As<IBaseDynamicModule, IDynamicLoadableModule>();
    // The shared tooltip explains the cards still to find, when no one bound it yet.
    if (!container.TryResolve<IUITooltip>())
        if (auto* tooltip = GetScene().FindComponent<UITooltip>(true))
            BindInstance<UITooltip, IUITooltip>(container, tooltip);
    // The collection's windows stand in the scene.
    BindWindow<InfluencersPopup>(container, "collection window");
    BindWindow<InfluencerLevelUpPopup>(container, "level-up popup");
    BindWindow<InfluencerReassignPopup>(container, "move popup");
    // The struct stays at its heap address when ownership moves, so the bound references hold. An
    // early return above leaves _influencers null, which is why OnDestroy tests it.
    _influencers = std::move(influencers);
}

void InfluencersInstaller::OnDestroy() {
    // The service's reward listener and its influencers' watchers end with the scene.
    if (_influencers) _influencers->service.Dispose();
}

}  // namespace veloria
