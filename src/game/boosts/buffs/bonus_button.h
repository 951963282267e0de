#pragma once

#include "engine/tasks/cancellation.h"
#include "game/hud/buttons/hud_button.h"

#include <boost/describe/class.hpp>

#include <functional>

namespace engine {
class Label;
}  // namespace engine

namespace veloria {

class IFormulasService;

/// The top panel's random-event button: it counts down from the formula's time each time it shows, hides
/// itself at zero, and each time it goes tells the random events to start counting to the next one.
class BonusButton final : public HudButton {
public:
    [[nodiscard]] const char* TypeName() const override { return "BonusButton"; }
    void Inject(IFormulasService* formulas) { _formulasService = formulas; }

    /// `refuse` runs whenever the button goes, its countdown ended or not.
    void Initialize(std::function<void()> refuse);
    [[nodiscard]] double TimerSeconds() const { return _timer; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Task<> Timer(engine::CancellationToken token);
    void ShowCounter(double seconds);

    IFormulasService* _formulasService = nullptr;
    engine::Label* _timerText = nullptr;
    double _timer = 0;
    engine::CancellationSource _cts;
    std::function<void()> _refuse;
    BOOST_DESCRIBE_CLASS(BonusButton, (HudButton), (), (), (_timerText))
};

}  // namespace veloria
