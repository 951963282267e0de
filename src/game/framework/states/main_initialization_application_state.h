#pragma once

#include "game/framework/states/application_state.h"
#include "game/framework/states/dynamic_modules.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace veloria {

class BalanceSnapshotsContainer;
class IConnectionChecker;
class IDevConfig;

/// Applies the player's balance and starts every start-up module of the main scene in priority order, then
/// hands over to the playing mode. A start-up that fails tells the player and offers only to quit.
class MainInitializationApplicationState final : public ApplicationState {
public:
    static constexpr std::string_view kFailedToLoadKey = "FAILED_TO_LOAD_GAME";

    void Inject(engine::Container& container, IApplicationStateMachine& stateMachine, IDevConfig& devConfig,
                BalanceSnapshotsContainer& balanceSnapshots, IConnectionChecker& connectionChecker,
                std::vector<IBaseDynamicModule*> registrables, std::vector<IDynamicLoadableModule*> systems,
                std::vector<IAsyncDynamicLoadableModule*> asyncLoadableSystems);
    [[nodiscard]] std::string_view StateName() const override { return "MainInitializationApplicationState"; }
    void OnEnter(std::span<const std::any> arguments) override;
    void OnExit() override {}
    [[nodiscard]] const char* TypeName() const override { return "MainInitializationApplicationState"; }

    /// The start order: every module once, by `PriorityOrder`, ties in binding order.
    [[nodiscard]] std::vector<IBaseDynamicModule*> OrderedModules() const;
    /// Whether the last start-up reached the playing mode, failed, or is still going.
    enum class Outcome : std::uint8_t { Running, Succeeded, Failed };
    [[nodiscard]] Outcome LastOutcome() const { return _outcome; }

protected:
    void OnDestroy() override;

private:
    engine::Task<> Initialize();
    engine::Task<bool> InitializeModules(std::vector<IBaseDynamicModule*> modules);
    void ApplyBalance();
    void RegisterDialogueActions();
    void Fail();

    IDevConfig* _devConfig = nullptr;
    BalanceSnapshotsContainer* _balanceSnapshots = nullptr;
    IConnectionChecker* _connectionChecker = nullptr;
    std::vector<IBaseDynamicModule*> _registrables;
    std::vector<IDynamicLoadableModule*> _systems;
    std::vector<IAsyncDynamicLoadableModule*> _asyncLoadableSystems;
    Outcome _outcome = Outcome::Running;
    bool _entering = false;

    bool _skipBalanceApply = true;
    bool _isTutorialScene = false;
    BOOST_DESCRIBE_CLASS(MainInitializationApplicationState, (), (), (),
                         (_skipBalanceApply, _isTutorialScene))
};

}  // namespace veloria
