#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/atomic_file.h"

namespace platform {

struct TimeZone {
    /// Such as "Europe/Berlin"; "UTC" when the system does not say.
    std::string name;
    std::int64_t utcOffsetMinutes = 0;
};

/// Where a shared file was written.
struct ShareResult {
    FileResult result;
    std::filesystem::path file;
};

/// The device the game runs on: clipboard, links, system settings, and the phone features that the desktop
/// only logs.
class IDevice {
public:
    virtual ~IDevice() = default;
    virtual void SetClipboard(const std::string& text) = 0;
    [[nodiscard]] virtual std::string Clipboard() const = 0;
    /// Opens a web or mail link in the system's program for it; false when it is not such a link or could not
    /// be opened.
    virtual bool OpenLink(const std::string& url) = 0;
    /// The system language as a lower-case code such as "en".
    [[nodiscard]] virtual std::string Language() const = 0;
    [[nodiscard]] virtual TimeZone GetTimeZone() const = 0;
    [[nodiscard]] virtual std::string DeviceName() const = 0;
    [[nodiscard]] virtual std::string DeviceModel() const = 0;
    /// Asks the application to start again once the frame ends.
    virtual void RequestRestart() = 0;
    [[nodiscard]] virtual bool RestartRequested() const = 0;
    /// Writes `text` to a file called `fileName` that the player can pass on, and tells where it is.
    virtual void Share(const std::string& fileName, std::string text,
                       std::function<void(const ShareResult&)> done) = 0;
    virtual void Vibrate(std::chrono::milliseconds duration) = 0;
    virtual void RequestReview(std::function<void()> done) = 0;
    virtual void RequestNotificationPermission(std::function<void(bool granted)> done) = 0;
};

/// Push messages: the device's token and the messages that arrive.
class IPushMessaging {
public:
    virtual ~IPushMessaging() = default;
    virtual void SetListener(
        std::function<void(const std::string& token)> token,
        std::function<void(const std::string& sender, const std::string& body)> message) = 0;
    /// Registers the device; the token arrives in a later frame.
    virtual void Start() = 0;
};

}  // namespace platform
