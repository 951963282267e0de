#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace platform {
class IDevice;
}  // namespace platform

namespace veloria {

/// The phone features that settings, the rate-us popup, the loading screen and the save sharing ask for.
/// Every call is started and not awaited.
class DeviceCalls {
public:
    /// The file a shared save is written to.
    static constexpr std::string_view kSharedFileName = "shared.txt";

    explicit DeviceCalls(platform::IDevice& device) : _device(device) {}

    /// Starts the store's review flow; its outcome is not reported.
    void RequestReview();
    /// Starts the application again, as after the account was deleted.
    void RestartApplication();
    /// Asks for the notification permission.
    void RequestPermissions();
    /// Shares a text as a UTF-8 file that begins with a byte-order mark, so that mail and chat programs read
    /// it as UTF-8.
    void NativeShareTextFile(std::string_view data);

    void Vibrate(std::chrono::milliseconds duration);
    [[nodiscard]] bool HasVibrator() const { return true; }

private:
    platform::IDevice& _device;
};

}  // namespace veloria
