#pragma once

#include "engine/tasks/cancellation.h"
#include "game/boosts/buffs/baff_icons.h"
#include "game/hud/buttons/hud_button.h"

#include <boost/describe/class.hpp>

#include <functional>

namespace engine {
struct BuildContext;
class Button;
class Image;
class Label;
}  // namespace engine

namespace veloria {

class IFormulasService;
class PopupWindow;

/// The top panel's random-event button: it counts down from the formula's time each time it shows, hides
/// itself at zero, and each time it goes tells the random events to start counting to the next one.
class BonusButton final : public HudButton {
public:
    [[nodiscard]] const char* TypeName() const override { return "BonusButton"; }
    /// The HUD button's own needs come too: this hides its Inject.
    void Inject(IFeaturesAvailabilityService& features, IUITooltip& tooltip, IFormulasService& formulas) {
        HudButton::Inject(features, tooltip);
        _formulasService = &formulas;
    }

    /// `refuse` runs whenever the button goes, its countdown ended or not.
    void Initialize(std::function<void()> refuse);
    [[nodiscard]] double TimerSeconds() const { return _timer; }
    /// Markup: `sprites="inline:{}_Baff"`, the icon of each kind.
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);
    void SetIcon(BaffType type);
    /// The button's only action becomes opening that popup.
    void SetWindowToOpen(PopupWindow* popup);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Task<> Timer(engine::CancellationToken token);
    void ShowCounter(double seconds);

    IFormulasService* _formulasService = nullptr;
    engine::Label* _timerText = nullptr;
    engine::Image* _icon = nullptr;
    engine::Button* _eventButton = nullptr;
    BaffIcons _spritesHolder;
    double _timer = 0;
    engine::CancellationSource _cts;
    std::function<void()> _refuse;
    BOOST_DESCRIBE_CLASS(BonusButton, (HudButton), (), (), (_timerText, _icon, _eventButton))
};

}  // namespace veloria
