/*
 * Turns each frame's pointers, wheel and keyboard into calls on UI handlers. A press is resolved
 * once: Find picks the topmost graphic, FindHandler climbs from it to the components that answer,
 * and the result is kept in a Press until that pointer is released. Later frames work from this
 * record, so a drag keeps its target wherever the pointer goes, and only the end of a click tests
 * the canvases again. Targets are held as Ref and read again before use, because a handler may
 * destroy controls. The keyboard is handled last, after presses have moved the focus.
 */
#include "engine/ui/event_system.h"

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// The nearest component of type T at or above `node`; none under a non-interactable group, wherever the
/// group sits above the hit.
template <class T>
Component* FindHandler(Node* node) {
    Component* found = nullptr;
    // The climb goes on to the top even after a match, because a non-interactable group further up
    // still cancels it.
    for (; node; node = node->Parent()) {
        if (auto* group = node->GetComponent<CanvasGroup>(); group && !group->Interactable()) return nullptr;
        for (const auto& component : node->Components()) {
            if (found) break;
            if (component->IsActiveAndEnabled() && dynamic_cast<T*>(component.get())) found = component.get();
        }
    }
    return found;
}

/// Sorts a short list in place, keeping the order of equal items.
template <class T, class Before>
void StableSortShort(std::vector<T>& items, Before before) {
    for (std::size_t i = 1; i < items.size(); ++i) {
        // Only a strictly earlier item moves forward, so equal items never pass each other.
        for (std::size_t j = i; j > 0 && before(items[j], items[j - 1]); --j)
            std::swap(items[j - 1], items[j]);
    }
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
    // std::sort may reorder equal items, so each canvas carries its position. Canvases A, B, C
    // with orders 0, 5, 0 come out as B, C, A.
    for (std::size_t i = 0; i < canvases.size(); ++i) ranked.emplace_back(canvases[i], i);
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        if (a.first->SortingOrder() != b.first->SortingOrder())
            return a.first->SortingOrder() > b.first->SortingOrder();
        return a.second > b.second;
    });
    for (std::size_t i = 0; i < ranked.size(); ++i) canvases[i] = ranked[i].first;
    return canvases;
}

EventSystem::Hit EventSystem::Find(Vec2 position) const {
    for (Canvas* canvas : CanvasesTopFirst()) {
        // A null camera marks a screen canvas hit; ToCanvas, MakeEvent and Moved choose their
        // units by it.
        if (auto* graphic = canvas->Raycast(position)) return {graphic, canvas, nullptr};
    }
    return FindInWorld(position);
}

EventSystem::Hit EventSystem::FindInWorld(Vec2 position) const {
    std::vector<Camera*> cameras;
    std::vector<Canvas*> canvases;
    for (Scene* scene : _scenes.Loaded()) {
        for (Camera* camera : scene->Cameras())
            if (camera->IsActiveAndEnabled()) cameras.push_back(camera);
        for (Canvas* canvas : scene->Canvases()) {
            if (!canvas->IsActiveAndEnabled() || canvas->GetSpace() != Canvas::Space::World) continue;
            if (!canvas->DrawsItself()) continue;
            if (canvas->LayoutDirty()) canvas->Layout();
            canvases.push_back(canvas);
        }
    }
    if (canvases.empty()) return {};
    // The camera drawn last (highest depth; the later one at equal depth) is on top.
    std::reverse(cameras.begin(), cameras.end());
    StableSortShort(cameras, [](const Camera* a, const Camera* b) { return a->Depth() > b->Depth(); });
    StableSortShort(canvases,
                    [](const Canvas* a, const Canvas* b) { return a->SortingOrder() > b->SortingOrder(); });
    // Cameras form the outer loop, so a hit through the top camera wins over a canvas of higher
    // sorting order seen only by a lower one.
    for (Camera* camera : cameras) {
        const Vec2 world = camera->ScreenToWorld(position, _framebuffer);
        for (Canvas* canvas : canvases) {
            // The layer is a bit number in the mask: layer 3 tests the bit worth 8.
            if (!(camera->CullingMask() & (1u << canvas->RenderLayer()))) continue;
            if (auto* graphic = canvas->Raycast(world)) return {graphic, canvas, camera};
        }
    }
    return {};
}

Graphic* EventSystem::HitTest(Vec2 position, Canvas** hitCanvas) const {
    const Hit hit = Find(position);
    if (hitCanvas) *hitCanvas = hit.canvas;
    return hit.graphic;
}

Vec2 EventSystem::ToCanvas(Vec2 position, const Canvas& canvas, const Camera* camera) const {
    return canvas.ToCanvas(camera ? camera->ScreenToWorld(position, _framebuffer) : position);
}

bool EventSystem::IsPointerOverUi(Vec2 position) const { return HitTest(position) != nullptr; }

bool EventSystem::PressBeganOverUi(int pointerId) const {
    auto it = std::find_if(_presses.begin(), _presses.end(),
                           [&](const Press& p) { return p.pointerId == pointerId; });
    // The record goes when Process handles the release, so from then on the answer is false.
    return it != _presses.end() && it->overUi;
}

EventSystem::Press* EventSystem::FindPress(int pointerId) {
    auto it = std::find_if(_presses.begin(), _presses.end(),
                           [&](const Press& p) { return p.pointerId == pointerId; });
    // Points into _presses, so it holds only until an entry is added or erased.
    return it == _presses.end() ? nullptr : &*it;
}

float EventSystem::Moved(const Pointer& pointer, const Canvas* canvas, const Camera* camera) {
    // World canvases measure in window pixels.
    const float scale = canvas && !camera ? canvas->Scale() : 1;
    // At scale 0.5 a move of 10 pixels counts as 20 and passes the threshold of 18; at scale 2 a
    // move of 30 counts as 15 and does not.
    const Vec2 moved = (pointer.position - pointer.pressPosition) / scale;
    return std::sqrt(moved.x * moved.x + moved.y * moved.y);
}

PointerEvent EventSystem::MakeEvent(const Pointer& pointer, const Canvas* canvas,
                                    const Camera* camera) const {
    PointerEvent event;
    event.pointerId = pointer.id;
    event.position = pointer.position;
    event.pressPosition = pointer.pressPosition;
    event.delta = pointer.delta;
    if (canvas) {
        event.canvasPosition = ToCanvas(pointer.position, *canvas, camera);
        event.canvasDelta =
            camera ? event.canvasPosition - ToCanvas(pointer.position - pointer.delta, *canvas, camera)
                   : pointer.delta / canvas->Scale();
    }
    return event;
}

void EventSystem::Process(const Input& input) {
    for (const Pointer& pointer : input.Pointers()) {
        // There is no early exit after a press, so one that is also released in this frame runs
        // through the release code below.
        if (pointer.pressed) {
            const Hit found = Find(pointer.position);
            Canvas* canvas = found.canvas;
            Press press{pointer.id};
            press.overUi = found.graphic != nullptr;
            press.canvas = canvas;
            press.camera = found.camera;
            Component* focus = nullptr;
            if (found.graphic) {
                Node* node = &found.graphic->GetNode();
                press.downTarget = FindHandler<PointerDownHandler>(node);
                press.clickTarget = FindHandler<ClickHandler>(node);
                press.dragTarget = FindHandler<DragHandler>(node);
                focus = FindHandler<FocusHandler>(node);
            }
            // Runs with null as well, so a press on anything without a focus handler takes the
            // keyboard from the current control.
            SetFocus(focus);
            // Replacing a leftover record keeps one entry per pointer id, which FindPress counts
            // on.
            if (Press* old = FindPress(pointer.id)) {
                *old = press;
            } else {
                _presses.push_back(press);
            }
            if (auto* down = dynamic_cast<PointerDownHandler*>(press.downTarget.Get())) {
                down->OnPointerDown(MakeEvent(pointer, canvas, found.camera));
            }
        }
        Press* press = FindPress(pointer.id);
        if (!press) continue;
        const Canvas* canvas = press->canvas.Get();
        const PointerEvent event = MakeEvent(pointer, canvas, press->camera.Get());
        if (!press->dragging && press->dragTarget && pointer.down) {
            if (Moved(pointer, canvas, press->camera.Get()) > kDragThreshold) {
                press->dragging = true;
                // The pressed control gets its release now and is then forgotten, so the real
                // release does not reach it a second time. A component that handles both press and
                // drag keeps both roles.
                if (press->downTarget && press->downTarget.Get() != press->dragTarget.Get()) {
                    if (auto* down = dynamic_cast<PointerDownHandler*>(press->downTarget.Get()))
                        down->OnPointerUp(event);
                    press->downTarget = nullptr;
                }
                if (auto* drag = dynamic_cast<DragHandler*>(press->dragTarget.Get()))
                    drag->OnBeginDrag(event);
            }
        }
        // The frame that starts a drag also sends OnDrag if the pointer moved in it, right after
        // OnBeginDrag.
        if (press->dragging && (pointer.delta.x != 0 || pointer.delta.y != 0)) {
            if (auto* drag = dynamic_cast<DragHandler*>(press->dragTarget.Get())) drag->OnDrag(event);
        }
        if (pointer.released) {
            if (auto* down = dynamic_cast<PointerDownHandler*>(press->downTarget.Get()))
                down->OnPointerUp(event);
            if (press->dragging) {
                if (auto* drag = dynamic_cast<DragHandler*>(press->dragTarget.Get())) drag->OnEndDrag(event);
            } else if (auto* click = dynamic_cast<ClickHandler*>(press->clickTarget.Get())) {
                // A click needs the release over the same thing that was pressed, or a finger that held still
                // while the thing moved under it (a window springing in) with nothing opened over it since.
                const Hit hit = Find(pointer.position);
                Node& clickNode = press->clickTarget.Get()->GetNode();
                // A group switched off since the press (a window on its way out) takes the click back.
                const bool answers = FindHandler<ClickHandler>(&clickNode) == press->clickTarget.Get();
                // The release may land on a child, such as the label inside a button.
                const bool over = hit.graphic && (&hit.graphic->GetNode() == &clickNode ||
                                                  hit.graphic->GetNode().IsDescendantOf(clickNode));
                const bool heldStill = hit.graphic && hit.canvas == canvas &&
                                       Moved(pointer, canvas, press->camera.Get()) <= kDragThreshold &&
                                       press->clickTarget.Get()->IsActiveAndEnabled();
                if (answers && (over || heldStill)) click->OnPointerClick(event);
            }
            const int id = pointer.id;
            // Erased last, since press points into this vector.
            std::erase_if(_presses, [id](const Press& p) { return p.pointerId == id; });
        }
    }
    if (input.WheelDelta() != 0) {
        const Hit hit = Find(input.HoverPosition());
        if (hit.graphic) {
            if (auto* scroll =
                    dynamic_cast<ScrollHandler*>(FindHandler<ScrollHandler>(&hit.graphic->GetNode()))) {
                PointerEvent event;
                event.position = input.HoverPosition();
                event.canvasPosition = ToCanvas(event.position, *hit.canvas, hit.camera);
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
    // Set before the callbacks, so a handler that asks Focused() sees the new control.
    _focused = component;
    // The flag is false for the control losing the keyboard and true for the one taking it.
    if (auto* old = dynamic_cast<FocusHandler*>(current)) old->OnUnfocusApp(false);
    if (auto* now = dynamic_cast<FocusHandler*>(component)) now->OnUnfocusApp(true);
    const bool on = _focused.Get() != nullptr;
    // The listener hears only changes between some focus and none, so moving from one text field
    // to another does not switch text entry off and on.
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
        // Asked after the keys are delivered, so a control can give up the keyboard in answer to
        // one of them.
        if (!handler->KeepsFocus()) ClearFocus();
    } else if (_textEntryOn) {
        // The focused control was destroyed.
        _textEntryOn = false;
        if (_textEntry) _textEntry(false);
    }
}

}  // namespace engine
