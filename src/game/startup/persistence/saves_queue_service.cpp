/*
 * Snapshots come in through Push or ForcePush, go to the local file at once and wait in _stack for
 * the cloud. UploadLoop or Drain takes the newest, and StartCycle carries it through RunCycle to
 * Upload, whose outcome ends the cycle, starts a forced one or leads to OnFailed. A failed cycle
 * stays open behind a notice whose callback calls Upload again. _isBusy covers the whole cycle,
 * retries included, which keeps uploads one at a time.
 */
#include "game/startup/persistence/saves_queue_service.h"

#include "engine/core/log.h"
#include "engine/tasks/scheduler.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/seams/i_connection_checker.h"
#include "game/startup/persistence/i_runtime_manager.h"
#include "game/startup/persistence/rdb_service.h"

namespace veloria {

SavesQueueService::SavesQueueService(Services services) : _services(std::move(services)) {
    _services.scheduler.Start(*this, UploadLoop(_cts.Token()));
    EventsHolder<veloria::OnLoadingFinished>::Subscribe(*this, &SavesQueueService::OnLoadingFinished);
}

SavesQueueService::~SavesQueueService() { Dispose(); }

void SavesQueueService::Dispose() {
    _cts.Cancel();
    EventsHolder<veloria::OnLoadingFinished>::Unsubscribe(*this, &SavesQueueService::OnLoadingFinished);
}

void SavesQueueService::TakeSnapshot(const std::string& json, std::function<void(bool written)> written) {
    _services.database.CreateLocalCopy(json, std::move(written));
    // Text that ReadSave cannot turn into a record leaves _currentlySave as it was, though the
    // text is still stored and queued.
    if (auto parsed = ReadSave(json)) _currentlySave = std::move(parsed);
}

void SavesQueueService::Push(std::string json, std::function<void(bool written)> written) {
    if (_suspended || json.empty()) {
        if (written) written(false);
        return;
    }
    // A forced save waits for the newest state, not for the one it was asked with.
    if (_forceSaveData) _forceSaveData = json;
    TakeSnapshot(json, std::move(written));
    _stack.push_back(std::move(json));
}

engine::Task<> SavesQueueService::ForcePush(std::string json) {
    if (_suspended || json.empty()) co_return;
    _stack.clear();
    _forceSaveData = json;
    TakeSnapshot(json);
    _stack.push_back(std::move(json));
    // The wait ends when OnUploaded closes a forced cycle whose data equals _forceSaveData, or
    // when ForgetProgress clears that field.
    co_await engine::WaitUntil([this] { return !_forceSaveData; }, _cts.Token());
}

engine::Task<> SavesQueueService::Drain() {
    if (!_isBusy && !_stack.empty() && !_suspended) {
        std::string newest = std::move(_stack.back());
        _stack.clear();
        StartCycle(std::move(newest), false, false);
    }
    // Nothing empties the stack by upload while saving is suspended, so only the running cycle is
    // awaited then.
    co_await engine::WaitUntil([this] { return _suspended ? !_isBusy : IsIdle(); }, _cts.Token());
}

void SavesQueueService::UseLoadedSave() {
    const auto& loaded = _services.database.CurrentlyLoadedSave();
    if (!loaded) return;
    // On equal CreatedAt the loaded save wins; only a strictly newer snapshot stays.
    if (_currentlySave && _currentlySave->CreatedAt > loaded->CreatedAt) return;
    _currentlySave = loaded;
}

void SavesQueueService::OnLoadingFinished(const veloria::OnLoadingFinished&) { UseLoadedSave(); }

void SavesQueueService::ForgetProgress() {
    _stack.clear();
    _forceSaveData.reset();
    _currentlySave.reset();
    _services.database.SetLoadedSave(std::nullopt);
    _services.database.DeleteLocalCopy();
}

engine::Task<> SavesQueueService::UploadLoop(engine::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        // The wait stands first so that `continue` also gives up the frame; an idle queue would
        // otherwise spin here without yielding.
        co_await engine::NextFrame(token);
        if (_isBusy || _stack.empty() || _suspended) continue;
        // Of snapshots A, B and C waiting here only C goes up. The choice falls before the delay,
        // so one that arrives during it waits for the next cycle.
        std::string newest = std::move(_stack.back());
        _stack.clear();
        StartCycle(std::move(newest), false, true);
    }
}

void SavesQueueService::StartCycle(std::string data, bool forced, bool delayed) {
    // Set before the task starts, so that neither UploadLoop nor Drain can open a second cycle
    // during the delay or the connection check.
    _isBusy = true;
    _currentData = data;
    Cycle cycle{std::move(data), forced};
    _services.scheduler.Start(*this, RunCycle(std::move(cycle), delayed && !forced, _cts.Token()));
}

engine::Task<> SavesQueueService::RunCycle(Cycle cycle, bool delayed, engine::CancellationToken token) {
    if (delayed) co_await engine::Delay(engine::Seconds(kUploadDelaySeconds), token);
    if (co_await _services.connection.CheckConnection(token))
        Upload(cycle);
    else
        OnFailed(cycle);
}

void SavesQueueService::Upload(const Cycle& cycle) {
    // The callback holds its own copy of the cycle, because RunCycle's may be gone when the answer
    // comes, and tests the weak lifetime before it touches the service.
    _services.database.PushSave(cycle.data, [this, cycle,
                                             life = GetLifetime().Weak()](RDBService::PushOutcome outcome) {
        if (!life) return;
        switch (outcome) {
            case RDBService::PushOutcome::Refused:
                // The local file holds the progress; the cloud copy stays as it was.
                engine::log::Error("The cloud refused the save upload; the progress stays in the local file");
                [[fallthrough]];
            case RDBService::PushOutcome::Done:
                return OnUploaded(cycle);
            case RDBService::PushOutcome::NoUser:
                engine::log::Warning("No signed-in user; the save stays in the local file");
                ResumeIfPaused(cycle);
                return EndCycle();
            case RDBService::PushOutcome::TooLarge:
                // Asking again cannot help, and the connection is fine: the player is told once, plays on,
                // and the local file keeps the progress.
                if (!_toldTooLarge) {
                    _toldTooLarge = true;
                    _services.scheduler.Start(*this, TellWhenFree("SAVE_TOO_LARGE", _cts.Token()));
                }
                ResumeIfPaused(cycle);
                return EndCycle();
            case RDBService::PushOutcome::DiskFull:
                // The full-disk toast has said so; the next snapshot tries again.
                ResumeIfPaused(cycle);
                return EndCycle();
            case RDBService::PushOutcome::Failed:
                return OnFailed(cycle);
        }
    });
}

void SavesQueueService::OnUploaded(const Cycle& cycle) {
    // This comes before a follow-up cycle can start: the new Cycle begins with pausedGame false,
    // so the duty to resume the game would be lost.
    ResumeIfPaused(cycle);
    // If A was forced and B was pushed while A went up, _forceSaveData now holds B. The texts
    // differ, so B gets a forced cycle of its own and the ForcePush caller keeps waiting.
    if (cycle.forced && _forceSaveData == cycle.data) {
        // Every snapshot on the stack is at most as new as the forced one, which is now in the cloud.
        _forceSaveData.reset();
        _stack.clear();
    }
    if (_forceSaveData && !_suspended) {
        // Copied, not moved: the field must still hold the text when the forced cycle ends and is
        // compared with it.
        std::string forced = *_forceSaveData;
        _stack.clear();
        StartCycle(std::move(forced), true, false);
        return;
    }
    EndCycle();
}

void SavesQueueService::ResumeIfPaused(const Cycle& cycle) {
    IRuntimeManager* runtime = _services.runtime ? _services.runtime() : nullptr;
    if (runtime && cycle.pausedGame) runtime->ResumeGame();
}

void SavesQueueService::EndCycle() {
    _currentData.reset();
    _isBusy = false;
}

void SavesQueueService::OnFailed(Cycle cycle) {
    // Asked when it fails, not when the cycle began: construction mode may have opened during the upload.
    IRuntimeManager* runtime = _services.runtime ? _services.runtime() : nullptr;
    // A game that is already paused is left unmarked, so ResumeIfPaused will not resume it. On a
    // repeated failure pausedGame is already true and the game is not paused twice.
    if (runtime && !cycle.pausedGame && !runtime->IsPausedGame()) {
        runtime->PauseGame();
        cycle.pausedGame = true;
    }
    _services.scheduler.Start(*this, ShowNoticeWhenFree(cycle, _cts.Token()));
}

engine::Task<> SavesQueueService::TellWhenFree(std::string key, engine::CancellationToken token) {
    IConnectionChecker& notices = _services.connection;
    co_await engine::WaitUntil([&notices] { return notices.IsHidden(); }, token);
    notices.ShowCustomNotification(key, [&notices] { notices.HideNotification(); });
}

engine::Task<> SavesQueueService::ShowNoticeWhenFree(Cycle cycle, engine::CancellationToken token) {
    // Another notice may be up (a start-up failure, a deletion error); this one waits its turn, or the game
    // would stay paused with nothing left to retry.
    IConnectionChecker& connection = _services.connection;
    co_await engine::WaitUntil([&connection] { return connection.IsHidden(); }, token);
    // The retry skips the delay and the connection check. It carries pausedGame along, so a later
    // success can resume the game, and _isBusy has stayed true throughout.
    connection.ShowNotification(_services.quit, [this, cycle, life = GetLifetime().Weak()] {
        if (life) Upload(cycle);
    });
}

}  // namespace veloria
