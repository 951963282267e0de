#pragma once

#include "engine/core/lifetime.h"
#include "engine/reactive/subscription.h"
#include "engine/tasks/task.h"
#include "game/events/minigames/mini_game_data.h"
#include "game/framework/seams/i_mini_games_service.h"
#include "game/framework/states/dynamic_modules.h"
#include "game/startup/features/i_features_availability_service.h"

#include <memory>
#include <vector>

namespace engine {
class Scheduler;
}

namespace veloria {

class IApplicationStateMachine;
class IDayNightService;
class IFadePanel;
class ILoadingScreen;
class ITutorialService;

/// The salon's mini games: one record per game with its availability cycle and run count. A start switches
/// the application into the mini-game mode, whose scene is loaded over the salon; a finish fades the salon
/// back in and counts the run. Starts and finishes announce themselves on the event bus, and the run counts
/// are its part of the save.
class MiniGamesService final : public IMiniGamesService,
                               public IDynamicLoadableModule,
                               public ISwitchableFeature,
                               public engine::Owner {
public:
    /// The tutorial state during which any run is a guided one.
    static constexpr std::string_view kTutorialRunState = "StartDuzuzovuvudeTutorialState";

    explicit MiniGamesService(engine::Scheduler& scheduler);
    ~MiniGamesService() override;
    void Inject(IApplicationStateMachine& stateMachine, IDayNightService& dayNight, IFadePanel& fadePanel,
                ITutorialService& tutorial, ILoadingScreen& loadingScreen);

    // IMiniGamesService
    [[nodiscard]] bool IsInitialized() const override { return _isInitialized; }
    [[nodiscard]] bool IsRunning() const override { return _current.Value().has_value(); }
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& IsPaused() const override { return _isPaused; }
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& IsAvailable() const override { return _isAvailable; }
    [[nodiscard]] const engine::ReadOnlyProperty<std::optional<RunningMiniGame>>& Current() const override {
        return _current;
    }
    [[nodiscard]] MiniGameData* GetMiniGameData(MiniGameType type) override;
    [[nodiscard]] bool CanStart() const override { return !_starting && !_finishing && !IsRunning(); }
    bool Start(MiniGameType type, MiniGameRunSource source, std::function<void()> onFinish = {}) override;
    void TryFinishCurrentMiniGame() override;
    [[nodiscard]] bool IsFinishing() const override { return _finishing; }
    void CountCurrentRun() override;

    [[nodiscard]] SerializedMiniGames Serialize() const;
    /// None changes nothing.
    void Deserialize(const SerializedMiniGames* part);

    // IDynamicLoadableModule
    bool InitializeSystem() override;
    [[nodiscard]] std::int32_t PriorityOrder() const override { return 100; }
    [[nodiscard]] std::string_view ModuleName() const override { return "MiniGamesService"; }
    void Dispose() override;

    // ISwitchableFeature
    [[nodiscard]] FeatureType GetFeatureType() const override;
    void SetupFeatureAvailability(const engine::ReadOnlyProperty<bool>& available) override;

private:
    engine::Task<> RunStart(MiniGameType type, MiniGameRunSource source);
    engine::Task<> FinishCurrentMiniGame();
    engine::Task<> TickCounters();

    engine::Scheduler& _scheduler;
    IApplicationStateMachine* _stateMachine = nullptr;
    IDayNightService* _dayNight = nullptr;
    IFadePanel* _fadePanel = nullptr;
    ITutorialService* _tutorial = nullptr;
    ILoadingScreen* _loadingScreen = nullptr;

    engine::Property<std::optional<RunningMiniGame>> _current{std::nullopt};
    engine::Property<bool> _isPaused{false};
    engine::Property<bool> _isAvailable{false};
    std::vector<std::unique_ptr<MiniGameData>> _miniGames;
    std::vector<engine::Subscription> _subscriptions;
    std::function<void()> _finishCallback;
    bool _isInitialized = false;
    /// A start waits for the service or a finish fades the salon in: no other start or finish meanwhile.
    bool _starting = false;
    bool _finishing = false;
    /// The running game's run is counted already (its reward was paid).
    bool _runCounted = false;
};

}  // namespace veloria
