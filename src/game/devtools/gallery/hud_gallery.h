#pragma once

#include "engine/reactive/property.h"
#include "engine/scene/component.h"
#include "game/framework/rewards/reward_type.h"
#include "game/framework/seams/i_day_night_service.h"
#include "game/framework/seams/i_offers.h"
#include "game/framework/seams/i_rewarded_adverts.h"
#include "game/framework/seams/i_salon_tips.h"
#include "game/framework/seams/i_shop_navigation.h"
#include "game/startup/design/levels_handler.h"
#include "game/startup/features/i_features_availability_service.h"
#include "game/startup/player/i_bills_data.h"
#include "game/startup/player/player_data.h"

#include <boost/describe/class.hpp>

#include <map>
#include <memory>

namespace engine {
class Button;
class Container;
}  // namespace engine

namespace veloria {

class AdsButton;

/// Every feature on, as for a player who has unlocked them all.
class GalleryFeatures final : public IFeaturesAvailabilityService {
public:
    const engine::ReadOnlyProperty<bool>& IsAvailable(FeatureType feature) override;
    void AffectAvailability(FeatureType, bool) override {}
    [[nodiscard]] SerializedFeatures Serialize() const override { return {}; }
    void Deserialize(const SerializedFeatures*) override {}

private:
    std::map<FeatureType, std::unique_ptr<engine::Property<bool>>> _flags;
};

/// Entitlements of a player without purchases who holds a few ad tickets.
class GalleryBills final : public IBillsData {
public:
    const engine::ReadOnlyProperty<std::int32_t>& AdTickets() const override { return _tickets; }
    const engine::ReadOnlyProperty<bool>& TryUseAdTickets() const override { return _useTickets; }
    const engine::ReadOnlyProperty<bool>& IsPayer() const override { return _payer; }
    bool IsAdsFree() const override { return false; }
    float SoftMultiplier() const override { return 1; }
    std::int32_t MaxIdleMinutes() const override { return 360; }
    float ExperienceMultiplier() const override { return 1; }
    bool HasPremium() const override { return false; }
    void SetTryToUseAdTickets(bool use) override { _useTickets.Set(use); }
    bool TryPurchase(std::string_view) override { return false; }
    void OnAdTicketUsed() override { _tickets.Set(std::max(0, _tickets.Value() - 1)); }
    void OnReceiveReward(const OnGetReward& reward) override;
    SerializedBillInfo Serialize() const override { return {}; }
    void Deserialize(const SerializedBillInfo&) override {}

private:
    engine::Property<std::int32_t> _tickets{3};
    engine::Property<bool> _useTickets{false};
    engine::Property<bool> _payer{false};
};

/// Adverts as the gallery has them: none to play, so an advert counts as watched at once; the ticket switch
/// spends a ticket instead, as it does in the game.
class GalleryAdverts final : public IRewardedAdverts {
public:
    explicit GalleryAdverts(IBillsData& bills) : _bills(bills) {}
    void ShowRewarded(std::function<void()> onSuccess, std::function<void()> onFailure,
                      std::string_view placement) override;
    void ShowInterstial(std::string_view) override {}

private:
    IBillsData& _bills;
};

/// The gallery holds no shop: the lower panel offers none, and the counters say so in the log.
class GalleryShop final : public IShopNavigation {
public:
    bool OpenShopAt(ShopBlock block, const std::string& source, IReturnableWindow* returnTo) override;
    [[nodiscard]] bool HasShop() const override { return false; }
};

/// The gallery runs no offers: none is ever active, so declining a shortage shows none.
class GalleryOffers final : public IOffersService, public IOfferPopup {
public:
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& IsInitialized() const override {
        return _initialized;
    }
    [[nodiscard]] std::vector<IOfferModel*> ActiveOffers() const override { return {}; }
    [[nodiscard]] IOfferModel* GetOffer(std::string_view) const override { return nullptr; }
    [[nodiscard]] IOfferModel* GetAvailableOfferWithShowingType(OfferShowingType) const override {
        return nullptr;
    }
    void TryForceTimings(const std::vector<OfferState>&) override {}
    [[nodiscard]] bool IsProductRelativeToOffer(std::string_view) const override { return false; }
    void OpenOfferFromSource(std::string, IOfferModel&) override {}

private:
    engine::Property<bool> _initialized{true};
};

/// A salon with no tips waiting and no equipment: the collect-all button stays out of sight.
class GalleryTips final : public ISalonTips {
public:
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& HasTipsToCollect() const override { return _tips; }
    [[nodiscard]] bool HasGainedEquipment(std::string_view) const override { return false; }
    [[nodiscard]] engine::Subject<std::string>& OnWorkplacePlaced() override { return _placed; }

private:
    engine::Property<bool> _tips{false};
    engine::Subject<std::string> _placed;
};

/// A short day and night that run on the frame clock, so the clock can be watched through both.
class GalleryDayNight final : public IDayNightService {
public:
    const engine::ReadOnlyProperty<bool>& IsDay() const override { return _isDay; }
    const engine::ReadOnlyProperty<TimeSpan>& CurrentCounter() const override { return _counter; }
    float DayDurationInMin() const override { return 1.5f; }
    float NightDurationInMin() const override { return 0.5f; }
    void Advance(double seconds);

private:
    double _left = 90;
    engine::Property<bool> _isDay{true};
    engine::Property<TimeSpan> _counter{};
};

/// The HUD of the developer gallery over the salon, on the real wallet: its buttons grant coins, gems,
/// experience and ad tickets, and the counters follow with the flights and their sounds.
class HudGallery final : public engine::Component, public engine::Updatable {
public:
    [[nodiscard]] const char* TypeName() const override { return "HudGallery"; }
    void OnUpdate() override;

protected:
    void OnCreate() override;

private:
    void Grant(RewardType type, std::int64_t amount, engine::Button& from);
    template <class T>
    void InjectAll(const engine::Container& container);

    GalleryFeatures _features;
    GalleryBills _bills;
    GalleryDayNight _dayNight;
    GalleryAdverts _adverts{_bills};
    GalleryShop _shop;
    GalleryOffers _offers;
    GalleryTips _tips;
    LevelsHandler _levels{{5, 20, 50, 100, 180, 300, 480, 720, 1000, 1400, 1900, 2500}};
    PlayerData _player;
    engine::Button* _addCoins = nullptr;
    engine::Button* _addGems = nullptr;
    engine::Button* _addExp = nullptr;
    engine::Button* _addTickets = nullptr;
    engine::Button* _spend = nullptr;
    AdsButton* _watch = nullptr;
    BOOST_DESCRIBE_CLASS(HudGallery, (), (), (), (_addCoins, _addGems, _addExp, _addTickets, _spend, _watch))
};

}  // namespace veloria
