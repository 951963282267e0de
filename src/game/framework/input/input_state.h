#pragma once

#include <cstdint>
#include <initializer_list>

namespace veloria {

/// One fact about the pointer or the camera that the input controller tracks from frame to frame.
enum class InputFlag : std::uint16_t {
    OverUI = 1 << 0,
    WasOverUILastFrame = 1 << 1,
    CameraLocked = 1 << 2,
    InputLocked = 1 << 3,
    Dragging = 1 << 4,
    SecondTouch = 1 << 5,
    Touching = 1 << 6,
    TouchStarted = 1 << 7,
    TouchEnded = 1 << 8,
    Moved = 1 << 9,
    IgnoreSelection = 1 << 10,
};

/// The set of input flags the camera controller works from.
class InputState {
public:
    InputState() = default;

    /// Every given flag is set.
    [[nodiscard]] bool Is(std::initializer_list<InputFlag> flags) const {
        return (_bits & Mask(flags)) == Mask(flags);
    }
    [[nodiscard]] bool Is(InputFlag flag) const { return (_bits & Bit(flag)) != 0; }
    [[nodiscard]] bool IsAll(std::initializer_list<InputFlag> flags) const { return Is(flags); }
    [[nodiscard]] bool IsAny(std::initializer_list<InputFlag> flags) const {
        return (_bits & Mask(flags)) != 0;
    }

    void Set(InputFlag flag, bool on = true) {
        if (on) {
            _bits |= Bit(flag);
        } else {
            _bits &= static_cast<std::uint16_t>(~Bit(flag));
        }
    }
    void Clear(std::initializer_list<InputFlag> flags) { _bits &= static_cast<std::uint16_t>(~Mask(flags)); }

    bool operator==(const InputState&) const = default;

private:
    static std::uint16_t Bit(InputFlag flag) { return static_cast<std::uint16_t>(flag); }
    static std::uint16_t Mask(std::initializer_list<InputFlag> flags) {
        std::uint16_t mask = 0;
        for (InputFlag flag : flags) mask |= Bit(flag);
        return mask;
    }
    std::uint16_t _bits = 0;
};

}  // namespace veloria
