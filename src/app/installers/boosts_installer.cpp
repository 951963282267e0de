#include "app/installers/boosts_installer.h"

#include "app/game_options.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/render/bitmap.h"
#include "game/boosts/cleaning/clean_manager.h"
#include "game/boosts/cleaning/cleaning_session.h"
#include "game/boosts/cleaning/dirt_textures.h"
#include "game/boosts/gems/gem_spawner.h"
#include "game/boosts/i_lootbox_service.h"
#include "game/boosts/idle/idle_reward_window.h"
#include "game/boosts/idle/idle_service.h"
#include "game/boosts/idle/welcome_back_popup.h"
#include "game/framework/helpers/async_timer.h"
#include "game/framework/helpers/dev_config.h"
#include "game/framework/input/input_controller.h"
#include "game/framework/seams/i_day_night_service.h"
#include "game/framework/seams/i_rewarded_adverts.h"
#include "game/framework/seams/i_tutorial_service.h"
#include "game/framework/services/analytics/application_state_observer.h"
#include "game/framework/states/i_application_state_machine.h"
#include "game/framework/widgets/button_colors.h"
#include "game/framework/widgets/i_identified_objects_container.h"
#include "game/framework/widgets/objects_states_container.h"
#include "game/framework/windows/deferred_windows_service_interface.h"
#include "game/hud/popups/cleaning/clean_reward_popup.h"
#include "game/hud/popups/rewards/i_reward_feedback.h"
#include "game/salon/model/i_salon_container.h"
#include "game/startup/features/i_features_availability_service.h"
#include "game/startup/formulas/i_formulas_service.h"
#include "game/startup/holders/colors_holder_file.h"
#include "game/startup/modifiers/modifier_inputs.h"
#include "game/startup/persistence/i_saved_part.h"
#include "game/startup/player/i_bills_data.h"
#include "game/startup/save/serialized_info.h"

#include <optional>

namespace veloria {

namespace {

/// The offline income's part of the save document: the last moment the player was seen.
class IdleSavedPart final : public ISavedPart {
public:
    [[nodiscard]] std::string_view Member() const override { return "IdleServiceData"; }
    explicit IdleSavedPart(IIdleService& idle) : _idle(idle) {}
    void WriteTo(SerializedInfo& save) const override { save.IdleServiceData = _idle.Serialize(); }
    void ReadFrom(const SerializedInfo& save) override {
        _idle.Deserialize(save.IdleServiceData, save.DailyRewardsData.timestamp);
    }

private:
    IIdleService& _idle;
};

/// The dirt's part of the save document: the dirty zones and the dirt timer.
class DirtSavedPart final : public ISavedPart {
public:
    [[nodiscard]] std::string_view Member() const override { return "DirtManager"; }
    explicit DirtSavedPart(CleanManager& dirt) : _dirt(dirt) {}
    void WriteTo(SerializedInfo& save) const override { save.DirtManager = _dirt.Serialize(); }
    void ReadFrom(const SerializedInfo& save) override {
        _dirt.Deserialize(save.DirtManager ? *save.DirtManager : SerializedDirtManager{});
    }

private:
    CleanManager& _dirt;
};

/// The gems' part of the save document: the gems lying about, what was collected and the period timers.
class GemsSavedPart final : public ISavedPart {
public:
    [[nodiscard]] std::string_view Member() const override { return "GemSpawner"; }
    explicit GemsSavedPart(GemSpawner& gems) : _gems(gems) {}
    void WriteTo(SerializedInfo& save) const override { save.GemSpawner = _gems.Serialize(); }
    void ReadFrom(const SerializedInfo& save) override {
        _gems.Deserialize(save.GemSpawner ? &*save.GemSpawner : nullptr);
    }

private:
    GemSpawner& _gems;
};

/// The dirt and the sponge's print, read from the baked art so that their pixels can be rubbed.
bool LoadDirtTextures(const std::filesystem::path& art, DirtTextures& textures) {
    std::string error;
    auto mask = engine::LoadImageFile((art / "dirt_tile_mask.png").string(), engine::Alpha::Straight, &error);
    auto brush =
        engine::LoadImageFile((art / "dirt_tile_brush.png").string(), engine::Alpha::Straight, &error);
    if (!mask || !brush) {
        engine::log::Error("The dirt's pictures cannot be read: {}", error);
        return false;
    }
    textures.mask = std::make_shared<const engine::Bitmap>(std::move(*mask));
    textures.brush = std::make_shared<const engine::Bitmap>(std::move(*brush));
    return true;
}

}  // namespace

/// What the boosts are made of in the main scene, owned together so it goes together.
struct BoostsServices {
    std::optional<ColorsHolder> colors;
    std::optional<ApplicationStateObserver> focus;
    IdleService idle;
    IdleSavedPart idlePart{idle};
    DirtTextures dirtTextures;
    CleaningSession cleaningSession;
    std::optional<DirtSavedPart> dirtPart;
    std::optional<GemsSavedPart> gemsPart;
};

BoostsInstaller::BoostsInstaller() = default;

BoostsInstaller::~BoostsInstaller() = default;

void BoostsInstaller::InstallBindings(engine::Container& container) {
    auto services = std::make_unique<BoostsServices>();
    // The reward windows' buttons take their colour presets from the design data, when no one bound them yet.
    auto* options = container.TryResolve<GameOptions>();
    if (!container.TryResolve<ColorsHolder>() && options) {
        std::string error;
        services->colors.emplace();
        if (!LoadColorsHolder(options->contentDir / "design" / "ColorsHolder.json", *services->colors,
                              &error))
            engine::log::Error("The buttons' colours cannot be read: {}", error);
        container.Bind<ColorsHolder>().FromInstance(*services->colors).WithoutInjection();
    }
    if (auto* application = container.TryResolve<engine::Application>()) {
        services->focus.emplace(application);
        container.Bind<ApplicationStateObserver>()
            .FromInstance(*services->focus)
            .WithoutInjection()
            .As<IApplicationStateObserver>();
    }
    BindInstance<IdleRewardWindow>(container, _idleRewardWindow);
    BindInstance<WelcomeBackPopup>(container, _welcomeBackPopup);
    container.Bind<IdleService>().FromInstance(services->idle).As<IIdleService>();

    // Dirt and cleaning.
    if (auto* application = container.TryResolve<engine::Application>()) {
        services->dirtTextures.textures = &application->GetTextures();
        if (options) LoadDirtTextures(options->contentDir / "art", services->dirtTextures);
    }
    container.Bind<DirtTextures>().FromInstance(services->dirtTextures).WithoutInjection();
    container.Bind<CleaningSession>().FromInstance(services->cleaningSession).As<ICleaningSession>();
    BindInstance<CleanRewardPopup>(container, _cleanRewardPopup);
    BindInstance<CleanManager, ISwitchableFeature>(container, _cleanManager);
    if (_cleanManager) {
        services->dirtPart.emplace(*_cleanManager);
        container.Bind<DirtSavedPart>()
            .FromInstance(*services->dirtPart)
            .WithoutInjection()
            .NotAsSelf()
            .As<ISavedPart>();
    }
    // The progress serializer takes every save part bound here, after the salon's own.
    container.Bind<IdleSavedPart>()
        .FromInstance(services->idlePart)
        .WithoutInjection()
        .NotAsSelf()
        .As<ISavedPart>();
    // Gems on the floor.
    if (_gemSpawner) {
        services->gemsPart.emplace(*_gemSpawner);
        container.Bind<GemsSavedPart>()
            .FromInstance(*services->gemsPart)
            .WithoutInjection()
            .NotAsSelf()
            .As<ISavedPart>();
    }
    _services = std::move(services);
}

void BoostsInstaller::OnDestroy() {
    // The boosts' loops and subscriptions end with the scene, before their parts are freed.
    if (_services) _services->idle.Dispose();
}

}  // namespace veloria
