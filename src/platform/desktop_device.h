#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/delayed_calls.h"
#include "platform/device.h"

namespace platform {

class FileWriter;

/// The device service of the desktop. Vibration, the review prompt and the notification permission are
/// stand-ins that only write a log line.
class DesktopDevice : public IDevice {
public:
    struct Options {
        /// Shared files go to its "shared" folder.
        std::filesystem::path dataFolder;
        /// Opens an address that has passed the checks; by default the system's program for it.
        std::function<bool(const std::string&)> openLink;
    };

    DesktopDevice(engine::Dispatcher& dispatcher, FileWriter& writer, Options options);

    void SetClipboard(const std::string& text) override;
    [[nodiscard]] std::string Clipboard() const override;
    bool OpenLink(const std::string& url) override;
    [[nodiscard]] std::string Language() const override;
    [[nodiscard]] TimeZone GetTimeZone() const override;
    [[nodiscard]] std::string DeviceName() const override;
    [[nodiscard]] std::string DeviceModel() const override;
    void RequestRestart() override;
    [[nodiscard]] bool RestartRequested() const override { return _restart; }
    void Share(const std::string& fileName, std::string text,
               std::function<void(const ShareResult&)> done) override;
    void Vibrate(std::chrono::milliseconds duration) override;
    void RequestReview(std::function<void()> done) override;
    void RequestNotificationPermission(std::function<void(bool granted)> done) override;

    /// Whether `url` is a web or mail link without spaces or control characters.
    [[nodiscard]] static bool IsOpenableLink(const std::string& url);
    /// Whether `name` is a plain file name that stays inside the shared folder.
    [[nodiscard]] static bool IsPlainFileName(const std::string& name);

private:
    FileWriter& _writer;
    Options _options;
    DelayedCalls _calls;
    /// Used while the window system is not running, so that copying still works within the game.
    std::string _localClipboard;
    bool _restart = false;
};

/// The push-messaging stand-in: a random token per run, and messages only when `Deliver` is called (by the
/// developer panel or a test).
class DesktopPushMessaging : public IPushMessaging {
public:
    explicit DesktopPushMessaging(engine::Dispatcher& dispatcher) : _calls(dispatcher) {}
    void SetListener(std::function<void(const std::string&)> token,
                     std::function<void(const std::string&, const std::string&)> message) override;
    void Start() override;
    void Deliver(const std::string& sender, const std::string& body);

private:
    DelayedCalls _calls;
    std::function<void(const std::string&)> _token;
    std::function<void(const std::string&, const std::string&)> _message;
};

}  // namespace platform
