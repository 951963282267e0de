/*
 * Looks the services up through the view's runtime on every call, so nothing is cached here.
 */
#include "game/monetisation/simulated/platform_views.h"

#include "engine/scene/component.h"
#include "engine/scene/runtime.h"
#include "platform/services.h"

namespace veloria {

platform::Services* PlatformServicesOf(const engine::Component& view) {
    return view.GetRuntime().Find<platform::Services>();
}

}  // namespace veloria
