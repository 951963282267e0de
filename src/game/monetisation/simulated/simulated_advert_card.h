#pragma once

#include "engine/scene/component.h"
#include "platform/advert_card.h"

#include <boost/describe/class.hpp>

#include <functional>

namespace engine {
class Button;
class Canvas;
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace veloria {

/// The simulated advert: a card over the whole game that takes every tap, says plainly that it is no real
/// advert, counts a rewarded video down and can be closed from the start. Closing early earns nothing; the
/// advertising service decides that, the card only shows it.
class SimulatedAdvertCard : public engine::Component, public platform::IAdvertCard {
public:
    void Open(const platform::AdCard& card, std::function<void()> close) override;
    void Update(const platform::AdCard& card) override;
    void Dismiss() override;
    [[nodiscard]] bool IsShown() const { return _shown; }
    [[nodiscard]] const char* TypeName() const override { return "SimulatedAdvertCard"; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Show(const platform::AdCard& card);
    void SetShown(bool shown);

    std::function<void()> _close;
    bool _shown = false;
    engine::Canvas* _canvas = nullptr;
    engine::RectTransform* _rect = nullptr;
    engine::RectTransform* _rewardedTitle = nullptr;
    engine::RectTransform* _interstitialTitle = nullptr;
    engine::RectTransform* _countdown = nullptr;
    engine::Label* _secondsText = nullptr;
    engine::Image* _timerFill = nullptr;
    engine::RectTransform* _earned = nullptr;
    engine::RectTransform* _earlyCloseNote = nullptr;
    engine::Button* _closeButton = nullptr;
    int _seconds = 0;

    BOOST_DESCRIBE_CLASS(SimulatedAdvertCard, (), (), (),
                         (_rect, _rewardedTitle, _interstitialTitle, _countdown, _secondsText, _timerFill,
                          _earned, _earlyCloseNote, _closeButton))
};

}  // namespace veloria
