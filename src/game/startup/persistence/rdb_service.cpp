/*
 * Moves save documents between memory, the cloud database and a per-user local file, and also
 * fetches the backend's time and the daily rewards. Both storage places are keyed by the user id,
 * which is taken from the credentials at call time and must pass `IsValidUserId` before it becomes
 * part of a node or file name. `PullSave` fills `_loaded` through `TryGetRawData`, and `PushSave`
 * replaces it once an upload has succeeded; the local-copy methods hand back what they read and
 * leave `_loaded` alone. The callbacks of `PushSave` and `CreateLocalCopy` check a weak lifetime
 * handle before they touch the service.
 */
#include "game/startup/persistence/rdb_service.h"

#include "backend/set_aside.h"
#include "backend/wire.h"
#include "engine/core/log.h"
#include "engine/data/json_describe.h"

#include <charconv>
#include "game/framework/seams/i_connection_checker.h"
#include "game/framework/seams/i_credentials.h"
#include "game/framework/windows/in_game_toast_message.h"
#include "game/startup/persistence/awaiting.h"
#include "game/startup/signin/user_id.h"
#include "platform/authentication.h"
#include "platform/cloud_database.h"
#include "platform/device.h"
#include "platform/file_writer.h"
#include "platform/preferences.h"
#include "platform/web_client.h"

namespace veloria {

namespace {

constexpr engine::Seconds kConnectionToastTime{4.0f};
constexpr engine::Seconds kDiskToastTime{3.0f};

// Matches on the wording of the error, case-sensitively: "Client does not have permission" is
// caught by the second phrase. `PushSave` relies on it to tell `Refused` from `Failed`, so a
// change in the database's wording changes the outcome.
bool MentionsPermission(const std::string& error) {
    return error.find("Permission denied") != std::string::npos ||
           error.find("not have permission") != std::string::npos;
}

}  // namespace

// `Services` holds references and raw pointers that are kept, not owned, so the objects behind
// them must outlive this service.
RDBService::RDBService(Services services) : _services(std::move(services)) {}

// May be null: both toast helpers check before showing, so saving and loading work without a
// toast.
void RDBService::UseToast(InGameToastMessage* toast) { _toast = toast; }

// Also what `TryGetRawData` loads for a player whose node is missing.
SerializedInfo RDBService::NewDocument() const {
    SerializedInfo document;
    document.ApplicationVersion = _services.applicationVersion;
    return document;
}

void RDBService::ShowConnectionToast() {
    if (_toast) _toast->ShowMessage(InGameToastMessage::MessageType::ConnectionLost, kConnectionToastTime);
}

void RDBService::ShowDiskFullToast() {
    // Every snapshot fails alike on a full disk; once a minute is enough to be told.
    const auto now = std::chrono::steady_clock::now();
    // With a toast at 0 s, a failure at 30 s returns here without moving the mark, and one at 61 s
    // shows again. The steady clock keeps the interval right when the device's time is changed.
    if (_lastDiskToast && now - *_lastDiskToast < std::chrono::minutes(1)) return;
    _lastDiskToast = now;
    if (_toast) _toast->ShowMessage(InGameToastMessage::MessageType::DiskIsFull, kDiskToastTime);
}

void RDBService::PushSave(std::string json, std::function<void(PushOutcome)> done) {
    if (json.empty()) {
        if (done) done(PushOutcome::Done);
        return;
    }
    const std::string& user = _services.credentials.UserID();
    if (!IsValidUserId(user)) {
        if (done) done(PushOutcome::NoUser);
        return;
    }
    // Checked before the request goes out; a text of exactly `kBodyLimit` bytes still passes.
    if (json.size() > backend::kBodyLimit) {
        engine::log::Error("The save ({} bytes) is larger than the cloud takes; it stays on this device",
                           json.size());
        if (done) done(PushOutcome::TooLarge);
        return;
    }
    engine::log::Info("Push saves");
    // Parsed here because `json` is moved into the request just below. The callback's own captures
    // are const, so the document sits behind a shared pointer, from which it can still be moved
    // into `_loaded`.
    auto parsed = std::make_shared<std::optional<SerializedInfo>>(ReadSave(json));
    _services.database.Replace(
        "users/" + user, std::move(json),
        [this, parsed, done = std::move(done),
         life = GetLifetime().Weak()](const platform::CallResult& result) {
            // Once the service is gone, `done` is not called either, so a caller must not count on
            // hearing back after that.
            if (!life) return;
            if (result.Ok()) {
                // `_loaded` changes only after the database has accepted the text. A text that did
                // not parse still counts as `Done` but leaves the previous document in place.
                if (*parsed) _loaded = std::move(**parsed);
                if (done) done(PushOutcome::Done);
                return;
            }
            engine::log::Info("[Push saves] Task {}.",
                              result.outcome == platform::Outcome::Cancelled ? "cancelled" : "failed");
            if (!result.error.empty()) engine::log::Info("[Push saves] Exc: {}", result.error);
            // The refusals are sorted out before the general failure, because each has its own
            // outcome: `Refused` and `TooLarge` show no toast, `DiskFull` shows the disk one, and
            // whatever remains, a cancelled upload included, ends as `Failed` with the connection
            // toast.
            if (MentionsPermission(result.error)) {
                if (done) done(PushOutcome::Refused);
                return;
            }
            if (result.refusal == platform::Refusal::TooLarge) {
                if (done) done(PushOutcome::TooLarge);
                return;
            }
            if (result.refusal == platform::Refusal::StorageFull) {
                ShowDiskFullToast();
                if (done) done(PushOutcome::DiskFull);
                return;
            }
            if (done) done(PushOutcome::Failed);
            ShowConnectionToast();
        });
}

engine::Task<RDBService::CloudRead> RDBService::TryGetRawData(bool overrideCurrent) {
    CloudRead read;
    // A copy, not a reference: the coroutine is suspended during the read and still needs the id
    // it started with for the log afterwards.
    const std::string user = _services.credentials.UserID();
    if (!IsValidUserId(user)) co_return read;
    engine::log::Info("Getting snapshot of {}", user);
    platform::ICloudDatabase* database = &_services.database;
    auto answer = co_await AwaitCallback<platform::NodeRead>(
        [database, node = "users/" + user](std::function<void(const platform::NodeRead&)> done) {
            database->Read(node, std::move(done));
        });
    // No answer at all is treated like a failed read: `ok` stays false and `_loaded` is untouched,
    // so a caller can tell this from a player who has no save yet.
    if (!answer || answer->state == platform::NodeState::Failed ||
        answer->state == platform::NodeState::Cancelled) {
        engine::log::Info("[Loading Save] Task {}\n{}",
                          answer && answer->state == platform::NodeState::Cancelled ? "cancelled" : "failed",
                          answer ? answer->error : std::string());
        ShowConnectionToast();
        co_return read;
    }
    read.ok = true;
    // A missing node is a successful read: `ok` is true while `exists` is false and `save` stays
    // empty, even when a new document has just been loaded.
    if (answer->state == platform::NodeState::Missing) {
        if (overrideCurrent) _loaded = NewDocument();
        co_return read;
    }
    read.exists = true;
    read.json = std::move(answer->json);
    std::string error;
    read.save = ReadSave(read.json, &error);
    if (!read.save) engine::log::Error("The cloud save of {} does not read: {}", user, error);
    // Copied rather than moved, since the same document also goes back to the caller in `read`.
    if (overrideCurrent && read.save) _loaded = read.save;
    co_return read;
}

// The steps run in a fixed order: the connection is checked even when a save is already loaded,
// then a missing user gives a default document in place of the loaded one, and only then does an
// existing `_loaded` spare the cloud read.
engine::Task<bool> RDBService::PullSave() {
    if (!co_await _services.connection.CheckConnection({})) co_return false;
    if (!IsValidUserId(_services.credentials.UserID())) {
        _loaded = SerializedInfo{};
        co_return true;
    }
    if (_loaded) co_return true;
    const CloudRead read = co_await TryGetRawData(true);
    if (!read.ok) co_return false;
    // A node that exists without a parsed `save` is an unreadable document. A missing node passes,
    // because `TryGetRawData(true)` has already put a new document into `_loaded`.
    if (read.exists && !read.save) co_return false;
    if (_services.credentials.FCMToken().empty() && _services.preferences && _services.pushTokenHandler) {
        const std::string stored = _services.preferences->GetString("FCM");
        if (!stored.empty()) _services.pushTokenHandler(stored);
    }
    co_return true;
}

std::filesystem::path RDBService::LocalCopyPath() const {
    const std::string& user = _services.credentials.UserID();
    // The empty path is the signal for "no user" that the callers test before they touch a file;
    // the id check also keeps an unsuitable id out of the file name.
    if (!IsValidUserId(user)) return {};
    return _services.dataFolder / (user + ".sv");
}

void RDBService::CreateLocalCopy(std::string json, std::function<void(bool written)> written) {
    const auto path = LocalCopyPath();
    // Nothing is written for an empty text, so an existing copy is not replaced by an empty file,
    // and `written` hears false at once.
    if (path.empty() || json.empty()) {
        if (written) written(false);
        return;
    }
    _services.files.Write(path, std::move(json),
                          [this, written = std::move(written),
                           life = GetLifetime().Weak()](const platform::FileResult& result) {
                              // Runs before the lifetime check because `written` belongs to the
                              // caller and does not need this service; the lines after it do.
                              if (written) written(result.Ok());
                              if (!life || result.Ok()) return;
                              engine::log::Error("The local save was not written: {}", result.error);
                              if (result.status == platform::FileStatus::DiskFull) ShowDiskFullToast();
                          });
}

std::optional<SerializedInfo> RDBService::GetLocalCopy() {
    // Both flags are cleared first, so they describe this call alone even when it returns early.
    _localCopyDamaged = false;
    _localCopyTakenOver = false;
    const auto path = LocalCopyPath();
    if (path.empty()) return std::nullopt;
    engine::log::Info("Getting reserved copy - path: {}", path.string());
    const auto text = _services.files.Read(path);
    engine::log::Info("Local copy exist - {}", text ? "True" : "False");
    // Only an absent file leads to the search for an earlier player's copy. A damaged one is set
    // aside and gives none in this call.
    if (!text) return TakeOverEarlierCopy(path);
    std::string error;
    // No snapshot is ever empty, so an empty file is a damaged one too.
    auto save = text->empty() ? std::nullopt : ReadSave(*text, &error);
    if (!save) {
        const auto setAside = backend::SetAsideFile(path);
        engine::log::Error("The local save does not read ({}); kept as {}", text->empty() ? "empty" : error,
                           setAside ? setAside->string() : "nothing");
        _localCopyDamaged = true;
    }
    return save;
}

// Looks through the data folder for the newest readable save under another user's id and copies it
// to `path`. If the folder cannot be opened, the error code keeps the iterator from throwing and
// the loop has nothing to visit, so the result is none.
std::optional<SerializedInfo> RDBService::TakeOverEarlierCopy(const std::filesystem::path& path) {
    std::optional<SerializedInfo> newest;
    std::string newestText;
    std::filesystem::path newestFile;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(_services.dataFolder, error)) {
        const auto& file = entry.path();
        if (file.extension() != ".sv" || file == path || !IsValidUserId(file.stem().string())) continue;
        auto text = _services.files.Read(file);
        auto save = text ? ReadSave(*text) : std::nullopt;
        // With `CreatedAt` values of 100, 300 and 200, the first is taken, 300 replaces it and 200
        // is passed over. On a tie the file met first stays, and directory order is unspecified.
        if (save && (!newest || save->CreatedAt > newest->CreatedAt)) {
            newest = std::move(save);
            // The original text is kept next to the parsed document, so the new file gets exactly
            // what was read and not a rewritten form of it.
            newestText = std::move(*text);
            newestFile = file;
        }
    }
    if (!newest) return std::nullopt;
    // The earlier file stays as it was, in case its account comes back.
    engine::log::Warning("No local save of this player; taking over {}", newestFile.string());
    _services.files.Write(path, std::move(newestText));
    _localCopyTakenOver = true;
    return newest;
}

void RDBService::DeleteLocalCopy() {
    const auto path = LocalCopyPath();
    if (path.empty()) return;
    // The callback captures nothing, so it can run after this service has gone.
    _services.files.Remove(path, [](const platform::FileResult& result) {
        if (!result.Ok()) engine::log::Error("The local save was not deleted: {}", result.error);
    });
}

}  // namespace veloria

namespace veloria {

engine::Task<std::optional<std::int64_t>> RDBService::LoadCurrentTime() {
    platform::IWebClient* web = _services.web;
    if (!web) co_return std::nullopt;
    const auto reply = co_await AwaitCallback<platform::WebResponse>(
        [web, address = web->FunctionAddress("getCurrentTimestampProd")](
            std::function<void(const platform::WebResponse&)> done) {
            web->Get(address, {}, std::move(done));
        });
    std::int64_t stamp = 0;
    // The `&&` order matters: the body is parsed only for a successful reply. `from_chars` skips
    // no leading blanks, so the body must begin with the number itself, as in `1700000000000`; a
    // quoted number counts as a failure.
    const bool read =
        reply && reply->Ok() &&
        std::from_chars(reply->body.data(), reply->body.data() + reply->body.size(), stamp).ec == std::errc();
    if (read) co_return stamp;
    engine::log::Info("Failed to get time: {}",
                      reply ? (reply->error.empty() ? reply->body : reply->error) : "");
    ShowConnectionToast();
    co_return std::nullopt;
}

engine::Task<bool> RDBService::LoadRewardsData() {
    platform::ICloudDatabase* database = &_services.database;
    auto answer = co_await AwaitCallback<platform::NodeRead>(
        [database](std::function<void(const platform::NodeRead&)> done) {
            database->Read("dailyrewardsv2", std::move(done));
        });
    if (!answer || answer->state == platform::NodeState::Failed ||
        answer->state == platform::NodeState::Cancelled) {
        engine::log::Info("[Loading Rewards] Task {} \n {}",
                          answer && answer->state == platform::NodeState::Cancelled ? "cancelled" : "failed",
                          answer ? answer->error : std::string());
        co_return false;
    }
    engine::log::Info("[REWARDS] {}", answer->json);
    std::string error;
    // A missing node is read as an empty table, so it succeeds and leaves just the default row. On
    // a failed read or parse, `_rewards` keeps its earlier value.
    auto rows = engine::FromJsonText<std::vector<DailyRewardData>>(
        answer->state == platform::NodeState::Missing ? "[]" : answer->json, &error);
    if (!rows) {
        engine::log::Error("The daily-reward table does not read: {}", error);
        co_return false;
    }
    // Shifts the table by one so that its first row has index 1: three rows from the database
    // become four entries.
    rows->insert(rows->begin(), DailyRewardData{});
    _rewards = std::move(rows);
    co_return true;
}

// Needs two requests in sequence, since the rewards function is called with the ID token that the
// first one returns. Every early exit leaves `_rewardInfo` as it was, so an earlier answer stays
// readable after a failure.
engine::Task<void> RDBService::CheckOnReward() {
    platform::IAuthentication* authentication = _services.authentication;
    platform::IWebClient* web = _services.web;
    if (!authentication || !web || !authentication->CurrentUser()) co_return;
    const auto token = co_await AwaitCallback<platform::TokenResult>(
        [authentication](std::function<void(const platform::TokenResult&)> done) {
            authentication->GetIdToken(true, std::move(done));
        });
    if (!token || !token->result.Ok()) {
        engine::log::Info("[REWARD] Failed to get token. Exception:\n{}", token ? token->result.error : "");
        co_return;
    }
    if (token->token.empty()) {
        engine::log::Info("Token is null");
        co_return;
    }
    const auto reply = co_await AwaitCallback<platform::WebResponse>(
        [web, address = web->FunctionAddress("getRewardsV2Prod"),
         bearer = "Bearer " + token->token](std::function<void(const platform::WebResponse&)> done) {
            web->Get(address, {{"Authorization", bearer}}, std::move(done));
        });
    if (!reply || !reply->Ok()) {
        engine::log::Info("[REWARD] Exception:\n{}",
                          reply ? (reply->error.empty() ? reply->body : reply->error) : "");
        co_return;
    }
    engine::log::Info("[REWARD] {}", reply->body);
    std::string error;
    auto info = engine::FromJsonText<DailyRewardsData>(reply->body, &error);
    if (!info) {
        engine::log::Error("The daily reward does not read: {}", error);
        co_return;
    }
    // The stored count is one lower than the answer's: 3 becomes 2. The reward may be absent from
    // the answer, in which case there is nothing to adjust.
    if (info->reward) --info->reward->RewardsInARow;
    _rewardInfo = std::move(info);
}

// Shares `_loaded`, the document last loaded or uploaded, so progress made since then is not in
// the file.
void RDBService::NativeShareSave() {
    if (!_loaded || !_services.device) return;
    _services.device->Share("save.json", WriteSave(*_loaded, {.absentAsNull = true}),
                            [](const platform::ShareResult& shared) {
                                if (!shared.result.Ok())
                                    engine::log::Error("The save was not shared: {}", shared.result.error);
                                else
                                    engine::log::Info("The save was shared as {}", shared.file.string());
                            });
}

}  // namespace veloria
