#include "platform/backend_services.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

#include "backend/bounded_json.h"
#include "backend/names.h"
#include "engine/core/log.h"
#include "platform/backend_connection.h"
#include "platform/device_credentials.h"

namespace platform {
namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

/// A token is renewed this long before it expires, so that it does not run out on the way.
constexpr auto kTokenMargin = std::chrono::minutes(2);

CallResult ResultOf(const WireReply& reply) {
    switch (reply.delivery) {
        case Delivery::Cancelled:
            return {Outcome::Cancelled, "cancelled"};
        case Delivery::Failed:
            return {Outcome::Failed, reply.error};
        case Delivery::Answered:
            break;
    }
    if (reply.response.status / 100 == 2) return {Outcome::Done, {}};
    const auto refusal = reply.response.status == 413   ? Refusal::TooLarge
                         : reply.response.status == 507 ? Refusal::StorageFull
                                                        : Refusal::None;
    return {Outcome::Failed, "HTTP " + std::to_string(reply.response.status) + ": " + reply.response.body,
            refusal};
}

/// The member of that name when it is there and of the wanted kind, the fallback otherwise: an answer of the
/// wrong shape is an unreadable answer, never a crash.
template <class T>
T Field(const json& object, const char* key, T fallback) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    try {
        return it->get<T>();
    } catch (const json::exception&) {
        return fallback;
    }
}

backend::Request Make(std::string method, std::string path, std::string body = {}) {
    backend::Request request;
    request.method = std::move(method);
    request.path = std::move(path);
    request.body = std::move(body);
    return request;
}

/// "users/{id}" and its direct children, and the daily-rewards table, are the nodes the game uses.
bool IsKnownNode(const std::string& node) {
    if (node == "dailyrewardsv2") return true;
    if (node.rfind("users/", 0) != 0) return false;
    std::string_view rest = std::string_view(node).substr(6);
    auto slash = rest.find('/');
    if (!backend::IsValidUserId(rest.substr(0, slash))) return false;
    return slash == std::string_view::npos || backend::IsValidUserId(rest.substr(slash + 1));
}

}  // namespace

// --- game service ---

DeviceGameService::DeviceGameService(BackendConnection& connection, DeviceCredentials& credentials,
                                     std::chrono::milliseconds limit)
    : _connection(connection), _credentials(credentials), _limit(limit) {}

void DeviceGameService::Authenticate(std::function<void(GameServiceStatus)> done) {
    _credentials.DeviceCode();
    _connection.Later([done = std::move(done)] { done(GameServiceStatus::Success); });
}

void DeviceGameService::RequestServerCode(std::function<void(const std::string&)> done) {
    auto body = json{{"deviceCode", _credentials.DeviceCode()}}.dump();
    _connection.Send(Make("POST", "/auth/serverCode", std::move(body)), _limit,
                     [done = std::move(done)](const WireReply& reply) {
                         std::string code;
                         if (reply.Ok()) {
                             auto parsed = backend::ParseBoundedJson(reply.response.body);
                             if (parsed.is_object()) code = Field<std::string>(parsed, "code", "");
                         } else {
                             engine::log::Warning("Server code request failed: {}", ResultOf(reply).error);
                         }
                         done(code);
                     });
}

// --- authentication ---

BackendAuthentication::BackendAuthentication(BackendConnection& connection, DeviceCredentials& credentials,
                                             std::chrono::milliseconds limit)
    : _connection(connection), _credentials(credentials), _limit(limit) {}

void BackendAuthentication::SignIn(const std::string& path, std::string body, bool anonymous,
                                   std::function<void(const SignInResult&)> done) {
    _connection.Send(Make("POST", path, std::move(body)), _limit,
                     [this, anonymous, done = std::move(done)](const WireReply& reply) {
                         SignInResult result{ResultOf(reply), std::nullopt};
                         auto parsed = backend::ParseBoundedJson(reply.response.body);
                         if (result.result.Ok() && (!parsed.is_object() || !parsed.contains("user"))) {
                             result.result = {Outcome::Failed, "the sign-in answer is unreadable"};
                         }
                         if (result.result.Ok()) {
                             const auto& user = parsed["user"];
                             _user = CloudUser{Field<std::string>(user, "id", ""),
                                               Field<std::string>(user, "displayName", ""),
                                               Field(user, "anonymous", false)};
                             _refreshToken = Field<std::string>(parsed, "refreshToken", "");
                             _idToken = Field<std::string>(parsed, "idToken", "");
                             _idTokenExpiry =
                                 Clock::now() + std::chrono::milliseconds(Field(parsed, "expiresInMs", 0LL));
                             if (anonymous) _credentials.SetAnonymousSession(_refreshToken);
                             result.user = _user;
                         }
                         done(result);
                     });
}

void BackendAuthentication::SignInWithCode(const std::string& code,
                                           std::function<void(const SignInResult&)> done) {
    SignIn("/auth/signInWithCode", json{{"code", code}}.dump(), false, std::move(done));
}

void BackendAuthentication::SignInAnonymously(std::function<void(const SignInResult&)> done) {
    json body = json::object();
    if (!_credentials.AnonymousSession().empty()) body["refreshToken"] = _credentials.AnonymousSession();
    SignIn("/auth/anonymous", body.dump(), true, std::move(done));
}

void BackendAuthentication::GetIdToken(bool forceRefresh, std::function<void(const TokenResult&)> done) {
    if (!_user) {
        _connection.Later([done = std::move(done)] { done({{Outcome::Failed, "nobody is signed in"}, {}}); });
        return;
    }
    if (!forceRefresh && !_idToken.empty() && Clock::now() + kTokenMargin < _idTokenExpiry) {
        _connection.Later([done = std::move(done), token = _idToken] { done({{Outcome::Done, {}}, token}); });
        return;
    }
    _connection.Send(Make("POST", "/auth/token", json{{"refreshToken", _refreshToken}}.dump()), _limit,
                     [this, done = std::move(done)](const WireReply& reply) {
                         TokenResult result{ResultOf(reply), {}};
                         auto parsed = backend::ParseBoundedJson(reply.response.body);
                         if (result.result.Ok() && parsed.is_object()) {
                             _idToken = Field<std::string>(parsed, "idToken", "");
                             _idTokenExpiry =
                                 Clock::now() + std::chrono::milliseconds(Field(parsed, "expiresInMs", 0LL));
                             result.token = _idToken;
                         } else if (result.result.Ok()) {
                             result.result = {Outcome::Failed, "the token answer is unreadable"};
                         }
                         done(result);
                     });
}

void BackendAuthentication::DeleteUser(std::function<void(const CallResult&)> done) {
    GetIdToken(false, [this, done = std::move(done)](const TokenResult& token) {
        if (!token.result.Ok()) return done(token.result);
        auto request = Make("DELETE", "/auth/user");
        request.headers["authorization"] = "Bearer " + token.token;
        _connection.Send(std::move(request), _limit, [this, done](const WireReply& reply) {
            CallResult result = ResultOf(reply);
            if (result.Ok()) {
                if (_user && _user->anonymous) _credentials.SetAnonymousSession({});
                _user.reset();
                _refreshToken.clear();
                _idToken.clear();
            }
            done(result);
        });
    });
}

// --- database ---

BackendCloudDatabase::BackendCloudDatabase(BackendConnection& connection, IAuthentication& authentication,
                                           std::chrono::milliseconds limit)
    : _connection(connection), _authentication(authentication), _limit(limit) {}

void BackendCloudDatabase::Read(const std::string& node, std::function<void(const NodeRead&)> done) {
    if (!IsKnownNode(node)) {
        _connection.Later(
            [done = std::move(done), node] { done({NodeState::Failed, {}, "bad node " + node}); });
        return;
    }
    _authentication.GetIdToken(false, [this, node, done = std::move(done)](const TokenResult& token) {
        if (!token.result.Ok()) return done({NodeState::Failed, {}, token.result.error});
        auto request = Make("GET", "/db/" + node);
        request.headers["authorization"] = "Bearer " + token.token;
        _connection.Send(std::move(request), _limit, [done](const WireReply& reply) {
            CallResult result = ResultOf(reply);
            if (result.outcome == Outcome::Cancelled) return done({NodeState::Cancelled, {}, result.error});
            if (!result.Ok()) return done({NodeState::Failed, {}, result.error});
            // Only an explicit "missing" is missing: any other empty answer is an error, or the game would
            // start a new salon over a save it could not read.
            auto mark = reply.response.headers.find(std::string(backend::header::kNode));
            if (reply.response.status == 204) {
                if (mark != reply.response.headers.end() && mark->second == backend::header::kNodeMissing) {
                    return done({NodeState::Missing, {}, {}});
                }
                return done({NodeState::Failed, {}, "an empty answer without the missing mark"});
            }
            done({NodeState::Exists, reply.response.body, {}});
        });
    });
}

void BackendCloudDatabase::Replace(const std::string& node, std::string json,
                                   std::function<void(const CallResult&)> done) {
    if (!IsKnownNode(node)) {
        _connection.Later([done = std::move(done), node] { done({Outcome::Failed, "bad node " + node}); });
        return;
    }
    // The number is taken now, in the order of the calls, not when the token arrives.
    auto number = _connection.NextWriteNumber();
    _authentication.GetIdToken(false, [this, node, number, json = std::move(json),
                                       done = std::move(done)](const TokenResult& token) mutable {
        if (!token.result.Ok()) return done(token.result);
        auto request = Make("PUT", "/db/" + node, std::move(json));
        request.headers["authorization"] = "Bearer " + token.token;
        request.headers[std::string(backend::header::kWriter)] = _connection.WriterId();
        request.headers[std::string(backend::header::kSequence)] = std::to_string(number);
        _connection.Send(std::move(request), _limit, [done](const WireReply& reply) {
            // A later write of this run already landed, so the node holds newer data than this one.
            if (reply.delivery == Delivery::Answered && reply.response.status == 409)
                return done({Outcome::Done, {}});
            done(ResultOf(reply));
        });
    });
}

void BackendCloudDatabase::Remove(const std::string& node, std::function<void(const CallResult&)> done) {
    if (!IsKnownNode(node)) {
        _connection.Later([done = std::move(done), node] { done({Outcome::Failed, "bad node " + node}); });
        return;
    }
    _authentication.GetIdToken(false, [this, node, done = std::move(done)](const TokenResult& token) {
        if (!token.result.Ok()) return done(token.result);
        auto request = Make("DELETE", "/db/" + node);
        request.headers["authorization"] = "Bearer " + token.token;
        _connection.Send(std::move(request), _limit,
                         [done](const WireReply& reply) { done(ResultOf(reply)); });
    });
}

// --- storage ---

BackendCloudStorage::BackendCloudStorage(BackendConnection& connection, std::chrono::milliseconds limit)
    : _connection(connection), _limit(limit) {}

void BackendCloudStorage::GetDownloadAddress(const std::string& object,
                                             std::function<void(const AddressResult&)> done) {
    auto request = Make("GET", "/storage/address");
    request.query["object"] = object;
    _connection.Send(std::move(request), _limit, [this, done = std::move(done)](const WireReply& reply) {
        AddressResult result{ResultOf(reply), {}};
        auto parsed = backend::ParseBoundedJson(reply.response.body);
        std::string path = parsed.is_object() ? Field<std::string>(parsed, "address", "") : "";
        if (result.result.Ok() && path.rfind("/files/", 0) == 0) {
            result.address = _connection.AddressOf(path);
        } else if (result.result.Ok()) {
            result.result = {Outcome::Failed, "the storage answer is unreadable"};
        }
        done(result);
    });
}

// --- web ---

BackendWebClient::BackendWebClient(BackendConnection& connection) : _connection(connection) {}

void BackendWebClient::Get(const std::string& address, std::map<std::string, std::string> headers,
                           std::function<void(const WebResponse&)> done,
                           std::shared_ptr<TransferProgress> progress, std::chrono::milliseconds limit) {
    _connection.Fetch(
        address, std::move(headers), limit,
        [done = std::move(done)](const WireReply& reply) {
            done({reply.delivery == Delivery::Answered, reply.response.status, reply.response.body,
                  reply.error});
        },
        std::move(progress));
}

std::string BackendWebClient::FunctionAddress(const std::string& name) const {
    return _connection.AddressOf("/" + name);
}

// --- remote configuration ---

struct BackendRemoteConfig::Values {
    json fetched;
    json active = json::object();
};

BackendRemoteConfig::BackendRemoteConfig(BackendConnection& connection, std::chrono::milliseconds limit)
    : _connection(connection), _limit(limit), _values(std::make_unique<Values>()) {}

BackendRemoteConfig::~BackendRemoteConfig() = default;

void BackendRemoteConfig::Fetch(std::function<void(const CallResult&)> done) {
    _connection.Send(Make("GET", "/config"), _limit, [this, done = std::move(done)](const WireReply& reply) {
        CallResult result = ResultOf(reply);
        auto parsed = backend::ParseBoundedJson(reply.response.body);
        if (result.Ok() && !parsed.is_object()) result = {Outcome::Failed, "the configuration is unreadable"};
        if (result.Ok()) _values->fetched = std::move(parsed);
        done(result);
    });
}

void BackendRemoteConfig::Activate(std::function<void(bool)> done) {
    bool changed = _values->fetched.is_object() && _values->fetched != _values->active;
    if (changed) _values->active = _values->fetched;
    _connection.Later([done = std::move(done), changed] { done(changed); });
}

RemoteValue BackendRemoteConfig::GetValue(const std::string& key) const {
    auto it = _values->active.find(key);
    if (it == _values->active.end()) return {};
    RemoteValue value{{}, 0, ValueSource::Remote};
    if (it->is_string()) {
        value.text = it->get<std::string>();
        char* end = nullptr;
        double number = std::strtod(value.text.c_str(), &end);
        if (!value.text.empty() && end && *end == '\0') value.number = number;
    } else if (it->is_number()) {
        value.number = it->get<double>();
        value.text = it->dump();
    } else if (it->is_boolean()) {
        value.number = it->get<bool>() ? 1 : 0;
        value.text = it->get<bool>() ? "true" : "false";
    } else {
        value.text = it->dump();
    }
    return value;
}

}  // namespace platform
