#pragma once

#include "engine/inject/container.h"
#include "game/framework/windows/base_window.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <string>

namespace engine {
class Button;
class Camera;
class Canvas;
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace veloria {

/// A window that covers the screen: shop, market, quests, construction. While one shows, only the interface
/// camera draws; the salon behind it is not drawn at all.
class FullscreenWindow : public BaseWindow {
public:
    /// The full-screen window shown now, or null; observers are told of every change.
    [[nodiscard]] static const engine::ReadOnlyProperty<FullscreenWindow*>& CurrentWindowReactive();
    [[nodiscard]] static FullscreenWindow* CurrentWindow() { return CurrentWindowReactive().Value(); }

    void Inject(engine::Named<engine::Camera, "mainCam"> mainCamera,
                engine::Named<engine::Camera, "uiCam"> uiCamera) {
        _mainCamera = mainCamera.value;
        _uiCamera = uiCamera.value;
    }

    [[nodiscard]] WindowType GetWindowType() const override { return WindowType::Others; }
    /// Shows the window, unless a cut-scene dialogue runs: then it returns null and nothing changes.
    BaseWindow* Open(std::string source) override;
    void Hide() override;
    /// Slides the window up from below the screen; concrete windows call it before `Open`.
    void DefaultOpen(std::function<void()> done = {});
    /// The usual way in for a window whose canvas stays off while it is hidden: asks the open gates, then
    /// `fill`s the window, slides it up and opens it. When the gates or a running dialogue refuse, nothing
    /// shows: the canvas goes off again, `unfill` undoes `fill`, and null comes back.
    BaseWindow* OpenThroughGates(std::string source, const std::function<void()>& fill = {},
                                 const std::function<void()>& unfill = {});
    /// Slides the window down and switches its canvas off at the end.
    void DefaultHide(std::function<void()> done = {});
    [[nodiscard]] bool IsTweening() const;

    [[nodiscard]] engine::Canvas* GetCanvas() const { return _canvas; }
    [[nodiscard]] engine::RectTransform* Rect() const { return _rect; }
    [[nodiscard]] engine::Button* CloseButton() const { return _closeButton; }
    [[nodiscard]] const char* TypeName() const override { return "FullscreenWindow"; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    /// The close button's action; hides the window.
    virtual void OnPressedClose() { Hide(); }
    /// Runs as the window opens: the interface camera draws, the salon's does not.
    virtual void Activate();
    /// For a window that covers only part of the screen: the salon stays drawn behind it.
    void KeepSalonInView();

    engine::Camera* _mainCamera = nullptr;
    engine::Camera* _uiCamera = nullptr;
    engine::Canvas* _canvas = nullptr;
    engine::RectTransform* _rect = nullptr;
    engine::Label* _titleText = nullptr;
    engine::Image* _bgFill = nullptr;
    engine::Button* _closeButton = nullptr;

private:
    void SwitchCameras(bool windowShows);

    BOOST_DESCRIBE_CLASS(FullscreenWindow, (BaseWindow), (), (_rect, _titleText, _bgFill, _closeButton), ())
};

}  // namespace veloria
