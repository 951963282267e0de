#pragma once

#include "game/framework/windows/base_window.h"
#include "game/framework/windows/window_blocker.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <string>

namespace engine {
class Button;
class Canvas;
class Image;
class RectTransform;
}  // namespace engine

namespace veloria {

struct OnOpenWindow;

/// A dialog box that springs in over the current screen, dimming what is behind it: settings, confirmations,
/// rewards. Popups opened one after another stay open together; a window that announces itself as opened
/// (rather than as a popup) closes them.
class PopupWindow : public BaseWindow {
public:
    /// The popup shown last, or null.
    [[nodiscard]] static PopupWindow* CurrentWindow();

    BaseWindow* Open(std::string source) override;
    void Hide() override;
    /// Hides the current popup, then opens this one.
    void ForceOpen();
    /// Brings the popup to the front as the current one without animating it.
    void SetFocusOnWindow();
    /// Shows `button` with a caption (already translated) and makes `pressed` its only action.
    void SetButtonView(engine::Button& button, std::string caption, std::function<void()> pressed);
    [[nodiscard]] bool IsTweening() const;

    [[nodiscard]] engine::RectTransform* Rect() const { return _rect; }
    [[nodiscard]] engine::Button* CloseButton() const { return _closeButton; }
    [[nodiscard]] engine::Canvas* GetCanvas() const { return _canvas; }
    [[nodiscard]] const char* TypeName() const override { return "PopupWindow"; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    /// Runs after the popup has opened.
    virtual void OnOpen() {}
    /// Runs when the scale-out ends; switches the canvas off.
    virtual void OnHidden();
    [[nodiscard]] engine::Seconds Duration() const { return engine::Seconds{_duration}; }

    engine::RectTransform* _rect = nullptr;
    float _duration = 0.25f;
    engine::Button* _closeButton = nullptr;
    engine::Image* _blocker = nullptr;
    engine::Canvas* _canvas = nullptr;
    WindowBlocker _dim;

private:
    void OnAnotherOpen(const OnOpenWindow& record);

    BOOST_DESCRIBE_CLASS(PopupWindow, (BaseWindow), (), (_rect, _duration, _closeButton, _blocker), ())
};

}  // namespace veloria
