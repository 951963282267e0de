#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/authentication.h"
#include "platform/cloud_database.h"
#include "platform/cloud_storage.h"
#include "platform/game_service.h"
#include "platform/remote_config.h"
#include "platform/web_client.h"

namespace platform {

class BackendConnection;
class DeviceCredentials;

/// The game service of the desktop: the device code kept in the data folder stands for the player's platform
/// account, so the same backend user comes back after every restart.
class DeviceGameService : public IGameService {
public:
    DeviceGameService(BackendConnection& connection, DeviceCredentials& credentials,
                      std::chrono::milliseconds limit = kDefaultCallLimit);
    void Authenticate(std::function<void(GameServiceStatus)> done) override;
    void RequestServerCode(std::function<void(const std::string&)> done) override;

private:
    BackendConnection& _connection;
    DeviceCredentials& _credentials;
    std::chrono::milliseconds _limit;
};

/// Sign-in against our backend. Holds the session in memory; only the anonymous session is stored, so that
/// the anonymous account stays the same on this device.
class BackendAuthentication : public IAuthentication {
public:
    BackendAuthentication(BackendConnection& connection, DeviceCredentials& credentials,
                          std::chrono::milliseconds limit = kDefaultCallLimit);
    void SignInWithCode(const std::string& code, std::function<void(const SignInResult&)> done) override;
    void SignInAnonymously(std::function<void(const SignInResult&)> done) override;
    void GetIdToken(bool forceRefresh, std::function<void(const TokenResult&)> done) override;
    void DeleteUser(std::function<void(const CallResult&)> done) override;
    [[nodiscard]] const std::optional<CloudUser>& CurrentUser() const override { return _user; }

private:
    void SignIn(const std::string& path, std::string body, bool anonymous,
                std::function<void(const SignInResult&)> done);

    BackendConnection& _connection;
    DeviceCredentials& _credentials;
    std::chrono::milliseconds _limit;
    std::optional<CloudUser> _user;
    std::string _refreshToken;
    std::string _idToken;
    std::chrono::steady_clock::time_point _idTokenExpiry;
};

/// The users' save nodes on our backend. Each call asks the sign-in for a current token first.
class BackendCloudDatabase : public ICloudDatabase {
public:
    BackendCloudDatabase(BackendConnection& connection, IAuthentication& authentication,
                         std::chrono::milliseconds limit = kDefaultCallLimit);
    void Read(const std::string& node, std::function<void(const NodeRead&)> done) override;
    void Replace(const std::string& node, std::string json,
                 std::function<void(const CallResult&)> done) override;
    void Remove(const std::string& node, std::function<void(const CallResult&)> done) override;

private:
    BackendConnection& _connection;
    IAuthentication& _authentication;
    std::chrono::milliseconds _limit;
};

class BackendCloudStorage : public ICloudStorage {
public:
    explicit BackendCloudStorage(BackendConnection& connection,
                                 std::chrono::milliseconds limit = kDefaultCallLimit);
    void GetDownloadAddress(const std::string& object,
                            std::function<void(const AddressResult&)> done) override;

private:
    BackendConnection& _connection;
    std::chrono::milliseconds _limit;
};

class BackendWebClient : public IWebClient {
public:
    explicit BackendWebClient(BackendConnection& connection);
    void Get(const std::string& address, std::map<std::string, std::string> headers,
             std::function<void(const WebResponse&)> done, std::shared_ptr<TransferProgress> progress = {},
             std::chrono::milliseconds limit = kDefaultCallLimit) override;
    [[nodiscard]] std::string FunctionAddress(const std::string& name) const override;

private:
    BackendConnection& _connection;
};

class BackendRemoteConfig : public IRemoteConfig {
public:
    explicit BackendRemoteConfig(BackendConnection& connection,
                                 std::chrono::milliseconds limit = kDefaultCallLimit);
    ~BackendRemoteConfig() override;
    void Fetch(std::function<void(const CallResult&)> done) override;
    void Activate(std::function<void(bool)> done) override;
    [[nodiscard]] RemoteValue GetValue(const std::string& key) const override;

private:
    struct Values;
    BackendConnection& _connection;
    std::chrono::milliseconds _limit;
    std::unique_ptr<Values> _values;
};

}  // namespace platform
