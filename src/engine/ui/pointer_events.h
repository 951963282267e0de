#pragma once

#include "engine/render/draw_types.h"

namespace engine {

class Input;

/// A pointer as a UI handler sees it: window pixels and the same point in the handler's canvas.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position{0, 0};
    Vec2 pressPosition{0, 0};
    Vec2 delta{0, 0};
    Vec2 canvasPosition{0, 0};
    Vec2 canvasDelta{0, 0};
    float wheel = 0;
};

/// Handlers are components; the event system finds the nearest one above the graphic that was hit.
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

class ClickHandler {
public:
    virtual ~ClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

/// A control that takes the keyboard while it has the focus (a text field). A press on it focuses it, a press
/// anywhere else takes the focus away.
class FocusHandler {
public:
    virtual ~FocusHandler() = default;
    virtual void OnUnfocusApp(bool focused) = 0;
    /// Every frame while focused, after the pointers.
    virtual void OnKeyboard(const Input& input) = 0;
    /// False gives the focus up at the end of the frame (a text field after Return).
    [[nodiscard]] virtual bool KeepsFocus() const { return true; }
};

class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

}  // namespace engine
