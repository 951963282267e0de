#pragma once

#include <functional>
#include <string>

namespace veloria {

/// The signed-in player as the game sees it: who it is, whether the account is anonymous, and the requests
/// that change it. Results arrive on the main thread in a later frame, never inside the call.
class ICredentials {
public:
    virtual ~ICredentials() = default;
    /// Empty until signed in. Only letters, digits, '-' and '_': it names the save file and its cloud node.
    [[nodiscard]] virtual const std::string& UserID() const = 0;
    [[nodiscard]] virtual bool HasUser() const = 0;
    [[nodiscard]] virtual bool IsAnonymous() const = 0;
    [[nodiscard]] virtual const std::string& FCMToken() const = 0;
    virtual void Authenticate(std::function<void()> onSuccess, std::function<void()> onFail,
                              bool shouldSignInAnonymously) = 0;
    /// Deletes the player's cloud data and account; on success the user is gone.
    virtual void DeleteAccount(std::function<void()> onSuccess, std::function<void()> onFail) = 0;
};

}  // namespace veloria
