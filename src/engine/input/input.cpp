/*
 * Collects events between frames into a pointer list and key lists that stay readable until
 * EndFrame. A press creates a pointer, an up event marks it released, and it is erased only when
 * the frame closes. A new press on a released pointer waits in a pending list, which EndFrame
 * replays through PointerDown.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace engine {

// The result points into the vector, so adding or erasing a pointer can invalidate it.
Pointer* Input::Get(int id) {
    auto it = std::find_if(_pointers.begin(), _pointers.end(), [id](const Pointer& p) { return p.id == id; });
    return it == _pointers.end() ? nullptr : &*it;
}

const Pointer* Input::Find(int id) const { return const_cast<Input*>(this)->Get(id); }

void Input::PointerDown(int id, Vec2 position) {
    Pointer* pointer = Get(id);
    if (pointer && pointer->released) {
        // Released and pressed again before the game saw the frame: keep the release for this frame, and
        // press again in the next.
        _pendingReleases.emplace_back(id, position);
        return;
    }
    if (!pointer) pointer = &_pointers.emplace_back();
    pointer->id = id;
    pointer->position = pointer->pressPosition = position;
    pointer->delta = {0, 0};
    pointer->down = true;
    pointer->pressed = true;
    _hover = position;
}

void Input::PointerMove(int id, Vec2 position) {
    _hover = position;
    Pointer* pointer = Get(id);
    if (!pointer || !pointer->down) return;
    // Moves add up until EndFrame: x going 10, 14, 13 within one frame leaves a delta of 3.
    pointer->delta += position - pointer->position;
    pointer->position = position;
}

void Input::PointerUp(int id, Vec2 position) {
    Pointer* pointer = Get(id);
    if (!pointer || !pointer->down) return;
    pointer->delta += position - pointer->position;
    pointer->position = position;
    pointer->down = false;
    pointer->released = true;
}

void Input::ReleaseAll() {
    for (auto& pointer : _pointers) {
        if (pointer.down) {
            pointer.down = false;
            pointer.released = true;
        }
    }
    _held.clear();
}

void Input::EndFrame() {
    // Released entries go first and flags are cleared before the replay, so that a replayed press
    // starts a new entry and keeps its pressed flag for the coming frame.
    std::erase_if(_pointers, [](const Pointer& p) { return p.released; });
    for (auto& pointer : _pointers) {
        pointer.pressed = false;
        pointer.delta = {0, 0};
    }
    auto pending = std::move(_pendingReleases);
    _pendingReleases.clear();
    for (const auto& [id, position] : pending) PointerDown(id, position);
    _wheel = 0;
    _pressed.clear();
    _text.clear();
}

void Input::KeyDown(std::string_view key) {
    if (!KeyHeld(key)) _held.emplace_back(key);
    // A repeated down event lands here again, while _held keeps one entry per key.
    _pressed.emplace_back(key);
}

void Input::KeyUp(std::string_view key) {
    std::erase_if(_held, [key](const std::string& k) { return k == key; });
}

bool Input::KeyHeld(std::string_view key) const {
    return std::find(_held.begin(), _held.end(), key) != _held.end();
}

bool Input::KeyPressed(std::string_view key) const {
    return std::find(_pressed.begin(), _pressed.end(), key) != _pressed.end();
}

std::size_t Input::TouchCount() const {
    return static_cast<std::size_t>(
        std::count_if(_pointers.begin(), _pointers.end(), [](const Pointer& p) { return p.down; }));
}

}  // namespace engine
