#pragma once

namespace veloria {

/// Makes the application's own components (installers, start-up stand-ins) known to scene files. The game
/// library's components register themselves; these live in the application's library, whose unreferenced
/// files the linker would drop.
void RegisterAppComponents();

}  // namespace veloria
