#pragma once

#include "engine/reactive/subscription.h"
#include "game/framework/helpers/time_span.h"
#include "game/framework/windows/fullscreen_window.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>

namespace engine {
class Canvas;
class Label;
class Node;
class RectTransform;
class Slider;
}  // namespace engine

namespace veloria {

class ConfirmationPopup;
class GenericButton;

/// The gems a campaign costs: the level's price per unit (72 minutes for a new campaign, an hour for an
/// extension) times the units.
[[nodiscard]] std::int32_t CampaignGemsCost(std::int32_t level, std::int32_t units);

/// The full-screen window in which the player buys a social campaign, choosing its customer level and length,
/// or extends the running one by whole hours.
class SocialCompaniesWindow final : public FullscreenWindow {
public:
    [[nodiscard]] const char* TypeName() const override { return "SocialCompaniesWindow"; }
    [[nodiscard]] WindowType GetWindowType() const override { return WindowType::SocialCampaign; }
    void Inject(ConfirmationPopup& confirmationPopup) { _confirmationPopup = &confirmationPopup; }

    BaseWindow* Open(std::string source) override;
    void Hide() override;
    /// The tutorial's first campaign: the begin button starts a free one and then hands control back.
    void SetTutorialSettings(std::function<void()> onPress);

    [[nodiscard]] engine::RectTransform* CustomerSlotRT() const { return _customerSlotRT; }
    [[nodiscard]] GenericButton* BeginButton() const { return _beginButton; }
    /// The price the begin button shows now.
    [[nodiscard]] std::int32_t CalculateGemsCost(bool active) const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Initialize();
    void UpdateView(bool active);
    void UpdatePurchaseButton();
    void StepCustomers(int delta);
    void StepDuration(int delta);
    void OnTick(const TimeSpan& left);
    void OnBeginPressed();
    void StartCampaign();
    void SetControlsInteractable(bool interactable);
    [[nodiscard]] std::int32_t CustomerLevel() const;
    [[nodiscard]] std::int32_t DurationSteps() const;

    ConfirmationPopup* _confirmationPopup = nullptr;
    engine::Canvas* _topPanelCanvas = nullptr;
    int _topPanelOrder = 0;
    GenericButton* _beginButton = nullptr;
    engine::Label* _beginText = nullptr;
    engine::Slider* _sliderCustomers = nullptr;
    GenericButton* _plusButtonCustomers = nullptr;
    GenericButton* _minusButtonCustomers = nullptr;
    engine::RectTransform* _locker = nullptr;
    engine::RectTransform* _customerSlotRT = nullptr;
    engine::Label* _timer = nullptr;
    engine::Label* _extendHourValue = nullptr;
    engine::Slider* _sliderDuration = nullptr;
    GenericButton* _plusButtonDuration = nullptr;
    GenericButton* _minusButtonDuration = nullptr;
    engine::RectTransform* _infoBlock = nullptr;
    std::int32_t _currentHourExtendValue = 1;
    std::int32_t _maxHoursCount = 6;
    engine::Subscription _tickListener;

    BOOST_DESCRIBE_CLASS(SocialCompaniesWindow, (FullscreenWindow), (), (),
                         (_beginButton, _beginText, _sliderCustomers, _plusButtonCustomers,
                          _minusButtonCustomers, _locker, _customerSlotRT, _timer, _extendHourValue,
                          _sliderDuration, _plusButtonDuration, _minusButtonDuration, _infoBlock))
};

}  // namespace veloria
