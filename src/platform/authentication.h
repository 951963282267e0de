#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/cloud_types.h"

namespace platform {

/// Backend sign-in: with a game-service code or anonymously, the ID token for requests, and deletion.
class IAuthentication {
public:
    virtual ~IAuthentication() = default;
    virtual void SignInWithCode(const std::string& code, std::function<void(const SignInResult&)> done) = 0;
    /// The same anonymous account each time on this device.
    virtual void SignInAnonymously(std::function<void(const SignInResult&)> done) = 0;
    virtual void GetIdToken(bool forceRefresh, std::function<void(const TokenResult&)> done) = 0;
    virtual void DeleteUser(std::function<void(const CallResult&)> done) = 0;
    [[nodiscard]] virtual const std::optional<CloudUser>& CurrentUser() const = 0;
};

}  // namespace platform
