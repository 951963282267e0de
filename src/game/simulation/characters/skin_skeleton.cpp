#include "game/simulation/characters/skin_skeleton.h"

#include "engine/core/log.h"
#include "engine/render/atlas.h"
#include "engine/skeleton/skeleton_data.h"

namespace veloria {

std::shared_ptr<const engine::SkeletonData> BuildSkinSkeleton(const EmployerRigData& rig,
                                                              const SkinMaterial& material,
                                                              const SkinPackage& package) {
    if (!package.SkeletonData || !package.SkeletonAtlas) {
        engine::log::Warning("Skin {} has no skeleton or atlas", rig.Name);
        return nullptr;
    }
    std::string error;
    auto atlas = engine::Atlas::Parse(*package.SkeletonAtlas, rig.Name + ".atlas", &error);
    if (!atlas) {
        engine::log::Warning("Skin {}: {}", rig.Name, error);
        return nullptr;
    }
    // A downloaded skin is one sheet over one texture: every picture it names lies in it.
    engine::SpriteFrame frame;
    auto sprites = [&](std::string_view, std::string_view sprite) -> const engine::SpriteFrame* {
        const engine::SpriteFrame* found = atlas->Frame(sprite);
        if (!found) return nullptr;
        frame = *found;
        frame.texture = material.Texture;
        return &frame;
    };
    auto data = engine::SkeletonData::Parse(*package.SkeletonData, rig.Name, sprites, {.scale = rig.RigScale},
                                            &error);
    if (!data) engine::log::Warning("Skin {}: {}", rig.Name, error);
    return data;
}

}  // namespace veloria
