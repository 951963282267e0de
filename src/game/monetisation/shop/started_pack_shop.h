#pragma once

#include "game/monetisation/shop/premium_shop_slot.h"

#include <boost/describe/class.hpp>

#include <string_view>

namespace veloria {

class IOffersService;
class IStorePurchases;
struct OnOfferStateChanged;
struct StoreProduct;

/// The premium block's starter-pack card: shown only while the starter pack is active, with its countdown,
/// its coins, gems and ad tickets and its price. Its button buys the offer through the store with the
/// offer's payload, so the offers grant it once whatever the tier and even after a restart; the card only
/// flies the rewards and hides.
class StartedPackShop final : public PremiumShopSlot {
public:
    static constexpr std::string_view kOfferId = "offer_starterPack";

    [[nodiscard]] const char* TypeName() const override { return "StartedPackShop"; }
    void Inject(IProductService& products, IBillsData& bills, IOffersService& offers,
                IStorePurchases& purchases);

    void Show();
    void Hide();
    void OnClick();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnStateChanged(const OnOfferStateChanged& changed);
    void OnPurchased(const StoreProduct& product);

    IOffersService* _offersService = nullptr;
    IStorePurchases* _purchases = nullptr;
    engine::Label* _title = nullptr;
    engine::Label* _description = nullptr;
    engine::Label* _rewardValueCoins = nullptr;
    engine::Label* _rewardValueGems = nullptr;
    engine::Label* _rewardValueAds = nullptr;

    BOOST_DESCRIBE_CLASS(StartedPackShop, (PremiumShopSlot), (), (),
                         (_title, _description, _rewardValueCoins, _rewardValueGems, _rewardValueAds))
};

}  // namespace veloria
