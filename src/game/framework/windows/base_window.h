#pragma once

#include "engine/reactive/collection.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subscription.h"
#include "engine/scene/component.h"
#include "game/framework/windows/window.h"
#include "game/framework/windows/window_type.h"

#include <boost/describe/class.hpp>

namespace engine {
class Button;
class Canvas;
class Image;
class RectTransform;
}  // namespace engine

#include <string>
#include <typeinfo>
#include <vector>

namespace veloria {

struct OnGoTo;

/// Every screen that is not part of the HUD: one of the four window families (full-screen, popup, deferred,
/// priority) or a window of its own that derives from this directly. It keeps the process-wide record of
/// open windows and the window's hidden state.
class BaseWindow : public engine::Component, public IWindow {
public:
    /// Every window between its open and its hide, in opening order.
    [[nodiscard]] static const engine::ReactiveCollection<BaseWindow*>& OpenedWindows();

    /// Hides the shown full-screen window, popup and deferred window, except one whose exact type is `keep`.
    /// Priority windows stay.
    static void HideAll(const std::type_info* keep = nullptr);

    [[nodiscard]] bool IsHidden() const { return _isHidden.Value(); }
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& IsHiddenReactive() const override {
        return _isHidden;
    }
    [[nodiscard]] virtual WindowType GetWindowType() const = 0;
    [[nodiscard]] const std::string& CurrentSource() const { return _currentSource; }

    /// Registers the window as open. Each family runs it first and then shows itself.
    BaseWindow* Open(std::string source) override;
    /// Ends what the window subscribed to while shown, and unregisters it.
    void Hide() override;
    /// A to-do entry's "go to" request; a window that can answer opens itself.
    virtual void OnGoToReceive(const OnGoTo& request);

    [[nodiscard]] const char* TypeName() const override { return "BaseWindow"; }

protected:
    /// The start that every window springing in over the screen shares: finds its canvas when none is set,
    /// sets up the dim cover, waits hidden (canvas and cover off, scaled to nothing) and closes on its close
    /// button, announcing the press.
    void PrepareScaledWindow(engine::RectTransform* rect, engine::Button* closeButton, engine::Image* blocker,
                             engine::Canvas*& canvas, class WindowBlocker& dim);
    /// Subscriptions made while the window shows; they end at every hide.
    void KeepWhileShown(engine::Subscription subscription) {
        _activeDisposables.push_back(std::move(subscription));
    }
    void SetHidden(bool hidden) { _isHidden.Set(hidden); }
    void SetSource(std::string source) { _currentSource = std::move(source); }
    /// Takes the window out of the record of open windows and every family's current slot, raising nothing,
    /// so a window destroyed while open or waiting never blocks the windows after it.
    void OnDestroy() override;

private:
    void EndActiveDisposables();

    engine::Property<bool> _isHidden{true};
    std::vector<engine::Subscription> _activeDisposables;
    std::string _currentSource;

    BOOST_DESCRIBE_CLASS(BaseWindow, (), (), (), ())
};

}  // namespace veloria
