#pragma once

#include "game/framework/windows/popup_window.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <string>

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace veloria {

class IBillsData;
class IRewardedAdverts;

/// A small popup that offers a reward for an advert, or the purchase that removes adverts for good.
class AdsIntegrationPopup : public PopupWindow {
public:
    /// The purchase of the no-ads product.
    static constexpr const char* kNoAdsProduct = "talvenko.veloria.no_ads";
    /// Buys a product: its id, the source that asks and the quantity.
    using Purchase = std::function<void(const std::string& product, const std::string& source, int quantity)>;

    [[nodiscard]] WindowType GetWindowType() const override { return WindowType::AdsBonuses; }
    [[nodiscard]] const char* TypeName() const override { return "AdsIntegrationPopup"; }
    void Inject(IBillsData& bills, IRewardedAdverts& adverts);
    /// Without a store to buy from, the no-ads button cannot be pressed.
    void UsePurchase(Purchase purchase) { _purchase = std::move(purchase); }

    BaseWindow* Open(std::string source) override;
    void Hide() override;
    void SetTitle(const std::string& text);
    void SetDescription(const std::string& text);
    /// Takes effect only while the popup is hidden.
    void SetAdsAction(std::function<void()> onSuccess, std::function<void()> onFail);
    /// Runs whenever the popup hides.
    void SetCloseButtonAction(std::function<void()> action) { _onClosePressed = std::move(action); }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void RequestAdvert();
    void BuyNoAds();

    IBillsData* _billsData = nullptr;
    IRewardedAdverts* _adverts = nullptr;
    Purchase _purchase;
    engine::Button* _x2Ads = nullptr;
    engine::Button* _removeAds = nullptr;
    engine::Label* _title = nullptr;
    engine::Label* _description = nullptr;
    std::function<void()> _successAction;
    std::function<void()> _failAction;
    std::string _adPlacement;
    std::function<void()> _onClosePressed;
    BOOST_DESCRIBE_CLASS(AdsIntegrationPopup, (PopupWindow), (), (),
                         (_x2Ads, _removeAds, _title, _description))
};

}  // namespace veloria
