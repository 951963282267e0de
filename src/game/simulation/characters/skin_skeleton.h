#pragma once

#include "game/startup/skins/dynamic_loadable_rig.h"

#include <memory>

namespace engine {
class SkeletonData;
}

namespace veloria {

/// A character's skeleton from a downloaded skin: its atlas text over the material's texture, its skeleton
/// text at the rig's scale. Null, with the reason logged, for a package that lacks either or does not read.
[[nodiscard]] std::shared_ptr<const engine::SkeletonData> BuildSkinSkeleton(const EmployerRigData& rig,
                                                                            const SkinMaterial& material,
                                                                            const SkinPackage& package);

}  // namespace veloria
