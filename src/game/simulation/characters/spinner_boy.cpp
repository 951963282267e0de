/*
 * Keeps a figure inactive until business cards are handed out, then shows it and runs an endless
 * chain of randomly chosen animations. Each animation subscribes to its own completion and starts
 * the next one from there. A downloaded skin can arrive at any time through UpdateSkeleton, which
 * swaps the data and starts the chain anew.
 */
#include "game/simulation/characters/spinner_boy.h"

#include "engine/core/random.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/tasks/scheduler.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/simulation_events.h"
#include "game/simulation/characters/skin_skeleton.h"
#include "game/startup/player/player_data.h"

namespace veloria {

void SpinnerBoy::OnCreate() {
    if (_skeleton) _skeleton->GetNode().SetActive(false);
    EventsHolder<OnHandOutBusinessCard>::Subscribe(*this, [this](const OnHandOutBusinessCard&) {
        PlayerData::OnLevelUpdate().Subscribe(*this, [this](std::int32_t, std::int32_t) { StopShowing(); });
        // TryToShow uses _skeleton unchecked, so this test is its precondition.
        if (_skeleton && _skeleton->HasData()) StartTask(TryToShow(_cts.Token()));
    });
}

void SpinnerBoy::OnDestroy() {
    _cts.Cancel();
    if (_skeleton) _skeleton->SetData(nullptr);
}

void SpinnerBoy::StopShowing() {
    _cts.Cancel();
    // A cancelled source has to be reset, or the next hand-out would start with a token that is
    // already cancelled.
    _cts.Reset();
}

engine::Task<> SpinnerBoy::TryToShow(engine::CancellationToken token) {
    _skeleton->GetNode().SetActive(true);
    StartNewAnimation();
    co_await engine::Delay(engine::Seconds(kShowSeconds), token);
}

void SpinnerBoy::UpdateSkeleton(const SkinMaterial& material, const SkinPackage& package) {
    if (!_skeleton) return;
    // Built for this figure alone, without the shared map; a failed build leaves the present
    // skeleton in place.
    auto data = BuildSkinSkeleton(_rigData, material, package);
    if (!data) return;
    _skeleton->SetData(std::move(data));
    StartNewAnimation();
}

void SpinnerBoy::StartNewAnimation() {
    // An inactive node or missing data ends the chain here; it goes on only when something calls
    // this again.
    if (!_skeleton || !_skeleton->HasData() || !GetNode().ActiveInHierarchy()) return;
    // The animation loops, so the figure keeps moving until the next one replaces it.
    auto entry = _skeleton->GetAnimationState()->SetAnimation(0, RandomizeAnimation(), true);
    if (!entry) return;
    // One loop of it, then the next of the chain.
    entry->Completed.Subscribe(*this, [this](engine::TrackEntry&) { StartNewAnimation(); });
}

std::string SpinnerBoy::RandomizeAnimation() {
    return RandomizeAnimation(
        static_cast<int>(GetRuntime().GetRandom().Range(std::int64_t{0}, std::int64_t{99})));
}

// The default weights add up to 0.1, 0.45, 0.8 and 1. Roll 5 gives 0.05 and picks sw_spinner_idle;
// roll 50 gives 0.5, which passes 0.1 and 0.45 and picks sw_spinner_2.
std::string SpinnerBoy::RandomizeAnimation(int roll) const {
    const float target = static_cast<float>(roll) / 100;
    float sum = 0;
    for (const auto& [name, weight] : _animations) {
        sum += weight;
        if (sum >= target) return name;
    }
    // Reached when the weights add up to less than the target, by rounding or by choice; the last
    // animation then takes the rest.
    return _animations.empty() ? std::string() : _animations.back().first;
}

VELORIA_COMPONENT(SpinnerBoy);

}  // namespace veloria
