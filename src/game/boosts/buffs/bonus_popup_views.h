#pragma once

#include "engine/reactive/subscription.h"
#include "engine/scene/component.h"
#include "game/boosts/buffs/baff_icons.h"
#include "game/boosts/buffs/baff_type.h"
#include "game/framework/helpers/time_span.h"

#include <boost/describe/class.hpp>

#include <functional>

namespace engine {
struct BuildContext;
class Button;
class Image;
class Label;
class RectTransform;
class Slider;
}  // namespace engine

namespace veloria {

class AdsButton;
class BaffColorPalletHolder;
class BaffsContainer;
class BaffsHandler;
class IReturnableWindow;

/// What a view of the buff offer window is shown with.
struct BonusPopupActions {
    IReturnableWindow* window = nullptr;
    std::function<void()> onAds;
    std::function<void()> onGems;
    std::function<void()> onClose;
};

/// The buff offer window's layout for most buffs: title, subtitle and description in the kind's colours,
/// its logo, what it gives, and the advert button.
class BonusPopupBaseView final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "BonusPopupBaseView"; }
    /// Markup: `logos="buffs"`, the sheet whose sprites the palettes name.
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);
    void Inject(BaffsHandler& handler, BaffColorPalletHolder& pallets);
    void Show(BaffType type, const BonusPopupActions& actions);
    void Hide();

private:
    BaffsHandler* _baffsHandler = nullptr;
    BaffColorPalletHolder* _baffPalletHolder = nullptr;
    BaffIcons _logos;
    engine::RectTransform* _rect = nullptr;
    engine::Button* _refuseButton = nullptr;
    engine::Button* _gemsButton = nullptr;
    AdsButton* _adsButton = nullptr;
    engine::Label* _title = nullptr;
    engine::RectTransform* _subtitle = nullptr;
    engine::Label* _subtitleText = nullptr;
    engine::Label* _description = nullptr;
    engine::Label* _reward = nullptr;
    engine::Image* _backgroundImage = nullptr;
    engine::Image* _mainImage = nullptr;
    engine::Image* _subtitleImage = nullptr;
    engine::Image* _valueImage = nullptr;
    engine::Image* _baffLogoImage = nullptr;
    BOOST_DESCRIBE_CLASS(BonusPopupBaseView, (), (), (),
                         (_rect, _refuseButton, _gemsButton, _adsButton, _title, _subtitle, _subtitleText,
                          _description, _reward, _backgroundImage, _mainImage, _subtitleImage, _valueImage,
                          _baffLogoImage))
};

/// The coin buff's layout: the time already collected on a slider against the cap, taken again and again for
/// adverts, or for gems.
class BonusPopupSliderView final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "BonusPopupSliderView"; }
    void Inject(BaffsContainer& container, BaffsHandler& handler);
    void Show(BaffType type, const BonusPopupActions& actions);
    void OnChangeTime(TimeSpan left);
    void Hide();

private:
    BaffsContainer* _baffsContainer = nullptr;
    BaffsHandler* _baffsHandler = nullptr;
    engine::Slider* _slider = nullptr;
    AdsButton* _adsButton = nullptr;
    engine::Button* _gemsButton = nullptr;
    engine::Button* _closeButton = nullptr;
    engine::Label* _title = nullptr;
    engine::Label* _description = nullptr;
    engine::Label* _currentDurationText = nullptr;
    engine::Label* _maxDurationText = nullptr;
    engine::Subscription _timerSubscription;
    BOOST_DESCRIBE_CLASS(BonusPopupSliderView, (), (), (),
                         (_slider, _adsButton, _gemsButton, _closeButton, _title, _description,
                          _currentDurationText, _maxDurationText))
};

}  // namespace veloria
