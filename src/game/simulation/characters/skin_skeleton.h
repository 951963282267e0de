#pragma once

#include "game/startup/skins/dynamic_loadable_rig.h"

#include <memory>
#include <string_view>

namespace engine {
class SkeletonData;
}

namespace veloria {

/// A character's skeleton from a downloaded skin: its atlas text over the material's texture, its skeleton
/// text at the rig's scale. Null, with the reason logged, for a package that lacks either or does not read.
[[nodiscard]] std::shared_ptr<const engine::SkeletonData> BuildSkinSkeleton(const EmployerRigData& rig,
                                                                            const SkinMaterial& material,
                                                                            const SkinPackage& package);

/// The same, built once per skin, scale and texture for the whole process: every character named after the
/// skin wears it from then on, also those made after it was downloaded.
[[nodiscard]] std::shared_ptr<const engine::SkeletonData> SharedSkinSkeleton(const EmployerRigData& rig,
                                                                             const SkinMaterial& material,
                                                                             const SkinPackage& package);

/// The skeleton last built from the downloaded skin of that name and scale, or null before any.
[[nodiscard]] std::shared_ptr<const engine::SkeletonData> FindSharedSkinSkeleton(std::string_view name,
                                                                                 float rigScale);

/// Forgets every skeleton built from a downloaded skin: their textures went with the renderer.
void ForgetSharedSkinSkeletons();

}  // namespace veloria
