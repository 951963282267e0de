#pragma once

#include "engine/scene/component.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace veloria {

class Customer;
class CustomerUI;

/// The scandalist's bubble, a small game: fifteen taps within ten seconds of waiting calm the customer down;
/// each tap holds the countdown for a second. Running out of time (or being stopped while the bubble is still
/// opening) means the scene was ignored.
class CustomerAnnoyance : public engine::Component {
public:
    static constexpr int kPressesToCalm = 15;
    static constexpr float kTimeToCalm = 10;

    [[nodiscard]] const char* TypeName() const override { return "CustomerAnnoyance"; }

    void Setup(CustomerUI& ui, Customer* visitor, bool isMale, std::function<bool()> isPaused);
    void BeginAnnoyance();
    void Stop();
    /// One tap on the bubble.
    void OnPress();

    [[nodiscard]] int PressesLeft() const { return _countPress; }
    [[nodiscard]] float TimeLeft() const { return _timeAwait; }
    [[nodiscard]] bool IsOpening() const { return _opening; }
    [[nodiscard]] const std::string& LastSound() const { return _lastSound; }
    [[nodiscard]] engine::Button* TapTarget() const { return _button; }

protected:
    void OnDestroy() override;

private:
    engine::Task<> Opening(engine::CancellationToken token);
    engine::Task<> Countdown(engine::CancellationToken token);
    void TapFeedback();

    CustomerUI* _ui = nullptr;
    Customer* _visitor = nullptr;
    bool _isMale = false;
    std::function<bool()> _isPaused;
    engine::CancellationSource _cts;
    int _countPress = 0;
    float _timeAwait = 0;
    float _delay = 0;
    bool _opening = false;
    bool _wired = false;
    int _lastRandomNumber = 0;
    std::string _currentEmojiAnimationName;
    std::string _lastSound;

    // Set on the template.
    engine::Button* _button = nullptr;
    engine::Image* _circle = nullptr;
    engine::Image* _boldIcon = nullptr;
    BOOST_DESCRIBE_CLASS(CustomerAnnoyance, (), (), (), (_button, _circle, _boldIcon))
};

}  // namespace veloria
