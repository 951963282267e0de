#pragma once

#include "engine/render/draw_types.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One finger, or the mouse with its left button, in window pixels (origin top left, y down).
struct Pointer {
    int id = 0;
    Vec2 position{0, 0};
    Vec2 pressPosition{0, 0};
    Vec2 delta{0, 0};  ///< movement this frame
    bool down = false;
    bool pressed = false;   ///< went down this frame
    bool released = false;  ///< went up this frame (still listed for that frame)
};

/// The frame's input as the game reads it. The platform loop (or the playtest driver) feeds it events; the
/// game polls it. Every press and release lasts at least one frame, even when both arrive between two frames.
class Input {
public:
    /// The mouse is pointer 0; touches use their own ids.
    static constexpr int kMouse = 0;

    // ---- feeding, between frames
    void PointerDown(int id, Vec2 position);
    void PointerMove(int id, Vec2 position);
    void PointerUp(int id, Vec2 position);
    /// Hover: where the mouse is while no button is down.
    void Hover(Vec2 position) { _hover = position; }
    /// Positive is wheel-up (away from the user).
    void Wheel(float steps) { _wheel += steps; }
    void KeyDown(std::string_view key);
    void KeyUp(std::string_view key);
    void TextInput(std::string_view utf8) { _text += utf8; }
    /// Forgets everything held (the window lost focus or went to the background).
    void ReleaseAll();

    /// Called by the frame loop after the frame's logic: drops released pointers and per-frame flags.
    void EndFrame();

    // ---- reading
    [[nodiscard]] const std::vector<Pointer>& Pointers() const { return _pointers; }
    [[nodiscard]] const Pointer* Find(int id) const;
    /// The first pointer that is down or was released this frame, or null.
    [[nodiscard]] const Pointer* Primary() const { return _pointers.empty() ? nullptr : &_pointers.front(); }
    [[nodiscard]] std::size_t TouchCount() const;
    [[nodiscard]] Vec2 HoverPosition() const { return _hover; }
    [[nodiscard]] float WheelDelta() const { return _wheel; }
    [[nodiscard]] bool KeyHeld(std::string_view key) const;
    [[nodiscard]] bool KeyPressed(std::string_view key) const;
    [[nodiscard]] const std::string& Text() const { return _text; }

private:
    Pointer* Get(int id);
    std::vector<Pointer> _pointers;
    std::vector<std::pair<int, Vec2>> _pendingReleases;
    Vec2 _hover{0, 0};
    float _wheel = 0;
    std::vector<std::string> _held, _pressed;
    std::string _text;
};

}  // namespace engine
