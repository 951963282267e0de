/*
 * Registers the tutorial's node states with the dependency container, each concrete class under
 * the common base `TutorialStateBase`. `BindNodeStates` is the single entry point and hands the
 * same container to `BindState` once per state class. Nothing is run or looked up here: the
 * function only makes bindings. The states declared in `guide_states.h` are not among them.
 */
#include "game/tutorial/node_states/node_states_bindings.h"

#include "engine/inject/container.h"
#include "game/boosts/buffs/baffs_container.h"
#include "game/boosts/campaigns/social_companies_window.h"
#include "game/boosts/cleaning/clean_manager.h"
#include "game/boosts/i_lootbox_service.h"
#include "game/framework/input/i_input_controller.h"
#include "game/framework/states/i_application_state_machine.h"
#include "game/goals/i_to_do_manager.h"
#include "game/salon/equipment_window/equipment_info_window.h"
#include "game/salon/model/i_salon_container.h"
#include "game/salon/services/i_customers_services_dispatcher.h"
#include "game/salon/views/salon_view.h"
#include "game/simulation/customers/customers_fabric.h"
#include "game/simulation/customers/i_customers_pool.h"
#include "game/simulation/runtime/runtime_manager.h"
#include "game/startup/features/i_features_availability_service.h"
#include "game/tutorial/core/tutorial_camera.h"
#include "game/tutorial/guidance/i_tutorial_target_registry.h"
#include "game/tutorial/node_states/boost_states.h"
#include "game/tutorial/node_states/building_states.h"
#include "game/tutorial/node_states/customer_states.h"
#include "game/tutorial/node_states/feature_states.h"
#include "platform/preferences.h"

namespace veloria {

namespace {

// Keeps the binding form in one place, so that a change to how states are bound reaches the whole
// list below.
template <class State>
void BindState(engine::Container& container) {
    // The `template` keyword is required because the type returned by `Bind<State>()` depends on
    // `State`; without it the `<` after `As` would be parsed as a comparison.
    container.Bind<State>().template As<TutorialStateBase>();
}

}  // namespace

// A state class has to be named here to be bound by this function, with its header included above.
// Keep each class to one line, since a repeated line would ask the container for a second binding
// of the same state.
void BindNodeStates(engine::Container& container) {
    // Customers, employees and tips.
    BindState<SetTutorialCustomerTutorialState>(container);
    // For example, this line amounts to
    // `container.Bind<WatchCustomerTutorialState>().As<TutorialStateBase>()`.
    BindState<WatchCustomerTutorialState>(container);
    BindState<RestCustomerTutorialState>(container);
    BindState<RestEmployeeTutorialState>(container);
    BindState<ScandalistTutorialState>(container);
    BindState<TipsTutorialState>(container);
    // Buffs and cleaning.
    BindState<BonusTutorialState>(container);
    BindState<DebaffAllTutorialState>(container);
    BindState<CleanAreaTutorialState>(container);
    BindState<CleanAllAreasTutorialState>(container);
    // Influencers, campaigns, the fortune wheel and the festival.
    BindState<GetInfluencerTutorialState>(container);
    BindState<AssignInfluencerTutorialState>(container);
    BindState<CampaignTutorialState>(container);
    BindState<FortuneSpinnerTutorialState>(container);
    BindState<FinishBigEventCheckpointTutorialState>(container);
    BindState<StartDuzuzovuvudeTutorialState>(container);
    // Building, upgrading and skins.
    BindState<BuyBuyableTutorialState>(container);
    BindState<ForceBuyAreaTutorialState>(container);
    BindState<ForceBuyEquipmentTutorialState>(container);
    BindState<InstantEquipmentTutorialState>(container);
    BindState<SkipConstructionTimerTutorialState>(container);
    BindState<UpgradeCertainServiceTutorialState>(container);
    BindState<UpgradeAnyServiceTutorialState>(container);
    BindState<PurchaseAnyServiceTutorialState>(container);
    BindState<UpgradePropertyTutorialState>(container);
    BindState<UpgradeEquipmentLevelTutorialState>(container);
    BindState<ReachLevelTutorialState>(container);
    BindState<ReachCustomerFlowValueTutorialState>(container);
    BindState<BuySkinTutorialState>(container);
}

}  // namespace veloria
