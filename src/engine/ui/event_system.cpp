#include "engine/ui/event_system.h"

#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

#include <algorithm>

namespace engine {

namespace {

/// The nearest component of type T at or above `node`, skipping non-interactable groups.
template <class T>
Component* FindHandler(Node* node) {
    for (; node; node = node->Parent()) {
        if (auto* group = node->GetComponent<CanvasGroup>(); group && !group->Interactable()) return nullptr;
        for (const auto& component : node->Components()) {
            if (component->IsActiveAndEnabled() && dynamic_cast<T*>(component.get())) return component.get();
        }
    }
    return nullptr;
}

}  // namespace

std::vector<Canvas*> EventSystem::CanvasesTopFirst() const {
    std::vector<Canvas*> canvases;
    for (Scene* scene : _scenes.Loaded()) {
        for (Canvas* canvas : scene->Canvases()) {
            if (!canvas->IsActiveAndEnabled() || canvas->GetSpace() != Canvas::Space::Screen) continue;
            if (!canvas->DrawsItself()) continue;         // its parent tests it in place
            if (canvas->LayoutDirty()) canvas->Layout();  // hit what the player will see
            canvases.push_back(canvas);
        }
    }
    // Higher order first; at equal order the later canvas draws on top, so it is tested first.
    std::vector<std::pair<Canvas*, std::size_t>> ranked;
    for (std::size_t i = 0; i < canvases.size(); ++i) ranked.emplace_back(canvases[i], i);
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        if (a.first->SortingOrder() != b.first->SortingOrder())
            return a.first->SortingOrder() > b.first->SortingOrder();
        return a.second > b.second;
    });
    for (std::size_t i = 0; i < ranked.size(); ++i) canvases[i] = ranked[i].first;
    return canvases;
}

Graphic* EventSystem::HitTest(Vec2 position, Canvas** hitCanvas) const {
    for (Canvas* canvas : CanvasesTopFirst()) {
        if (auto* graphic = canvas->Raycast(position)) {
            if (hitCanvas) *hitCanvas = canvas;
            return graphic;
        }
    }
    return nullptr;
}

bool EventSystem::IsPointerOverUi(Vec2 position) const { return HitTest(position) != nullptr; }

bool EventSystem::PressBeganOverUi(int pointerId) const {
    auto it = std::find_if(_presses.begin(), _presses.end(),
                           [&](const Press& p) { return p.pointerId == pointerId; });
    return it != _presses.end() && it->overUi;
}

EventSystem::Press* EventSystem::FindPress(int pointerId) {
    auto it = std::find_if(_presses.begin(), _presses.end(),
                           [&](const Press& p) { return p.pointerId == pointerId; });
    return it == _presses.end() ? nullptr : &*it;
}

PointerEvent EventSystem::MakeEvent(const Pointer& pointer, const Canvas* canvas) const {
    PointerEvent event;
    event.pointerId = pointer.id;
    event.position = pointer.position;
    event.pressPosition = pointer.pressPosition;
    event.delta = pointer.delta;
    if (canvas) {
        event.canvasPosition = canvas->ToCanvas(pointer.position);
        event.canvasDelta = pointer.delta / canvas->Scale();
    }
    return event;
}

void EventSystem::Process(const Input& input) {
    for (const Pointer& pointer : input.Pointers()) {
        if (pointer.pressed) {
            Canvas* canvas = nullptr;
            Graphic* hit = HitTest(pointer.position, &canvas);
            Press press{pointer.id};
            press.overUi = hit != nullptr;
            press.canvas = canvas;
            Component* focus = nullptr;
            if (hit) {
                Node* node = &hit->GetNode();
                press.downTarget = FindHandler<PointerDownHandler>(node);
                press.clickTarget = FindHandler<ClickHandler>(node);
                press.dragTarget = FindHandler<DragHandler>(node);
                focus = FindHandler<FocusHandler>(node);
            }
            SetFocus(focus);
            if (Press* old = FindPress(pointer.id)) {
                *old = press;
            } else {
                _presses.push_back(press);
            }
            if (auto* down = dynamic_cast<PointerDownHandler*>(press.downTarget.Get())) {
                down->OnPointerDown(MakeEvent(pointer, canvas));
            }
        }
        Press* press = FindPress(pointer.id);
        if (!press) continue;
        const Canvas* canvas = press->canvas.Get();
        const PointerEvent event = MakeEvent(pointer, canvas);
        if (!press->dragging && press->dragTarget && pointer.down) {
            const float scale = canvas ? canvas->Scale() : 1;
            const Vec2 moved = (pointer.position - pointer.pressPosition) / scale;
            if (moved.x * moved.x + moved.y * moved.y > kDragThreshold * kDragThreshold) {
                press->dragging = true;
                if (press->downTarget && press->downTarget.Get() != press->dragTarget.Get()) {
                    if (auto* down = dynamic_cast<PointerDownHandler*>(press->downTarget.Get()))
                        down->OnPointerUp(event);
                    press->downTarget = nullptr;
                }
                if (auto* drag = dynamic_cast<DragHandler*>(press->dragTarget.Get()))
                    drag->OnBeginDrag(event);
            }
        }
        if (press->dragging && (pointer.delta.x != 0 || pointer.delta.y != 0)) {
            if (auto* drag = dynamic_cast<DragHandler*>(press->dragTarget.Get())) drag->OnDrag(event);
        }
        if (pointer.released) {
            if (auto* down = dynamic_cast<PointerDownHandler*>(press->downTarget.Get()))
                down->OnPointerUp(event);
            if (press->dragging) {
                if (auto* drag = dynamic_cast<DragHandler*>(press->dragTarget.Get())) drag->OnEndDrag(event);
            } else if (auto* click = dynamic_cast<ClickHandler*>(press->clickTarget.Get())) {
                // A click needs the release over the same thing that was pressed.
                Graphic* hit = HitTest(pointer.position);
                Component* clickComponent = press->clickTarget.Get();
                if (hit && (&hit->GetNode() == &clickComponent->GetNode() ||
                            hit->GetNode().IsDescendantOf(clickComponent->GetNode()))) {
                    click->OnPointerClick(event);
                }
            }
            const int id = pointer.id;
            std::erase_if(_presses, [id](const Press& p) { return p.pointerId == id; });
        }
    }
    if (input.WheelDelta() != 0) {
        Canvas* canvas = nullptr;
        if (Graphic* hit = HitTest(input.HoverPosition(), &canvas)) {
            if (auto* scroll = dynamic_cast<ScrollHandler*>(FindHandler<ScrollHandler>(&hit->GetNode()))) {
                PointerEvent event;
                event.position = input.HoverPosition();
                event.canvasPosition = canvas->ToCanvas(event.position);
                event.wheel = input.WheelDelta();
                scroll->OnScroll(event);
            }
        }
    }
    ProcessKeyboard(input);
}

void EventSystem::SetFocus(Component* component) {
    Component* current = _focused.Get();
    if (component == current) return;
    _focused = component;
    if (auto* old = dynamic_cast<FocusHandler*>(current)) old->OnFocusChanged(false);
    if (auto* now = dynamic_cast<FocusHandler*>(component)) now->OnFocusChanged(true);
    const bool on = _focused.Get() != nullptr;
    if (on != _textEntryOn) {
        _textEntryOn = on;
        if (_textEntry) _textEntry(on);
    }
}

void EventSystem::ClearFocus() { SetFocus(nullptr); }

void EventSystem::ProcessKeyboard(const Input& input) {
    Component* focused = _focused.Get();
    if (focused && !focused->IsActiveAndEnabled()) {
        ClearFocus();
        focused = nullptr;
    }
    if (auto* handler = dynamic_cast<FocusHandler*>(focused)) {
        handler->OnKeyboard(input);
        if (!handler->KeepsFocus()) ClearFocus();
    } else if (_textEntryOn) {
        // The focused control was destroyed.
        _textEntryOn = false;
        if (_textEntry) _textEntry(false);
    }
}

}  // namespace engine
