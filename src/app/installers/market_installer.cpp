/*
 * Binds the market and equipment windows, hands the market to the lower panel, and builds the
 * handler that grants salon rewards. Two small adapters serve that handler: one turns its badge
 * calls into notification calls, the other unlocks the looks of a whole room. Without a market
 * window the install stops before anything is bound; without a salon the windows stay bound but no
 * handler is made.
 */
#include "app/installers/market_installer.h"

#include "engine/app/application.h"
#include "engine/scene/scene.h"
#include "game/framework/input/i_input_controller.h"
#include "game/framework/seams/i_notifications_observer.h"
#include "game/hud/panels/lower_panel.h"
#include "game/salon/equipment/skin.h"
#include "game/salon/equipment/skins_controller.h"
#include "game/salon/equipment_window/equipment_info_window.h"
#include "game/salon/market/market_place_window.h"
#include "game/salon/model/area.h"
#include "game/salon/model/i_salon_container.h"
#include "game/salon/rewards/salon_reward_seams.h"
#include "game/salon/rewards/salon_rewards_handler.h"
#include "game/salon/slots/area_part.h"

namespace veloria {

namespace {

/// The unseen-item badges as the salon's rewards mark them.
class RewardBadges final : public IUnseenBadges {
public:
    explicit RewardBadges(INotificationsObserver& observer) : _observer(observer) {}
    void MarkAsUnseen(UnseenBadge kind, const std::vector<std::string>& ids) override {
        // Skins is the one kind matched by name; every other kind is filed as Equipment, so a new
        // UnseenBadge value lands there until it gets its own branch.
        _observer.MarkAsUnseen(
            kind == UnseenBadge::Skins ? NotificationType::Skins : NotificationType::Equipment, ids);
    }
    void MarkAsSeen(const std::string& id) override { _observer.MarkAsSeen(id); }

private:
    INotificationsObserver& _observer;
};

/// A room filled as a reward owns every look of its floor and walls.
class AreaSkinsBuyer final : public IAreaSkinsBuyer {
public:
    void BuyAllAreaSkins(BaseArea& area) override {
        // Floor and wall have separate skin controllers, so both are walked: 3 floor looks and 4
        // wall looks make 7 SetSkinAsAvailable calls.
        for (ISkinsController* skins : {&area.Floor().Controller(), &area.Wall().Controller()})
            for (const ISkin* skin : skins->AllSkins()) skins->SetSkinAsAvailable(skin->Id());
    }
};

}  // namespace

// Members are destroyed in reverse order, so rewards goes first, while the badges and areaSkins it
// was given pointers to still exist. Keep it declared last.
struct MarketServices {
    AreaSkinsBuyer areaSkins;
    std::unique_ptr<RewardBadges> badges;
    std::unique_ptr<SalonRewardsHandler> rewards;
};

MarketInstaller::MarketInstaller() = default;

MarketInstaller::~MarketInstaller() = default;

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

    _services = std::make_unique<MarketServices>();
    auto* salon = container.TryResolve<ISalonContainer>();
    if (!salon) {
        engine::log::Error("The salon's rewards cannot be handed: the salon is missing");
        return;
    }
    // The badges are optional: without an observer the pointer stays null and the handler is built
    // with that null.
    if (auto* observer = container.TryResolve<INotificationsObserver>())
        _services->badges = std::make_unique<RewardBadges>(*observer);
    _services->rewards =
        std::make_unique<SalonRewardsHandler>(*salon, _services->badges.get(), &_services->areaSkins);
}

void MarketInstaller::OnDestroy() {
    // The handler listens to every grant; it stops with the scene.
    _services.reset();
}

}  // namespace veloria
