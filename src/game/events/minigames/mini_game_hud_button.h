#pragma once

#include "engine/inject/container.h"
#include "engine/tasks/task.h"
#include "game/framework/seams/i_mini_games_service.h"
#include "game/hud/buttons/hud_button.h"

#include <boost/describe/class.hpp>

namespace engine {
class Label;
}

namespace veloria {

class IFadePanel;
class IUITooltip;

/// A HUD shortcut into a mini game, with its availability countdown. The salon does not place it: the mini
/// game is reached through the big event, so the button hides itself whatever its game's state.
class MiniGameHudButton final : public HudButton {
public:
    [[nodiscard]] const char* TypeName() const override { return "MiniGameHudButton"; }
    // tooltip: only explains a locked button, and scenes without the HUD's tooltip have none.
    void Inject(IFeaturesAvailabilityService& features, engine::Optional<IUITooltip> tooltip,
                IMiniGamesService& miniGames, IFadePanel& fadePanel);

protected:
    void Construct() override;
    void OnPressed() override;

private:
    engine::Task<> RunGame();

    IMiniGamesService* _miniGamesService = nullptr;
    IFadePanel* _fadePanel = nullptr;
    MiniGameType _miniGameType = MiniGameType::Manicure;
    engine::Label* _counter = nullptr;
    BOOST_DESCRIBE_CLASS(MiniGameHudButton, (HudButton), (), (), (_miniGameType, _counter))
};

}  // namespace veloria
