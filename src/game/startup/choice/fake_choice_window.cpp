/*
 * Runs the first-run choice window, from opening it to saving the result and reloading the game.
 * Open fills both selectors from PlayerData and scales the window up. The continue button calls
 * Hide, which writes the choice to PlayerData, and then starts SaveAndSwitch, which saves through
 * the host and reloads only if that succeeded.
 */
#include "game/startup/choice/fake_choice_window.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/events/analytics_events.h"
#include "game/framework/helpers/dev_config.h"
#include "game/framework/states/i_application_state_machine.h"
#include "game/framework/windows/button_action.h"
#include "game/startup/choice/choice_selectors.h"
#include "game/startup/choice/i_fake_choice_host.h"
#include "game/startup/player/player_data.h"

#include <memory>

namespace veloria {

VELORIA_COMPONENT(FakeChoiceWindow);

void FakeChoiceWindow::Inject(IApplicationStateMachine& stateMachine, engine::Optional<IFakeChoiceHost> host,
                              IDevConfig& devConfig) {
    _applicationStateMachine = &stateMachine;
    // The host is optional and may be null, so each use of it is checked.
    _host = host.Get();
    _devConfig = &devConfig;
}

void FakeChoiceWindow::OnCreate() {
    FullscreenWindow::OnCreate();
    if (_continue) {
        ButtonAction::Set(*_continue, [this] {
            // Hide has to come first: it adds the chosen location to the set that SaveAndSwitch
            // counts and hands the choice to PlayerData before the save.
            Hide();
            StartTask(SaveAndSwitch());
        });
    }
    if (_canvas) _canvas->SetEnabled(false);
    // Starts at zero so that the first Open has something to grow from.
    if (_rect) _rect->GetNode().SetLocalScale({0, 0});
}

BaseWindow* FakeChoiceWindow::Open(std::string source) {
    // Returns before any state is touched, so callers must accept a null window.
    if (_devConfig && _devConfig->SkipFakeChooseWindow()) return nullptr;
    engine::log::Info("Open FakeChoiceWindow");
    std::vector<SalonLocation> completed;
    for (std::int32_t location : PlayerData::CompletedLocations()) {
        completed.push_back(static_cast<SalonLocation>(location));
        _obtainedLocations.insert(static_cast<SalonLocation>(location));
    }
    // The default slot is selected inside this call, so the callback may run before it returns.
    if (_locationSelector)
        _locationSelector->Initialize(completed,
                                      [this](SalonLocation location) { OnSelectLocation(location); });
    if (_charapterSelector)
        _charapterSelector->Initialize([this](CharacterAvatar avatar) { OnSelectAvatar(avatar); },
                                       static_cast<CharacterAvatar>(PlayerData::CurrCharacterAvatar()));
    if (_canvas) _canvas->SetEnabled(true);
    if (_rect) {
        auto& tweens = GetRuntime().GetTweens();
        tweens.KillTarget(&_rect->GetNode());
        engine::tween::Scale(tweens, _rect->GetNode(), {1, 1}, engine::Seconds(kScaleSeconds));
    }
    return FullscreenWindow::Open(std::move(source));
}

void FakeChoiceWindow::Hide() {
    // None is kept out because it would be stored as a location and raise the count tested in
    // SaveAndSwitch.
    if (_currentLocation != SalonLocation::None) _obtainedLocations.insert(_currentLocation);
    std::set<std::int32_t> locations;
    for (SalonLocation location : _obtainedLocations) locations.insert(static_cast<std::int32_t>(location));
    PlayerData::SaveFakeChoiceData(static_cast<std::int32_t>(_currentCharacter), std::move(locations));
    OnAnalyticsEvent::Push("fake_choice",
                           {{"source", NameOf(_currentCharacter)}, {"sub_source", NameOf(_currentLocation)}});
    if (_canvas) _canvas->SetEnabled(false);
    if (_rect) {
        auto& tweens = GetRuntime().GetTweens();
        tweens.KillTarget(&_rect->GetNode());
        engine::tween::Scale(tweens, _rect->GetNode(), {0, 0}, engine::Seconds(kScaleSeconds));
    }
    FullscreenWindow::Hide();
}

engine::Task<> FakeChoiceWindow::SaveAndSwitch() {
    // Goes on only with two different locations. A first choice of 1 gives {1} and stops here;
    // with 1 completed, choosing 2 gives {1, 2} and saves. The flag turns away a second call while
    // a save is running.
    if (_obtainedLocations.size() < 2 || _saving) co_return;
    if (_host && _host->HasActiveTutorialStep()) _host->StopTutorialStep();
    _saving = true;
    // Shared with the indicator's condition, which may outlive this coroutine's frame.
    auto done = std::make_shared<bool>(false);
    AsyncOperationIndicator::ShowLoading(AsyncOperationIndicator::Condition([done] { return *done; }));
    // Without a host nothing can be saved, so this counts as a failed save and the game is not
    // reloaded.
    const bool saved = _host ? co_await _host->AsyncSerialize() : false;
    *done = true;
    // Cleared before the result is checked, so a failed save can be tried again.
    _saving = false;
    // An unsaved choice must not be reloaded over: the save has told the player why, and the game goes on.
    if (!saved) {
        engine::log::Warning("The first-run choice was not saved; the game is not reloaded");
        co_return;
    }
    if (_applicationStateMachine) _applicationStateMachine->ReloadGame();
}

}  // namespace veloria
