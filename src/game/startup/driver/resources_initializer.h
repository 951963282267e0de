#pragma once

#include "engine/scene/component.h"
#include "engine/tasks/cancellation.h"
#include "game/framework/states/i_resources_initializer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Container;
}

namespace veloria {

class GDMathHelper;
class IApplicationStateMachine;
class LevelsHandler;
class PlayerData;
class PullTimeResponsibility;
class ResponsibilityBase;
struct OnFailedCORS;
struct StartupServices;

/// Drives the start-up between the resource-initialization state and the main scene: the loading screen, the
/// player data, the signed-in user, the chain of start-up steps, the game clock's offset and, at the end,
/// the hand-over to the state that loads the main scene. A failed step offers a full restart.
class ResourcesInitializer final : public engine::Component, public IResourcesInitializer {
public:
    static constexpr std::string_view kMainState = "MainApplicationState";
    static constexpr std::string_view kResourceState = "ResourceInitializationApplicationState";

    void Inject(engine::Container& container, IApplicationStateMachine& stateMachine,
                StartupServices& services, LevelsHandler& levels, GDMathHelper& mathHelper);

    void Init(IResourcesLoadedReceiver& receiver) override;
    [[nodiscard]] bool DoneCondition() const override;
    /// Begins a run: a new token, and the chain once a user is signed in.
    void OnFailedCORS();

    /// The game clock (see `GameClock`).
    [[nodiscard]] static std::int64_t DateTimeNow();

    /// The steps of the present run, first to last (for tests and the log).
    [[nodiscard]] const std::vector<std::unique_ptr<ResponsibilityBase>>& Steps() const { return _steps; }
    [[nodiscard]] int Runs() const { return _runs; }
    [[nodiscard]] const char* TypeName() const override { return "ResourcesInitializer"; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnAuthFailed();
    void SignInOrInitialize();
    engine::Task<> InitializeAsync(engine::CancellationToken token);
    void BeginCheckCORS();
    void OnChainEnded();
    engine::Task<> EndLoad();
    void OnFailedLoad(const veloria::OnFailedCORS& failure);
    void ShowAnonymousNotice(std::function<void()> then);
    /// A notice that waits while another one is up: dropping it would leave the start-up with no way on.
    void ShowNoticeWhenFree(std::string key, std::function<void()> onConfirm);
    void RetireSteps();

    engine::Container* _diContainer = nullptr;
    IApplicationStateMachine* _applicationStateMachine = nullptr;
    StartupServices* _services = nullptr;
    LevelsHandler* _levels = nullptr;
    GDMathHelper* _mathHelper = nullptr;
    IResourcesLoadedReceiver* _receiver = nullptr;
    std::unique_ptr<PlayerData> _playerData;
    std::vector<std::unique_ptr<ResponsibilityBase>> _steps;
    std::vector<std::unique_ptr<ResponsibilityBase>> _retired;
    PullTimeResponsibility* _timeStep = nullptr;
    std::optional<engine::CancellationSource> _cts;
    /// Shared with the loading screen's condition, which may be asked after this object is gone.
    std::shared_ptr<bool> _isCORSDone = std::make_shared<bool>(false);
    int _runs = 0;
    /// A notice about the device's files is up, waiting for its confirm.
    bool _fileNoticeUp = false;
};

}  // namespace veloria
