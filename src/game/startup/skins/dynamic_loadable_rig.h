#pragma once

#include "engine/render/sprite_frame.h"
#include "game/startup/skins/skin_package.h"

#include <string>

namespace veloria {

/// Which remote skin a character wears and at what scale its skeleton is built.
struct EmployerRigData {
    std::string Name;
    float RigScale = 1;
};

/// The texture of a loaded skin and how its alpha is to be blended.
struct SkinMaterial {
    engine::TextureId Texture = 0;
    bool PremultipliedAlpha = true;
};

/// A character whose skeleton, atlas and texture arrive at run time.
class IDynamicLoadableRig {
public:
    virtual ~IDynamicLoadableRig() = default;
    [[nodiscard]] virtual const EmployerRigData& RigData() const = 0;
    /// Builds the character's runtime skeleton from a loaded skin.
    virtual void UpdateSkeleton(const SkinMaterial& material, const SkinPackage& package) = 0;
};

}  // namespace veloria
