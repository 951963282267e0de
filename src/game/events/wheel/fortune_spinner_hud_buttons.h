#pragma once

#include "engine/reactive/subscription.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "game/hud/buttons/hud_button.h"

#include <boost/describe/class.hpp>

#include <chrono>

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace veloria {

class FortuneSpinner;
class IFortuneSpinnerService;
class ISalonContainer;
class IUITooltip;

/// The HUD's wheel button: it opens the fortune wheel.
class FortuneSpinnerHudButton final : public HudButton {
public:
    [[nodiscard]] const char* TypeName() const override { return "FortuneSpinnerHudButton"; }
    void Inject(IFeaturesAvailabilityService* features, IUITooltip* tooltip, FortuneSpinner& fortuneSpinner);

protected:
    void OnPressed() override;

private:
    FortuneSpinner* _fortuneSpinner = nullptr;
    BOOST_DESCRIBE_CLASS(FortuneSpinnerHudButton, (HudButton), (), (), ())
};

/// The HUD's free-spin button: while the salon has its cat bed and a free spin is ready it blinks in for two
/// minutes, counting them down, and away for two, over and over; a tap opens the wheel.
class SpinnerButton final : public HudButton, public engine::Updatable {
public:
    static constexpr std::chrono::minutes kMinutesDelay{2};

    [[nodiscard]] const char* TypeName() const override { return "SpinnerButton"; }
    void Inject(IFeaturesAvailabilityService* features, IUITooltip* tooltip, ISalonContainer& salonContainer,
                IFortuneSpinnerService& fortuneSpinnerService, FortuneSpinner& fortuneSpinnerWindow);
    void OnUpdate() override;

    [[nodiscard]] bool IsShowing() const;
    [[nodiscard]] std::string TimerText() const;

protected:
    void Construct() override;
    void OnDestroy() override;

private:
    [[nodiscard]] bool EnableCondition() const;
    void DisposeTimer();
    void SetButtonShown(bool shown);
    engine::Task<> Timer(engine::CancellationToken token);

    ISalonContainer* _salonContainer = nullptr;
    IFortuneSpinnerService* _fortuneSpinnerService = nullptr;
    FortuneSpinner* _fortuneSpinnerWindow = nullptr;
    engine::Button* _spinButton = nullptr;
    engine::Label* _timerField = nullptr;
    engine::CancellationSource _cts;
    bool _isActiveShowing = false;
    bool _constructed = false;
    BOOST_DESCRIBE_CLASS(SpinnerButton, (HudButton), (), (), (_spinButton, _timerField))
};

}  // namespace veloria
