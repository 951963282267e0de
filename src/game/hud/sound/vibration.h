#pragma once

#include <cstdint>

namespace platform {
class IDevice;
}  // namespace platform

namespace veloria {

/// Short phone vibrations, unless the player has switched them off. Process-wide, like the switch it follows.
class Vibration {
public:
    /// The device that vibrates; until one is given, vibrations go nowhere.
    static void UseDevice(platform::IDevice* device);
    static void Vibrate(std::int32_t milliseconds);
    /// True switches vibration off.
    static void Mute(bool isMuted);
    [[nodiscard]] static bool IsMuted();
};

}  // namespace veloria
