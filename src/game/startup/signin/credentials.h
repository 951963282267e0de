#pragma once

#include "engine/core/lifetime.h"
#include "game/framework/seams/i_credentials.h"
#include "platform/cloud_types.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Scheduler;
}
namespace platform {
class IAnalyticsService;
class IAuthentication;
class ICloudDatabase;
class ICrashReporter;
class IDevice;
class IGameService;
}  // namespace platform

namespace veloria {

class IConnectionChecker;
class ISaveGate;

/// The sign-in: the platform game service's code exchanged for a backend account, an anonymous account as
/// the fallback, the push token, and deletion of the account. One instance lives for the whole process.
class Credentials final : public ICredentials, public engine::Owner {
public:
    struct Services {
        platform::IGameService& gameService;
        platform::IAuthentication& authentication;
        platform::ICloudDatabase& database;
        IConnectionChecker& notices;
        engine::Scheduler& scheduler;
        platform::ICrashReporter* crashReporter = nullptr;
        platform::IAnalyticsService* analytics = nullptr;
        platform::IDevice* device = nullptr;
    };
    explicit Credentials(Services services);

    /// Saving, which deletion suspends; without one, deletion refuses to start.
    void UseSaveGate(ISaveGate* gate) { _saveGate = gate; }

    [[nodiscard]] const std::string& UserID() const override { return _userId; }
    [[nodiscard]] bool HasUser() const override { return _user.has_value(); }
    [[nodiscard]] bool IsAnonymous() const override;
    [[nodiscard]] const std::string& FCMToken() const override { return _fcmToken; }
    void Authenticate(std::function<void()> onSuccess, std::function<void()> onFail,
                      bool shouldSignInAnonymously) override;
    void DeleteAccount(std::function<void()> onSuccess, std::function<void()> onFail) override;

    /// The push service's token; an empty one keeps the present token.
    void OnGetFCMToken(const std::string& token);
    void SignInAnonymously();

private:
    void OnGameServiceCode(const std::string& code);
    void OnSignedIn(const platform::SignInResult& result, bool anonymous);
    void AskForAnonymousSignIn();
    /// Offers a guest account only while the backend answers (see the definition); `thenFail` also reports
    /// the failure, as a refused code sign-in does.
    void AskForAnonymousSignInIfOnline(bool thenFail);
    void RunFailure();
    void RunSuccess();

    void DeleteCloudData(std::function<void()> onSuccess, std::function<void()> onFail);
    void DeleteUser(const platform::CloudUser& original, std::function<void()> onSuccess,
                    std::function<void()> onFail);
    void FinishDeletion(bool deleted, std::function<void()> onSuccess, std::function<void()> onFail);

    Services _services;
    ISaveGate* _saveGate = nullptr;
    std::string _userId;
    std::optional<platform::CloudUser> _user;
    std::string _fcmToken;
    std::vector<std::function<void()>> _onSuccessAuth;
    std::function<void()> _onFailedAuth;
    bool _forceAnonymously = false;
    bool _deleting = false;
};

}  // namespace veloria
