/*
 * Answers the backend's requests. `Handle` checks the body size and calls `Route`, which picks a
 * handler by method and path segments; failures below it travel as exceptions and become 507 or
 * 500 replies. Sign-in runs in steps: a device code yields a short-lived server code, the code
 * yields a session with a refresh token and an id token, and the id token then identifies the
 * caller. Nodes and accounts live in the `Database`, while tables, pages and storage objects are
 * read from the seed folder at each request.
 */
#include "backend/service.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "backend/bounded_json.h"
#include "backend/database.h"
#include "backend/names.h"
#include "backend/secrets.h"
#include "backend/set_aside.h"

namespace backend {
namespace {

using nlohmann::json;

constexpr std::string_view kJson = "application/json";
// Shared node that belongs to no account; `MayAccess` opens it only when `developmentNodes` is
// set.
constexpr std::string_view kEditorNode = "editor";

Response Text(int status, std::string body) {
    Response response;
    response.status = status;
    response.body = std::move(body);
    return response;
}

Response Json(const json& value, int status = 200) {
    Response response;
    response.status = status;
    // `dump` throws on text that is not valid UTF-8; `Handle` turns that into a 500.
    response.body = value.dump();
    response.contentType = kJson;
    return response;
}

Response BadRequest(std::string why) { return Text(400, std::move(why)); }
Response Unauthorized() { return Text(401, "Unauthorized"); }
Response PermissionDenied() { return Text(403, "Permission denied"); }
Response NotFound() { return Text(404, "Not found"); }

// Empty segments are dropped, so "/db//users/" gives "db" and "users". The results are views into
// `path`, whose text must outlive them.
std::vector<std::string_view> Segments(std::string_view path) {
    std::vector<std::string_view> segments;
    while (!path.empty()) {
        auto slash = path.find('/');
        auto segment = path.substr(0, slash);
        if (!segment.empty()) segments.push_back(segment);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return segments;
}

// No value means the file could not be opened; an empty file gives an empty string.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Gives no value both for text that does not parse and for JSON that is not an object.
std::optional<json> ParseObject(std::string_view body) {
    auto value = backend::ParseBoundedJson(body);
    if (value.is_discarded() || !value.is_object()) return std::nullopt;
    return value;
}

// A missing field and one of another type both read as empty, which `LooksLikeSecret` then
// refuses.
std::string StringField(const json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

json AccountJson(const Account& account) {
    return {{"id", account.id}, {"displayName", account.displayName}, {"anonymous", account.anonymous}};
}

// Opens the database, and when the file is unreadable and the options allow it, moves that file
// away and starts a new one. `setAside` tells the caller where the old file went; it stays empty
// after a normal open.
std::unique_ptr<Database> OpenDatabase(const ServiceOptions& options,
                                       std::optional<std::filesystem::path>& setAside) {
    std::filesystem::create_directories(options.dataFolder);
    const auto file = options.dataFolder / "backend.db";
    try {
        return std::make_unique<Database>(file, options.exclusiveDatabase);
    } catch (const UnreadableDatabase&) {
        if (!options.setAsideUnreadableDatabase) throw;
        setAside = backend::SetAsideFile(file);
        // If the file could not be moved the first error stands, and nothing is opened in its
        // place.
        if (!setAside) throw;
        // The log beside a damaged file belongs to it; replayed into a fresh one it would damage that too.
        for (const char* suffix : {"-wal", "-shm"}) {
            auto companion = file;
            companion += suffix;
            // The log gets the moved file's name plus its own suffix, so that the two still belong
            // together for SQLite.
            auto moved = setAside->string() + suffix;
            std::error_code error;
            if (std::filesystem::exists(companion, error)) std::filesystem::rename(companion, moved, error);
        }
        return std::make_unique<Database>(file, options.exclusiveDatabase);
    }
}

}  // namespace

struct Service::Impl {
    ServiceOptions options;
    // Must stay declared before `ownDatabase`: members are initialized in this order, and
    // `OpenDatabase` writes to this one. Declared later, it would be reset after the path was
    // stored. `options` comes first for the same reason.
    std::optional<std::filesystem::path> setAside;
    std::unique_ptr<Database> ownDatabase;
    Database& database;

    explicit Impl(ServiceOptions value)
        : options(std::move(value)), ownDatabase(OpenDatabase(options, setAside)), database(*ownDatabase) {
        // Without a clock in the options, uses wall time in milliseconds since the epoch. Expiry
        // times are stored in the database and compared after a restart, so a replacement clock
        // must not start from zero each time.
        if (!options.clock) {
            options.clock = [] {
                return std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                    .count();
            };
        }
    }

    std::int64_t Now() const { return options.clock(); }

    /// The user behind the request's bearer token, if it is live and unexpired.
    std::optional<std::string> Caller(const Request& request) {
        static constexpr std::string_view kBearer = "Bearer ";
        std::string value = request.Header(header::kAuthorization);
        // The scheme must match exactly, including case and the single space.
        if (value.rfind(kBearer, 0) != 0) return std::nullopt;
        std::string_view token = std::string_view(value).substr(kBearer.size());
        // Text of the wrong shape is turned away without hashing or a database lookup.
        if (!LooksLikeSecret(token)) return std::nullopt;
        return database.UserOfIdToken(HashSecret(token), Now());
    }

    // Only the hash is stored; the token itself exists nowhere but in this reply, so a lost one
    // cannot be recovered, just replaced.
    json IssueIdToken(const std::string& userId) {
        std::string token = NewSecret();
        auto lifetime = options.idTokenLifetime.count();
        database.AddIdToken(HashSecret(token), userId, Now() + lifetime, Now());
        return {{"idToken", token}, {"expiresInMs", lifetime}};
    }

    // Starts a new session next to any others the account has. The refresh token goes out in the
    // clear once, with the first id token.
    json NewSession(const Account& account) {
        std::string refresh = NewSecret();
        database.AddSession(HashSecret(refresh), account.id);
        json reply = IssueIdToken(account.id);
        reply["user"] = AccountJson(account);
        reply["refreshToken"] = refresh;
        return reply;
    }

    // --- authentication ---

    Response ServerCode(const Request& request) {
        auto body = ParseObject(request.body);
        if (!body) return BadRequest("expected a JSON object");
        // The device code is a secret the client keeps; whoever sends it gets a code for the
        // account bound to its hash.
        std::string deviceCode = StringField(*body, "deviceCode");
        if (!LooksLikeSecret(deviceCode)) return BadRequest("deviceCode must be 32 to 128 hex digits");
        std::string deviceHash = HashSecret(deviceCode);
        auto user = database.UserOfDevice(deviceHash);
        // Happens for a device seen for the first time, and also when its account was deleted: the
        // device then gets a new account rather than the old one back.
        if (!user) {
            // Two random bytes make four hex digits, giving a name such as "Stylist 3fa0". Names
            // may repeat; the id is what identifies the account.
            Account account = database.CreateAccount(false, "Stylist " + NewSecret(2));
            database.BindDevice(deviceHash, account.id);
            user = account.id;
        }
        std::string code = NewSecret();
        database.AddServerCode(HashSecret(code), *user, Now() + options.serverCodeLifetime.count());
        return Json({{"code", code}});
    }

    Response SignInWithCode(const Request& request) {
        auto body = ParseObject(request.body);
        if (!body) return BadRequest("expected a JSON object");
        std::string code = StringField(*body, "code");
        if (!LooksLikeSecret(code)) return BadRequest("code must be 32 to 128 hex digits");
        // Uses the code up, so a client whose sign-in fails after this point needs a new one.
        auto user = database.TakeServerCode(HashSecret(code), Now());
        if (!user) return Unauthorized();
        // Looked up again because the account may have been deleted by another request since the
        // code was taken.
        auto account = database.FindAccount(*user);
        if (!account) return Unauthorized();
        return Json(NewSession(*account));
    }

    Response SignInAnonymously(const Request& request) {
        // An empty body counts as an empty object, so a first sign-in may send nothing.
        auto body =
            ParseObject(request.body.empty() ? std::string_view("{}") : std::string_view(request.body));
        if (!body) return BadRequest("expected a JSON object");
        std::string refresh = StringField(*body, "refreshToken");
        if (!refresh.empty()) {
            if (!LooksLikeSecret(refresh)) return BadRequest("refreshToken must be 32 to 128 hex digits");
            // The same device keeps its anonymous account while it holds that account's session.
            if (auto user = database.UserOfSession(HashSecret(refresh))) {
                auto account = database.FindAccount(*user);
                // A session of a named account is not continued here; the request goes on to
                // create a new anonymous account.
                if (account && account->anonymous) {
                    // Only the id token is new. The session and its refresh token stay as they
                    // are, so repeated sign-ins add no session rows.
                    json reply = IssueIdToken(account->id);
                    reply["user"] = AccountJson(*account);
                    reply["refreshToken"] = refresh;
                    return Json(reply);
                }
            }
        }
        // Also reached with a well-formed refresh token that is unknown or whose account is gone:
        // the client gets a new account, not an error.
        return Json(NewSession(database.CreateAccount(true, "")));
    }

    // Trades a refresh token for a new id token. The refresh token is not replaced and can be used
    // again; earlier id tokens run until their own expiry.
    Response RefreshIdToken(const Request& request) {
        auto body = ParseObject(request.body);
        if (!body) return BadRequest("expected a JSON object");
        std::string refresh = StringField(*body, "refreshToken");
        if (!LooksLikeSecret(refresh)) return BadRequest("refreshToken must be 32 to 128 hex digits");
        auto user = database.UserOfSession(HashSecret(refresh));
        if (!user) return Unauthorized();
        return Json(IssueIdToken(*user));
    }

    Response DeleteUser(const Request& request) {
        auto caller = Caller(request);
        if (!caller) return Unauthorized();
        // The result can be ignored: `Caller` has just found the account live, and if another
        // request deleted it in between, the outcome is the same.
        database.DeleteAccount(*caller);
        return Json(json::object());
    }

    // --- database ---

    /// Whether the caller may touch users/{id}: only its own node, and the editor node on development
    /// servers.
    bool MayAccess(const std::string& caller, std::string_view id) const {
        // Tested before ownership, since "editor" is itself a valid user id by its characters.
        // Generated ids have 28 characters and cannot equal it.
        if (id == kEditorNode) return options.developmentNodes;
        return caller == id;
    }

    Response UserNode(const Request& request, std::string_view id, std::optional<std::string_view> child) {
        // The checks run in a fixed order: a bad name gives 400, a missing or expired token 401,
        // someone else's node 403, and only then does the method count. The names are checked
        // before they go into the path, so neither can hold a slash.
        if (!IsValidUserId(id) || (child && !IsValidUserId(*child))) return BadRequest("bad node name");
        auto caller = Caller(request);
        if (!caller) return Unauthorized();
        if (!MayAccess(*caller, id)) return PermissionDenied();
        std::string path = "users/" + std::string(id);

        if (request.method == "GET") return ReadNode(path, child);
        // A child can be read but not written, so any other method on one ends here.
        if (child) return Text(405, "only whole nodes can be changed");
        if (request.method == "PUT") return ReplaceNode(request, path);
        if (request.method == "DELETE") {
            database.RemoveNode(path);
            return Json(json::object());
        }
        return Text(405, "method not allowed");
    }

    Response ReadNode(const std::string& path, std::optional<std::string_view> child) {
        auto value = database.ReadNode(path);
        // A whole node is returned with the bytes that were stored; only a request for a child
        // needs parsing.
        if (value && child) {
            auto parsed = backend::ParseBoundedJson(*value);
            // Only a value stored before its nesting was bounded can fail here; it is an error, not
            // "missing".
            if (parsed.is_discarded()) return Text(500, "the stored value cannot be read");
            auto it = parsed.is_object() ? parsed.find(std::string(*child)) : parsed.end();
            // A null child counts as missing. For a stored {"a":1,"b":null}, child "a" returns 1,
            // while "b" and "c" both lead to the 204 below, as does any child of a value that is
            // not an object.
            value = parsed.is_object() && it != parsed.end() && !it->is_null() ? std::optional(it->dump())
                                                                               : std::nullopt;
        }
        if (!value) {
            Response missing = Text(204, "");
            // The header marks the empty reply as "no such node", which sets it apart from a
            // stored value.
            missing.headers[std::string(header::kNode)] = header::kNodeMissing;
            return missing;
        }
        Response response;
        response.body = std::move(*value);
        response.contentType = kJson;
        return response;
    }

    Response ReplaceNode(const Request& request, const std::string& path) {
        // Checked before storing, so that `ReadNode` can parse the value again when a child is
        // asked for.
        if (!backend::IsBoundedJson(request.body))
            return BadRequest("the value must be JSON nested at most " +
                              std::to_string(backend::kJsonDepthLimit) + " levels deep");
        std::string writer = request.Header(header::kWriter);
        std::int64_t sequence = 0;
        // Without a writer id the sequence header is not read, and the write is applied unordered.
        if (!writer.empty()) {
            if (!IsValidUserId(writer)) return BadRequest("bad writer id");
            try {
                std::size_t used = 0;
                std::string text = request.Header(header::kSequence);
                sequence = std::stoll(text, &used);
                // `stoll` stops at the first character it cannot use: "12x" gives 12 with 2 of 3
                // characters used and is refused here. The throw lands in the handler below,
                // together with those `stoll` raises for text without a number or a number out of
                // range.
                if (used != text.size() || sequence < 0) throw std::invalid_argument("sequence");
            } catch (const std::exception&) {
                return BadRequest("bad write sequence");
            }
        }
        // The body is stored as received, not reformatted. A stale write changes nothing and is
        // answered with 409, so the client can tell it from one that was applied.
        if (database.WriteNode(path, request.body, writer, sequence) == WriteOutcome::Stale) {
            return Text(409, "a later write from this writer was already applied");
        }
        return Json(json::object());
    }

    Response DailyRewards(const Request& request) {
        if (!Caller(request)) return Unauthorized();
        auto table = ReadFile(options.seedFolder / "daily_rewards.json");
        if (!table) return Text(500, "no daily rewards table");
        Response response;
        // Sent as it is on disk, without parsing.
        response.body = *table;
        response.contentType = kJson;
        return response;
    }

    // --- storage ---

    std::optional<std::filesystem::path> StorageFile(std::string_view folder, std::string_view name) const {
        // Just two folder names are accepted, and the object name must be a single segment without
        // a leading dot, so the joined path stays below "storage".
        if ((folder != "Android" && folder != "iOS") || !IsSafeObjectName(name)) return std::nullopt;
        return options.seedFolder / "storage" / std::string(folder) / std::string(name);
    }

    Response DownloadAddress(const Request& request) {
        std::string object = request.Query("object");
        auto parts = Segments(object);
        // Exactly two segments are needed: "iOS/a.bin" passes, "a.bin" and "iOS/x/a.bin" do not.
        if (parts.size() != 2) return BadRequest("object must be {folder}/{name}");
        auto file = StorageFile(parts[0], parts[1]);
        if (!file) return BadRequest("bad object name");
        if (!std::filesystem::is_regular_file(*file)) return NotFound();
        // A path on this same server, in the form that `Route` passes to `Download`.
        return Json({{"address", "/files/" + std::string(parts[0]) + "/" + std::string(parts[1])}});
    }

    Response Download(std::string_view folder, std::string_view name) {
        auto file = StorageFile(folder, name);
        if (!file) return BadRequest("bad object name");
        auto bytes = ReadFile(*file);
        if (!bytes) return NotFound();
        Response response;
        response.body = std::move(*bytes);
        response.contentType = "application/octet-stream";
        return response;
    }

    // --- functions, configuration, pages ---

    Response Migrate(const Request& request) {
        if (!Caller(request)) return Unauthorized();
        // The version only has to be present; its value is not looked at.
        if (request.Query("version").empty()) return BadRequest("version is required");
        // Every save format so far is read as it is, so there is nothing to rewrite yet.
        return Text(200, "Nothing to migrate");
    }

    Response Rewards(const Request& request) {
        if (!Caller(request)) return Unauthorized();
        // A missing file is read as an empty list. Like a table that does not parse or is no
        // array, it leads to an empty reward object instead of an error.
        auto table =
            backend::ParseBoundedJson(ReadFile(options.seedFolder / "daily_rewards.json").value_or("[]"));
        json row = table.is_array() && !table.empty() ? table.front() : json::object();
        return Json({{"reward", row},
                     {"timestamp", Now()},
                     {"CurrentDailyRewardIndex", 0},
                     {"IsDailyRewardClaimed", false}});
    }

    Response TestNotifications(const Request& request) {
        if (!Caller(request)) return Unauthorized();
        return Text(200, "Test notification queued");
    }

    // `relative` comes from the fixed names in `Route`, never from the request; keep it so,
    // because it is joined to the folder unchecked.
    Response Seeded(const std::filesystem::path& relative, std::string contentType) {
        auto body = ReadFile(options.seedFolder / relative);
        if (!body) return NotFound();
        Response response;
        response.body = std::move(*body);
        response.contentType = std::move(contentType);
        return response;
    }

    Response Route(const Request& request) {
        // Views into `request.path`, which stays alive for the whole call; handlers that take a
        // segment must not keep it.
        auto parts = Segments(request.path);
        const std::string& method = request.method;
        // Matches when the number of segments is equal and each word is the same; an empty word
        // accepts anything. So {"files", "", ""} matches "/files/iOS/a.bin", with the folder in
        // `parts[1]` and the name in `parts[2]`.
        auto is = [&](std::initializer_list<std::string_view> expected) {
            if (parts.size() != expected.size()) return false;
            std::size_t i = 0;
            for (auto word : expected) {
                if (!word.empty() && parts[i] != word) return false;
                ++i;
            }
            return true;
        };
        auto get = method == "GET";
        auto post = method == "POST";

        // Handled apart from the list below because `UserNode` decides on the method itself and
        // answers 405. "/db/users/x" is a whole node, "/db/users/x/y" a child, and with a fifth
        // segment the request falls through to 404.
        if (parts.size() >= 2 && parts[0] == "db" && parts[1] == "users" && parts.size() <= 4) {
            if (parts.size() == 2) return BadRequest("a user id is required");
            return UserNode(request, parts[2], parts.size() == 4 ? std::optional(parts[3]) : std::nullopt);
        }
        if (post && is({"auth", "serverCode"})) return ServerCode(request);
        if (post && is({"auth", "signInWithCode"})) return SignInWithCode(request);
        if (post && is({"auth", "anonymous"})) return SignInAnonymously(request);
        if (post && is({"auth", "token"})) return RefreshIdToken(request);
        if (method == "DELETE" && is({"auth", "user"})) return DeleteUser(request);
        if (get && is({"db", "dailyrewardsv2"})) return DailyRewards(request);
        if (get && is({"storage", "address"})) return DownloadAddress(request);
        if (get && is({"files", "", ""})) return Download(parts[1], parts[2]);
        if (get && is({"config"})) return Seeded("remote_config.json", std::string(kJson));
        if (get && is({"pages", "privacy"})) return Seeded("pages/privacy.html", "text/html; charset=utf-8");
        if (get && is({"pages", "terms"})) return Seeded("pages/terms.html", "text/html; charset=utf-8");
        if (get && is({"getCurrentTimestampProd"})) return Text(200, std::to_string(Now()));
        if (get && is({"migrateProd"})) return Migrate(request);
        if (get && is({"getRewardsV2Prod"})) return Rewards(request);
        if (get && is({"testNotificationsDev"})) return TestNotifications(request);
        if (get && is({"test"})) return Text(200, "ok");
        // Also the answer for a known path with the wrong method.
        return NotFound();
    }
};

Service::Service(ServiceOptions options) : _impl(std::make_unique<Impl>(std::move(options))) {}
Service::~Service() = default;

const ServiceOptions& Service::Options() const { return _impl->options; }
const std::optional<std::filesystem::path>& Service::SetAsideDatabase() const { return _impl->setAside; }

Response Service::Handle(const Request& request) {
    // A body of exactly the limit is accepted.
    if (request.body.size() > _impl->options.bodyLimit) return Text(413, "request body too large");
    try {
        return _impl->Route(request);
    } catch (const StorageFull& error) {
        // Caught ahead of the general case, which would otherwise take it as well, since
        // `StorageFull` is a `std::exception` too.
        return Text(507, std::string("the storage is full: ") + error.what());
    } catch (const std::exception& error) {
        // A failure is reported as one; the caller must never take it for "missing" or "done".
        return Text(500, std::string("internal error: ") + error.what());
    }
}

// Sets the flag inside the user's stored node and leaves its other fields in place. Returns false,
// changing nothing, for a bad id, a missing node or a value that is not an object; database errors
// are thrown to the caller, as `Handle` is not involved.
bool Service::SetPrioritized(std::string_view userId, bool prioritized) {
    if (!IsValidUserId(userId)) return false;
    std::string path = "users/" + std::string(userId);
    auto value = _impl->database.ReadNode(path);
    if (!value) return false;
    auto document = ParseObject(*value);
    if (!document) return false;
    (*document)["IsPrioritizedOnServer"] = prioritized;
    // The empty writer bypasses the ordering, so the sequences recorded for the clients' own
    // writes do not move. `dump` writes the whole document anew, so spacing and key order may
    // differ from what the client stored.
    _impl->database.WriteNode(path, document->dump(), "", 0);
    return true;
}

}  // namespace backend
