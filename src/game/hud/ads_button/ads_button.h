#pragma once

#include "engine/render/draw_types.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

#include <boost/describe/class.hpp>

#include <any>
#include <functional>
#include <string>

namespace engine {
class Button;
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace veloria {

class GenericButton;
class IBillsData;
class IFeaturesAvailabilityService;
class IReturnableWindow;
class IRewardedAdverts;

/// The button behind every "reward for an advert" offer: its label ends with the advert icon, or the ticket
/// icon while the player spends ad tickets instead, and a small switch with the ticket count turns that on
/// and off. The advertising facade decides what a press really costs; the button shows what it will use.
class AdsButton final : public engine::Component {
public:
    static constexpr int kAdvertIcon = 3;
    static constexpr int kTicketIcon = 13;

    [[nodiscard]] const char* TypeName() const override { return "AdsButton"; }

    void Inject(IFeaturesAvailabilityService& features, IBillsData& bills, IRewardedAdverts& adverts);

    /// `localizationText` is already localized; `onSuccess` runs once the facade reports a full advert.
    AdsButton& Setup(std::function<void()> onSuccess, std::string localizationText, std::string source,
                     std::any additionalArg = {}, IReturnableWindow* window = nullptr);
    void ChangeLocalization(std::string text, bool addPostfixImage);
    void SetLeftTimeToSpeedup(double leftTimeInSeconds, double speedupTimeInSeconds);
    void SetInteractable(bool interactable);
    [[nodiscard]] bool Interactable();
    void BlickAnimation(bool play);
    void SetActive(bool active);

    /// The label as built now, for whoever checks what the player sees.
    [[nodiscard]] const std::string& LabelMarkup() const { return _labelMarkup; }

protected:
    void OnStart() override;
    void OnEnable() override;

private:
    void Construct();
    void RebuildLabel();
    void PressMain();
    void PressSwitch();
    void AnimateSwitch(bool on);
    [[nodiscard]] int IconNumber() const;

    IFeaturesAvailabilityService* _featuresAvailabilityService = nullptr;
    IBillsData* _billsData = nullptr;
    IRewardedAdverts* _adverts = nullptr;
    GenericButton* _watchAdsButton = nullptr;
    engine::Label* _label = nullptr;
    engine::Button* _ticketsButton = nullptr;
    engine::Label* _ticketsCount = nullptr;
    engine::RectTransform* _handleRT = nullptr;
    engine::Image* _background = nullptr;
    engine::Image* _toggleBackground = nullptr;
    int _textIconSize = 50;
    int _spriteNumber = -1;
    engine::Color _activeBackgroudColor = engine::Color::FromHex("#62C96E");
    engine::Color _inactiveBackgroudColor = engine::Color::FromHex("#CBB8EE");
    engine::Color _activeToggleBackgroundColor = engine::Color::White();
    engine::Color _inactiveToggleBackgroundColor = engine::Color::FromHex("#F4EEFB");
    engine::Color _activeTextColor = engine::Color::White();
    engine::Color _inactiveTextColor = engine::Color::FromHex("#7A5A8C");
    float _offPosX = -35;
    float _onPosX = 35;
    IReturnableWindow* _rootWindow = nullptr;
    std::string _localizationText = "GET_IT";
    std::any _additionalArg;
    bool _addPostfixImage = true;
    std::function<void()> _onPressed;
    std::string _labelMarkup;
    bool _constructed = false;
    engine::Sequence _sequence;
    BOOST_DESCRIBE_CLASS(AdsButton, (), (), (),
                         (_watchAdsButton, _ticketsButton, _ticketsCount, _handleRT, _background,
                          _toggleBackground, _textIconSize, _spriteNumber, _offPosX, _onPosX,
                          _localizationText, _addPostfixImage))
};

}  // namespace veloria
