#pragma once

#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/monetisation/piggy/piggie_bank.h"
#include "game/monetisation/shop/premium_shop_slot.h"

#include <boost/describe/class.hpp>

#include <memory>

namespace engine {
struct BuildContext;
struct SpriteFrame;
class Button;
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace veloria {

class IShopNavigation;
class IStorePurchases;
class PiggieBankService;

/// The piggy bank's button on the HUD, from half full on, with the countdown; a tap opens the shop at the
/// piggy bank.
class PiggieBankButton final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "PiggieBankButton"; }
    void Inject(PiggieBankService& piggy, IShopNavigation& shop);
    void Show(bool shown);
    void UpdateTimerValue(const std::string& text);
    [[nodiscard]] bool IsShown() const;

private:
    engine::RectTransform* _view = nullptr;
    engine::Label* _timer = nullptr;
    engine::Button* _button = nullptr;
    BOOST_DESCRIBE_CLASS(PiggieBankButton, (), (), (), (_view, _timer, _button))
};

/// The piggy bank's card in the shop: the pig, the fill scale with its half and full marks and their payouts,
/// the countdown from half full on, and the buy button with the price of the product on offer.
class PiggieBankSlot final : public PremiumShopSlot {
public:
    [[nodiscard]] const char* TypeName() const override { return "PiggieBankSlot"; }
    /// `button` is the HUD's piggy button, shown by this slot's stage.
    void Inject(IProductService& products, IBillsData& bills, PiggieBankService& piggy,
                PiggieBankButton& button, IStorePurchases& purchases);
    /// "markerOn" and "markerOff" name a payout mark's sprites, lit and not.
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

    void UpdateButtonLabel();
    void UpdateSlider();
    void UpdateTimerValue(std::int64_t milliseconds);
    void OnEndTimer(PiggieBank::BankType type);
    [[nodiscard]] engine::RectTransform* RectTransform() const;

protected:
    void OnDestroy() override;

private:
    void Bind(PiggieBank& bank);
    void CheckSliderValue();
    void SetValuesText();
    void PlayGemAnimation(engine::Image* marker);
    void StopBlinking();
    void OnBuy();
    void OnBought(PiggieBank::BankType type);

    PiggieBankService* _piggy = nullptr;
    IStorePurchases* _purchases = nullptr;
    PiggieBankButton* _piggieBankButton = nullptr;
    engine::Image* _slider = nullptr;
    engine::Image* _firstPImage = nullptr;
    engine::Image* _secondPImage = nullptr;
    engine::Label* _firstText = nullptr;
    engine::Label* _secondText = nullptr;
    const engine::SpriteFrame* _markerOn = nullptr;
    const engine::SpriteFrame* _markerOff = nullptr;
    float _activeTextSize = 1.2f;
    float _gemsUpdateScale = 1.2f;

    PiggieBank* _piggieBank = nullptr;
    std::unique_ptr<engine::Lifetime> _bankLifetime;
    engine::Image* _currentGem = nullptr;
    engine::Tween _blink;
    float _completionRatio = 0;
    BOOST_DESCRIBE_CLASS(PiggieBankSlot, (PremiumShopSlot), (), (),
                         (_slider, _firstPImage, _secondPImage, _firstText, _secondText, _activeTextSize,
                          _gemsUpdateScale))
};

}  // namespace veloria
