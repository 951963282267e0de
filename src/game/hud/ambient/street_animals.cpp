/*
 * Brings two kinds of street animals to life. The birds are the skeletons among a node's direct
 * children; they get their animation at start, and Turn then shows one of them at a time and books
 * its own next call through a sequence. The butterfly chooses its animation once and keeps it, but
 * draws a skin and a size again each time it is enabled.
 */
#include "game/hud/ambient/street_animals.h"

#include "engine/core/random.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/tween/tween_manager.h"
#include "game/hud/markup_lookups.h"

namespace veloria {

VELORIA_COMPONENT(BirdAnimation);
VELORIA_COMPONENT(ButterflyAnimation);

namespace {

void Show(engine::SkeletonRenderer& bird, bool shown) {
    // The scale goes to zero together with the renderer's switch, while the node itself stays
    // active.
    bird.SetEnabled(shown);
    bird.GetNode().SetLocalScale(shown ? engine::Vec2{1, 1} : engine::Vec2{0, 0});
}

}  // namespace

void BirdAnimation::OnStart() {
    _animations.clear();
    for (const auto& child : GetNode().Children())
        if (auto* bird = child->GetComponent<engine::SkeletonRenderer>()) _animations.push_back(bird);
    for (engine::SkeletonRenderer* bird : _animations) {
        // The animation is set only where the skeleton has it; a bird without it still takes its
        // turns.
        if (auto* state = bird->GetAnimationState();
            state && bird->GetSkeleton() && bird->GetSkeleton()->Data().FindAnimation(_name))
            state->SetAnimation(0, _name, true);
        Show(*bird, false);
    }
    Turn();
}

void BirdAnimation::OnDestroy() { _fxDelays.Kill(); }

void BirdAnimation::Turn() {
    // With no birds no sequence is made, so the turns end here.
    if (_animations.empty()) return;
    for (engine::SkeletonRenderer* bird : _animations) Show(*bird, false);
    auto& random = GetRuntime().GetRandom();
    engine::SkeletonRenderer* next = _currentSkeleton;
    // A lone bird is shown again each turn: once it is the current one, the list of others would
    // be empty and the draw would have nothing to take.
    if (_animations.size() == 1) {
        next = _animations.front();
    } else {
        // Another bird than the last: draw among the others only.
        std::vector<engine::SkeletonRenderer*> others;
        // On the first turn no bird is current, so all of them are in the draw: with four birds
        // the index runs from 0 to 3, and on later turns from 0 to 2.
        for (engine::SkeletonRenderer* bird : _animations)
            if (bird != _currentSkeleton) others.push_back(bird);
        next =
            others[static_cast<std::size_t>(random.Range(std::int64_t{0}, std::int64_t(others.size()) - 1))];
    }
    _currentSkeleton = next;
    Show(*next, true);
    // Keeps a single turn pending; two sequences would each book further turns and the birds would
    // change too often.
    _fxDelays.Kill();
    _fxDelays = GetRuntime().GetTweens().NewSequence(*this);
    _fxDelays.AppendInterval(engine::Seconds(kTurnSeconds)).AppendCallback([this] { Turn(); });
}

bool ButterflyAnimation::SetAttribute(std::string_view key, std::string_view value,
                                      engine::BuildContext& context, std::string& error) {
    if (key != "animNames") return EnviromentAnimation::SetAttribute(key, value, context, error);
    _animNames.clear();
    for (std::string_view name : SplitNames(value)) _animNames.emplace_back(name);
    return true;
}

void ButterflyAnimation::OnEnable() {
    // With nothing to play the butterfly hides its whole node instead of standing still.
    if (!_animation || _animNames.empty()) {
        GetNode().SetActive(false);
        return;
    }
    _animation->SetEnabled(true);
    auto& random = GetRuntime().GetRandom();
    // Set once and not cleared on disable, so a butterfly that comes back goes on with the
    // animation it was first given.
    if (!_isPlay) {
        const auto pick = random.Range(std::int64_t{0}, std::int64_t(_animNames.size()) - 1);
        if (auto* state = _animation->GetAnimationState())
            state->SetAnimation(0, _animNames[static_cast<std::size_t>(pick)], true);
        _isPlay = true;
    }
    if (engine::Skeleton* skeleton = _animation->GetSkeleton()) {
        const auto& skins = skeleton->Data().skins;
        if (!skins.empty()) {
            const auto& skin = skins[static_cast<std::size_t>(
                random.Range(std::int64_t{0}, std::int64_t(skins.size()) - 1))];
            const std::string names[] = {skin.name};
            skeleton->SetSkins(names);
        }
    }
    const auto r = static_cast<float>(random.Range(2.0, 3.0));
    // Only the width takes the modificator: with r at 2.5 and a modificator of -1 the scale is
    // -2.5 by 2.5, which mirrors the butterfly.
    _animation->GetNode().SetLocalScale({r * static_cast<float>(_scaleModificator), r});
}

void ButterflyAnimation::OnDisable() {
    if (_animation) _animation->SetEnabled(false);
}

}  // namespace veloria
