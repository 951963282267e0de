#include "game/devtools/gallery/hud_gallery.h"

#include "engine/core/log.h"

#include "engine/data/component_registry.h"
#include "engine/inject/container.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/rewards/reward_config.h"
#include "game/framework/seams/i_construction_mode.h"
#include "game/framework/seams/i_salon_tips.h"
#include "game/framework/windows/confirmation_popup.h"
#include "game/hud/ads_button/ads_button.h"
#include "game/hud/buttons/hud_button.h"
#include "game/hud/flights/currencies_animations_controller.h"
#include "game/hud/panels/collect_button.h"
#include "game/hud/panels/lower_panel.h"
#include "game/hud/popups/tooltip/ui_tooltip.h"
#include "game/hud/top_panel/top_panel.h"

#include <chrono>

namespace veloria {

VELORIA_COMPONENT(HudGallery);

// Creates a feature's flag on first request, switched on. The flag is held by pointer, so the
// returned reference stays valid however the map moves its entries.
const engine::ReadOnlyProperty<bool>& GalleryFeatures::IsAvailable(FeatureType feature) {
    auto& flag = _flags[feature];
    if (!flag) flag = std::make_unique<engine::Property<bool>>(true);
    return *flag;
}

// Adds ad tickets only, so a grant of 1 takes a count of 2 to 3; other reward types leave the
// count alone.
void GalleryBills::OnReceiveReward(const OnGetReward& reward) {
    for (const auto& item : reward.Rewards)
        if (item.GetRewardType() == RewardType::AdTickets)
            _tickets.Set(_tickets.Value() + static_cast<std::int32_t>(item.NumData()));
}

void GalleryAdverts::ShowRewarded(std::function<void()> onSuccess, std::function<void()> onFailure,
                                  std::string_view placement) {
    (void)onFailure;
    // With ticket use switched on, a ticket is needed: at a count of 0 the failed-purchase event
    // goes out and onSuccess is not run. With it off, the reward follows at once and no ticket is
    // touched.
    if (_bills.TryUseAdTickets().Value()) {
        if (_bills.AdTickets().Value() == 0) {
            EventsHolder<OnFailedPurchase>::Invoke(
                {CurrencyType::AdTickets, nullptr, std::string(placement)});
            return;
        }
        _bills.OnAdTicketUsed();
    }
    if (onSuccess) onSuccess();
}

bool GalleryShop::OpenShopAt(ShopBlock block, const std::string& source, IReturnableWindow*) {
    engine::log::Info("The gallery has no shop to open at block {} for {}", static_cast<int>(block), source);
    return false;
}

void GalleryDayNight::Advance(double seconds) {
    _left -= seconds;
    if (_left <= 0) {
        _isDay.Set(!_isDay.Value());
        // Read after the flip, so this is the length of the phase now starting, turned from
        // minutes into seconds.
        _left = (_isDay.Value() ? DayDurationInMin() : NightDurationInMin()) * 60.0;
    }
    // Rounded up to whole seconds: 59.2 s left shows as 60, and 0 is not shown while part of a
    // second remains.
    _counter.Set(std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(std::ceil(_left))));
}

void HudGallery::OnCreate() {
    _player.Inject(_bills, _levels, {}, {});
    _player.Initialize();
    // A step of zero takes no time off but publishes the counter before the HUD is injected.
    _dayNight.Advance(0);
    // The container is local to this method, while the instances bound to it are the gallery's
    // members and scene components that outlive it.
    engine::Container container;
    container.Bind<GalleryFeatures>().As<IFeaturesAvailabilityService>().FromInstance(_features);
    container.Bind<GalleryBills>().As<IBillsData>().FromInstance(_bills);
    container.Bind<GalleryDayNight>().As<IDayNightService>().FromInstance(_dayNight);
    container.Bind<GalleryAdverts>().As<IRewardedAdverts>().FromInstance(_adverts);
    container.Bind<GalleryShop>().As<IShopNavigation>().FromInstance(_shop);
    container.Bind<GalleryOffers>().As<IOffersService, IOfferPopup>().FromInstance(_offers);
    container.Bind<GalleryTips>().As<ISalonTips>().FromInstance(_tips);
    // The popup and the tooltip are bound only when the scene has them.
    if (auto* confirmation = GetScene().FindComponent<ConfirmationPopup>(true))
        container.Bind<ConfirmationPopup>().FromInstance(*confirmation);
    if (auto* tooltip = GetScene().FindComponent<UITooltip>(true))
        container.Bind<UITooltip>().As<IUITooltip>().FromInstance(*tooltip);
    container.Build();
    // The salon's installers inject the HUD in the game; here the gallery stands in for them.
    InjectAll<TopPanel>(container);
    InjectAll<HudButton>(container);
    InjectAll<AdsButton>(container);
    InjectAll<CurrenciesAnimationsController>(container);
    InjectAll<CollectButton>(container);
    InjectAll<LowerPanel>(container);

    if (_addCoins) _addCoins->Clicked.Subscribe(*this, [this] { Grant(RewardType::Soft, 1250, *_addCoins); });
    if (_addGems) _addGems->Clicked.Subscribe(*this, [this] { Grant(RewardType::Hard, 15, *_addGems); });
    if (_addExp) _addExp->Clicked.Subscribe(*this, [this] { Grant(RewardType::Experience, 7, *_addExp); });
    if (_watch) {
        _watch->Setup(
            [this] {
                // The button is looked up on each reward because the flight starts from it;
                // without one nothing is granted.
                if (auto* button = _watch->GetNode().GetComponentInChildren<engine::Button>())
                    Grant(RewardType::Hard, 50, *button);
            },
            "+50 <sprite=0>", "hud_gallery");
    }
    // The price equals 800 presses of the coin button at 1250 each, which makes a purchase beyond
    // the balance easy to try.
    if (_spend)
        _spend->Clicked.Subscribe(*this, [] { PlayerData::TryPurchaseBySoft(1'000'000, "hud_gallery"); });
    if (_addTickets)
        _addTickets->Clicked.Subscribe(*this, [this] { Grant(RewardType::AdTickets, 1, *_addTickets); });
}

template <class T>
void HudGallery::InjectAll(const engine::Container& container) {
    for (T* component : GetScene().FindComponents<T>(true)) container.Inject(*component);
}

void HudGallery::OnUpdate() { _dayNight.Advance(GetRuntime().GetTime().Delta()); }

// Pays the reward through the event first and then plays the flight, so the amount arrives even
// when no animations controller exists.
void HudGallery::Grant(RewardType type, std::int64_t amount, engine::Button& from) {
    OnGetReward reward;
    reward.Rewards.push_back(RewardConfig(type, {}, {}, amount, static_cast<double>(amount), {}, false));
    // Keeps the granted amount as given, so the 1250 button adds 1250.
    reward.IgnoreMultipliers = true;
    EventsHolder<OnGetReward>::Invoke(reward);
    const auto* rect = from.GetNode().GetComponent<engine::RectTransform>();
    // The flight starts at the button's centre, or at its node's origin when it has no rectangle.
    const engine::Vec2 at = from.GetNode().TransformPoint(rect ? rect->LocalRect().Center() : engine::Vec2{});
    if (auto* flights = CurrenciesAnimationsController::Instance()) flights->Play(type, at);
}

}  // namespace veloria
