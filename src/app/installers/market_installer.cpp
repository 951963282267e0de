#include "app/installers/market_installer.h"

#include "engine/app/application.h"
#include "engine/scene/scene.h"
#include "game/framework/input/i_input_controller.h"
#include "game/goals/i_notifications_observer.h"
#include "game/hud/panels/lower_panel.h"
#include "game/salon/equipment_window/equipment_info_window.h"
#include "game/salon/market/market_place_window.h"
#include "game/salon/model/i_salon_container.h"

namespace veloria {

void MarketInstaller::InstallBindings(engine::Container& container) {
    auto* market = GetScene().FindComponent<MarketPlaceWindow>(true);
    if (!market) {
        engine::log::Error("The main scene has no market window");
        return;
    }
    BindInstance<MarketPlaceWindow>(container, market);
    if (auto* equipment = GetScene().FindComponent<EquipmentInfoWindow>(true))
        BindInstance<EquipmentInfoWindow>(container, equipment);
    if (auto* panel = GetScene().FindComponent<LowerPanel>(true)) panel->SetMarketPlaceWindow(market);
}

}  // namespace veloria
