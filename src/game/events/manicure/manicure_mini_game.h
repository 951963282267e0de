#pragma once

#include "engine/reactive/property.h"
#include "engine/scene/component.h"
#include "game/events/manicure/manicure_game_data.h"
#include "game/events/manicure/nail_deformation_handler.h"
#include "game/framework/seams/i_mini_games_service.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace veloria {

class IFormulasService;
class NailFormsConfig;
class ManicureMiniGame;

/// The stages of a manicure game, in play order.
enum class ManicureStage : std::int32_t { None, Form, Coloring, Calculating };

/// One stage of the game: it takes the record when it starts, works on it, and hands it on when it ends. Its
/// screen is a template the root shows while the stage is current.
class MiniGameStageBase {
public:
    virtual ~MiniGameStageBase() = default;
    [[nodiscard]] virtual ManicureStage Kind() const = 0;
    [[nodiscard]] virtual std::string_view ScreenTemplate() const = 0;
    virtual void ResetStage() {}
    virtual void OnStageStart(ManicureGameDTO& record) = 0;
    virtual void EndStage(ManicureGameDTO& /*record*/) {}
};

/// Filing: the handler of the target form is reset and takes the strokes; its end measures the form.
class ManicureGameFormStage final : public MiniGameStageBase {
public:
    explicit ManicureGameFormStage(ManicureMiniGame& root) : _root(root) {}
    [[nodiscard]] ManicureStage Kind() const override { return ManicureStage::Form; }
    [[nodiscard]] std::string_view ScreenTemplate() const override { return "ui/events/manicure_form_stage"; }
    void ResetStage() override;
    void OnStageStart(ManicureGameDTO& record) override;
    void EndStage(ManicureGameDTO& record) override;

private:
    ManicureMiniGame& _root;
};

/// Painting: the hue strip sets the chosen hue.
class ManicureGameColoringStage final : public MiniGameStageBase {
public:
    [[nodiscard]] ManicureStage Kind() const override { return ManicureStage::Coloring; }
    [[nodiscard]] std::string_view ScreenTemplate() const override {
        return "ui/events/manicure_coloring_stage";
    }
    void OnStageStart(ManicureGameDTO& record) override { _record = &record; }
    void UpdateColor(float hue) {
        if (!_record) return;
        _record->SelectedColor = hue;
        _record->ColorChosen = true;
    }

private:
    ManicureGameDTO* _record = nullptr;
};

/// The result: scores form and colour, and says so to analytics.
class ManicureGameCalculatingStage final : public MiniGameStageBase {
public:
    ManicureGameCalculatingStage(IFormulasService& formulas, IMiniGamesService& miniGames)
        : _formulas(formulas), _miniGames(miniGames) {}
    [[nodiscard]] ManicureStage Kind() const override { return ManicureStage::Calculating; }
    [[nodiscard]] std::string_view ScreenTemplate() const override { return "ui/events/manicure_result"; }
    void OnStageStart(ManicureGameDTO& record) override;

private:
    IFormulasService& _formulas;
    IMiniGamesService& _miniGames;
};

/// The manicure game: the record of the run, its stages in order with the screen of the current one, the
/// time limit, and a deformation handler per target form. A game ends only through its result screen's
/// claim or the mini games' finish; nothing of it is saved.
class ManicureMiniGame final : public engine::Component, public engine::Updatable {
public:
    /// Seconds the colouring stage adds to a timed game.
    static constexpr float kNextStageBonus = 10;

    void Inject(IFormulasService& formulas, IMiniGamesService& miniGames, const NailFormsConfig& forms);
    [[nodiscard]] const char* TypeName() const override { return "ManicureMiniGame"; }

    [[nodiscard]] MiniGameType GameType() const { return MiniGameType::Manicure; }
    /// Starts a game from the form stage; a timed one starts its countdown.
    void Setup(const ManicureGameConfig& config);
    /// Ends the current stage and the timer, and clears the record.
    void Reset();
    /// On from the current stage; the last stage stays.
    void NextStage();
    /// Ends the current stage and starts `stage` with the same record.
    void ForceSetStage(ManicureStage stage);

    [[nodiscard]] const ManicureGameConfig& Config() const { return _config; }
    [[nodiscard]] ManicureGameDTO& GameDto() { return _record; }
    [[nodiscard]] const engine::ReadOnlyProperty<ManicureStage>& CurrentStage() const {
        return _currentStage;
    }
    /// Seconds left; 0 for a game without a timer.
    [[nodiscard]] const engine::ReadOnlyProperty<float>& CurrentTimer() const { return _timer; }
    [[nodiscard]] bool IsTimerRunning() const { return _timerRunning; }
    /// The handler of the form being filed, none outside the form stage or for a form without one.
    [[nodiscard]] NailDeformationHandler* CurrentHandler() const { return _currentMap; }
    [[nodiscard]] ManicureGameColoringStage& ColoringStage() { return *_coloringStage; }
    /// The node the current stage's screen lives in.
    [[nodiscard]] engine::Node* StageScreen() const { return _stageScreen; }

    /// The form stage's configuration of a form's handler; a form without one is reported.
    void ConfigureForm(NailFormType form);
    /// Moves the countdown on by `seconds`; the frame loop calls it with each frame's time.
    void Tick(float seconds);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    MiniGameStageBase* Stage(ManicureStage kind) const;
    void StartStage(MiniGameStageBase& stage);
    void EndCurrentStage();
    void OnSpendTimer();

    IFormulasService* _formulas = nullptr;
    IMiniGamesService* _miniGames = nullptr;
    const NailFormsConfig* _forms = nullptr;

    ManicureGameConfig _config;
    ManicureGameDTO _record;
    std::vector<std::unique_ptr<NailDeformationHandler>> _handlers;
    NailDeformationHandler* _currentMap = nullptr;
    std::unique_ptr<ManicureGameFormStage> _formStage;
    std::unique_ptr<ManicureGameColoringStage> _coloringStage;
    std::unique_ptr<ManicureGameCalculatingStage> _calculatingStage;
    MiniGameStageBase* _current = nullptr;
    engine::Node* _stageScreen = nullptr;
    engine::Property<ManicureStage> _currentStage{ManicureStage::None};
    engine::Property<float> _timer{0};
    bool _timerRunning = false;

    BOOST_DESCRIBE_CLASS(ManicureMiniGame, (), (), (), ())
};

}  // namespace veloria
