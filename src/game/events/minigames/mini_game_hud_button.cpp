/*
 * Keeps a countdown label in step with one mini game and starts that game behind a fade when
 * pressed. Changes of the game's state or of the service's pause and availability hide the button.
 */
#include "game/events/minigames/mini_game_hud_button.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "game/framework/helpers/time_texts.h"
#include "game/framework/windows/fade_panel_interface.h"
#include "game/hud/popups/tooltip/i_ui_tooltip.h"
#include "game/startup/features/i_features_availability_service.h"

namespace veloria {

void MiniGameHudButton::Inject(IFeaturesAvailabilityService& features, engine::Optional<IUITooltip> tooltip,
                               IMiniGamesService& miniGames, IFadePanel& fadePanel) {
    HudButton::Inject(features, *tooltip);
    _miniGamesService = &miniGames;
    _fadePanel = &fadePanel;
}

void MiniGameHudButton::Construct() {
    HudButton::Construct();
    IMiniGameData* game = _miniGamesService->GetMiniGameData(_miniGameType);
    // A type the service does not know gets no subscriptions at all.
    if (!game) return;
    // The text uses the rounded whole seconds of the game and not the raw counter passed in.
    game->Counter().Subscribe(*this, [this, game](const TimeSpan&) {
        if (_counter) _counter->SetMarkup(SecondsToFormattedTime(game->LeftStateTimeInSeconds()));
    });
    // Whether the game could be offered is worked out on every change, but the button stays hidden: the
    // salon's way into a mini game is the big event.
    const auto hide = [this](const auto&) { GetNode().SetActive(false); };
    game->State().Subscribe(*this, hide);
    _miniGamesService->IsPaused().Subscribe(*this, hide);
    _miniGamesService->IsAvailable().Subscribe(*this, hide);
}

void MiniGameHudButton::OnPressed() { StartTask(RunGame()); }

engine::Task<> MiniGameHudButton::RunGame() {
    // Checked before the fade, so a refused press does not darken the screen.
    if (_fadePanel->IsPlayingFade() || !_miniGamesService->CanStart()) co_return;
    co_await _fadePanel->FadeIn();
    // The result is not needed: the fade out follows either way, so the screen does not stay
    // covered.
    _miniGamesService->Start(_miniGameType, MiniGameRunSource::FromHud);
    co_await _fadePanel->FadeOut();
}

VELORIA_COMPONENT(MiniGameHudButton);

}  // namespace veloria
