#include "app/installers/boosts_installer.h"

#include "app/game_options.h"
#include "engine/app/application.h"
#include "game/boosts/i_lootbox_service.h"
#include "game/boosts/idle/application_state_observer.h"
#include "game/boosts/idle/idle_reward_window.h"
#include "game/boosts/idle/idle_service.h"
#include "game/boosts/idle/welcome_back_popup.h"
#include "game/devtools/dev_config.h"
#include "game/framework/services/features/i_features_availability_service.h"
#include "game/framework/widgets/button_colors.h"
#include "game/framework/windows/deferred_windows_service_interface.h"
#include "game/salon/model/i_salon_container.h"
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
    explicit IdleSavedPart(IIdleService& idle) : _idle(idle) {}
    void WriteTo(SerializedInfo& save) const override { save.IdleServiceData = _idle.Serialize(); }
    void ReadFrom(const SerializedInfo& save) override {
        _idle.Deserialize(save.IdleServiceData, save.DailyRewardsData.timestamp);
    }

private:
    IIdleService& _idle;
};

}  // namespace

/// What the boosts are made of in the main scene, owned together so it goes together.
struct BoostsServices {
    std::optional<ColorsHolder> colors;
    std::optional<ApplicationStateObserver> focus;
    IdleService idle;
    IdleSavedPart idlePart{idle};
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
        services->focus.emplace(*application);
        container.Bind<ApplicationStateObserver>()
            .FromInstance(*services->focus)
            .WithoutInjection()
            .As<IApplicationStateObserver>();
    }
    BindInstance<IdleRewardWindow>(container, _idleRewardWindow);
    BindInstance<WelcomeBackPopup>(container, _welcomeBackPopup);
    container.Bind<IdleService>().FromInstance(services->idle).As<IIdleService>();
    // The progress serializer takes every save part bound here, after the salon's own.
    container.Bind<IdleSavedPart>()
        .FromInstance(services->idlePart)
        .WithoutInjection()
        .NotAsSelf()
        .As<ISavedPart>();
    _services = std::move(services);
}

void BoostsInstaller::OnDestroy() {
    // The boosts' loops and subscriptions end with the scene, before their parts are freed.
    if (_services) _services->idle.Dispose();
}

}  // namespace veloria
