/*
 * Puts a skeleton on a character's renderer and steers its facing, sorting, animations, head
 * attachment and teleport effects. A skeleton comes either from SetRigData, which looks up a ready
 * one by name and scale, or from UpdateSkeleton, which builds one from a downloaded skin; both end
 * in UseSkeleton. Until the renderer has data, the animation and mirroring calls return without
 * effect, and WaitForSkin holds the combiner back. Many calls also need HasRoot, which derived
 * classes can override.
 */
#include "game/simulation/characters/employee_visualizer.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/data/template_builder.h"
#include "engine/data/value_parse.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/bone_follower.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/tasks/scheduler.h"
#include "engine/tween/tween_manager.h"
#include "game/salon/views/salon_builder.h"
#include "game/simulation/characters/skin_skeleton.h"
#include "game/simulation/employees/i_employee.h"
#include "game/simulation/i_service_station.h"
#include "game/startup/skins/rig_combiner.h"

#include <algorithm>
#include <cmath>

namespace veloria {

namespace {

constexpr std::string_view kHeadBone = "head";
// How long a puff left behind exists before its node is destroyed, whatever the length of its
// animation.
constexpr double kPuffCopySeconds = 2;

/// Characters stand among the furniture, sorted by their height on screen, whichever layer they name.
std::int16_t SortingLayerNamed(std::string_view name) {
    if (name != EmployeeVisualizer::kDefaultSortingLayer && name != "Default")
        engine::log::Warning("No sorting layer {}; the character stands with the furniture", name);
    return SalonBuilder::Standing;
}

}  // namespace

// False means one of two things: a bad scale, with `error` filled in, or a key not handled here,
// with `error` untouched.
bool EmployeeVisualizer::SetAttribute(std::string_view key, std::string_view value,
                                      engine::BuildContext& context, std::string& error) {
    if (key == "rig") {
        // Must be stored before SetRigData runs, which falls back on it when no downloaded skin
        // matches.
        _bakedSkins = context.lookup.skeleton;
        SetRigData({std::string(value), _rigData.RigScale});
        return true;
    }
    if (key == "rigScale") {
        const auto scale = engine::ParseValue<float>(value);
        // The negated comparison refuses NaN as well as zero and negatives, because NaN > 0 is
        // false.
        if (!scale || !(*scale > 0)) {
            error = "rigScale must be a positive number";
            return false;
        }
        // Only stored: the skin lookup happens in the rig branch, with the scale known at that
        // moment.
        _rigData.RigScale = *scale;
        return true;
    }
    return false;
}

// When neither lookup finds a skin, the name and scale are still kept, and UpdateSkeleton builds
// with them later.
void EmployeeVisualizer::SetRigData(EmployerRigData data) {
    _rigData = std::move(data);
    if (_rigData.Name.empty()) return;
    // A skin downloaded this run comes before the one baked with the game.
    if (auto downloaded = FindSharedSkinSkeleton(_rigData.Name, _rigData.RigScale)) {
        UseSkeleton(std::move(downloaded));
        return;
    }
    if (!_bakedSkins) return;
    if (auto baked = _bakedSkins(_rigData.Name)) UseSkeleton(std::move(baked));
}

engine::SkeletonRenderer* EmployeeVisualizer::Skeleton() const { return _renderer.Get(); }

void EmployeeVisualizer::OnCreate() { StartTask(WaitForSkin()); }

// The wait ends when the renderer has data, whichever path set it. OnDestroy cancels the token, so
// the wait does not outlive the component.
engine::Task<> EmployeeVisualizer::WaitForSkin() {
    co_await engine::WaitUntil([this] { return _renderer && _renderer->HasData(); }, _cts.Token());
    if (_combiner) _combiner->Combine();
}

void EmployeeVisualizer::OnDestroy() {
    _cts.Cancel();
    _cts.Reset();
    if (_renderer) _renderer->SetData(nullptr);
}

void EmployeeVisualizer::UpdateSkeleton(const SkinMaterial& material, const SkinPackage& package) {
    if (!HasRoot() || !_renderer) return;
    // Built once per name, scale and texture, so characters of the same rig share one skeleton
    // object.
    auto built = SharedSkinSkeleton(_rigData, material, package);
    if (!built) {
        engine::log::Error("{}: the downloaded skin {} does not build; the packaged one stays",
                           GetNode().Path(), _rigData.Name);
        return;
    }
    UseSkeleton(std::move(built));
}

// The data goes in first because the head bone lookup and the mirroring both work on the
// renderer's current skeleton. Both also need a root; without one only the data is set. The
// attachment is made with the default offset, which replaces one given earlier.
void EmployeeVisualizer::UseSkeleton(std::shared_ptr<const engine::SkeletonData> data) {
    if (!_renderer || !data) return;
    _renderer->SetData(std::move(data));
    if (_boneFollower) AttachUIToHead();
    RestoreScale();
}

float EmployeeVisualizer::AnimationTimeScale() const { return _root ? _root->MoveDuration() : 1.0f; }

void EmployeeVisualizer::RestoreScale() {
    // A derived class can answer HasRoot from an owner of its own while _root is null, so both are
    // checked.
    if (!HasRoot() || _root == nullptr) return;
    if (const IServiceStation* station = FindStation(_root->AssignedWorkplace()))
        SetScaleX(station->RigScale());
}

void EmployeeVisualizer::ChangeSorting(int order, std::optional<std::string_view> layer) {
    if (!HasRoot() || !_renderer) return;
    // The renderer takes a 16-bit order. Clamping keeps a large value at the end of the range,
    // 40000 becoming 32767, where a plain cast would wrap it to a negative order.
    const auto clamped = static_cast<std::int16_t>(std::clamp(order, -32768, 32767));
    const std::int16_t sortingLayer = SortingLayerNamed(layer.value_or(kDefaultSortingLayer));
    if (_renderer->SortingOrder() != clamped || _renderer->SortingLayer() != sortingLayer)
        _renderer->SetSorting(sortingLayer, clamped);
}

// An animation already on track 0 is left running, so calling this repeatedly does not restart the
// loop. True means the name exists, not that something new was started.
bool EmployeeVisualizer::PlayLooping(std::string_view name) {
    engine::AnimationState* state = _renderer ? _renderer->GetAnimationState() : nullptr;
    if (state == nullptr || name.empty() || state->Data().FindAnimation(name) == nullptr) return false;
    const engine::TrackEntry* current = state->Current(0);
    if (current == nullptr || current->AnimationName() != name) state->SetAnimation(0, name, true);
    return true;
}

void EmployeeVisualizer::SetAnimation(std::string_view name) {
    if (!HasRoot() || !_renderer || !_renderer->HasData()) return;
    // Set before PlayLooping, and even when the same animation goes on, so a change in the owner's
    // pace shows without a restart.
    _renderer->GetAnimationState()->SetTimeScale(AnimationTimeScale());
    PlayLooping(name);
}

void EmployeeVisualizer::SetAnimation(std::string_view name, float scaleX) {
    if (!HasRoot()) return;
    SetAnimation(name);
    SetScaleX(scaleX);
}

void EmployeeVisualizer::SetScaleX(float scaleX) {
    if (!HasRoot() || !_renderer || !_renderer->HasData()) return;
    _renderer->GetSkeleton()->SetScaleX(std::abs(scaleX) == 1 ? scaleX : (scaleX < 0 ? -1.0f : 1.0f));
}

void EmployeeVisualizer::ResetLocalPos() {
    if (HasRoot() && _renderer) _renderer->GetNode().SetLocalPosition({0, 0});
}

void EmployeeVisualizer::AttachUIToHead(engine::Vec2 offset) {
    if (!HasRoot() || !_boneFollower || !_renderer || !_renderer->HasData()) return;
    // A negative index means the skeleton has no such bone; the follower then keeps its old target
    // and offset.
    if (_renderer->GetSkeleton()->FindBone(kHeadBone) < 0) return;
    _boneFollower->SetOffset(offset);
    _boneFollower->Follow(*_renderer, kHeadBone);
}

void EmployeeVisualizer::PlayTeleportFX(bool fade) {
    if (!HasRoot() || !_puffFx || !_renderer) return;
    engine::Node& puff = _puffFx->GetNode();
    puff.SetActive(false);
    if (fade) {
        // The puff stays where the character was while the character moves on.
        engine::Node& copy = GetScene().CreateRoot("TeleportPuff");
        // The copy is a scene root, so it does not move with the character; it takes only the
        // puff's position and sorting.
        copy.SetWorldPosition(puff.WorldPosition());
        auto& renderer = copy.AddComponent<engine::SkeletonRenderer>();
        renderer.SetSorting(_puffFx->SortingLayer(), _puffFx->SortingOrder());
        if (_puffFx->HasData()) {
            // The copy shares the skeleton data but plays on an animation state of its own.
            renderer.SetData(_puffFx->GetSkeleton()->SharedData());
            renderer.GetAnimationState()->SetAnimation(0, _teleportAnimationName, false);
        }
        engine::Ref<engine::Node> held(copy);
        // The node is passed as a parameter, not captured: a coroutine keeps its parameters in its
        // own frame, while captures would die with the temporary lambda. The Ref is tested after
        // the delay because the node may be gone by then.
        GetRuntime().GetScheduler().Start(copy, [](engine::Ref<engine::Node> node) -> engine::Task<> {
            co_await engine::Delay(engine::Seconds(kPuffCopySeconds));
            if (node) node->Destroy();
        }(held));
        // Scale zero hides the figure while its node stays active; the other branch brings it back
        // to full scale.
        _renderer->GetNode().SetLocalScale({0, 0});
    } else {
        puff.SetActive(true);
        if (_puffFx->HasData()) _puffFx->GetAnimationState()->SetAnimation(0, _teleportAnimationName, false);
        _renderer->GetNode().SetLocalScale({1, 1});
    }
}

// The effect and the fade start together, but only the fade is waited for. Without a renderer
// there is no fade, and onComplete runs right after the effect is started.
engine::Task<> EmployeeVisualizer::PlayTeleportAnimation(bool visible, engine::CancellationToken token,
                                                         std::function<void()> onComplete) {
    if (_teleportAnimation) {
        _teleportAnimation->GetNode().SetActive(true);
        if (_teleportAnimation->HasData())
            _teleportAnimation->GetAnimationState()->SetAnimation(0, _teleportAnimationName, false);
    }
    if (_renderer) {
        engine::SkeletonRenderer& renderer = *_renderer;
        // Starts from the current colour so that only the alpha changes and a tint survives the
        // fade.
        engine::Color to = renderer.GetColor();
        to.a = visible ? 1.0f : 0.0f;
        // With the default duration of 0.3, fading in takes 0.3 seconds and fading out 0.15.
        const double seconds = visible ? _duration : _duration / 2;
        engine::Accessor<engine::Color> colour{[&renderer] { return renderer.GetColor(); },
                                               [&renderer](const engine::Color& c) { renderer.SetColor(c); }};
        // The newer fade wins: a dawn right after dusk ends visible.
        _fadeTween.Kill();
        auto tween = GetRuntime()
                         .GetTweens()
                         .To(renderer, std::move(colour), to, engine::Seconds(seconds))
                         .SetTarget(renderer);
        // The member lets the next call kill this fade. The wait below holds its own copy, so it
        // watches this tween even after a later call has replaced the member.
        _fadeTween = tween;
        const auto status =
            co_await engine::WaitUntil([tween] { return !tween.IsActive(); }, token).WithStatus();
        if (status == engine::WaitStatus::Cancelled) co_return;
    }
    if (onComplete) onComplete();
}

VELORIA_COMPONENT(EmployeeVisualizer);

}  // namespace veloria
