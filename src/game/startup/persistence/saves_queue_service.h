#pragma once

#include "engine/core/lifetime.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "game/startup/persistence/i_save_gate.h"
#include "game/startup/save/serialized_info.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Scheduler;
}

namespace veloria {

class IConnectionChecker;
class IRuntimeManager;
class RDBService;
struct OnLoadingFinished;

/// Takes every save snapshot: writes it to the local file at once and uploads only the newest to the cloud,
/// one upload at a time, five seconds of game time after it came. A failed upload stops the game behind the
/// connection notice until the backend answers again. Lives for the whole process.
class SavesQueueService final : public engine::Owner, public ISaveGate {
public:
    static constexpr double kUploadDelaySeconds = 5.0;

    struct Services {
        engine::Scheduler& scheduler;
        RDBService& database;
        IConnectionChecker& connection;
        /// The main scene's runtime manager when there is one.
        std::function<IRuntimeManager*()> runtime;
        /// Ends the program (the notice's confirm button).
        std::function<void()> quit;
    };
    explicit SavesQueueService(Services services);
    ~SavesQueueService() override;

    /// `written`, when given, learns whether the local copy reached the disk.
    void Push(std::string json, std::function<void(bool written)> written = {});
    /// Replaces every waiting snapshot and waits until `json`, or a snapshot pushed after it, is uploaded.
    engine::Task<> ForcePush(std::string json);

    [[nodiscard]] const std::optional<SerializedInfo>& CurrentlySave() const { return _currentlySave; }
    /// The loaded save becomes the current snapshot unless a newer one is there already.
    void UseLoadedSave();
    [[nodiscard]] bool IsBusy() const { return _isBusy; }
    [[nodiscard]] bool IsIdle() const { return !_isBusy && _stack.empty() && !_forceSaveData; }
    /// Uploads the newest waiting snapshot now, without the delay, and waits until the queue is idle.
    engine::Task<> Drain();
    void Dispose();

    void SuspendSaving() override { _suspended = true; }
    void ResumeSaving() override { _suspended = false; }
    [[nodiscard]] bool IsUploading() const override { return _isBusy; }
    void ForgetProgress() override;

private:
    struct Cycle {
        std::string data;
        bool forced = false;
        /// This cycle's failure paused a running game, so its upload resumes it; a game another feature
        /// had paused (construction mode, a dialogue) stays paused for that feature to resume.
        bool pausedGame = false;
    };
    engine::Task<> UploadLoop(engine::CancellationToken token);
    void StartCycle(std::string data, bool forced, bool delayed);
    engine::Task<> RunCycle(Cycle cycle, bool delayed, engine::CancellationToken token);
    void Upload(const Cycle& cycle);
    void OnUploaded(const Cycle& cycle);
    void OnFailed(Cycle cycle);
    void ResumeIfPaused(const Cycle& cycle);
    /// Shows a notice with the text of `key` once no other notice is up; its button hides it.
    engine::Task<> TellWhenFree(std::string key, engine::CancellationToken token);
    engine::Task<> ShowNoticeWhenFree(Cycle cycle, engine::CancellationToken token);
    void EndCycle();
    void OnLoadingFinished(const veloria::OnLoadingFinished&);
    void TakeSnapshot(const std::string& json, std::function<void(bool written)> written = {});

    Services _services;
    std::vector<std::string> _stack;
    bool _isBusy = false;
    bool _suspended = false;
    bool _toldTooLarge = false;
    engine::CancellationSource _cts;
    std::optional<std::string> _currentData;
    std::optional<std::string> _forceSaveData;
    std::optional<SerializedInfo> _currentlySave;
};

}  // namespace veloria
