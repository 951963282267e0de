#include "game/startup/steps/startup_steps.h"

#include "engine/core/log.h"
#include "engine/tasks/scheduler.h"
#include "game/framework/seams/i_connection_checker.h"
#include "game/framework/seams/i_credentials.h"
#include "game/framework/states/i_loading_screen.h"
#include "game/startup/driver/game_clock.h"
#include "game/startup/persistence/awaiting.h"
#include "game/startup/persistence/rdb_service.h"
#include "game/startup/persistence/saves_queue_service.h"
#include "game/startup/steps/startup_services.h"
#include "game/startup/steps/version_number.h"
#include "platform/authentication.h"
#include "platform/cloud_storage.h"
#include "platform/device.h"
#include "platform/remote_config.h"
#include "platform/web_client.h"

namespace veloria {

namespace {

constexpr std::string_view kProgressFail = "PROGRESS_FAIL";

std::string EncodeQueryValue(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

engine::Task<std::optional<platform::WebResponse>> Get(platform::IWebClient& web, std::string address,
                                                       std::map<std::string, std::string> headers = {}) {
    platform::IWebClient* client = &web;
    co_return co_await AwaitCallback<platform::WebResponse>(
        [client, address = std::move(address),
         headers = std::move(headers)](std::function<void(const platform::WebResponse&)> done) {
            client->Get(address, headers, std::move(done));
        });
}

double Experience(const SerializedInfo& save) { return save.Player ? save.Player->Experience : 0; }

}  // namespace

// 1. Version check.

void CheckOnUpdatesResponsibility::Handle() {
    Services().loadingScreen.UpdateRandomLabel();
    Services().scheduler.Start(*this, Run());
}

void CheckOnUpdatesResponsibility::FailUnreachable(bool withAnalytics) {
    // Not knowing the store's version is no reason to send the player to the store: retry like any step.
    OnFail({.errorKey = "CHECK_BUILD_VERSION_FAIL",
            .analyticsMessage =
                withAnalytics ? std::optional<std::string>("failed_to_get_server_version") : std::nullopt});
}

engine::Task<> CheckOnUpdatesResponsibility::Run() {
    auto& services = Services();
    platform::ICloudStorage* storage = &services.storage;
    const auto address = co_await AwaitCallback<platform::AddressResult>(
        [storage, object = services.settings.platformFolder +
                           "/version.json"](std::function<void(const platform::AddressResult&)> done) {
            storage->GetDownloadAddress(object, std::move(done));
        });
    if (!address || !address->result.Ok() || address->address.empty()) co_return FailUnreachable(true);

    const auto reply = co_await Get(services.web, address->address);
    if (!reply || !reply->Ok()) co_return FailUnreachable(false);
    const std::string& version = services.settings.applicationVersion;
    engine::log::Info("Current version on server: {} app: {}", reply->body, version);
    const auto server = ParseVersion(reply->body);
    const auto installed = ParseVersion(version);
    if (!server || !installed) {
        engine::log::Error("A version does not read as one: server {:?}, app {:?}", reply->body, version);
        co_return FailUnreachable(false);
    }
    if (CompareVersions(*installed, *server) >= 0) co_return OnSuccess();
    IConnectionChecker* notices = &services.notices;
    auto openStore = [device = &services.device, page = services.settings.storePage, quit = services.quit] {
        device->OpenLink(page);
        if (quit) quit();
    };
    OnFail({.errorKey = "CHECK_BUILD_VERSION_FAIL", .before = [notices, openStore] {
                notices->ShowCustomNotification("UPDATE_AVAILABLE", openStore);
            }});
}

// 2. Start-up time.

void PullTimeResponsibility::Handle() {
    Services().loadingScreen.UpdateRandomLabel();
    _time = GameClock::DeviceNow();
    OnSuccess();
}

// 3. Local save upload.

namespace {

/// Shows a notice once no other is up and waits for the player to confirm it.
engine::Task<> TellPlayer(IConnectionChecker& notices, std::string key) {
    co_await engine::WaitUntil([&notices] { return notices.IsHidden(); });
    auto confirmed = std::make_shared<bool>(false);
    notices.ShowCustomNotification(key, [&notices, confirmed] {
        notices.HideNotification();
        *confirmed = true;
    });
    co_await engine::WaitUntil([confirmed] { return *confirmed; });
}

}  // namespace

void PushLocalSavesResponsibility::Handle() { Services().scheduler.Start(*this, Run()); }

void PushLocalSavesResponsibility::Fail() {
    OnFail({.errorKey = kProgressFail, .analyticsMessage = "failed_to_pull_save"});
}

engine::Task<> PushLocalSavesResponsibility::Run() {
    auto& services = Services();
    _retries = kRetries;
    engine::log::Info("Trying to push localCopy");
    // On a reload the queue may still hold a snapshot newer than the file's twin in the cloud: it goes up
    // first, so nothing below compares against a stale cloud copy.
    co_await services.saves.Drain();

    const auto local = services.database.GetLocalCopy();
    if (!local) {
        engine::log::Info("Local is null");
        if (services.database.LocalCopyWasDamaged()) {
            // The cloud copy, when there is one, is what the game goes on from.
            const auto cloud = co_await services.database.TryGetRawData(false);
            co_await TellPlayer(services.notices,
                                cloud.save ? "SAVE_FROM_CLOUD_COPY" : "SAVE_DAMAGED_NO_COPY");
        }
        co_return OnSuccess();
    }
    if (services.credentials.UserID().empty()) co_return OnSuccess();
    if (services.database.LocalCopyWasTakenOver())
        co_await TellPlayer(services.notices, "SAVE_FROM_DEVICE_COPY");

    const auto cloud = co_await services.database.TryGetRawData(false);
    // An unread cloud copy may be the newest progress: never write over what was not seen.
    if (!cloud.ok) co_return Fail();
    if (cloud.save && cloud.save->IsPrioritizedOnServer) co_return OnSuccess();

    const bool cloudIsNewer = cloud.save && cloud.save->CreatedAt > local->CreatedAt;
    bool upload = false;
    if (Experience(*local) > 0) {
        // A cloud document that does not read is replaced by a readable copy that has progress.
        upload = !cloudIsNewer;
    } else {
        // What a fresh copy alone holds (a purchase, the first tutorial steps) goes up only where no progress
        // would be lost.
        upload = !cloud.exists || (cloud.save && Experience(*cloud.save) <= 0 && !cloudIsNewer);
    }
    if (!upload) co_return OnSuccess();

    services.loadingScreen.UpdateRandomLabel();
    const std::string json = WriteSave(*local, {.prettyPrint = false, .absentAsNull = true});
    RDBService* database = &services.database;
    while (true) {
        const auto outcome = co_await AwaitCallback<RDBService::PushOutcome>(
            [database, json](std::function<void(const RDBService::PushOutcome&)> done) {
                database->PushSave(json, [done = std::move(done)](RDBService::PushOutcome o) { done(o); });
            });
        if (outcome == RDBService::PushOutcome::Done) co_return OnSuccess();
        if (outcome == RDBService::PushOutcome::TooLarge || outcome == RDBService::PushOutcome::DiskFull) {
            // The cloud cannot take this copy, now or on asking again, and the older cloud copy must not
            // load: the game goes on from the copy on this device, and the player is told why.
            database->SetLoadedSave(local);
            if (outcome == RDBService::PushOutcome::TooLarge)
                co_await TellPlayer(services.notices, "SAVE_TOO_LARGE");
            co_return OnSuccess();
        }
        // A refusal or a missing user will not change by asking again; the older cloud copy must not load.
        if (outcome != RDBService::PushOutcome::Failed || _retries == 0) co_return Fail();
        engine::log::Info("Trying to push local, try {}", _retries);
        --_retries;
    }
}

// 4. Save migration.

void MigrateSaveResponsibility::Handle() {
    Services().loadingScreen.UpdateRandomLabel();
    Services().scheduler.Start(*this, Run());
}

void MigrateSaveResponsibility::Fail() {
    OnFail({.errorKey = kProgressFail,
            .analyticsMessage = "failed_to_migrate_from_" + Services().settings.applicationVersion});
}

engine::Task<> MigrateSaveResponsibility::Run() {
    auto& services = Services();
    engine::log::Info("Start migration...");
    engine::log::Info("User group is: {}", services.remoteConfig.GetValue("group").text);
    if (services.credentials.UserID().empty()) co_return Fail();
    platform::IAuthentication* auth = &services.authentication;
    const auto token = co_await AwaitCallback<platform::TokenResult>(
        [auth](std::function<void(const platform::TokenResult&)> done) {
            auth->GetIdToken(false, std::move(done));
        });
    if (!token || !token->result.Ok() || token->token.empty()) {
        engine::log::Info("Failed to get token");
        co_return Fail();
    }
    const auto reply = co_await Get(services.web,
                                    services.web.FunctionAddress("migrateProd") +
                                        "?version=" + EncodeQueryValue(services.settings.applicationVersion),
                                    {{"authorization", "Bearer " + token->token}});
    if (!reply || !reply->delivered) co_return Fail();
    engine::log::Info("[Migration] Response: {}", reply->body);
    // A server error is no migration either, whatever its body says.
    if (reply->body == "Unauthorized" || !reply->Ok()) co_return Fail();
    OnSuccess();
}

// 5. Remote configuration.

void PullRemoteConfigResponsibility::Handle() {
    Services().loadingScreen.UpdateRandomLabel();
    Services().scheduler.Start(*this, Run());
}

engine::Task<> PullRemoteConfigResponsibility::Run() {
    auto& services = Services();
    engine::log::Info("Loading remote config");
    platform::IRemoteConfig* config = &services.remoteConfig;
    const auto fetched = co_await AwaitCallback<platform::CallResult>(
        [config](std::function<void(const platform::CallResult&)> done) { config->Fetch(std::move(done)); });
    if (!fetched || !fetched->Ok()) {
        co_return OnFail({.errorKey = "REMOTE_CONFIG_FAIL",
                          .analyticsMessage = "failed_to_get_config",
                          .analyticsLast = true});
    }
    const auto activated = co_await AwaitCallback<bool>(
        [config](std::function<void(const bool&)> done) { config->Activate([done](bool b) { done(b); }); });
    if (activated && *activated)
        engine::log::Info("[RemoteConfig] User belongs to group {}", config->GetValue("group").text);
    OnSuccess();
}

// 6. Rewards.

void PullRewardsResponsibility::Handle() {
    Services().loadingScreen.UpdateRandomLabel();
    OnSuccess();
}

// 7. Cloud save.

void PullSaveResponsibility::Handle() {
    Services().loadingScreen.UpdateRandomLabel();
    Services().scheduler.Start(*this, Run());
}

engine::Task<> PullSaveResponsibility::Run() {
    auto& services = Services();
    // What step 3 uploaded, a prioritized cloud save or a reload's old document must not stand in for the
    // cloud's present copy.
    services.database.SetLoadedSave(std::nullopt);
    if (co_await services.database.PullSave()) co_return OnSuccess();
    OnFail({.errorKey = kProgressFail, .analyticsMessage = "failed_to_pull_save"});
}

}  // namespace veloria
