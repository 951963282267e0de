/*
 * Turns downloaded skin packages into skeletons and keeps the results in a process-wide map.
 * BuildSkinSkeleton does the parsing and stores nothing; SharedSkinSkeleton wraps it with the map,
 * FindSharedSkinSkeleton only reads the map, and ForgetSharedSkinSkeletons empties it. A lookup
 * therefore succeeds only after a shared build of the same name and exactly the same scale.
 */
#include "game/simulation/characters/skin_skeleton.h"

#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/render/atlas.h"
#include "engine/skeleton/skeleton_data.h"

#include <map>
#include <string>
#include <utility>

namespace veloria {

namespace {

struct BuiltSkin {
    // The texture the skeleton was built over, compared on the next request to tell whether the
    // entry is still current.
    engine::TextureId texture = 0;
    std::shared_ptr<const engine::SkeletonData> skeleton;
};

/// Downloaded skins by name and scale.
struct BuiltSkins {
    std::map<std::pair<std::string, float>, BuiltSkin, std::less<>> byRig;
};

}  // namespace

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
    // Returns a pointer to the one `frame` above, which the next lookup overwrites, so a result
    // holds only until then. The frame is copied from the atlas because its texture must be
    // replaced by the material's. A null result means the atlas lacks the picture.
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

namespace veloria {

std::shared_ptr<const engine::SkeletonData> SharedSkinSkeleton(const EmployerRigData& rig,
                                                               const SkinMaterial& material,
                                                               const SkinPackage& package) {
    // Indexing creates an empty entry for a new pair, whose null skeleton leads straight into the
    // build below.
    auto& built = engine::Global<BuiltSkins>::Get().byRig[{rig.Name, rig.RigScale}];
    // A new texture is a new download: what was built over the old one is built again.
    if (!built.skeleton || built.texture != material.Texture) {
        // A failed build leaves null in the entry: the lookup then reports nothing, and the next
        // request tries again even with the same texture.
        built.skeleton = BuildSkinSkeleton(rig, material, package);
        built.texture = material.Texture;
    }
    return built.skeleton;
}

std::shared_ptr<const engine::SkeletonData> FindSharedSkinSkeleton(std::string_view name, float rigScale) {
    // Asking first avoids creating the global just to find it empty.
    if (!engine::Global<BuiltSkins>::Exists()) return nullptr;
    const auto& skins = engine::Global<BuiltSkins>::Get().byRig;
    const auto found = skins.find(std::pair{std::string(name), rigScale});
    return found == skins.end() ? nullptr : found->second.skeleton;
}

void ForgetSharedSkinSkeletons() {
    // Drops only the map's references; a skeleton still held elsewhere lives until its last holder
    // lets go.
    if (engine::Global<BuiltSkins>::Exists()) engine::Global<BuiltSkins>::Get().byRig.clear();
}

}  // namespace veloria
