/*
 * Owns the mini games and takes one run at a time from start to finish. Start only reserves the
 * run; RunStart waits for initialization, publishes the run and enters the mini-game state, and
 * FinishCurrentMiniGame fades, counts the run and returns to the main state. _starting and
 * _finishing cover the waits in between, and _runCounted makes sure a run is counted once whether
 * it was claimed or just left. Beside this, a task moves the availability counters every frame.
 */
#include "game/events/minigames/mini_games_service.h"

#include "engine/core/log.h"
#include "engine/tasks/scheduler.h"
#include "game/events/minigames/mini_games_application_state.h"
#include "game/framework/events/analytics_events.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/seams/i_day_night_service.h"
#include "game/framework/seams/i_tutorial_service.h"
#include "game/framework/states/i_application_state_machine.h"
#include "game/framework/states/i_loading_screen.h"
#include "game/framework/states/startup_states.h"
#include "game/framework/windows/fade_panel_interface.h"
#include "game/startup/features/feature_type.h"

#include <boost/describe/enum_to_string.hpp>

#include <utility>

namespace veloria {

namespace {

const char* Name(MiniGameType type) { return boost::describe::enum_to_string(type, "None"); }

}  // namespace

// The games keep a reference to _isPaused, so one change of day or night reaches all of them. They
// begin as not available and wait for the feature's subscription to switch them on.
MiniGamesService::MiniGamesService(engine::Scheduler& scheduler) : _scheduler(scheduler) {
    _miniGames.push_back(std::make_unique<MiniGameData>(MiniGameType::Manicure, _isPaused));
    for (const auto& game : _miniGames) game->HandleFeatureAvailability(false);
}

MiniGamesService::~MiniGamesService() = default;

void MiniGamesService::Inject(IApplicationStateMachine& stateMachine, IDayNightService& dayNight,
                              IFadePanel& fadePanel, ITutorialService& tutorial,
                              ILoadingScreen& loadingScreen) {
    _stateMachine = &stateMachine;
    _dayNight = &dayNight;
    _fadePanel = &fadePanel;
    _tutorial = &tutorial;
    _loadingScreen = &loadingScreen;
}

// Null for a type without a game, which Start and Deserialize rely on to turn away unknown types.
MiniGameData* MiniGamesService::GetMiniGameData(MiniGameType type) {
    for (const auto& game : _miniGames)
        if (game->Type() == type) return game.get();
    return nullptr;
}

bool MiniGamesService::InitializeSystem() {
    _subscriptions.push_back(
        _dayNight->IsDay().Subscribe(*this, [this](const bool& isDay) { _isPaused.Set(!isDay); }));
    _scheduler.Start(*this, TickCounters());
    _isInitialized = true;
    return true;
}

// Never returns by itself; it gives way once per frame after updating each game.
engine::Task<> MiniGamesService::TickCounters() {
    while (true) {
        for (const auto& game : _miniGames) game->UpdateTimeCounter();
        co_await engine::NextFrame();
    }
}

bool MiniGamesService::Start(MiniGameType type, MiniGameRunSource source, std::function<void()> onFinish) {
    if (!CanStart()) {
        const std::optional<RunningMiniGame>& running = _current.Value();
        engine::log::Error("Already running other minigame! {}", Name(running ? running->Type : type));
        return false;
    }
    if (!GetMiniGameData(type)) {
        engine::log::Error("Unknown minigame type {}", static_cast<std::int32_t>(type));
        return false;
    }
    // Set here and not in the task, because the task may wait for initialization long after this
    // call has returned true.
    _starting = true;
    _finishCallback = std::move(onFinish);
    _scheduler.Start(*this, RunStart(type, source));
    return true;
}

engine::Task<> MiniGamesService::RunStart(MiniGameType type, MiniGameRunSource source) {
    co_await engine::WaitUntil([this] { return _isInitialized; });
    // Start has already checked the type, so the pointer is not null.
    MiniGameData& record = *GetMiniGameData(type);
    engine::log::Info("Run {} from {}", Name(type), boost::describe::enum_to_string(source, "None"));
    // A game with no completed runs is always a tutorial run; later ones are only while the
    // tutorial is in that state.
    const bool tutorialRun =
        record.RunCount() <= 0 || _tutorial->HasActiveTutorialWithState(kTutorialRunState);
    // Published before the state change and the event, so whatever they set off can already read
    // the current run. The run count in it is the number completed before this one.
    _current.Set(RunningMiniGame{type, tutorialRun, record.RunCount()});
    _runCounted = false;
    _starting = false;
    _stateMachine->RunState<MiniGamesApplicationState>();
    EventsHolder<OnMiniGameStarted>::Invoke({type});
    OnAnalyticsEvent::Push("manicure_minigame_started", {{"id", Name(type)}, {"result", record.RunCount()}});
    // Stops the availability cycle for the length of the run, since this state has no end time.
    record.OnGameStarted();
}

void MiniGamesService::TryFinishCurrentMiniGame() {
    // A second request while the salon fades in (Escape twice, a claim and then Escape) finds the run
    // already being counted.
    if (!IsRunning() || _finishing) return;
    _finishing = true;
    _scheduler.Start(*this, FinishCurrentMiniGame());
}

engine::Task<> MiniGamesService::FinishCurrentMiniGame() {
    co_await _fadePanel->FadeIn();
    // A copy, because the property is cleared below while the type is still needed.
    const std::optional<RunningMiniGame> running = _current.Value();
    if (!running) {
        _finishing = false;
        co_return;
    }
    const MiniGameType type = running->Type;
    MiniGameData* record = GetMiniGameData(type);
    // If the claim has already counted the run, the exchange yields true and nothing is added; a
    // game left without a claim is counted here. Either way 4 completed runs become 5.
    if (record && !std::exchange(_runCounted, true)) record->IncrementRunCount();
    _current.Set(std::nullopt);
    _stateMachine->RunState<MainApplicationState>();
    EventsHolder<OnMiniGameFinished>::Invoke({type});
    // Starts the rest of 210 seconds before the next offer, ahead of the save request below.
    if (record) record->OnGameFinished();
    _finishing = false;
    OnNeedsToSave::Invoke();
    if (_finishCallback) _finishCallback();
    _scheduler.Start(*this, _fadePanel->FadeOut([this] { return !_loadingScreen->IsActive(); }));
}

// Lets the result screen put the run into the same save as its reward. Does nothing without a
// current run or when the run is already counted.
void MiniGamesService::CountCurrentRun() {
    const std::optional<RunningMiniGame>& running = _current.Value();
    if (!running || _runCounted) return;
    if (MiniGameData* record = GetMiniGameData(running->Type)) record->IncrementRunCount();
    _runCounted = true;
}

SerializedMiniGames MiniGamesService::Serialize() const {
    SerializedMiniGames part;
    for (const auto& game : _miniGames)
        if (auto record = game->Serialize()) part.MiniGames.push_back(*record);
    return part;
}

// A missing part leaves the counts untouched, and records of unknown types are skipped.
void MiniGamesService::Deserialize(const SerializedMiniGames* part) {
    if (!part) return;
    for (const SerializedMiniGameRuns& record : part->MiniGames) {
        if (MiniGameData* game = GetMiniGameData(static_cast<MiniGameType>(record.Type)))
            game->Deserialize(&record);
    }
}

FeatureType MiniGamesService::GetFeatureType() const { return FeatureType::MiniGames; }

void MiniGamesService::SetupFeatureAvailability(const engine::ReadOnlyProperty<bool>& available) {
    _subscriptions.push_back(available.Subscribe(*this, [this](const bool& on) {
        // The service's own flag changes first, so listeners to a game's state see the matching
        // availability.
        _isAvailable.Set(on);
        for (const auto& game : _miniGames) game->HandleFeatureAvailability(on);
    }));
}

void MiniGamesService::Dispose() {
    for (engine::Subscription& subscription : _subscriptions) subscription.Dispose();
    _subscriptions.clear();
}

}  // namespace veloria
