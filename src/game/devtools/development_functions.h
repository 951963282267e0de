#pragma once

namespace veloria {

/// The development functions of the backend that the developer tools call.
struct DevelopmentFunctions {
    /// Sends the signed-in player a test notification.
    static constexpr const char* kPushTest = "testNotificationsDev";
    /// Answers that the functions host is reachable.
    static constexpr const char* kTest = "test";
};

}  // namespace veloria
