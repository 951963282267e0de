#pragma once

#include "engine/core/lifetime.h"
#include "engine/core/ref.h"
#include "engine/tasks/task.h"
#include "game/startup/persistence/daily_reward_data.h"
#include "game/startup/save/serialized_info.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class FileWriter;
class IAuthentication;
class ICloudDatabase;
class IDevice;
class IWebClient;
class IPreferences;
}  // namespace platform

namespace veloria {

class IConnectionChecker;
class ICredentials;
class InGameToastMessage;

/// Where the player's save lives: the user's node of the cloud database and a local file that mirrors the
/// newest snapshot. Holds the save loaded at start-up (then each uploaded one) for the whole process.
class RDBService final : public engine::Owner {
public:
    /// How an upload ended.
    enum class PushOutcome {
        Done,
        /// The database refused the write for lack of permission.
        Refused,
        Failed,
        /// There is no signed-in user to upload for.
        NoUser,
        /// The save is larger than the backend takes; asking again cannot help.
        TooLarge,
        /// The backend's storage (on this device, the same disk as the local save) is full.
        DiskFull,
    };

    /// A read of the user's node.
    struct CloudRead {
        bool ok = false;
        bool exists = false;
        std::string json;
        /// The document, when the node exists and reads as one.
        std::optional<SerializedInfo> save;
    };

    struct Services {
        platform::ICloudDatabase& database;
        platform::FileWriter& files;
        ICredentials& credentials;
        IConnectionChecker& connection;
        /// The folder of the local copies.
        std::filesystem::path dataFolder;
        std::string applicationVersion;
        platform::IPreferences* preferences = nullptr;
        /// Web requests for the time function; without one the time cannot be asked for.
        platform::IWebClient* web = nullptr;
        /// Shares the loaded save as a file.
        platform::IDevice* device = nullptr;
        /// Hands a stored push token to the sign-in when it has none yet.
        std::function<void(const std::string&)> pushTokenHandler;
        /// The signed-in user's ID token for the rewards function; without it the reward is not asked for.
        platform::IAuthentication* authentication = nullptr;
    };

    /// The rewards function's answer: the player's day in the daily-reward cycle.
    struct DailyRewardsData {
        std::optional<DailyRewardData> reward;
        std::int64_t timestamp = 0;
        std::int32_t CurrentDailyRewardIndex = 0;
        bool IsDailyRewardClaimed = false;
    };

    explicit RDBService(Services services);

    void UseToast(InGameToastMessage* toast);

    [[nodiscard]] const std::optional<SerializedInfo>& CurrentlyLoadedSave() const { return _loaded; }
    void SetLoadedSave(std::optional<SerializedInfo> save) { _loaded = std::move(save); }

    /// Replaces the user's node with `json`; `done` runs on the game thread in a later frame, at once for an
    /// empty text (as done) or without a user.
    void PushSave(std::string json, std::function<void(PushOutcome)> done);
    /// Reads the user's node; with `overrideCurrent`, the result becomes the loaded save (a new document for
    /// a missing node; an unreadable one leaves it as it was).
    engine::Task<CloudRead> TryGetRawData(bool overrideCurrent);
    /// Makes sure a save is loaded: false when offline, when the read fails or when the cloud document does
    /// not read, so that a new game never starts over it.
    engine::Task<bool> PullSave();

    /// Writes the local copy (atomically: a failed write keeps the previous file).
    /// `written`, when given, learns whether the copy reached the disk.
    void CreateLocalCopy(std::string json, std::function<void(bool written)> written = {});
    /// None when the file is missing, empty or does not read as a save. A file that is there but does not
    /// read is set aside (`<name>.bad-<time>`), so the next snapshot does not write over it. Without a file
    /// of the signed-in user, the newest readable save of an earlier player of this device is taken over: its
    /// account was lost with a damaged sign-in file or cloud database, and so would its progress be.
    [[nodiscard]] std::optional<SerializedInfo> GetLocalCopy();
    /// What the last `GetLocalCopy` found: whether the file had to be set aside, and whether the copy came
    /// from an earlier player's file.
    [[nodiscard]] bool LocalCopyWasDamaged() const { return _localCopyDamaged; }
    [[nodiscard]] bool LocalCopyWasTakenOver() const { return _localCopyTakenOver; }
    void DeleteLocalCopy();
    /// The local file of the signed-in user; empty without one.
    [[nodiscard]] std::filesystem::path LocalCopyPath() const;

    /// The backend's time in unix milliseconds; none when it cannot be had (the lost-connection toast shows).
    engine::Task<std::optional<std::int64_t>> LoadCurrentTime();
    /// Reads the daily-reward table; on success `CurrentRewards` holds a default row at 0 and the table's
    /// rows from 1 on. False when the read fails or the table does not read.
    engine::Task<bool> LoadRewardsData();
    /// Asks the rewards function for the signed-in user's day into `CurrentRewardInfo`; nothing without a
    /// user.
    engine::Task<void> CheckOnReward();
    [[nodiscard]] const std::optional<DailyRewardsData>& CurrentRewardInfo() const { return _rewardInfo; }
    [[nodiscard]] const std::optional<std::vector<DailyRewardData>>& CurrentRewards() const {
        return _rewards;
    }

    /// Hands the loaded save to the player as a text file; nothing without one.
    void NativeShareSave();

    /// A new document as the game starts one.
    [[nodiscard]] SerializedInfo NewDocument() const;
    [[nodiscard]] const std::string& ApplicationVersion() const { return _services.applicationVersion; }

private:
    void ShowConnectionToast();
    void ShowDiskFullToast();
    std::optional<SerializedInfo> TakeOverEarlierCopy(const std::filesystem::path& path);

    Services _services;
    engine::Ref<InGameToastMessage> _toast;
    std::optional<SerializedInfo> _loaded;
    std::optional<std::chrono::steady_clock::time_point> _lastDiskToast;
    bool _localCopyDamaged = false;
    bool _localCopyTakenOver = false;
    std::optional<DailyRewardsData> _rewardInfo;
    std::optional<std::vector<DailyRewardData>> _rewards;
};
BOOST_DESCRIBE_STRUCT(RDBService::DailyRewardsData, (),
                      (reward, timestamp, CurrentDailyRewardIndex, IsDailyRewardClaimed))

}  // namespace veloria
