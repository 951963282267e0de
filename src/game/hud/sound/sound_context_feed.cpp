/*
 * Copies the salon's state into the shared SoundContext, turning state names into modes and
 * passing day and readiness straight through. Inject has to run before OnStart, which dereferences
 * both services. The subscriptions hold a raw pointer to the context, so it must outlive them.
 */
#include "game/hud/sound/sound_context_feed.h"

#include "engine/data/component_registry.h"
#include "engine/scene/runtime.h"
#include "game/framework/seams/i_day_night_service.h"
#include "game/framework/states/i_application_state_machine.h"
#include "game/hud/sound/sound_context.h"
#include "game/startup/persistence/progress_serializer.h"

#include <array>
#include <utility>

namespace veloria {

VELORIA_COMPONENT(SoundContextFeed);

void SoundContextFeed::Inject(IApplicationStateMachine& states, IDayNightService& dayNight) {
    _states = &states;
    _dayNight = &dayNight;
}

// Names must match in full, including case, so a renamed state falls through to None without any
// warning. Two states share Loading: both LoadingApplicationState and
// ResourceInitializationApplicationState give it.
ApplicationMode SoundContextFeed::ModeOf(std::string_view stateName) {
    static constexpr std::array<std::pair<std::string_view, ApplicationMode>, 9> kModes{{
        {"LoadingApplicationState", ApplicationMode::Loading},
        {"ResourceInitializationApplicationState", ApplicationMode::Loading},
        {"ReloadingApplicationState", ApplicationMode::Reloading},
        {"MainInitializationApplicationState", ApplicationMode::Initialization},
        {"MainApplicationState", ApplicationMode::Main},
        {"ConstructionApplicationState", ApplicationMode::Construction},
        {"CleaningApplicationState", ApplicationMode::Cleaning},
        {"BuyablePresentApplicationState", ApplicationMode::Presentation},
        {"MiniGamesApplicationState", ApplicationMode::MiniGame},
    }};
    for (const auto& [name, mode] : kModes)
        if (name == stateName) return mode;
    return ApplicationMode::None;
}

void SoundContextFeed::OnStart() {
    auto* context = GetRuntime().Find<SoundContext>();
    if (!context) return;  // a game without sound
    _states->CurrentState().Subscribe(*this, [context](ApplicationState* state) {
        // A null state leaves the last mode in place instead of reporting None.
        if (state) context->SetMode(ModeOf(state->StateName()));
    });
    _dayNight->IsDay().Subscribe(*this, [context](bool isDay) { context->SetDay(isDay); });
    // Cleared as the reload begins, so the music waits for the next salon's save.
    ProgressSerializer::IsReady().Subscribe(*this, [context](bool ready) { context->SetReady(ready); });
}

}  // namespace veloria
