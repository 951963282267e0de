/*
 * Records which skins to wear and, once a skeleton exists, puts them on. The names must not be the
 * list CurrentSkin returns, which is cleared first.
 */
#include "game/startup/skins/rig_combiner.h"

#include "engine/data/component_registry.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_renderer.h"

namespace veloria {

VELORIA_COMPONENT(RigCombiner);

void RigCombiner::Combine(const std::vector<std::string>& names) {
    _currentSkin.clear();
    engine::Skeleton* skeleton = _skeleton ? _skeleton->GetSkeleton() : nullptr;
    for (const auto& name : names) {
        if (name.empty()) continue;
        // Before the skeleton is built every name is kept; afterwards only those it has.
        if (!skeleton || skeleton->Data().FindSkin(name)) _currentSkin.push_back(name);
    }
    if (!skeleton) return;
    skeleton->SetSkins(_currentSkin);
    skeleton->SetToSetupPose();
    // The reset above wiped the animated pose, so the current animation is applied again at once.
    if (auto* state = _skeleton->GetAnimationState()) state->Apply(*skeleton);
}

}  // namespace veloria
