/*
 * Pairs each application installer type with the text name that scene files use for it, in the
 * engine's shared component registry. The one function creates no installer and binds nothing; it
 * makes creation by name possible, so it has to run before a scene that names these types is
 * loaded. After that the scene is in control: it creates the installers, fills their reference
 * fields and has InstallBindings run on them.
 */
#include "app/installers/app_components.h"

#include "app/installers/big_events_installer.h"
#include "app/installers/boosts_installer.h"
#include "app/installers/buffs_installer.h"
#include "app/installers/campaigns_installer.h"
#include "app/installers/chained_rewards_installer.h"
#include "app/installers/configs_installer.h"
#include "app/installers/customers_installer.h"
#include "app/installers/daily_installer.h"
#include "app/installers/events_installer.h"
#include "app/installers/fortune_wheel_installer.h"
#include "app/installers/hud_installer.h"
#include "app/installers/influencers_installer.h"
#include "app/installers/level_up_installer.h"
#include "app/installers/lootboxes_installer.h"
#include "app/installers/main_scene_installer.h"
#include "app/installers/market_installer.h"
#include "app/installers/mini_games_installer.h"
#include "app/installers/notifications_installer.h"
#include "app/installers/offers_installer.h"
#include "app/installers/offers_sandbox_installer.h"
#include "app/installers/preloader_installer.h"
#include "app/installers/quests_installer.h"
#include "app/installers/salon_installer.h"
#include "app/installers/shop_installer.h"
#include "app/installers/skins_installer.h"
#include "app/installers/staff_installer.h"
#include "app/installers/stations_installer.h"
#include "app/installers/to_do_installer.h"
#include "app/installers/tutorial_guidance_installer.h"
#include "app/installers/tutorial_installer.h"
#include "app/installers/ui_installer.h"
#include "engine/data/component_registry.h"
#include "game/devtools/sandbox/offers_sandbox.h"
#include "game/tutorial/guidance/tutorial_avatar.h"
#include "game/tutorial/guidance/tutorial_circle_controller.h"
// Scene files bind the installers' reference fields, which needs the full types.
#include "engine/graphics/camera.h"
#include "game/boosts/buffs/baffs_container.h"
#include "game/boosts/cleaning/clean_manager.h"
#include "game/boosts/gems/gem_spawner.h"
#include "game/boosts/idle/idle_reward_window.h"
#include "game/boosts/idle/welcome_back_popup.h"
#include "game/events/bigevents/active_event_window.h"
#include "game/events/bigevents/big_event_popups.h"
#include "game/events/wheel/fortune_spinner.h"
#include "game/framework/helpers/async_timer.h"
#include "game/framework/input/input_controller.h"
#include "game/framework/states/application_state_machine.h"
#include "game/framework/widgets/objects_states_container.h"
#include "game/framework/windows/async_operation_indicator.h"
#include "game/framework/windows/confirmation_popup.h"
#include "game/framework/windows/fade_panel.h"
#include "game/framework/windows/in_game_toast_message.h"
#include "game/goals/daily/reward_window.h"
#include "game/goals/level_up/level_up_popup.h"
#include "game/hud/intro/intro_controller.h"
#include "game/hud/popups/cleaning/clean_reward_popup.h"
#include "game/hud/popups/rename/i_long_dialogue_actions.h"
#include "game/hud/popups/rename/rename_window.h"
#include "game/hud/popups/rewards/i_reward_feedback.h"
#include "game/hud/popups/settings/settings_popup.h"
#include "game/hud/popups/small/slider_info_window.h"
#include "game/monetisation/chained/chained_rewards_popup.h"
#include "game/monetisation/offers/generic_offer.h"
#include "game/monetisation/offers/offer_windows.h"
#include "game/salon/construction/construction_window.h"
#include "game/salon/views/salon_view.h"
#include "game/settings/privacy/privacy_policy_shower.h"
#include "game/startup/adverts/ad_mediation_handler.h"
#include "game/startup/analytics/analytics_stat.h"
#include "game/startup/connectivity/connection_checker.h"
#include "game/startup/loading/loading_screen.h"
#include "game/startup/persistence/progress_serializer.h"

namespace veloria {

// A new installer needs its header above, a line here, and the full header of each type its
// described fields point to. BigEventsInstaller shows why: its own header only forward-declares
// ActiveEventWindow, so active_event_window.h is included here as well. BaseInstaller and
// BaseSceneInstaller are absent because they leave InstallBindings pure virtual, so no object of
// either could be created.
void RegisterAppComponents() {
    // Taken by reference, so that the entries land in the shared registry and not in a local copy.
    auto& registry = engine::ComponentRegistry::Instance();
    // The template argument picks the class and the string is the key; the compiler does not check
    // that they agree. Renaming a class leaves its key as it was, and a key changed here must
    // change in the scene files too.
    registry.Register<PreloaderInstaller>("PreloaderInstaller");
    registry.Register<MainSceneInstaller>("MainSceneInstaller");
    registry.Register<UIInstaller>("UIInstaller");
    registry.Register<ConfigsInstaller>("ConfigsInstaller");
    registry.Register<BuffsInstaller>("BuffsInstaller");
    registry.Register<CampaignsInstaller>("CampaignsInstaller");
    registry.Register<NotificationsInstaller>("NotificationsInstaller");
    registry.Register<ToDoInstaller>("ToDoInstaller");
    registry.Register<LevelUpInstaller>("LevelUpInstaller");
    // The order of these lines does not set the order of installation, which follows the scene's
    // hierarchy. The big events have to bind before the salon, and their place in the scene is
    // what ensures it.
    registry.Register<BigEventsInstaller>("BigEventsInstaller");
    registry.Register<FortuneWheelInstaller>("FortuneWheelInstaller");
    registry.Register<DailyInstaller>("DailyInstaller");
    registry.Register<SalonInstaller>("SalonInstaller");
    registry.Register<StaffInstaller>("StaffInstaller");
    registry.Register<SkinsInstaller>("SkinsInstaller");
    registry.Register<HudInstaller>("HudInstaller");
    registry.Register<MarketInstaller>("MarketInstaller");
    registry.Register<QuestsInstaller>("QuestsInstaller");
    // Easily confused with BuffsInstaller above: this one binds the idle income, the dirt and the
    // gems, the other the buffs container. Swapping the two keys would still compile.
    registry.Register<BoostsInstaller>("BoostsInstaller");
    registry.Register<CustomersInstaller>("CustomersInstaller");
    registry.Register<StationsInstaller>("StationsInstaller");
    registry.Register<LootboxesInstaller>("LootboxesInstaller");
    registry.Register<InfluencersInstaller>("InfluencersInstaller");
    registry.Register<EventsInstaller>("EventsInstaller");
    registry.Register<TutorialInstaller>("TutorialInstaller");
    registry.Register<TutorialGuidanceInstaller>("TutorialGuidanceInstaller");
    // No include above is named after this type, so its declaration comes in through another
    // header of the list.
    registry.Register<MiniGamesServiceInstaller>("MiniGamesServiceInstaller");
    registry.Register<MiniGamesInstaller>("MiniGamesInstaller");
    registry.Register<OffersInstaller>("OffersInstaller");
    registry.Register<OffersSandboxInstaller>("OffersSandboxInstaller");
    registry.Register<ShopInstaller>("ShopInstaller");
    registry.Register<ChainedRewardsInstaller>("ChainedRewardsInstaller");
}

}  // namespace veloria
