#pragma once

#include "engine/render/draw_types.h"
#include "engine/skeleton/affine.h"
#include "engine/skeleton/skeleton_data.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A bone's local placement in its parent's space.
struct BonePose {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

/// What a slot shows now: its attachment name (-1: nothing) and colour.
struct SlotPose {
    int attachment = -1;
    Color color = Color::White();
};

/// Everything an animation changes, so that two poses can be blended.
struct SkeletonPose {
    std::vector<BonePose> bones;
    std::vector<SlotPose> slots;
    const std::vector<int>* drawOrder = nullptr;  ///< null: the setup order
};

/// One character's pose of a shared SkeletonData: bone placements, what each slot shows, the draw order and
/// the combined skin that turns attachment names into pictures. Animations write the local pose; the world
/// transforms follow from it in UpdateWorldTransform.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    [[nodiscard]] const SkeletonData& Data() const { return *_data; }
    [[nodiscard]] const std::shared_ptr<const SkeletonData>& SharedData() const { return _data; }

    // ---- placement: the root bone's parent
    [[nodiscard]] float ScaleX() const { return _scaleX; }
    void SetScaleX(float scale) {
        _scaleX = scale;
        ++_revision;
    }
    [[nodiscard]] float ScaleY() const { return _scaleY; }
    void SetScaleY(float scale) {
        _scaleY = scale;
        ++_revision;
    }
    /// Multiplied into every slot's colour (the game fades a character through its alpha).
    [[nodiscard]] const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) {
        _color = color;
        ++_revision;
    }

    // ---- skins
    /// Shows the skins in order, later ones replacing earlier ones' attachments of the same slot and name,
    /// over the default skin. Empty names and names the skeleton lacks are skipped (the latter logged).
    void SetSkins(std::span<const std::string> names);
    [[nodiscard]] const std::vector<std::string>& SkinNames() const { return _skinNames; }
    /// The picture for an attachment name of a slot under the combined skin, or null.
    [[nodiscard]] const RegionAttachment* FindAttachment(int slot, int attachment) const;

    // ---- pose
    void SetToSetupPose();
    [[nodiscard]] SkeletonPose& Pose() { return _pose; }
    [[nodiscard]] const SkeletonPose& Pose() const { return _pose; }
    /// Recomputes every bone's world transform (in the skeleton's space, placement included) from the pose.
    void UpdateWorldTransform();
    [[nodiscard]] const Affine& BoneWorld(int bone) const { return _world[static_cast<std::size_t>(bone)]; }
    [[nodiscard]] int FindBone(std::string_view name) const { return _data->FindBone(name); }
    /// Slot indices back to front, as the pose orders them now.
    [[nodiscard]] std::span<const int> DrawOrder() const;
    /// Changes with the placement, colour or skins: what a drawn pose depends on besides the animations.
    [[nodiscard]] std::uint64_t Revision() const { return _revision; }

private:
    std::shared_ptr<const SkeletonData> _data;
    float _scaleX = 1, _scaleY = 1;
    Color _color = Color::White();
    std::vector<std::string> _skinNames;
    /// Per slot: attachment name index to picture, from the combined skin.
    std::vector<std::vector<std::pair<int, const RegionAttachment*>>> _combined;
    /// Per slot: the last name looked up and its picture, since a slot mostly shows the same one.
    mutable std::vector<std::pair<int, const RegionAttachment*>> _lastFound;
    SkeletonPose _pose;
    std::vector<Affine> _world;
    std::vector<int> _setupOrder;
    std::uint64_t _revision = 0;
};

}  // namespace engine
