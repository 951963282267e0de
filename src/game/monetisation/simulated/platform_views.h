#pragma once

namespace engine {
class Component;
}

namespace platform {
class Services;
}

namespace veloria {

/// The platform services of the running game, for the views that plug themselves into them; null when the
/// game runs without (a test, or a data folder held by another game).
[[nodiscard]] platform::Services* PlatformServicesOf(const engine::Component& view);

}  // namespace veloria
