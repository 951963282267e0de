/*
 * Sets up the buffs around a buffs container that already stands in the scene: it loads their
 * design, keeps what it builds in one struct and binds it all with the HUD slots and the offer
 * window. Links to code outside the scene are made later, when the bound wiring module is
 * initialised and hands the buffs to PlayerData and ISHandler through static functions. Those
 * links would outlast the scene, so the installer has the module clear them when it is destroyed.
 */
#include "app/installers/buffs_installer.h"

#include "app/game_options.h"
#include "engine/app/application.h"
#include "engine/data/json_describe.h"
#include "game/boosts/buffs/baff_color_pallet_holder.h"
#include "game/boosts/buffs/baffs_container.h"
#include "game/boosts/buffs/baffs_handler.h"
#include "game/boosts/buffs/baffs_visualisator.h"
#include "game/boosts/buffs/bonus_popup_window.h"
#include "game/framework/seams/i_day_night_service.h"
#include "game/framework/states/dynamic_modules.h"
#include "game/framework/widgets/button_colors.h"
#include "game/framework/windows/deferred_windows_service_interface.h"
#include "game/hud/popups/daynight/i_night_skip.h"
#include "game/salon/model/i_salon_container.h"
#include "game/simulation/runtime/i_customers_fabric.h"
#include "game/startup/adverts/is_handler.h"
#include "game/startup/design/design_asset_file.h"
#include "game/startup/formulas/i_formulas_service.h"
#include "game/startup/holders/colors_holder_file.h"
#include "game/startup/persistence/i_runtime_manager.h"
#include "game/startup/persistence/i_saved_part.h"
#include "game/startup/persistence/progress_serializer.h"
#include "game/startup/player/i_bills_data.h"
#include "game/startup/player/player_data.h"
#include "game/startup/save/serialized_info.h"

namespace veloria {

namespace {

/// The buffs' part of the save document.
class BuffsSavedPart final : public ISavedPart {
public:
    [[nodiscard]] std::string_view Member() const override { return "BaffsData"; }
    explicit BuffsSavedPart(BaffsContainer& buffs) : _buffs(buffs) {}
    void WriteTo(SerializedInfo& save) const override {
        // When the buffs return no data, the entry already in the save is left as it is and not
        // cleared.
        if (auto data = _buffs.Serialize()) save.BaffsData = std::move(*data);
    }
    void ReadFrom(const SerializedInfo& save) override {
        _buffs.Deserialize(save.BaffsData ? &*save.BaffsData : nullptr);
    }

private:
    BaffsContainer& _buffs;
};

/// Points the wallet and the advert facade at the buffs once the scene's services exist, and back at
/// nothing when the scene goes; every collection is saved at once.
class BuffsWiringModule final : public IDynamicLoadableModule {
public:
    // Keeps references and resolves nothing yet: the module is built during installation, when
    // other installers may not have bound the salon, the application or the serializer.
    BuffsWiringModule(BaffsContainer& buffs, engine::Container& container)
        : _buffs(buffs), _container(container) {}
    [[nodiscard]] std::int32_t PriorityOrder() const override { return 1; }
    [[nodiscard]] std::string_view ModuleName() const override { return "BuffsWiring"; }
    bool InitializeSystem() override {
        PlayerData::UseSceneServices(&_buffs, _container.TryResolve<ISalonContainer>());
        // The check is stored outside the scene and may be called when the buffs are gone, so it
        // tests its reference first and answers false if that is empty.
        ISHandler::UseVipBuffCheck([buffs = engine::Ref<BaffsContainer>(&_buffs)] {
            return buffs && buffs->IsUnderSpecialBaff(BaffType::SpecialVIP);
        });
        // The countdown keeps to the wall clock while the game is in the background.
        if (auto* application = _container.TryResolve<engine::Application>())
            application->FocusChanged.Subscribe(
                _buffs, [buffs = &_buffs](bool focused) { buffs->OnUnfocusApp(focused); });
        // The serializer is looked up at each collection, so one bound later is still found; with
        // none, this handler saves nothing.
        _buffs.OnCollected.Subscribe(_buffs, [this] {
            if (auto* serializer = _container.TryResolve<ProgressSerializer>()) serializer->Serialize();
        });
        return true;
    }
    // Can also run before InitializeSystem or a second time, since it just stores null in both
    // places.
    void Dispose() override {
        PlayerData::UseSceneServices(nullptr, nullptr);
        ISHandler::UseVipBuffCheck(nullptr);
    }

private:
    BaffsContainer& _buffs;
    engine::Container& _container;
};

// A failure is logged and not returned, so the caller goes on with the asset as the loader left
// it.
template <class T>
void LoadInto(const std::filesystem::path& path, T& asset) {
    std::string error;
    if (!LoadDesignAsset(path, asset, &error)) engine::log::Error("{}", error);
}

}  // namespace

/// What the buffs are made of in the main scene, owned together so it goes together.
struct BuffsServices {
    BaffsHandler handler;
    BaffColorPalletHolder pallets;
    ColorsHolder colors;
    std::unique_ptr<BuffsSavedPart> savedPart;
    std::unique_ptr<BuffsWiringModule> wiring;
};

BuffsInstaller::BuffsInstaller() = default;

BuffsInstaller::~BuffsInstaller() = default;

void BuffsInstaller::InstallBindings(engine::Container& container) {
    auto* options = container.TryResolve<GameOptions>();
    if (!options || !_baffsContainer) {
        engine::log::Error(
            "The buffs cannot be set up: the game's options or the buffs container are missing");
        return;
    }
    auto buffs = std::make_unique<BuffsServices>();
    const std::filesystem::path design = options->contentDir / "design";
    std::string error;
    if (const auto text = ReadDesignFile(design / "BaffsHandler.json", &error);
        !text || !buffs->handler.Load(*text, &error))
        engine::log::Error("The buffs cannot be read: {}", error);
    LoadInto(design / "BaffColorPalletHolder.json", buffs->pallets);
    // The offer window's advert buttons are coloured from the presets; bound here until the HUD binds them.
    if (!container.TryResolve<ColorsHolder>()) {
        // The first installer to find no ColorsHolder binds its own. If BoostsInstaller ran
        // earlier and bound one, that holder serves here too and this file is not read again.
        if (!LoadColorsHolder(design / "ColorsHolder.json", buffs->colors, &error))
            engine::log::Error("The colour presets cannot be read: {}", error);
        container.Bind<ColorsHolder>().FromInstance(buffs->colors).WithoutInjection();
    }
    // Both objects sit on the heap, as does the struct around them, so the instances bound below
    // keep their addresses when buffs is moved into _buffs at the end.
    buffs->savedPart = std::make_unique<BuffsSavedPart>(*_baffsContainer);
    buffs->wiring = std::make_unique<BuffsWiringModule>(*_baffsContainer, container);

    container.Bind<BaffsHandler>().FromInstance(buffs->handler).WithoutInjection();
    container.Bind<BaffColorPalletHolder>().FromInstance(buffs->pallets).WithoutInjection();
    BindInstance<BaffsContainer, IBaffMultipliers, IWalletBuffs, IBaseDynamicModule, IDynamicLoadableModule>(
        container, _baffsContainer);
    container.Bind<BuffsSavedPart>().FromInstance(*buffs->savedPart).NotAsSelf().As<ISavedPart>();
    // Binding does not start the wiring. InitializeSystem is left for later, when the scene's
    // services can be resolved.
    container.Bind<BuffsWiringModule>()
        .FromInstance(*buffs->wiring)
        .NotAsSelf()
        .As<IBaseDynamicModule, IDynamicLoadableModule>();
    // Missing buff slots are logged without stopping the set-up, and so is a missing offer window
    // below; the buffs themselves are already bound.
    if (auto* visualisator = GetScene().FindComponent<BaffsVisualisator>(true))
        BindInstance<BaffsVisualisator, IBaffOfferButtons>(container, visualisator);
    else
        engine::log::Error("The main scene has no buff slots on its HUD");
    if (auto* popup = GetScene().FindComponent<BonusPopupWindow>(true))
        BindInstance<BonusPopupWindow>(container, popup);
    else
        engine::log::Error("The main scene has no buff offer window");
    _buffs = std::move(buffs);
}

// Without this call PlayerData would keep a pointer to the buffs of a scene that has gone. After
// an early return from InstallBindings there is no wiring to undo and _buffs is null.
void BuffsInstaller::OnDestroy() {
    if (_buffs) _buffs->wiring->Dispose();
}

}  // namespace veloria
