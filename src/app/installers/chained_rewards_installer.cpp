/*
 * Sets up the chained sale and the piggy bank for a scene and drives both from its frame updates.
 * Installation loads the sale's design, binds the popup and the HUD pieces it needs, and registers
 * factories for the two services. The container owns what those factories make, while the
 * installer keeps plain pointers for ticking and teardown. A saved part hands the sale's state to
 * and from the save document through the injected service.
 */
#include "app/installers/chained_rewards_installer.h"

#include "app/game_options.h"
#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "game/framework/seams/i_construction_mode.h"
#include "game/framework/seams/i_day_night_service.h"
#include "game/framework/seams/i_offers.h"
#include "game/framework/seams/i_shop_navigation.h"
#include "game/framework/seams/i_tutorial_visual_service.h"
#include "game/framework/seams/store_purchases.h"
#include "game/framework/services/actions/actions_queue.h"
#include "game/framework/states/i_application_state_machine.h"
#include "game/framework/states/i_loading_screen.h"
#include "game/framework/windows/deferred_windows_service_interface.h"
#include "game/framework/windows/fade_panel_interface.h"
#include "game/goals/i_to_do_manager.h"
#include "game/hud/popups/daynight/day_night_popup.h"
#include "game/hud/popups/settings/settings_popup.h"
#include "game/hud/popups/tooltip/i_ui_tooltip.h"
#include "game/hud/top_panel/top_panel.h"
#include "game/monetisation/chained/chained_rewards_configs_holder.h"
#include "game/monetisation/chained/chained_rewards_popup.h"
#include "game/monetisation/chained/chained_rewards_service.h"
#include "game/monetisation/piggy/piggie_bank_service.h"
#include "game/monetisation/piggy/piggie_bank_views.h"
#include "game/monetisation/purchases/i_product_service.h"
#include "game/salon/model/i_salon_container.h"
#include "game/startup/design/design_asset_file.h"
#include "game/startup/features/i_features_availability_service.h"
#include "game/startup/formulas/i_formulas_service.h"
#include "game/startup/persistence/i_saved_part.h"
#include "game/startup/player/i_bills_data.h"
#include "game/startup/save/serialized_info.h"

namespace veloria {

namespace {

/// The chained sale's part of the save document.
class ChainedRewardsSavedPart final : public ISavedPart {
public:
    void Inject(IChainedRewardsService& service) { _service = &service; }
    [[nodiscard]] std::string_view Member() const override { return "ChainedRewards"; }
    void WriteTo(SerializedInfo& save) const override { save.ChainedRewards = _service->Serialize(); }
    void ReadFrom(const SerializedInfo& save) override {
        // A save without this member reaches the service as null, so the service can tell "nothing
        // saved" from a saved record.
        _service->Deserialize(save.ChainedRewards ? &*save.ChainedRewards : nullptr);
    }

private:
    // Set by Inject, which has to run before the save is written or read through this part.
    IChainedRewardsService* _service = nullptr;
};

}  // namespace

struct ChainedRewardsServices {
    ChainedRewardsConfigsHolder configs;
    // Not owned. Both pointers stay null until the container runs the matching factory, so each
    // use checks them first.
    ChainedRewardsService* service = nullptr;
    PiggieBankService* piggy = nullptr;
};

ChainedRewardsInstaller::ChainedRewardsInstaller() = default;

ChainedRewardsInstaller::~ChainedRewardsInstaller() = default;

// Without the game's options nothing is bound and _services stays null, which turns OnUpdate and
// OnDestroy into no-ops.
void ChainedRewardsInstaller::InstallBindings(engine::Container& container) {
    auto* options = container.TryResolve<GameOptions>();
    if (!options) {
        engine::log::Error("The chained sale cannot be set up: the game's options are missing");
        return;
    }
    auto services = std::make_unique<ChainedRewardsServices>();
    std::string error;
    const auto file = options->contentDir / "design" / "ChainedRewardsConfigsHolder.json";
    // Load is tried only when the file could be read, and either failure leaves its reason in the
    // same string. Setup then goes on, and the holder is bound with whatever it contains.
    if (const auto text = ReadDesignFile(file, &error); !text || !services->configs.Load(*text, &error))
        engine::log::Error("The chained sale cannot be read from {}: {}", file.string(), error);
    container.Bind<ChainedRewardsConfigsHolder>()
        .FromInstance(services->configs)
        .WithoutInjection()
        .As<IChainedRewardsConfigsHolder>();
    BindInstance<ChainedRewardsPopup, IChainedRewardsPopup>(container, _popup);
    // The popup brings the HUD's top bar over itself, and opens through the idle-time queue.
    if (!container.TryResolve<ITopPanel>())
        if (auto* top = GetScene().FindComponent<TopPanel>(true))
            BindInstance<TopPanel, ITopPanel>(container, top);
    if (!container.TryResolve<IActionsQueue>())
        if (auto* queue = GetScene().FindComponent<ActionsQueue>(true))
            BindInstance<ActionsQueue, IActionsQueue>(container, queue);
    // The piggy bank's HUD button, which its shop slot shows from half full on.
    BindInstance<PiggieBankButton>(container, GetScene().FindComponent<PiggieBankButton>(true));
    engine::Random& random = GetRuntime().GetRandom();
    // The factory captures the address of a field inside the heap-allocated services. Moving the
    // owning pointer at the end of this method does not move that object, so the address stays
    // good when the container calls the factory later.
    container.Bind<ChainedRewardsService>()
        .FromFactory([&random, raw = &services->service] {
            // The plain pointer has to be noted before the return, which passes ownership to the
            // container.
            auto made = std::make_unique<ChainedRewardsService>(random);
            *raw = made.get();
            return made;
        })
        .As<IChainedRewardsService>();
    container.Bind<ChainedRewardsSavedPart>().NotAsSelf().As<ISavedPart>();
    container.Bind<PiggieBankService>()
        .FromFactory([raw = &services->piggy] {
            auto made = std::make_unique<PiggieBankService>();
            *raw = made.get();
            return made;
        })
        .As<IShopRecordPart>();
    // Stored last, so the installer holds its services only after every binding has been
    // registered.
    _services = std::move(services);
}

// The two services are made independently, so one may already be running while the other is still
// null. The piggy bank advances by the elapsed real time, whereas the sale is ticked without a
// duration.
void ChainedRewardsInstaller::OnUpdate() {
    if (!_services) return;
    if (_services->service) _services->service->Tick();
    if (_services->piggy) _services->piggy->Advance(GetRuntime().GetTime().RealDelta());
}

void ChainedRewardsInstaller::OnDestroy() {
    // The sale stops listening with the scene; its rewards stop following this salon's income.
    if (_services && _services->service) _services->service->Dispose();
}

}  // namespace veloria
