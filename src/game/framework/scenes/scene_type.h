#pragma once

#include <cstdint>

namespace veloria {

/// The game's scenes by build index.
enum class SceneType : std::int32_t {
    Preloader = 0,     ///< loaded at launch and never unloaded: the core state machine, process-wide services
    ResourceInit = 1,  ///< the start-up driver and the privacy window
    MainScene = 2,     ///< the salon and every service of a play session
    Tutorial = 3,      ///< kept for the build order; nothing loads it
    MiniGames = 4,     ///< a mini game, loaded over the main scene, wired over the main scene's container
};

/// Every caller loads next to what is there; `Single` replaces every loaded scene.
enum class LoadSceneMode : std::uint8_t { Single, Additive };

}  // namespace veloria
