#pragma once

#include "engine/scene/component.h"
#include "game/framework/services/actions/game_action.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace veloria {

class IApplicationStateMachine;
class IDeferredWindowsService;
class ILoadingScreen;
class ITutorialVisualService;

/// Work that must wait until the player is idle: windows that open on their own, rewards, announcements.
class IActionsQueue {
public:
    virtual ~IActionsQueue() = default;
    virtual void Push(std::function<void()> callback) = 0;
    virtual void Push(std::unique_ptr<GameAction> action) = 0;
    /// The player is busy: the game is not in its plain running state, or a window, popup, intro window or
    /// the advisor is up.
    [[nodiscard]] virtual bool IsBusy() const = 0;
    [[nodiscard]] virtual bool IsReadyForTutorials() const = 0;
};

/// The idle-time queue. From the twelfth idle frame in a row it runs its first action once a frame.
class ActionsQueue : public engine::Component, public engine::Updatable, public IActionsQueue {
public:
    static constexpr std::int32_t kIdleFramesBeforeRun = 11;

    /// The queue created last, or null.
    [[nodiscard]] static IActionsQueue* Instance();

    void Inject(IApplicationStateMachine& stateMachine, IDeferredWindowsService& deferredWindows,
                ILoadingScreen& loadingScreen, ITutorialVisualService& tutorialVisual);

    void Push(std::function<void()> callback) override;
    void Push(std::unique_ptr<GameAction> action) override;
    [[nodiscard]] bool IsBusy() const override;
    [[nodiscard]] bool IsReadyForTutorials() const override;
    [[nodiscard]] std::size_t Count() const { return _actions.size(); }

    void OnUpdate() override;
    [[nodiscard]] const char* TypeName() const override { return "ActionsQueue"; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    [[nodiscard]] bool IsMainStateReady() const;

    IApplicationStateMachine* _stateMachine = nullptr;
    IDeferredWindowsService* _deferredWindows = nullptr;
    ILoadingScreen* _loadingScreen = nullptr;
    ITutorialVisualService* _tutorialVisual = nullptr;
    std::vector<std::unique_ptr<GameAction>> _actions;
    std::int32_t _framesCount = 0;
};

}  // namespace veloria
