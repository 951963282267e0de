#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

#include <functional>
#include <vector>

namespace engine {

class Canvas;
class Graphic;
class Input;
class SceneManager;
class Node;

/// Routes pointers to UI handlers: presses, clicks (released over what was pressed, without dragging), drags
/// past a threshold, the wheel, and the keyboard focus. Canvases are tested from the highest sorting order
/// down, so whatever is on top takes the tap and nothing below it sees it. When a press turns into a drag of
/// something else (a list scrolled from one of its buttons), the pressed control is released without a click.
class EventSystem {
public:
    /// How far a pointer moves (in window pixels per reference pixel of the canvas) before a press is a drag.
    static constexpr float kDragThreshold = 18;

    explicit EventSystem(SceneManager& scenes) : _scenes(scenes) {}

    /// Reads this frame's pointers and calls the handlers.
    void Process(const Input& input);

    /// Whether the pointer is over a raycast-target graphic of a screen canvas.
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
        bool dragging = false;
        bool overUi = false;
    };
    [[nodiscard]] std::vector<Canvas*> CanvasesTopFirst() const;
    PointerEvent MakeEvent(const struct Pointer& pointer, const Canvas* canvas) const;
    Press* FindPress(int pointerId);
    void SetFocus(Component* component);
    void ProcessKeyboard(const Input& input);

    SceneManager& _scenes;
    std::vector<Press> _presses;
    Ref<Component> _focused;
    bool _textEntryOn = false;
    std::function<void(bool)> _textEntry;
};

}  // namespace engine
