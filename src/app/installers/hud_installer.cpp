/*
 * Builds the objects that the HUD's buttons and popups call and binds them under interfaces in the
 * main scene's container. Small adapters turn those calls into calls on the page viewer, the
 * serializer, the saves queue, the salon and the settings popup. InstallBindings first creates the
 * struct that owns them, then sets up construction mode, the settings, the tips, the adverts and
 * the flights. A missing salon costs only the features built on it, while a missing settings popup
 * throws. OnDestroy closes construction mode while its objects still exist.
 */
#include "app/installers/hud_installer.h"

#include "engine/app/application.h"
#include "engine/core/ref.h"
#include "engine/scene/runtime.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/salon_events.h"
#include "game/framework/input/i_input_controller.h"
#include "game/framework/seams/i_salon_tips.h"
#include "game/framework/states/i_application_state_machine.h"
#include "game/hud/flights/currencies_animations_controller.h"
#include "game/hud/popups/i_game_saving.h"
#include "game/hud/popups/settings/i_legal_pages.h"
#include "game/hud/popups/settings/settings_config.h"
#include "game/hud/popups/settings/settings_popup.h"
#include "game/salon/construction/construction_mode.h"
#include "game/salon/construction/construction_service.h"
#include "game/salon/construction/construction_window.h"
#include "game/salon/construction/permanent_equipment_handler.h"
#include "game/salon/construction/salon_construction_world.h"
#include "game/salon/equipment/equipment_configs.h"
#include "game/salon/equipment/equipment_prefabs_container.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/model/salon_container.h"
#include "game/settings/privacy/privacy_policy_shower.h"
#include "game/startup/adverts/rewarded_adverts.h"
#include "game/startup/features/i_features_availability_service.h"
#include "game/startup/persistence/i_saved_part.h"
#include "game/startup/persistence/progress_serializer.h"
#include "game/startup/persistence/saves_queue_service.h"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace veloria {

namespace {

/// The privacy policy and the terms of use, in the main scene's page viewer.
class ScenePages final : public ILegalPages {
public:
    explicit ScenePages(PrivacyPolicyShower& viewer) : _viewer(viewer) {}
    void ShowPrivacy() override { _viewer.Show("pages/privacy", true); }
    void ShowTerms() override { _viewer.Show("pages/terms", false); }

private:
    PrivacyPolicyShower& _viewer;
};

/// Saving as the settings need it: the whole game now, or nothing ever again.
class ProgressSaving final : public IGameSaving {
public:
    ProgressSaving(ProgressSerializer& serializer, SavesQueueService& saves)
        : _serializer(serializer), _saves(saves) {}
    // The serializer's task goes back to the caller untouched, so its bool result is the caller's
    // to check.
    engine::Task<bool> SaveNow() override { return _serializer.AsyncSerialize(); }
    void StopSaving() override {
        // Saving is suspended before the progress is forgotten; the other way round, a save made
        // between the two steps could bring the progress back.
        _saves.SuspendSaving();
        _saves.ForgetProgress();
    }

private:
    ProgressSerializer& _serializer;
    SavesQueueService& _saves;
};

/// The salon as the collect-all button reads it: whether tips wait, what is owned, and each workplace placed.
class SalonTips final : public ISalonTips, public engine::Owner {
public:
    // The subscription captures this, so the object must keep one address; HudServices holds it
    // behind a unique_ptr. An event without equipment is dropped, and for the others only the
    // equipment's id is passed on.
    explicit SalonTips(ISalonContainer& salon) : _salon(salon) {
        EventsHolder<OnEquipmentPlaced>::Subscribe(*this, [this](const OnEquipmentPlaced& placed) {
            if (placed.Equipment) _placed.Raise(placed.Equipment->ID());
        });
    }
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& HasTipsToCollect() const override {
        return _salon.HasTipsToCollect();
    }
    [[nodiscard]] bool HasGainedEquipment(std::string_view id) const override {
        // The salon's query takes several ids, so the single id is copied into an array of one
        // string that lives for the length of the call.
        const std::array ids{std::string(id)};
        return _salon.HasGainedEquipment(ids);
    }
    [[nodiscard]] engine::Subject<std::string>& OnWorkplacePlaced() override { return _placed; }

private:
    ISalonContainer& _salon;
    engine::Subject<std::string> _placed;
};

/// The settings' part of the save: the volumes and the vibration switch, as the popup holds them.
class SettingsSavedPart final : public ISavedPart {
public:
    explicit SettingsSavedPart(SettingsPopup& popup) : _popup(popup) {}
    [[nodiscard]] std::string_view Member() const override { return "SoundSettings"; }
    void WriteTo(SerializedInfo& save) const override { save.SoundSettings = _popup.Serialize(); }
    void ReadFrom(const SerializedInfo& save) override { _popup.Deserialize(save.SoundSettings); }

private:
    SettingsPopup& _popup;
};

}  // namespace

// Members are destroyed from the bottom up, so the mode goes before the construction service it
// was built on, and that service before the permanent equipment handler and the world whose raw
// pointers it was given. Keep that order when adding members. A pointer stays null when its piece
// could not be set up.
struct HudServices {
    std::unique_ptr<SalonConstructionWorld> world;
    std::unique_ptr<PermanentEquipmentHandler> permanent;
    std::unique_ptr<ConstructionService> construction;
    std::unique_ptr<ConstructionMode> mode;
    std::unique_ptr<ScenePages> pages;
    std::unique_ptr<ProgressSaving> saving;
    std::unique_ptr<SalonTips> tips;
    std::unique_ptr<SettingsSavedPart> settingsPart;
    std::unique_ptr<CurrencyFlights> flights;
    RewardedAdverts adverts;
    SettingsConfig settings{VELORIA_VERSION, "help@veloria.example"};
};

HudInstaller::HudInstaller() = default;
HudInstaller::~HudInstaller() = default;

void HudInstaller::InstallBindings(engine::Container& container) {
    // Created before the two helpers run, because both of them write into it through _services.
    // Its existence therefore does not prove that construction mode was set up.
    _services = std::make_unique<HudServices>();
    InstallConstruction(container);
    InstallSettings(container);
    if (auto* salon = container.TryResolve<ISalonContainer>()) {
        _services->tips = std::make_unique<SalonTips>(*salon);
        container.Bind<SalonTips>().FromInstance(*_services->tips).WithoutInjection().As<ISalonTips>();
    } else {
        engine::log::Error("The collect-all button cannot follow the tips: the salon is missing");
    }
    container.Bind<RewardedAdverts>()
        .FromInstance(_services->adverts)
        .WithoutInjection()
        .As<IRewardedAdverts>();
    // The reward popups fly what they grant to the HUD's counters.
    if (auto* controller = GetScene().FindComponent<CurrenciesAnimationsController>(true)) {
        _services->flights = std::make_unique<CurrencyFlights>(*controller);
        container.Bind<CurrencyFlights>()
            .FromInstance(*_services->flights)
            .WithoutInjection()
            .As<ICurrencyFlights>();
    } else {
        engine::log::Error("The reward popups cannot fly their coins: the HUD has no currency flights");
    }
}

void HudInstaller::InstallConstruction(engine::Container& container) {
    auto* salon = container.TryResolve<ISalonContainer>();
    auto* prefabs = container.TryResolve<IEquipmentPrefabsContainer>();
    auto* configs = container.TryResolve<IEquipmentsConfigs>();
    // The salon, the prefabs and the configs are passed on by reference and the window is
    // dereferenced below, so all four must exist. Returning here leaves services.construction null
    // and the construction interfaces unbound, while InstallBindings goes on with the settings.
    if (!salon || !prefabs || !configs || !_constructionWindow) {
        engine::log::Error(
            "Construction mode cannot be set up: the salon or the construction window is missing");
        return;
    }
    HudServices& services = *_services;
    services.world = std::make_unique<SalonConstructionWorld>(_salonView);
    services.permanent = std::make_unique<PermanentEquipmentHandler>();
    // The handler has its configs before the construction service receives a pointer to it.
    services.permanent->Inject(*configs);
    services.construction = std::make_unique<ConstructionService>();
    // The state machine, the input controller and the features service are not covered by the
    // check above: each is passed as a pointer that is null if the container has none. The world
    // and the handler also go in as raw pointers, and HudServices keeps owning them.
    services.construction->Inject(
        *salon, *prefabs, GetRuntime().GetScheduler(), container.TryResolve<IApplicationStateMachine>(),
        container.TryResolve<IInputController>(), container.TryResolve<IFeaturesAvailabilityService>(),
        services.world.get(), {services.permanent.get()});
    // Service and window are linked both ways, each being handed the other, before the service is
    // bound for others to use.
    services.construction->SetWindow(_constructionWindow);
    _constructionWindow->Bind(*services.construction);
    services.mode = std::make_unique<ConstructionMode>(*services.construction);
    container.Bind<ConstructionService>()
        .FromInstance(*services.construction)
        .WithoutInjection()
        .As<IConstructionService>();
    // One object answers to both interfaces, so code that resolves either of them acts on the same
    // ConstructionMode.
    container.Bind<ConstructionMode>()
        .FromInstance(*services.mode)
        .WithoutInjection()
        .As<IConstructionMode, IConstructionModeExit>();
}

void HudInstaller::InstallSettings(engine::Container& container) {
    HudServices& services = *_services;
    // Without a page viewer, ILegalPages gets no binding here and nothing is logged.
    if (_pageViewer) {
        services.pages = std::make_unique<ScenePages>(*_pageViewer);
        container.Bind<ScenePages>().FromInstance(*services.pages).WithoutInjection().As<ILegalPages>();
    }
    auto* saves = container.TryResolve<SavesQueueService>();
    // ProgressSaving keeps a reference to each of the two, so IGameSaving is bound only when both
    // exist.
    if (_progressSerializer && saves) {
        services.saving = std::make_unique<ProgressSaving>(*_progressSerializer, *saves);
        container.Bind<ProgressSaving>().FromInstance(*services.saving).WithoutInjection().As<IGameSaving>();
    }
    container.Bind<SettingsConfig>().FromInstance(services.settings).WithoutInjection();
    // The settings' saved part keeps a reference to the popup and cannot be built without it. The
    // exception also leaves InstallBindings, so the tips, adverts and flights that come after the
    // settings are not bound.
    if (!_settingsPopup)
        throw std::runtime_error("The main scene has no settings popup to keep the settings");
    services.settingsPart = std::make_unique<SettingsSavedPart>(*_settingsPopup);
    container.Bind<SettingsSavedPart>().FromInstance(*services.settingsPart).NotAsSelf().As<ISavedPart>();
    // Closing the popup, however it is closed, saves what was changed.
    if (_progressSerializer) {
        // The callback holds a Ref and tests it at each change, so nothing is called through it
        // once it is empty.
        _settingsPopup->OnSettingChanged.Subscribe(
            *this, [serializer = engine::Ref<ProgressSerializer>(_progressSerializer)] {
                if (serializer) serializer->Serialize();
            });
    }
}

void HudInstaller::OnDestroy() {
    // Construction mode ends with the scene, before the salon it edits.
    if (_services && _services->construction) {
        // The mode is left while the service is still working, and only then is the service
        // disposed. The check above covers an early return from InstallConstruction, which leaves
        // this pointer null.
        _services->construction->TryExitConstructionMode();
        _services->construction->Dispose();
    }
}

}  // namespace veloria
