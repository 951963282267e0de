/*
 * Registers the marker component with the engine's component registry.
 */
#include "game/startup/design/employers_resolver.h"

#include "engine/data/component_registry.h"

namespace veloria {

VELORIA_COMPONENT(EmployersResolver);

}  // namespace veloria
