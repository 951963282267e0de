#pragma once

#include "engine/core/ref.h"
#include "engine/render/draw_types.h"
#include "engine/scene/component.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "game/startup/skins/dynamic_loadable_rig.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
struct BuildContext;
class BoneFollower;
class Node;
class SkeletonData;
class SkeletonRenderer;
}  // namespace engine

namespace veloria {

class IEmployee;
class RigCombiner;

/// Owns a character's skeleton: builds it from a skin, plays and mirrors its animations, sorts it among the
/// furniture, plays the teleport puff and fade, and hangs the overhead interface on its head. Customers
/// derive their own visualizer from it.
///     <EmployeeVisualizer renderer="skeleton" boneFollower="overhead" combiner="skeleton" puffFx="puff"
///                         teleportAnimation="teleport"/>
class EmployeeVisualizer : public engine::Component, public IDynamicLoadableRig {
public:
    /// The layer of the characters' default sorting.
    static constexpr std::string_view kDefaultSortingLayer = "FurnitureUnder";

    [[nodiscard]] const char* TypeName() const override { return "EmployeeVisualizer"; }

    /// The employee this visualizer shows; most operations do nothing without one.
    void SetRoot(IEmployee* root) { _root = root; }
    [[nodiscard]] IEmployee* Root() const { return _root; }
    /// A rig whose skin was baked with the game is shown at once; others wait for the skin loader.
    void SetRigData(EmployerRigData data);
    /// The rig's name and scale from a template: `rig="employee_jane" rigScale="1"`.
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

    /// The character's skeleton component, or null when the template has none.
    [[nodiscard]] engine::SkeletonRenderer* Skeleton() const;
    [[nodiscard]] const EmployerRigData& RigData() const override { return _rigData; }

    /// Builds the skeleton from a downloaded skin: its atlas text over the material's texture, its skeleton
    /// text at the rig's scale.
    void UpdateSkeleton(const SkinMaterial& material, const SkinPackage& package) override;
    /// Shows an already built skeleton (one baked with the game) as a downloaded skin would be shown.
    void UseSkeleton(std::shared_ptr<const engine::SkeletonData> data);

    /// Faces the way the workplace's figures face.
    virtual void RestoreScale();
    /// Sorts the character at `order` on `layer`, or on the default layer when none is given.
    virtual void ChangeSorting(int order, std::optional<std::string_view> layer = std::nullopt);
    /// Loops `name` on the first track unless it already plays there; names the skeleton lacks play nothing.
    virtual void SetAnimation(std::string_view name);
    /// The same, then faces the character by `scaleX`.
    virtual void SetAnimation(std::string_view name, float scaleX);

    /// Mirrors the skeleton: 1 or -1 as they stand, anything else by its sign (0 gives 1).
    void SetScaleX(float scaleX);
    void ResetLocalPos();
    /// Hangs the overhead interface on the "head" bone, `offset` world units from it, following its position
    /// only; without that bone the interface stays where it is.
    void AttachUIToHead(engine::Vec2 offset = {0, 0});
    /// The puff of a teleport: `fade` leaves a puff behind as the character vanishes, otherwise the character
    /// reappears in one.
    void PlayTeleportFX(bool fade);
    /// Fades the character in over the fade-in time (or out over half of it) with the teleport effect, then
    /// runs `onComplete`; a cancelled fade ends without it.
    engine::Task<> PlayTeleportAnimation(bool visible, engine::CancellationToken token,
                                         std::function<void()> onComplete);

    /// The seconds of a fade-in; a fade-out takes half.
    [[nodiscard]] float FadeInSeconds() const { return _duration; }

protected:
    /// Waits for the skin, then dresses the character in no combined skin.
    void OnCreate() override;
    void OnDestroy() override;
    /// Whether there is a character to show; derived visualizers name their own owner.
    [[nodiscard]] virtual bool HasRoot() const { return _root != nullptr; }
    /// The animation speed factor of the owner.
    [[nodiscard]] virtual float AnimationTimeScale() const;
    /// Plays `name` looping on the first track when another animation plays there; false for a name the
    /// skeleton lacks.
    bool PlayLooping(std::string_view name);
    engine::Task<> WaitForSkin();

    engine::Ref<engine::SkeletonRenderer> _renderer;
    engine::Ref<engine::BoneFollower> _boneFollower;
    engine::Ref<RigCombiner> _combiner;
    engine::Ref<engine::SkeletonRenderer> _puffFx;
    engine::Ref<engine::SkeletonRenderer> _teleportAnimation;
    float _duration = 0.3f;
    std::string _teleportAnimationName = "animation";
    engine::CancellationSource _cts;

private:
    IEmployee* _root = nullptr;
    EmployerRigData _rigData;
    engine::Tween _fadeTween;
    /// The skins baked with the game, when the template named its rig.
    std::function<std::shared_ptr<const engine::SkeletonData>(std::string_view)> _bakedSkins;
    BOOST_DESCRIBE_CLASS(EmployeeVisualizer, (), (),
                         (_renderer, _boneFollower, _combiner, _puffFx, _teleportAnimation, _duration,
                          _teleportAnimationName),
                         ())
};

}  // namespace veloria
