#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

#include <functional>
#include <vector>

namespace engine {

class Camera;
class Canvas;
class Graphic;
class Input;
class SceneManager;
class Node;

/// Routes pointers to UI handlers: presses, clicks (released over what was pressed, without dragging), drags
/// past a threshold, the wheel, and the keyboard focus. Screen canvases are tested from the highest sorting
/// order down, then world canvases through the cameras that draw them (the camera drawn last first), so
/// whatever is on top takes the tap and nothing below it sees it. When a press turns into a drag of something
/// else (a list scrolled from one of its buttons), the pressed control is released without a click.
class EventSystem {
public:
    /// How far a pointer moves (in window pixels per reference pixel of the canvas) before a press is a drag.
    static constexpr float kDragThreshold = 18;

    explicit EventSystem(SceneManager& scenes) : _scenes(scenes) {}

    /// Reads this frame's pointers and calls the handlers.
    void Process(const Input& input);

    /// The window's size in pixels, which world canvases need to turn a pointer into a world point.
    void SetFramebuffer(Vec2 size) { _framebuffer = size; }

    /// Whether the pointer is over a raycast-target graphic of a screen or world canvas.
    [[nodiscard]] bool IsPointerOverUi(Vec2 windowPosition) const;
    /// The graphic a press at this point would hit.
    [[nodiscard]] Graphic* HitTest(Vec2 windowPosition, Canvas** canvas = nullptr) const;
    /// Whether the current press of a pointer began over the UI.
    [[nodiscard]] bool PressBeganOverUi(int pointerId) const;

    /// The control that has the keyboard, or null.
    [[nodiscard]] Component* Focused() const { return _focused.Get(); }
    void ClearFocus();
    /// Told true when a control takes the keyboard and false when none has it any more (the platform shows
    /// or hides its on-screen keyboard and starts or stops text entry).
    void SetTextEntryListener(std::function<void(bool)> listener) { _textEntry = std::move(listener); }

private:
    struct Press {
        int pointerId;
        Ref<Component> downTarget;
        Ref<Component> clickTarget;
        Ref<Component> dragTarget;
        Ref<Canvas> canvas;
        Ref<Camera> camera;  ///< for a world canvas, the camera it was pressed through
        bool dragging = false;
        bool overUi = false;
    };
    struct Hit {
        Graphic* graphic = nullptr;
        Canvas* canvas = nullptr;
        Camera* camera = nullptr;
    };
    [[nodiscard]] std::vector<Canvas*> CanvasesTopFirst() const;
    [[nodiscard]] Hit Find(Vec2 windowPosition) const;
    [[nodiscard]] Hit FindInWorld(Vec2 windowPosition) const;
    [[nodiscard]] Vec2 ToCanvas(Vec2 windowPosition, const Canvas& canvas, const Camera* camera) const;
    PointerEvent MakeEvent(const struct Pointer& pointer, const Canvas* canvas, const Camera* camera) const;
    /// How far the pointer has gone since it was pressed, in the units the drag threshold is given in.
    static float Moved(const struct Pointer& pointer, const Canvas* canvas, const Camera* camera);
    Press* FindPress(int pointerId);
    void SetFocus(Component* component);
    void ProcessKeyboard(const Input& input);

    SceneManager& _scenes;
    Vec2 _framebuffer{1, 1};
    std::vector<Press> _presses;
    Ref<Component> _focused;
    bool _textEntryOn = false;
    std::function<void(bool)> _textEntry;
};

}  // namespace engine
