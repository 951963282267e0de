/*
 * Plays a construction effect from fresh copies of up to three skeletons, led by the events of the
 * dust animation. Play builds the copies and starts dust and hammer; the dust's START event raises
 * ReadyToSpawn, and its END event swaps dust and hammer for the shine. When the shine completes,
 * Completed is raised and the copies are cleared away. Each play has its own number, which the
 * callbacks compare with _play so that those of an earlier play are ignored.
 */
#include "game/hud/feedback/equipment_spawn_animation.h"
#include "game/hud/markup_lookups.h"

#include "engine/data/component_registry.h"
#include "engine/data/template_builder.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/tasks/scheduler.h"

#include <glm/geometric.hpp>

#include <cctype>
#include <string>

namespace veloria {

VELORIA_COMPONENT(EquipmentSpawnAnimation);

namespace {
constexpr engine::Seconds kShineLinger{4};

engine::Task<> DestroyLater(engine::Node* node, engine::Seconds delay) {
    engine::Ref<engine::Node> held(node);
    co_await engine::Delay(delay);
    // The node may have been destroyed during the wait, so the reference is tested again before
    // use.
    if (held) held->Destroy();
}

std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}
}  // namespace

bool EquipmentSpawnAnimation::SetAttribute(std::string_view key, std::string_view value,
                                           engine::BuildContext& context, std::string& error) {
    std::shared_ptr<const engine::SkeletonData>* slot = key == "dust"     ? &_dustTemplate
                                                        : key == "shine"  ? &_shineTemplate
                                                        : key == "hammer" ? &_hammerTemplate
                                                                          : nullptr;
    if (!slot) return false;
    *slot = FindSkeleton(context, value, error);
    return *slot != nullptr;
}

engine::SkeletonRenderer* EquipmentSpawnAnimation::Copy(
    const std::shared_ptr<const engine::SkeletonData>& data, const char* name, bool ownerScale) {
    // A skeleton that was not set in markup gives no copy; the callers test for null and play
    // without it.
    if (!data) return nullptr;
    engine::Node& node = GetNode().CreateChild(name);
    node.SetLocalPosition({0, 0});
    node.SetLocalScale(ownerScale ? GetNode().LocalScale() : engine::Vec2{1, 1});
    auto& renderer = node.AddComponent<engine::SkeletonRenderer>();
    renderer.SetData(data);
    // Copies start switched off, so the shine stays hidden until the dust's END event.
    node.SetActive(false);
    return &renderer;
}

void EquipmentSpawnAnimation::Play() {
    // A zero _defaultScale means that no scale has been recorded yet. The first play records the
    // node's own scale; later ones put it back, since each play leaves the node at 1.
    if (glm::length(_defaultScale) < 1e-5f)
        _defaultScale = GetNode().LocalScale();
    else
        GetNode().SetLocalScale(_defaultScale);
    // This must come before the new copies are made, because they overwrite the pointers to the
    // old ones.
    if (_isPlaying) DestroyEffects();
    _isPlaying = true;
    const int play = ++_play;
    _dust = Copy(_dustTemplate, "Dust", true);
    _shine = Copy(_shineTemplate, "Shine", true);
    _hammer = Copy(_hammerTemplate, "Hammer", false);
    // Dust and shine have taken over the node's scale by now, so resetting the parent keeps it
    // from counting twice: with 0.5 they show at 1 × 0.5, not 0.25. The hammer stays at 1.
    GetNode().SetLocalScale({1, 1});

    auto& random = GetRuntime().GetRandom();
    if (_dust) {
        _dust->GetNode().SetActive(true);
        if (auto* state = _dust->GetAnimationState()) {
            state->EventRaised.Subscribe(_dust->GetNode(),
                                         [this, play](engine::TrackEntry&, engine::SkeletonEvent event) {
                                             if (play == _play) OnDustEvent(event.Name());
                                         });
        }
    }
    if (_hammer) {
        _hammer->GetNode().SetLocalPosition(
            {static_cast<float>(random.Range(-2.0, 2.0)), static_cast<float>(random.Range(-2.0, 2.0))});
        _hammer->GetNode().SetLocalRotation(
            static_cast<float>(random.Range(std::int64_t{-65}, std::int64_t{64})));
        _hammer->GetNode().SetActive(true);
    }
    // Track 0 is emptied on all three copies, but only dust and hammer get an animation next; the
    // shine gets its own at the END event.
    for (engine::SkeletonRenderer* effect : {_dust, _hammer, _shine}) {
        if (auto* state = effect ? effect->GetAnimationState() : nullptr) state->SetEmptyAnimation(0, 0);
    }
    for (engine::SkeletonRenderer* effect : {_dust, _hammer}) {
        if (auto* state = effect ? effect->GetAnimationState() : nullptr)
            state->SetAnimation(0, "animation", false);
    }
}

void EquipmentSpawnAnimation::OnDustEvent(std::string_view name) {
    // Event names are compared without regard to case, so "Start" and "START" are the same; other
    // names do nothing.
    const std::string upper = Upper(name);
    if (upper == "START") {
        ReadyToSpawn.Raise();
    } else if (upper == "END") {
        const int play = _play;
        if (_shine) {
            _shine->GetNode().SetActive(true);
            if (auto* state = _shine->GetAnimationState()) {
                const bool second = GetRuntime().GetRandom().Chance(0.5);
                state->SetAnimation(0, second ? "animation2" : "animation", false);
                state->Completed.Subscribe(_shine->GetNode(), [this, play](engine::TrackEntry&) {
                    // An earlier play's shine lives on for a while after its cleanup and may still
                    // complete; it must not end the play that is running now.
                    if (play != _play || !_isPlaying) return;
                    Completed.Raise();
                    DestroyEffects();
                    _isPlaying = false;
                });
            }
        }
        if (_hammer) _hammer->GetNode().SetActive(false);
        if (_dust) _dust->GetNode().SetActive(false);
        // Without a shine there is no later completion to wait for, so the END event finishes the
        // effect itself.
        if (!_shine) {
            Completed.Raise();
            DestroyEffects();
            _isPlaying = false;
        }
    }
}

void EquipmentSpawnAnimation::DestroyEffects() {
    if (_dust) _dust->GetNode().Destroy();
    if (_hammer) _hammer->GetNode().Destroy();
    // Dust and hammer go at once, while the shine's node stays for another four seconds. The
    // pointers are cleared straight away, so the next play cannot reach the old copies.
    if (_shine) StartTask(DestroyLater(&_shine->GetNode(), kShineLinger));
    _dust = _hammer = _shine = nullptr;
}

}  // namespace veloria
