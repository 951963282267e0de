#pragma once

#include "engine/tasks/task.h"
#include "game/framework/windows/in_game_toast_message.h"
#include "game/startup/skins/dynamic_loadable_rig.h"
#include "game/startup/skins/skin_package.h"
#include "game/startup/skins/skins_meta.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {
class TextureStore;
}
namespace platform {
class ICloudStorage;
class IWebClient;
}  // namespace platform

namespace veloria {

class IConnectionChecker;

/// Downloads remote character skins, keeps them as package files in the data folder while their stamp is
/// current, and hands characters a material and the package texts. Its cache lives as long as the process.
class RigLoader {
public:
    struct Services {
        platform::ICloudStorage& storage;
        platform::IWebClient& web;
        IConnectionChecker& checker;
        engine::TextureStore& textures;
        std::filesystem::path dataFolder;
        /// Ends the program: what confirming a failed download does.
        std::function<void()> quit;
        /// "Android" or "iOS".
        std::string platformFolder = "Android";
    };

    explicit RigLoader(Services services);
    ~RigLoader();
    RigLoader(const RigLoader&) = delete;
    RigLoader& operator=(const RigLoader&) = delete;

    /// Forgets every texture without freeing it, for a texture store that has gone with its renderer.
    void AbandonTextures();

    /// The banner for lost connections and full disks; may stay unset.
    void SetToast(InGameToastMessage* toast) { _toast = toast; }

    /// Downloads the remote meta and reads the local one.
    engine::Task<bool> Initialize();
    /// Gives the character its skin: from the cache, the stored file or a download.
    engine::Task<bool> Load(IDynamicLoadableRig& loadable);

    /// A package read from its stored file (when `isCached`) or downloaded; `stored` tells whether the file
    /// in the data folder now holds it.
    struct Loaded {
        SkinPackage package;
        bool stored = false;
    };
    engine::Task<std::optional<Loaded>> LoadData(std::string name, bool isCached);

    struct Cached {
        SkinMaterial material;
        SkinPackage package;
    };
    [[nodiscard]] const Cached* TryGetCachedData(const std::string& name) const;

    /// For the loading screen while a load runs; empty when there is nothing to say.
    [[nodiscard]] const std::string& CurrentInfo() const { return _currentInfo; }
    /// Called with every non-empty status text as it is set.
    void SetInfoListener(std::function<void(const std::string&)> listener) {
        _infoListener = std::move(listener);
    }
    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }
    [[nodiscard]] const std::optional<SkinsMeta>& LocalMeta() const { return _localMeta; }

    /// Premultiplied unless the reference settings say "straight" (or name neither "straight" nor "pma").
    static void ApplyPMAOrStraightAlphaSettings(SkinMaterial& material, const std::string& referenceSettings);

    [[nodiscard]] std::filesystem::path PackagePath(const std::string& name) const;
    [[nodiscard]] std::filesystem::path LocalMetaPath() const;

private:
    struct Address {
        bool ok = false;
        std::string address;
        std::string error;
    };
    engine::Task<Address> RequestAddress(std::string object);
    void FailAndQuit();
    void ShowToast(InGameToastMessage::MessageType type, float seconds);
    void Forget(const std::string& name);
    void SetInfo(std::string text);
    void WriteLocalMeta();

    Services _services;
    InGameToastMessage* _toast = nullptr;
    std::map<std::string, Cached> _cachedData;
    std::optional<SkinsMeta> _localMeta;
    std::optional<SkinsMeta> _downloadedMeta;
    bool _isInitialized = false;
    std::string _currentInfo;
    std::function<void(const std::string&)> _infoListener;
};

}  // namespace veloria
