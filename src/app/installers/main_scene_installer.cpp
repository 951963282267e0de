#include "app/installers/main_scene_installer.h"

#include "engine/scene/runtime.h"
#include "game/framework/time/time_service.h"

namespace veloria {

void MainSceneInstaller::InstallBindings(engine::Container& container) {
    InstallCommon(container);
    // The dialogue runner, runtime manager, random events, daily quests, lootboxes, offers, construction,
    // state observer, day and night, customer services, mini games, daily rewards and the fortune wheel bind
    // here, in that order, as their owners add them; the time service keeps its place among them.
    const engine::Clock& clock = GetRuntime().GetClock();
    container.Bind<TimeService>()
        .FromFactory([&clock] { return std::make_unique<TimeService>(clock); })
        .As<ITimeService>();
}

}  // namespace veloria
