#pragma once

#include "game/framework/windows/base_window.h"
#include "game/framework/windows/window_blocker.h"

#include <boost/describe/class.hpp>

#include <string>

namespace engine {
class Button;
class Canvas;
class Image;
class RectTransform;
}  // namespace engine

namespace veloria {

/// A window that opens at once and springs in like a popup, but announces itself with the events of the
/// other window families.
class PriorityWindow : public BaseWindow {
public:
    [[nodiscard]] static PriorityWindow* CurrentWindow();

    [[nodiscard]] WindowType GetWindowType() const override { return WindowType::Others; }
    BaseWindow* Open(std::string source) override;
    void Hide() override;
    [[nodiscard]] bool IsTweening() const;
    [[nodiscard]] engine::Button* CloseButton() const { return _closeButton; }
    [[nodiscard]] const char* TypeName() const override { return "PriorityWindow"; }

protected:
    void OnCreate() override;
    [[nodiscard]] engine::Seconds Duration() const { return engine::Seconds{_duration}; }

    engine::RectTransform* _rect = nullptr;
    float _duration = 0.25f;
    engine::Button* _closeButton = nullptr;
    engine::Image* _blocker = nullptr;
    engine::Canvas* _canvas = nullptr;
    WindowBlocker _dim;

private:
    BOOST_DESCRIBE_CLASS(PriorityWindow, (BaseWindow), (), (_rect, _duration, _closeButton, _blocker), ())
};

}  // namespace veloria
