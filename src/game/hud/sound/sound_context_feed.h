#pragma once

#include "engine/scene/component.h"

#include <string_view>

namespace veloria {

class IApplicationStateMachine;
class IDayNightService;
enum class ApplicationMode : std::int32_t;

/// Keeps the game's sound context in step with the salon while the main scene runs: day or night, the
/// application's mode and whether the player's save is loaded, which is what the music follows.
class SoundContextFeed final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "SoundContextFeed"; }
    void Inject(IApplicationStateMachine& states, IDayNightService& dayNight);

    /// The sound's name for an application state; `None` for states that sound does not tell apart.
    [[nodiscard]] static ApplicationMode ModeOf(std::string_view stateName);

protected:
    void OnStart() override;

private:
    IApplicationStateMachine* _states = nullptr;
    IDayNightService* _dayNight = nullptr;
};

}  // namespace veloria
