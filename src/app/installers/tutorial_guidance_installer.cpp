/*
 * Passes the advisor and spotlight pointers to BindInstance, each with its concrete type and
 * interface; both start null and are not assigned here, only listed among the described members.
 */
#include "app/installers/tutorial_guidance_installer.h"

#include "game/goals/i_to_do_manager.h"
#include "game/tutorial/guidance/i_tutorial_target_registry.h"
#include "game/tutorial/guidance/tutorial_avatar.h"
#include "game/tutorial/guidance/tutorial_circle_controller.h"

namespace veloria {

void TutorialGuidanceInstaller::InstallBindings(engine::Container& container) {
    BindInstance<TutorialAvatar, ITutorialAvatar>(container, _advisor);
    BindInstance<TutorialCircleController, ITutorialCircleController>(container, _spotlight);
}

}  // namespace veloria
