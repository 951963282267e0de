/*
 * Fetches skin packages and hands them to characters, downloading a skin only when no current copy
 * is at hand. Initialize reads the local list of hashes and downloads the remote one; Load
 * compares the two for a skin and takes it from memory, from the stored file or from the network,
 * in that order. LoadData writes the file first and Load stamps the local list afterwards. Network
 * answers are awaited through shared slots that a callback fills. Loaded textures belong to this
 * object, which destroys them.
 */
#include "game/startup/skins/rig_loader.h"

#include "engine/core/log.h"
#include "engine/render/texture_loader.h"
#include "engine/tasks/scheduler.h"
#include "game/framework/localization/localize.h"
#include "game/framework/seams/i_connection_checker.h"
#include "game/framework/windows/in_game_toast_message.h"
#include "platform/atomic_file.h"
#include "platform/cloud_storage.h"
#include "platform/web_client.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace veloria {
namespace {

// A package is the largest download of the start-up; a stalled one still ends, as a failure.
constexpr std::chrono::milliseconds kPackageLimit = std::chrono::seconds(60);

// Only text is lowered, so part must be given in lower case.
bool ContainsIgnoringCase(std::string text, std::string_view part) {
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text.find(part) != std::string::npos;
}

// A view, not a copy: the string must outlive the span.
std::span<const std::uint8_t> AsBytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

RigLoader::RigLoader(Services services) : _services(std::move(services)) {}

// The textures are owned here, so the texture service must still exist at this point; an id of 0
// means there is none to destroy.
RigLoader::~RigLoader() {
    for (auto& [name, cached] : _cachedData)
        if (cached.material.Texture) _services.textures.Destroy(cached.material.Texture);
}

// Drops the ids without destroying the textures, so that neither the destructor nor Forget
// destroys them afterwards. The packages stay in the cache.
void RigLoader::AbandonTextures() {
    for (auto& [name, cached] : _cachedData) cached.material.Texture = 0;
}

std::filesystem::path RigLoader::PackagePath(const std::string& name) const {
    return _services.dataFolder / (name + ".ss");
}

std::filesystem::path RigLoader::LocalMetaPath() const { return _services.dataFolder / "SkinsMeta"; }

const RigLoader::Cached* RigLoader::TryGetCachedData(const std::string& name) const {
    auto found = _cachedData.find(name);
    return found == _cachedData.end() ? nullptr : &found->second;
}

// An empty setting means premultiplied. "straight" is tested before "pma", so a text with both,
// such as Straight_PMA, gives false, and a text with neither gives false too.
void RigLoader::ApplyPMAOrStraightAlphaSettings(SkinMaterial& material,
                                                const std::string& referenceSettings) {
    if (referenceSettings.empty()) {
        material.PremultipliedAlpha = true;
    } else if (ContainsIgnoringCase(referenceSettings, "straight")) {
        material.PremultipliedAlpha = false;
    } else {
        material.PremultipliedAlpha = ContainsIgnoringCase(referenceSettings, "pma");
    }
}

// Turns the storage callback into something to await. The slot is shared because the callback may
// come after this coroutine has been dropped, and a reference into its frame would then dangle.
engine::Task<RigLoader::Address> RigLoader::RequestAddress(std::string object) {
    auto answer = std::make_shared<std::optional<Address>>();
    _services.storage.GetDownloadAddress(object, [answer](const platform::AddressResult& result) {
        *answer = Address{result.result.Ok(), result.address, result.result.error};
    });
    co_await engine::WaitUntil([answer] { return answer->has_value(); });
    co_return **answer;
}

// Returns at once; quitting waits for the player to confirm the notice, so callers still have to
// report their failure.
void RigLoader::FailAndQuit() {
    _services.checker.ShowCustomNotification("FAILED_TO_LOAD_GAME", [this] {
        _services.checker.HideNotification();
        if (_services.quit) _services.quit();
    });
}

void RigLoader::ShowToast(InGameToastMessage::MessageType type, float seconds) {
    if (_toast) _toast->ShowMessage(type, engine::Seconds(seconds));
}

// _isInitialized stays false until the remote list has parsed, so a Load after a failed attempt
// starts here again. A missing address or a failed download also raises the quit notice; a remote
// list that does not parse is only logged and returns false.
engine::Task<bool> RigLoader::Initialize() {
    _isInitialized = false;
    const auto object = _services.platformFolder + "/SkinsMeta";
    const Address address = co_await RequestAddress(object);
    if (!address.ok) {
        engine::log::Error("Skins: no address for {}: {}", object, address.error);
        FailAndQuit();
        co_return false;
    }
    SetInfo(Localize("CHECKING_UPDATES"));
    // Dropped before the file is read, so a retry does not go on with stamps from the previous
    // attempt.
    _localMeta.reset();
    if (auto text = platform::ReadWholeFile(LocalMetaPath())) {
        std::string error;
        _localMeta = SkinsMeta::Parse(*text, &error);
        // An unreadable local meta only means that every skin counts as not stored.
        if (!_localMeta) engine::log::Warning("Skins: local meta ignored: {}", error);
    }

    auto response = std::make_shared<std::optional<platform::WebResponse>>();
    _services.web.Get(address.address, {}, [response](const platform::WebResponse& r) { *response = r; });
    co_await engine::WaitUntil([response] { return response->has_value(); });
    const auto& answer = **response;
    if (!answer.Ok()) {
        SetInfo(Localize("ERROR_OCCURED"));
        const std::string error =
            answer.error.empty() ? fmt::format("status {}", answer.status) : answer.error;
        engine::log::Error("Skins: meta download failed: {}", error);
        ShowToast(InGameToastMessage::MessageType::ConnectionLost, 3);
        FailAndQuit();
        co_return false;
    }
    std::string error;
    _downloadedMeta = SkinsMeta::Parse(answer.body, &error);
    if (!_downloadedMeta) {
        engine::log::Error("Skins: remote meta does not parse: {}", error);
        co_return false;
    }
    _isInitialized = true;
    co_return true;
}

// An empty text clears the state without telling the listener, so the listener's last message
// stands.
void RigLoader::SetInfo(std::string text) {
    _currentInfo = std::move(text);
    if (!_currentInfo.empty() && _infoListener) _infoListener(_currentInfo);
}

void RigLoader::Forget(const std::string& name) {
    auto found = _cachedData.find(name);
    if (found == _cachedData.end()) return;
    if (found->second.material.Texture) _services.textures.Destroy(found->second.material.Texture);
    _cachedData.erase(found);
}

engine::Task<bool> RigLoader::Load(IDynamicLoadableRig& loadable) {
    if (!_isInitialized && !co_await Initialize()) co_return false;
    const std::string key = loadable.RigData().Name;
    const auto* local = _localMeta ? _localMeta->Find(key) : nullptr;
    const auto* remote = _downloadedMeta ? _downloadedMeta->Find(key) : nullptr;
    // A skin is current only if both lists know it with the same hash. One that is new in the
    // remote list has no local entry, so it counts as not cached and is downloaded.
    const bool cached = local && remote && local->Hash == remote->Hash;
    // The old copy goes now, because try_emplace below would keep an existing entry and discard
    // the fresh one.
    if (!cached) Forget(key);

    const Cached* entry = cached ? TryGetCachedData(key) : nullptr;
    bool stored = true;
    if (!entry) {
        auto loaded = co_await LoadData(key, cached);
        if (!loaded) co_return false;
        stored = loaded->stored;
        Cached fresh{.package = std::move(loaded->package)};
        if (fresh.package.TextureData) {
            std::string error;
            fresh.material.Texture = engine::LoadTexture(*fresh.package.TextureData, _services.textures,
                                                         false, engine::TextureWrap::Clamp, &error);
            if (!fresh.material.Texture)
                engine::log::Error("Skins: texture of {} does not decode: {}", key, error);
        }
        ApplyPMAOrStraightAlphaSettings(fresh.material, "PremultipliedAlpha");
        entry = &_cachedData.try_emplace(key, std::move(fresh)).first->second;
    }
    loadable.UpdateSkeleton(entry->material, entry->package);

    // The stamp goes into the local meta only once the file holds that package; otherwise an older file
    // would pass as current on the next start.
    if (stored) {
        if (!_localMeta) _localMeta.emplace();
        // The hash stored is the package's own, not the remote list's. If the two differ, the skin
        // counts as not cached at the next Load and is fetched again.
        if (auto* mine = _localMeta->Find(key))
            mine->Hash = entry->package.Hash;
        else
            _localMeta->IncludedMeta.push_back({key, entry->package.Hash});
        // Written after each stored skin, so a start cut short keeps the ones already finished.
        WriteLocalMeta();
    }
    co_return true;
}

// Needs _localMeta to be set, as Load ensures. A failed write does not fail the load; a skin whose
// stamp did not reach the disk is downloaded again at the next start.
void RigLoader::WriteLocalMeta() {
    const auto result = platform::WriteFileAtomically(LocalMetaPath(), _localMeta->Write());
    if (result.status == platform::FileStatus::DiskFull)
        ShowToast(InGameToastMessage::MessageType::DiskIsFull, 7);
    else if (!result.Ok())
        engine::log::Warning("Skins: local meta not written: {}", result.error);
}

// Gives the package and whether the file on disk holds it, which Load needs to know before it
// stamps the hash. Nullopt means the failure has already been logged and the quit notice asked
// for.
engine::Task<std::optional<RigLoader::Loaded>> RigLoader::LoadData(std::string name, bool isCached) {
    const auto path = PackagePath(name);
    if (isCached) {
        if (auto bytes = platform::ReadWholeFile(path)) {
            std::string error;
            if (auto package = FilesCompressor::ReadPackage(AsBytes(*bytes), &error))
                co_return Loaded{std::move(*package), true};
            // A damaged stored copy is fetched again.
            engine::log::Warning("Skins: stored package {} ignored: {}", name, error);
        }
    }

    SetInfo(Localize("DOWNLOADING_DATA"));
    engine::log::Info("Skins: downloading {}", name);
    const auto object = _services.platformFolder + "/" + name + ".ss";
    const Address address = co_await RequestAddress(object);
    if (!address.ok) {
        engine::log::Error("Skins: no address for {}: {}", object, address.error);
        FailAndQuit();
        co_return std::nullopt;
    }

    auto response = std::make_shared<std::optional<platform::WebResponse>>();
    auto progress = std::make_shared<platform::TransferProgress>();
    _services.web.Get(
        address.address, {}, [response](const platform::WebResponse& r) { *response = r; }, progress,
        kPackageLimit);
    const std::string updating = Localize("UPDATING");
    // Polled once a frame instead of awaited in one go, so the percentage moves: a fraction of
    // 0.425 shows as 42.5%.
    while (!response->has_value()) {
        SetInfo(fmt::format("{} {:.1f}%", updating, progress->Fraction() * 100.0));
        co_await engine::NextFrame();
    }
    const auto& answer = **response;
    std::string error = answer.Ok()
                            ? std::string()
                            : (answer.error.empty() ? fmt::format("status {}", answer.status) : answer.error);
    std::optional<SkinPackage> package;
    if (answer.Ok()) {
        package = FilesCompressor::ReadPackage(AsBytes(answer.body), &error);
        if (!package) error = "downloaded package does not parse: " + error;
    }
    if (!package) {
        // A failed transfer and an unreadable package end alike here: nothing is written, so the
        // older file and its stamp stay.
        engine::log::Error("Skins: {} not loaded: {}", name, error);
        SetInfo(Localize("ERROR_OCCURED"));
        ShowToast(InGameToastMessage::MessageType::ConnectionLost, 3);
        FailAndQuit();
        co_return std::nullopt;
    }
    SetInfo({});

    // Only a package that parsed is stored, and exactly as it came.
    const auto written = platform::WriteFileAtomically(path, answer.body);
    // A package that could not be stored is still used for this run; written.Ok() is then false,
    // which keeps Load from stamping it.
    if (written.status == platform::FileStatus::DiskFull)
        ShowToast(InGameToastMessage::MessageType::DiskIsFull, 7);
    else if (!written.Ok())
        engine::log::Warning("Skins: {} not stored: {}", name, written.error);
    co_return Loaded{std::move(*package), written.Ok()};
}

}  // namespace veloria
