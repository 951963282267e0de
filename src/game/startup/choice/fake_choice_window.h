#pragma once

#include "engine/inject/container.h"
#include "game/framework/windows/async_operation_indicator.h"
#include "game/framework/windows/fullscreen_window.h"
#include "game/startup/choice/choice_types.h"

#include <boost/describe/class.hpp>

#include <set>

namespace veloria {

class CharacterAvatarSelector;
class IApplicationStateMachine;
class IDevConfig;
class IFakeChoiceHost;
class LocationSelector;

/// The first-run choice: the player picks a look and a salon location. The choice is cosmetic; once two
/// locations are chosen the game is saved and reloaded. It has no close button: continue is the way out.
class FakeChoiceWindow : public FullscreenWindow {
public:
    static constexpr float kScaleSeconds = 0.15f;

    /// The first run's host (the tutorial's step and the save) is not built yet: the window shows only in the
    /// developer gallery, where nothing binds it.
    void Inject(IApplicationStateMachine& stateMachine, engine::Optional<IFakeChoiceHost> host,
                IDevConfig& devConfig);

    /// Opens the window, unless the developer switch skips it.
    BaseWindow* Open(std::string source) override;
    void DebugOpen() { Open({}); }
    /// Stores the choice in the player data and closes.
    void Hide() override;
    /// The choice window answers no "go to" requests.
    void OnGoToReceive(const OnGoTo&) override {}

    void OnSelectAvatar(CharacterAvatar avatar) { _currentCharacter = avatar; }
    void OnSelectLocation(SalonLocation location) { _currentLocation = location; }

    [[nodiscard]] CharacterAvatar CurrentCharacter() const { return _currentCharacter; }
    [[nodiscard]] SalonLocation CurrentLocation() const { return _currentLocation; }
    [[nodiscard]] bool Saving() const { return _saving; }
    [[nodiscard]] const char* TypeName() const override { return "FakeChoiceWindow"; }

protected:
    void OnCreate() override;

private:
    engine::Task<> SaveAndSwitch();

    IApplicationStateMachine* _applicationStateMachine = nullptr;
    IFakeChoiceHost* _host = nullptr;
    IDevConfig* _devConfig = nullptr;
    LocationSelector* _locationSelector = nullptr;
    CharacterAvatarSelector* _charapterSelector = nullptr;
    engine::Button* _continue = nullptr;
    CharacterAvatar _currentCharacter = CharacterAvatar::None;
    SalonLocation _currentLocation = SalonLocation::None;
    std::set<SalonLocation> _obtainedLocations;
    bool _saving = false;

    BOOST_DESCRIBE_CLASS(FakeChoiceWindow, (FullscreenWindow), (), (),
                         (_locationSelector, _charapterSelector, _continue))
};

}  // namespace veloria
