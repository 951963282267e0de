#pragma once

#include "engine/tween/tween.h"
#include "game/framework/windows/deferred_window.h"

#include <boost/describe/class.hpp>

namespace engine {
class Button;
class Label;
class RectTransform;
}  // namespace engine

namespace veloria {

class INightSkip;
class IRewardedAdverts;

/// At night the salon is closed: the popup counts down to the morning and starts the day at once after an
/// advert or for gems. It flies out of the day/night clock and back into it, and closes when day begins.
class DayNightPopup : public DeferredWindow {
public:
    static constexpr const char* kPlacement = "night_speedup";

    [[nodiscard]] const char* TypeName() const override { return "DayNightPopup"; }

    void Inject(IDeferredWindowsService& windowsService, INightSkip& dayNight, IRewardedAdverts& advert);

    /// By day nothing opens (null).
    BaseWindow* Open(std::string source) override;
    /// By day it declines, and so no longer counts as open.
    BaseWindow* OnOpenFromQueue(std::string forcedSource) override;
    void Hide() override;

    void OnSpeedUpByHard();
    /// The day/night clock of the top panel, where the popup flies from and back to.
    void SetClock(engine::RectTransform* clock) { _target = clock; }

protected:
    void OnCreate() override;

private:
    void Bind();
    void ShowCounter();
    void Fly(bool opening);
    [[nodiscard]] bool IsDay() const;

    INightSkip* _dayNight = nullptr;
    IRewardedAdverts* _advert = nullptr;
    bool _created = false;
    bool _bound = false;
    engine::Sequence _openAnimationSequence;

    engine::Label* _leftTime = nullptr;
    engine::Button* _hardButton = nullptr;
    engine::Button* _adsButton = nullptr;
    engine::RectTransform* _target = nullptr;

    BOOST_DESCRIBE_CLASS(DayNightPopup, (DeferredWindow), (), (),
                         (_leftTime, _hardButton, _adsButton, _target))
};

}  // namespace veloria
