/*
 * Builds hidden icons and a puff of sparkles for each currency once, then reuses them from flight
 * to flight. Setup must come before Play, which otherwise finds nothing to fly. Play works out the
 * start and the counter in the parent's space, runs one tween sequence per icon inside a common
 * one, and starts the puff. Each arriving icon hides itself and calls Flash; when the slowest has
 * landed, Finished is raised and ResetAll hides the nodes for the next flight.
 */
#include "game/hud/flights/currency_animation.h"

#include "engine/data/component_registry.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace veloria {

namespace {
constexpr engine::Vec2 kIconSize{84, 84};
constexpr engine::Vec2 kFlashSize{150, 150};
constexpr engine::Seconds kFlashTime{0.5};

engine::Image& MakeImage(engine::Node& parent, const char* name, const engine::SpriteFrame* sprite,
                         engine::Vec2 size) {
    engine::Node& node = parent.CreateChild(name);
    node.AddComponent<engine::RectTransform>().Place({0.5f, 0.5f}, {0, 0}, size);
    auto& image = node.AddComponent<engine::Image>();
    image.SetSprite(sprite);
    image.SetPreserveAspect(true);
    node.SetActive(false);
    return image;
}

/// Sparkles bursting out of the point of a grant, all at once, fading as they fly.
engine::ParticleSettings PuffSettings(const engine::SpriteFrame& sparkle) {
    engine::ParticleSettings settings;
    settings.duration = 1;
    settings.loop = false;
    // No steady stream: sparkles come only from the burst below, whose count Play overwrites for
    // each flight.
    settings.rate = 0;
    settings.bursts = {
        engine::ParticleBurst{.time = 0, .count = 5, .cycles = 1, .interval = 0.01f, .probability = 1}};
    settings.emitter.shape = engine::EmitterShape::Circle;
    settings.emitter.radius = 20;
    settings.lifetime = {0.35f, 0.7f};
    settings.speed = {180, 420};
    settings.size = {26, 48};
    settings.drag = 2.5f;
    settings.alphaOverLife = engine::ParticleCurve{{0.0f, 1.0f}, {1.0f, 0.0f}};
    settings.sizeOverLife = engine::ParticleCurve{{0.0f, 1.0f}, {1.0f, 0.4f}};
    settings.texture = sparkle.texture;
    settings.uv = sparkle.uv;
    return settings;
}

// Takes the middle of the rectangle, since the node's origin can lie elsewhere in it; a node
// without a rectangle gives its origin.
engine::Vec2 CentreOf(const engine::Node& node) {
    const auto* rect = node.GetComponent<engine::RectTransform>();
    return node.TransformPoint(rect ? rect->LocalRect().Center() : engine::Vec2{});
}
}  // namespace

// Entries are appended and Play takes the first that matches, so a second look for the same
// currency would never fly. The flash is kept as a pointer and has to outlive its use here.
void CurrencyAnimation::Setup(const std::vector<CurrencyFlightLook>& looks, const engine::SpriteFrame* flash,
                              const engine::SpriteFrame* spawnVfx) {
    _flash = flash;
    for (const auto& look : looks) {
        Entry entry{look.type, {}};
        if (spawnVfx) {
            entry.spawnVfx = &GetNode().CreateChild("SpawnVfx");
            entry.spawnVfx->AddComponent<engine::RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {10, 10});
            entry.spawnVfxFlyElement = &entry.spawnVfx->AddComponent<engine::ParticleGraphic>();
            entry.spawnVfxFlyElement->SetSettings(PuffSettings(*spawnVfx), false);
            entry.spawnVfx->SetActive(false);
        }
        for (int i = 0; i < std::max(1, look.iconCount); ++i)
            entry.icons.push_back(&MakeImage(GetNode(), "Icon", look.icon, kIconSize));
        _animations.push_back(std::move(entry));
    }
}

bool CurrencyAnimation::Play(const CurrencyFlight& flight, engine::Node& target) {
    auto entry = std::find_if(_animations.begin(), _animations.end(),
                              [&](const Entry& e) { return e.type == flight.currency; });
    // Leaves before touching any state, so a flight already under way goes on.
    if (entry == _animations.end() || entry->icons.empty()) return false;

    _isPlaying = true;
    auto* rect = GetNode().GetComponent<engine::RectTransform>();
    engine::Node* parent = GetNode().Parent();
    const float scale = flight.scale > 0 ? flight.scale : 1;
    // Worked out in the parent's space: the layout places this node only at the next pass.
    const engine::Vec2 start = parent ? parent->InverseTransformPoint(flight.startPos) : flight.startPos;
    // The counter's centre is read once here; a counter that moves later is not followed.
    const engine::Vec2 end = parent ? parent->InverseTransformPoint(CentreOf(target)) : CentreOf(target);
    if (rect) rect->SetAnchoredPosition(start);
    GetNode().SetLocalPosition(start);
    GetNode().SetLocalScale({scale, scale});
    // The same icon nodes are used again, so the earlier flight has to stop before they are hidden
    // and set up anew.
    _sequence.Kill();
    ResetAll();

    auto& tweens = GetRuntime().GetTweens();
    auto& random = GetRuntime().GetRandom();
    engine::Sequence sequence = tweens.NewSequence(*this);
    // Icons move inside this scaled node, so the distance is divided by the scale: from (100, 100)
    // to (500, 900) at scale 2 gives (200, 400), which shows as (400, 800). A scale of 0 cannot
    // get here, as it was replaced by 1 above.
    const engine::Vec2 arrival = (end - start) / scale;
    const std::size_t count = flight.singleFlyingParticle ? 1 : entry->icons.size();
    const engine::Seconds delay(std::max(0.0f, flight.delayBeforeFly));
    const engine::Seconds flyTime(std::max(0.05f, flight.flySpeed));
    for (std::size_t i = 0; i < count; ++i) {
        engine::Image* icon = entry->icons[i];
        engine::Node& node = icon->GetNode();
        auto& iconRect = *node.GetComponent<engine::RectTransform>();
        iconRect.SetAnchoredPosition({0, 0});
        node.SetLocalScale({1, 1});
        node.SetActive(true);
        const engine::Vec2 hop{static_cast<float>(random.Range(-kStartOffset, kStartOffset)),
                               static_cast<float>(random.Range(-kStartOffset, kStartOffset))};
        engine::Sequence one = tweens.NewSequence(*this);
        // With a hop of 0.1 to 0.5 s, the default delay of 0.3 s and flight of 0.5 s, an icon
        // lands 0.9 to 1.3 s after the start. The move and the shrinking share delay and length,
        // so the icon reaches zero size just at the counter. The callback refers to the target,
        // which must live until then.
        one.Append(
               engine::tween::MoveAnchored(tweens, iconRect, hop, engine::Seconds(random.Range(0.1, 0.5))))
            .Append(engine::tween::MoveAnchored(tweens, iconRect, arrival, flyTime).SetDelay(delay))
            .Join(engine::tween::Scale(tweens, node, {0, 0}, flyTime).SetDelay(delay))
            .AppendCallback([this, &node, &target] {
                node.SetActive(false);
                Flash(target);
                _isPlaying = false;
            });
        // The first icon opens the sequence and the others join it, so they all start together and
        // the whole lasts as long as the slowest.
        if (i == 0)
            sequence.Append(one);
        else
            sequence.Join(one);
    }
    sequence.OnComplete([this] {
        Finished.Raise(*this);
        ResetAll();
    });
    _sequence = sequence;
    if (entry->spawnVfxFlyElement) {
        // The puff shows even with no sparkles asked for; its sparkles leave at once.
        auto& settings = entry->spawnVfxFlyElement->System()->Settings();
        if (!settings.bursts.empty()) settings.bursts.front().count = std::max(0, flight.spawnParticleNum);
        entry->spawnVfx->SetActive(true);
        entry->spawnVfxFlyElement->System()->Play();
    }
    return true;
}

void CurrencyAnimation::Flash(engine::Node& target) {
    if (!_flash) return;
    engine::Image& flash = MakeImage(target, "Flash", _flash, kFlashSize);
    engine::Node& node = flash.GetNode();
    node.SetActive(true);
    node.SetLocalScale({0.4f, 0.4f});
    auto& tweens = GetRuntime().GetTweens();
    // Growing and fading take the same time, so the node can be destroyed when the fade ends.
    engine::tween::Scale(tweens, node, {1.2f, 1.2f}, kFlashTime).SetEase(engine::Ease::OutExpo);
    engine::tween::Fade(tweens, flash, 0, kFlashTime).OnComplete([&node] { node.Destroy(); });
}

// Covers every currency, not just the one flown last, because this object may fly a different one
// each time.
void CurrencyAnimation::ResetAll() {
    for (auto& entry : _animations) {
        for (engine::Image* icon : entry.icons) icon->GetNode().SetActive(false);
        if (entry.spawnVfx) entry.spawnVfx->SetActive(false);
    }
}

// The sequence's callbacks use this object and must not run once it is gone.
void CurrencyAnimation::OnDestroy() { _sequence.Kill(); }

}  // namespace veloria
