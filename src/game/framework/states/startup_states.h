#pragma once

#include "game/framework/states/application_state.h"

#include <boost/describe/class.hpp>

namespace veloria {

class ISceneManager;

/// The first mode of every start: loads the resource-initialization scene and hands over to it.
class LoadingApplicationState final : public ApplicationState {
public:
    void Inject(engine::Container& container, IApplicationStateMachine& stateMachine, ISceneManager& scenes);
    [[nodiscard]] std::string_view StateName() const override { return "LoadingApplicationState"; }
    void OnEnter(std::span<const std::any> arguments) override;
    void OnExit() override {}
    [[nodiscard]] const char* TypeName() const override { return "LoadingApplicationState"; }

private:
    engine::Task<> Load();
    ISceneManager* _scenes = nullptr;
    BOOST_DESCRIBE_CLASS(LoadingApplicationState, (), (), (), ())
};

/// The playing mode; it only marks that the game is being played.
class MainApplicationState final : public ApplicationState {
public:
    [[nodiscard]] std::string_view StateName() const override { return "MainApplicationState"; }
    void OnEnter(std::span<const std::any>) override {}
    void OnExit() override {}
    [[nodiscard]] const char* TypeName() const override { return "MainApplicationState"; }

private:
    BOOST_DESCRIBE_CLASS(MainApplicationState, (), (), (), ())
};

/// Tears the main scene down behind the loading screen and starts over from the loading mode.
class ReloadingApplicationState final : public ApplicationState {
public:
    void Inject(engine::Container& container, IApplicationStateMachine& stateMachine, ISceneManager& scenes);
    [[nodiscard]] std::string_view StateName() const override { return "ReloadingApplicationState"; }
    void OnEnter(std::span<const std::any> arguments) override;
    void OnExit() override {}
    [[nodiscard]] bool IsDone() const { return _isDone; }
    /// 0.1 while the main scene is still there, 0.5 once it has gone, 1 once the start-up scene is back.
    [[nodiscard]] float ProgressHandler() const;
    [[nodiscard]] const char* TypeName() const override { return "ReloadingApplicationState"; }

private:
    engine::Task<> Reload();
    ISceneManager* _scenes = nullptr;
    bool _isDone = false;
    BOOST_DESCRIBE_CLASS(ReloadingApplicationState, (), (), (), ())
};

}  // namespace veloria
