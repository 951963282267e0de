#pragma once

#include "game/framework/windows/base_window.h"
#include "game/framework/windows/returnable_window.h"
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

class IDeferredWindowsService;
struct OnTutorialStart;

/// A window that asks to be shown and waits its turn: level-up, offers, idle income, daily reward. Opening
/// it only files it with the deferred window queue, which shows it when nothing else is on screen; a
/// prioritized one opens even over other windows, highest order first.
class DeferredWindow : public BaseWindow, public IReturnableWindow {
public:
    /// The deferred window on screen, or null.
    [[nodiscard]] static DeferredWindow* CurrentWindow();

    void Inject(IDeferredWindowsService& windowsService) { _windowsService = &windowsService; }

    [[nodiscard]] WindowType GetWindowType() const override { return WindowType::Others; }
    /// Registers the window as open and files it with the queue; it shows later. Returns null.
    BaseWindow* Open(std::string source) override;
    /// Shows the window; the queue calls it, and a window fills its content first. A non-empty source
    /// replaces the one it was opened with.
    virtual BaseWindow* OnOpenFromQueue(std::string forcedSource);
    void Hide() override;

    void OpenAsReturnable(std::string source) override { Open(std::move(source)); }
    [[nodiscard]] BaseWindow* WindowToReturn() override { return this; }

    /// Shows `button` with a caption (already translated), whether it can be pressed, and `clicked` as its
    /// only action.
    void SetButtonView(engine::Button& button, std::string caption, std::function<void()> clicked,
                       bool interactable = true);

    /// Which greeting of a returning player the window is, if any. The welcome-back, offline-income,
    /// daily-reward and influencer-offer windows greet when prioritized; the level-up popup when it waits in
    /// the plain queue.
    enum class Greeting { None, WhenPrioritized, WhenPlain };
    [[nodiscard]] virtual Greeting GetGreeting() const { return Greeting::None; }

    [[nodiscard]] bool IsPrioritized() const { return _isPrioritized; }
    [[nodiscard]] int Order() const { return _order; }
    [[nodiscard]] bool SingleUseOnly() const { return _singleUseOnly; }
    [[nodiscard]] bool IsTweening() const;
    [[nodiscard]] engine::Button* CloseButton() const { return _closeButton; }
    [[nodiscard]] const char* TypeName() const override { return "DeferredWindow"; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    [[nodiscard]] engine::Seconds Duration() const { return engine::Seconds{_duration}; }

    IDeferredWindowsService* _windowsService = nullptr;
    engine::RectTransform* _rect = nullptr;
    float _duration = 0.25f;
    engine::Button* _closeButton = nullptr;
    engine::Image* _blocker = nullptr;
    engine::Canvas* _canvas = nullptr;
    bool _isPrioritized = false;
    int _order = 0;
    bool _singleUseOnly = false;
    WindowBlocker _dim;

private:
    void OnTutorialStarted(const OnTutorialStart& record);

    BOOST_DESCRIBE_CLASS(DeferredWindow, (BaseWindow), (),
                         (_rect, _duration, _closeButton, _blocker, _isPrioritized, _order, _singleUseOnly),
                         ())
};

}  // namespace veloria
