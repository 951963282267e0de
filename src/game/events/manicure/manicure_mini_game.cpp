/*
 * Runs one manicure game as a chain of stages that share a single record. Setup resets the game
 * and starts the form stage, NextStage moves on to colouring and then to the result, and a spent
 * timer jumps straight to the result. A change of stage goes through EndCurrentStage, which lets
 * the old stage write to the record, and StartStage, which hands that record to the next stage and
 * creates its screen. Inject has to come before OnCreate, and OnCreate before Setup, since each
 * step uses what the one before it stored.
 */
#include "game/events/manicure/manicure_mini_game.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/data/template_instantiator.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "game/events/manicure/nail_forms_config.h"
#include "game/framework/events/analytics_events.h"
#include "game/startup/formulas/i_formulas_service.h"

#include <boost/describe/enum_to_string.hpp>

#include <limits>

namespace veloria {

void ManicureGameFormStage::ResetStage() {
    if (NailDeformationHandler* handler = _root.CurrentHandler()) handler->ResetPositions();
}

void ManicureGameFormStage::OnStageStart(ManicureGameDTO& record) {
    // The form is replaced in the record itself, so screens that read the record see the
    // tutorial's form too.
    if (record.IsFirstRun) record.FormType = NailFormType::Tutorial;
    _root.ConfigureForm(record.FormType);
}

void ManicureGameFormStage::EndStage(ManicureGameDTO& record) {
    const NailDeformationHandler* handler = _root.CurrentHandler();
    // Without a handler the record keeps its empty mesh and a match of 0, which scores no form
    // points.
    if (!handler) return;
    record.Mesh = handler->CurrentMesh();
    record.MatchValue = handler->GetFormMatching();
}

void ManicureGameCalculatingStage::OnStageStart(ManicureGameDTO& record) {
    // The coin lookup runs inside Calculate, and a first run skips it because its reward is a
    // fixed number of gems.
    manicure_score::Calculate(record,
                              [this](std::int32_t stars) { return _formulas.GetMiniGameReward(stars); });
    const IMiniGameData* data = _miniGames.GetMiniGameData(MiniGameType::Manicure);
    OnAnalyticsEvent::Push(
        "manicure_minigame_finished",
        {{"id", "Manicure"}, {"result", data ? data->RunCount() + 1 : 1}, {"count", record.StarsCount}});
}

void ManicureMiniGame::Inject(IFormulasService& formulas, IMiniGamesService& miniGames,
                              const NailFormsConfig& forms) {
    _formulas = &formulas;
    _miniGames = &miniGames;
    _forms = &forms;
}

void ManicureMiniGame::OnCreate() {
    for (const NailFormDesign& design : _forms->Forms())
        _handlers.push_back(std::make_unique<NailDeformationHandler>(design, _forms->BaseCurve()));
    _formStage = std::make_unique<ManicureGameFormStage>(*this);
    _coloringStage = std::make_unique<ManicureGameColoringStage>();
    _calculatingStage = std::make_unique<ManicureGameCalculatingStage>(*_formulas, *_miniGames);
}

void ManicureMiniGame::OnDestroy() {
    // Teardown drops the stage without calling its EndStage, so nothing is measured or scored
    // here.
    _timerRunning = false;
    _current = nullptr;
}

MiniGameStageBase* ManicureMiniGame::Stage(ManicureStage kind) const {
    switch (kind) {
        case ManicureStage::Form:
            return _formStage.get();
        case ManicureStage::Coloring:
            return _coloringStage.get();
        case ManicureStage::Calculating:
            return _calculatingStage.get();
        default:
            return nullptr;
    }
}

void ManicureMiniGame::Setup(const ManicureGameConfig& config) {
    // Reset runs first so that a game still in progress ends against its old record before the new
    // one is filled.
    Reset();
    _config = config;
    _record = ManicureGameDTO{};
    _record.FormType = config.FormType;
    _record.EvaluatedColor = config.EvaluatedColor;
    _record.Race = config.Race;
    _record.IsFirstRun = config.IsFirstRun;
    ForceSetStage(ManicureStage::Form);
    if (config.Timer > 0) {
        _timer.Set(config.Timer == std::numeric_limits<float>::max() ? ManicureGameConfig::kLongestTimer
                                                                     : config.Timer);
        _timerRunning = true;
    }
}

void ManicureMiniGame::Reset() {
    _timerRunning = false;
    _timer.Set(0);
    EndCurrentStage();
    _currentMap = nullptr;
    _record = ManicureGameDTO{};
}

void ManicureMiniGame::EndCurrentStage() {
    // Each stage ends and its screen goes once, whoever ends it.
    if (MiniGameStageBase* stage = std::exchange(_current, nullptr)) {
        // _current is already null here, so a nested call finds no stage to end again.
        stage->EndStage(_record);
        stage->ResetStage();
    }
    if (engine::Node* screen = std::exchange(_stageScreen, nullptr)) screen->Destroy();
    _currentStage.Set(ManicureStage::None);
}

void ManicureMiniGame::StartStage(MiniGameStageBase& stage) {
    _current = &stage;
    // Runs before the screen is created, so the screen finds the form configured or the score
    // already worked out.
    stage.OnStageStart(_record);
    // The result stops the clock: nothing scores or pays again behind its screen.
    if (stage.Kind() == ManicureStage::Calculating) _timerRunning = false;
    if (auto* templates = GetRuntime().Find<engine::ITemplateInstantiator>())
        _stageScreen = templates->Instantiate(stage.ScreenTemplate(), GetNode());
    if (!_stageScreen)
        engine::log::Error("The manicure game has no screen for its stage {}", stage.ScreenTemplate());
    // Set last, so whoever follows this property finds the stage started and StageScreen up to
    // date.
    _currentStage.Set(stage.Kind());
}

void ManicureMiniGame::ForceSetStage(ManicureStage kind) {
    MiniGameStageBase* stage = Stage(kind);
    // The check comes before anything is ended, so a kind without a stage leaves the current one
    // running.
    if (!stage) return;
    EndCurrentStage();
    StartStage(*stage);
}

void ManicureMiniGame::NextStage() {
    if (!_current || _current->Kind() == ManicureStage::Calculating) return;
    // Relies on the enum's order: Form is 1, Coloring 2 and Calculating 3.
    const auto next = static_cast<ManicureStage>(static_cast<std::int32_t>(_current->Kind()) + 1);
    MiniGameStageBase* stage = Stage(next);
    if (!stage) return;
    // The form is measured before its handler is reset, then the next stage takes the record.
    EndCurrentStage();
    StartStage(*stage);
    // Entering colouring with 12.5 seconds left gives 22.5; an untimed or first-run game gets no
    // bonus.
    if (next != ManicureStage::Calculating && !_record.IsFirstRun && _timerRunning)
        _timer.Set(_timer.Value() + kNextStageBonus);
}

void ManicureMiniGame::ConfigureForm(NailFormType form) {
    _currentMap = nullptr;
    for (const auto& handler : _handlers) {
        if (handler->Form() != form) continue;
        _currentMap = handler.get();
        break;
    }
    if (!_currentMap) {
        engine::log::Error("The manicure game has no nail form {} (content/design/ManicureForms.json)",
                           boost::describe::enum_to_string(form, "?"));
        return;
    }
    _currentMap->ResetFormWithRecalculation();
}

void ManicureMiniGame::Tick(float seconds) {
    if (!_timerRunning) return;
    // A long frame can take this below zero for a moment: 0.02 left less 0.03 gives -0.01 before
    // the 0 is set.
    _timer.Set(_timer.Value() - seconds);
    if (_timer.Value() > 0) return;
    _timer.Set(0);
    // Stopped before the stage changes, so the same countdown cannot run out twice.
    _timerRunning = false;
    OnSpendTimer();
}

void ManicureMiniGame::OnUpdate() { Tick(static_cast<float>(GetRuntime().GetTime().Delta())); }

// A timeout in the form stage skips colouring, so the hue is scored at its starting 0.
void ManicureMiniGame::OnSpendTimer() { ForceSetStage(ManicureStage::Calculating); }

VELORIA_COMPONENT(ManicureMiniGame);

}  // namespace veloria
