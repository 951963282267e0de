/*
 * Brings the lootboxes into the main scene. InstallBindings loads the contents and animation data,
 * then binds the service, its saved part, the window and a module that finishes the setup later.
 * Once the scene's services exist, the module's InitializeSystem gathers them into one set of
 * dependencies, mostly small callbacks, and hands it to the service before starting it. Callbacks
 * whose source is absent are left unset. Skins won in a box take a separate path, through a
 * handler that passes them to the salon.
 */
#include "app/installers/lootboxes_installer.h"

#include "app/game_options.h"
#include "engine/core/random.h"
#include "engine/graphics/camera.h"
#include "game/boosts/influencers/i_influencer.h"
#include "game/boosts/lootboxes/i_lootbox_products.h"
#include "game/boosts/lootboxes/lootbox_service.h"
#include "game/boosts/lootboxes/lootbox_service_handler.h"
#include "game/boosts/lootboxes/lootbox_window.h"
#include "game/framework/helpers/dev_config.h"
#include "game/framework/rewards/reward_config.h"
#include "game/framework/states/dynamic_modules.h"
#include "game/framework/windows/fullscreen_window.h"
#include "game/framework/windows/popup_window.h"
#include "game/salon/equipment/influencer_slots.h"
#include "game/salon/model/i_salon_container.h"
#include "game/salon/model/salon_container.h"
#include "game/startup/design/design_asset_file.h"
#include "game/startup/features/i_features_availability_service.h"
#include "game/startup/formulas/i_formulas_service.h"
#include "game/startup/persistence/i_saved_part.h"
#include "game/startup/save/serialized_info.h"
#include "game/startup/skins/rig_data_holder.h"

#include <cstring>

namespace veloria {

namespace {

/// The queued and counted boxes' part of the save document.
class LootboxSavedPart final : public ISavedPart {
public:
    [[nodiscard]] std::string_view Member() const override { return "LootboxService"; }
    explicit LootboxSavedPart(LootboxService& service) : _service(service) {}
    void WriteTo(SerializedInfo& save) const override { save.LootboxService = _service.Serialize(); }
    void ReadFrom(const SerializedInfo& save) override {
        // A save without a lootbox record gives the service a null pointer instead of an empty
        // record.
        _service.Deserialize(save.LootboxService ? &*save.LootboxService : nullptr);
    }

private:
    LootboxService& _service;
};

/// Skins rolled in a box go to the salon, which grants those its items have.
class SalonSkinsHandler final : public ILootboxRewardHandler {
public:
    explicit SalonSkinsHandler(SalonContainer* salon) : _salon(salon) {}
    bool TryHandleLootboxReward(LootBoxType, const RewardConfig& rawReward, const TypeIdentity&,
                                std::string_view subSource, RewardConfig& addedReward) override {
        // True means the reward was handled. Without a salon the answer is false and addedReward
        // stays untouched.
        return _salon && _salon->TryHandleLootboxReward(rawReward, subSource, &addedReward);
    }

private:
    SalonContainer* _salon;
};

/// Wires the lootbox service to the scene's services once they all exist, then starts it; it stops with the
/// scene.
class LootboxesModule final : public IDynamicLoadableModule {
public:
    LootboxesModule(LootboxService& service, const LootboxServiceHandler& configs,
                    engine::Container& container, LootBoxWindow* window, engine::Random& random)
        : _service(service), _configs(configs), _container(container), _window(window), _random(random) {}
    [[nodiscard]] std::int32_t PriorityOrder() const override { return 0; }
    [[nodiscard]] std::string_view ModuleName() const override { return "LootboxService"; }

    bool InitializeSystem() override {
        auto* influencers = _container.TryResolve<IInfluencersService>();
        // Built here and not in the constructor, because the salon can be resolved only now. It
        // must exist before its address goes into deps.handlers below, and it stays in the module
        // for as long as the service may use that address.
        _skins.emplace(_container.TryResolve<SalonContainer>());
        LootboxService::Dependencies deps;
        if (influencers) {
            // Returns the drawn influencer's id, or an empty string when the collection has none
            // to give for that rarity.
            deps.drawInfluencerCard = [influencers](Rarity rarity) {
                IInfluencer* drawn = influencers->GetInfluencerForReward(rarity);
                return drawn ? drawn->Id() : std::string();
            };
            deps.findInfluencer = [influencers](std::string_view id) {
                return influencers->GetInfluencer(id);
            };
            // The window gets the same lookup as the service, and gets it before deps is moved
            // away below.
            if (_window) _window->UseInfluencers(deps.findInfluencer);
        }
        // The service itself stands first in the list and the salon's skins handler second. Both
        // are raw pointers to objects owned elsewhere.
        deps.handlers = {&_service, &*_skins};
        deps.configs = &_configs;
        if (auto* salon = _container.TryResolve<ISalonContainer>()) {
            deps.drawSkins = [salon](std::int32_t count, std::vector<RewardConfig>& skins) {
                return salon->TryGetRandomSkinsForReward(count, skins);
            };
        }
        if (auto* formulas = _container.TryResolve<IFormulasService>()) {
            // The bool tells whether the expression could be evaluated, and the number comes back
            // through value, so both must be passed on.
            deps.evaluate = [formulas](std::string_view expression, std::int64_t& value) {
                return formulas->TryEvaluateRawStringAsFormula(expression, value);
            };
        }
        if (auto* features = _container.TryResolve<IFeaturesAvailabilityService>()) {
            // Availability is read at each call, so a feature that opens during play is noticed
            // without configuring the service again.
            deps.collectingEnabled = [features] {
                return features->IsAvailable(FeatureType::Influencers).Value();
            };
        }
        deps.window = _window;
        deps.random = &_random;
        // Decides from what is on screen at the moment of the call. A ChainedRewardsPopup is
        // tested first and wins: over the IAPStore window the answer is still false. Without it,
        // the IAPStore window gives true, and so does the lootbox window being the current popup;
        // any other screen gives false. The popup is recognised by the text of its TypeName, so
        // changing that name means changing it here too.
        deps.opensAtOnce = [window = _window] {
            const PopupWindow* popup = PopupWindow::CurrentWindow();
            if (popup && std::strcmp(popup->TypeName(), "ChainedRewardsPopup") == 0) return false;
            const FullscreenWindow* shown = FullscreenWindow::CurrentWindow();
            return (shown && shown->GetWindowType() == WindowType::IAPStore) ||
                   (window && window->IsCurrentPopup());
        };
        // deps is moved from here and must not be used afterwards. The service's own result is
        // returned, so a failed start reaches whoever loads the modules.
        _service.Configure(std::move(deps));
        return _service.InitializeSystem();
    }
    void Dispose() override { _service.Dispose(); }

private:
    LootboxService& _service;
    const LootboxServiceHandler& _configs;
    engine::Container& _container;
    LootBoxWindow* _window;
    engine::Random& _random;
    std::optional<SalonSkinsHandler> _skins;
};

}  // namespace

/// What the lootboxes are made of in the main scene, owned together so it goes together.
struct LootboxesServices {
    // The module and the saved part refer to the members above them, so they are declared last and
    // destroyed first.
    LootboxServiceHandler configs;
    RigDataHolder rigData;
    LootboxService service;
    std::unique_ptr<LootboxSavedPart> savedPart;
    std::unique_ptr<LootboxesModule> module;
};

LootboxesInstaller::LootboxesInstaller() = default;

LootboxesInstaller::~LootboxesInstaller() = default;

void LootboxesInstaller::InstallBindings(engine::Container& container) {
    auto* options = container.TryResolve<GameOptions>();
    if (!options) {
        engine::log::Error("The lootboxes cannot be set up: the game's options are missing");
        return;
    }
    auto services = std::make_unique<LootboxesServices>();
    const std::filesystem::path design = options->contentDir / "design";
    std::string error;
    // The two files are loaded independently: if one fails, the error is logged and the other is
    // still read, and the bindings follow in either case.
    if (!LoadDesignAsset(design / "LootboxServiceHandler.json", services->configs, &error))
        engine::log::Error("The lootboxes' contents cannot be read: {}", error);
    if (!LoadDesignAsset(design / "RigDataHolder.json", services->rigData, &error))
        engine::log::Error("The lootboxes' animations cannot be read: {}", error);

    auto* window = GetScene().FindComponent<LootBoxWindow>(true);
    // A missing window is only logged. The module is built with a null pointer, which its uses of
    // the window test for.
    if (!window) engine::log::Error("The main scene has no lootbox window");
    services->savedPart = std::make_unique<LootboxSavedPart>(services->service);
    services->module = std::make_unique<LootboxesModule>(services->service, services->configs, container,
                                                         window, GetRuntime().GetRandom());

    container.Bind<LootboxServiceHandler>()
        .FromInstance(services->configs)
        .WithoutInjection()
        .As<ILootboxServiceHandler>();
    container.Bind<RigDataHolder>().FromInstance(services->rigData).WithoutInjection();
    container.Bind<LootboxService>().FromInstance(services->service).WithoutInjection().As<ILootboxService>();
    container.Bind<LootboxesModule>()
        .FromInstance(*services->module)
        .WithoutInjection()
        .NotAsSelf()
        .As<IBaseDynamicModule, IDynamicLoadableModule>();
    container.Bind<LootboxSavedPart>()
        .FromInstance(*services->savedPart)
        .WithoutInjection()
        .NotAsSelf()
        .As<ISavedPart>();
    if (window) BindInstance<LootBoxWindow>(container, window);
    // Set only at the very end, so once _services is not null its module exists too; OnDestroy
    // relies on this and tests _services alone.
    _services = std::move(services);
}

void LootboxesInstaller::OnDestroy() {
    if (_services) _services->module->Dispose();
}

}  // namespace veloria
