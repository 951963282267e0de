/*
 * Deals the manicure game when its scene starts and runs what surrounds play: the keys, the finish
 * button and the guided run's hint. The service's current run steers most of it: without one
 * nothing is dealt and the finish button hides. A guided run gets fixed settings and then starts
 * the tutorial, whose current step decides which hint label shows; other runs get a random deal.
 * The services have to be injected before OnStart or OnUpdate, which use them directly.
 */
#include "game/events/manicure/mini_games_initializer.h"

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/events/manicure/manicure_mini_game.h"
#include "game/events/minigames/mini_games_application_state.h"
#include "game/framework/seams/i_mini_game_tutorial_service.h"
#include "game/framework/seams/i_mini_games_service.h"
#include "game/framework/states/i_application_state_machine.h"

#include <optional>
#include <utility>

namespace veloria {

namespace {

/// A normal game: a form among the first `forms`, a hue of the table and a hand, all at random.
ManicureGameConfig RandomGame(engine::Random& random, std::int64_t forms, bool anyHand) {
    ManicureGameConfig config;
    // With forms = 7 the bounds passed are 0 and 6, so forms must be at least 1.
    config.FormType = static_cast<NailFormType>(random.Range(std::int64_t{0}, forms - 1));
    config.EvaluatedColor = manicure_score::kColorTable[static_cast<std::size_t>(
        random.Range(std::int64_t{0}, std::int64_t{manicure_score::kColorTable.size()} - 1))];
    config.Race = anyHand ? static_cast<CustomerData::Race>(random.Range(std::int64_t{0}, std::int64_t{2}))
                          : CustomerData::Race::Euro;
    config.Timer = MiniGamesInitializer::kTimer;
    return config;
}

}  // namespace

void MiniGamesInitializer::Inject(IApplicationStateMachine& stateMachine, IMiniGamesService& miniGames,
                                  IMiniGameTutorialService& tutorial) {
    _stateMachine = &stateMachine;
    _miniGamesService = &miniGames;
    _tutorial = &tutorial;
}

void MiniGamesInitializer::OnStart() {
    // The scene can also start in another application state; the game is then left as it is,
    // without an error.
    if (!_stateMachine->CurrentStateIs<MiniGamesApplicationState>()) return;
    const auto& running = _miniGamesService->Current().Value();
    if (!running || !_miniGame) {
        engine::log::Error("The mini-game scene started without a game to play");
        return;
    }
    if (running->IsTutorialRun) {
        ManicureGameConfig config;
        config.FormType = _firstRunFormType;
        config.Timer = _firstRunTimer;
        // With the default fields a RunCount of 0 gives 0.9 and any other count 0.4. IsFirstRun is
        // set for both, as it marks the guided deal rather than the count.
        config.EvaluatedColor = running->RunCount == 0 ? _firstRunEvaluatedColor : _secondRunEvaluatedColor;
        config.Race = CustomerData::Race::Euro;
        config.IsFirstRun = true;
        _miniGame->Setup(config);
        // The guided steps start once the game is dealt: the colour slider's step reads its colour.
        _tutorial->StartTutorial(MiniGameType::Manicure);
        return;
    }
    // The opening deal draws from seven forms and any hand, wider than the R key's deal of four
    // forms on the Euro hand.
    _miniGame->Setup(RandomGame(GetRuntime().GetRandom(), 7, true));
}

void TempMiniGameCloser::Inject(IMiniGamesService& miniGames) { _miniGamesService = &miniGames; }

void TempMiniGameCloser::OnUpdate() {
    auto* application = GetRuntime().Find<engine::Application>();
    if (!application) return;
    const engine::Input& input = application->GetInput();
    // Leaving is tested first and returns, so Escape and R pressed in the same frame end the game
    // without a new deal.
    if (input.KeyPressed("Escape") || input.KeyPressed("AC Back")) {
        _miniGamesService->TryFinishCurrentMiniGame();
        return;
    }
    if (!input.KeyPressed("R") || !_miniGame) return;
    const auto& running = _miniGamesService->Current().Value();
    // A new deal after the result was claimed would pay a second time, and a guided run keeps its form.
    if (!running || running->IsTutorialRun || _miniGamesService->IsFinishing()) return;
    _miniGame->Setup(RandomGame(GetRuntime().GetRandom(), 4, false));
}

void TempMiniGameFinishButton::Inject(IMiniGamesService& miniGames) { _miniGamesService = &miniGames; }

void TempMiniGameFinishButton::OnStart() {
    if (_button) _button->Clicked.Subscribe(*this, [this] { _miniGamesService->TryFinishCurrentMiniGame(); });
    // The handler switches this component's own node, so showing the button again depends on the
    // subscription still being delivered while the node is inactive.
    _miniGamesService->Current().Subscribe(*this, [this](const std::optional<RunningMiniGame>& running) {
        GetNode().SetActive(running.has_value());
    });
}

void ManicureTutorialHint::OnStart() {
    // Hides everything first, so without a tutorial service the hint stays hidden.
    Show(nullptr);
    if (_tutorial)
        _tutorial->CurrentState().Subscribe(*this,
                                            [this](IMiniGameTutorialState* const& step) { Show(step); });
}

void ManicureTutorialHint::Show(const IMiniGameTutorialState* step) {
    // With no step the kind is nullopt, which equals none of the kinds below, so null and any step
    // without a label of its own both hide every label and the pill.
    const auto kind = step ? std::optional(step->Kind()) : std::nullopt;
    const bool filing = kind == MiniGameTutorialStepKind::NailFormer;
    const bool next = kind == MiniGameTutorialStepKind::PressButton;
    const bool colour = kind == MiniGameTutorialStepKind::PressSlider;
    for (auto [label, shown] : {std::pair{_file, filing}, {_next, next}, {_colour, colour}})
        if (label) label->GetNode().SetActive(shown);
    if (_pill) _pill->GetNode().SetActive(filing || next || colour);
}

VELORIA_COMPONENT(MiniGamesInitializer);
VELORIA_COMPONENT(ManicureTutorialHint);
VELORIA_COMPONENT(TempMiniGameCloser);
VELORIA_COMPONENT(TempMiniGameFinishButton);

}  // namespace veloria
