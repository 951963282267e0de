#pragma once

#include "engine/inject/container.h"
#include "engine/scene/component.h"
#include "game/events/manicure/manicure_game_data.h"

#include <boost/describe/class.hpp>

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace veloria {

class IApplicationStateMachine;
class IMiniGamesService;
class IMiniGameTutorialService;
class IMiniGameTutorialState;
class ManicureMiniGame;

/// Sets the manicure game up when the mini-game scene starts in the mini-game mode: the tutorial's form,
/// hue and hand for a guided run, otherwise a form, a hue and a hand drawn at random with 30 seconds.
class MiniGamesInitializer final : public engine::Component {
public:
    static constexpr float kTimer = 30;

    [[nodiscard]] const char* TypeName() const override { return "MiniGamesInitializer"; }
    void Inject(IApplicationStateMachine& stateMachine, IMiniGamesService& miniGames,
                IMiniGameTutorialService& tutorial);

protected:
    void OnStart() override;

private:
    IApplicationStateMachine* _stateMachine = nullptr;
    IMiniGamesService* _miniGamesService = nullptr;
    IMiniGameTutorialService* _tutorial = nullptr;
    ManicureMiniGame* _miniGame = nullptr;
    NailFormType _firstRunFormType = NailFormType::Tutorial;
    float _firstRunEvaluatedColor = 0.9f;
    float _secondRunEvaluatedColor = 0.4f;
    float _firstRunTimer = 0;
    BOOST_DESCRIBE_CLASS(MiniGamesInitializer, (), (), (),
                         (_miniGame, _firstRunFormType, _firstRunEvaluatedColor, _secondRunEvaluatedColor,
                          _firstRunTimer))
};

/// The keys of the mini-game scene: Escape (the back button) leaves the game without a reward, its run
/// counted; R deals a new game of the first four forms, except on a guided run or once the game is ending.
class TempMiniGameCloser final : public engine::Component, public engine::Updatable {
public:
    [[nodiscard]] const char* TypeName() const override { return "TempMiniGameCloser"; }
    void Inject(IMiniGamesService& miniGames);

protected:
    void OnUpdate() override;

private:
    IMiniGamesService* _miniGamesService = nullptr;
    ManicureMiniGame* _miniGame = nullptr;
    BOOST_DESCRIBE_CLASS(TempMiniGameCloser, (), (), (), (_miniGame))
};

/// The finish button of the mini-game scene: shown while a game runs, it leaves the game without a reward.
class TempMiniGameFinishButton final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "TempMiniGameFinishButton"; }
    void Inject(IMiniGamesService& miniGames);

protected:
    void OnStart() override;

private:
    IMiniGamesService* _miniGamesService = nullptr;
    engine::Button* _button = nullptr;
    BOOST_DESCRIBE_CLASS(TempMiniGameFinishButton, (), (), (), (_button))
};

/// The words under a guided first run's hand: what to do for the step being played (file the nail, go on,
/// pick the colour); nothing shows while no step asks the player for anything.
class ManicureTutorialHint final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "ManicureTutorialHint"; }
    // tutorial: absent where the game is shown outside its own scene (the galleries); then no hint shows.
    void Inject(engine::Optional<IMiniGameTutorialService> tutorial) { _tutorial = tutorial; }

protected:
    void OnStart() override;

private:
    void Show(const IMiniGameTutorialState* step);

    engine::Optional<IMiniGameTutorialService> _tutorial;
    engine::Image* _pill = nullptr;
    engine::Label* _file = nullptr;
    engine::Label* _next = nullptr;
    engine::Label* _colour = nullptr;
    BOOST_DESCRIBE_CLASS(ManicureTutorialHint, (), (), (), (_pill, _file, _next, _colour))
};

}  // namespace veloria
