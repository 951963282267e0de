/*
 * Passes requests for phone features on to the platform device. Where an outcome comes back by
 * callback it is logged at most, so callers learn nothing of it.
 */
#include "game/framework/helpers/device_calls.h"

#include "engine/core/log.h"
#include "platform/device.h"

namespace veloria {

void DeviceCalls::RequestReview() {
    _device.RequestReview([] {});
}

void DeviceCalls::RestartApplication() { _device.RequestRestart(); }

void DeviceCalls::RequestPermissions() {
    engine::log::Info("Requesting notifications");
    // The callback captures nothing, so it does not depend on this object's lifetime.
    _device.RequestNotificationPermission([](bool granted) {
        if (!granted) engine::log::Info("Notifications were not allowed");
    });
}

void DeviceCalls::NativeShareTextFile(std::string_view data) {
    std::string text = "\xEF\xBB\xBF";
    // The text is copied, so the caller's buffer is not needed afterwards.
    text += data;
    _device.Share(std::string(kSharedFileName), std::move(text), [](const platform::ShareResult& shared) {
        if (!shared.result.Ok())
            engine::log::Error("Could not write the shared file: {}", shared.result.error);
    });
}

void DeviceCalls::Vibrate(std::chrono::milliseconds duration) { _device.Vibrate(duration); }

}  // namespace veloria
