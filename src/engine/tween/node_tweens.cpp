/*
 * Exposes properties of nodes, UI components and sprites as tweens. Each function pairs a getter
 * with a setter in an Accessor, hands it to the manager's To, Punch or Shake, and names the same
 * object as owner and as target. The lambdas hold plain references, so they depend on the tween
 * ending when that object does, which is what the owner and SetTarget are for. The returned handle
 * can still be configured until the tween starts.
 */
#include "engine/tween/node_tweens.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine::tween {

namespace {

// Goes through world space; MoveLocal is the counterpart in the node's local space.
Accessor<Vec2> WorldPosition(Node& node) {
    return {[&node] { return node.WorldPosition(); }, [&node](const Vec2& p) { node.SetWorldPosition(p); }};
}

}  // namespace

Tween Move(TweenManager& tweens, Node& node, Vec2 to, Seconds duration) {
    return tweens.To(node, WorldPosition(node), to, duration).SetTarget(node);
}

Tween MoveLocal(TweenManager& tweens, Node& node, Vec2 to, Seconds duration) {
    Accessor<Vec2> local{[&node] { return node.LocalPosition(); },
                         [&node](const Vec2& p) { node.SetLocalPosition(p); }};
    return tweens.To(node, std::move(local), to, duration).SetTarget(node);
}

Tween Scale(TweenManager& tweens, Node& node, Vec2 to, Seconds duration) {
    Accessor<Vec2> scale{[&node] { return node.LocalScale(); },
                         [&node](const Vec2& s) { node.SetLocalScale(s); }};
    return tweens.To(node, std::move(scale), to, duration).SetTarget(node);
}

// The angle is tweened as a plain float and nothing here picks the shorter way round: going from
// 350 to 10 means a change of -340, not +20.
Tween Rotate(TweenManager& tweens, Node& node, float degrees, Seconds duration) {
    Accessor<float> rotation{[&node] { return node.LocalRotation(); },
                             [&node](const float& r) { node.SetLocalRotation(r); }};
    return tweens.To(node, std::move(rotation), degrees, duration).SetTarget(node);
}

// Owner and target are the RectTransform itself, so a kill by target has to name `rect`, not a
// node.
Tween MoveAnchored(TweenManager& tweens, RectTransform& rect, Vec2 to, Seconds duration) {
    Accessor<Vec2> position{[&rect] { return rect.AnchoredPosition(); },
                            [&rect](const Vec2& p) { rect.SetAnchoredPosition(p); }};
    return tweens.To(rect, std::move(position), to, duration).SetTarget(rect);
}

Tween Size(TweenManager& tweens, RectTransform& rect, Vec2 to, Seconds duration) {
    Accessor<Vec2> size{[&rect] { return rect.SizeDelta(); },
                        [&rect](const Vec2& s) { rect.SetSizeDelta(s); }};
    return tweens.To(rect, std::move(size), to, duration).SetTarget(rect);
}

Tween Fade(TweenManager& tweens, CanvasGroup& group, float alpha, Seconds duration) {
    Accessor<float> value{[&group] { return group.Alpha(); },
                          [&group](const float& a) { group.SetAlpha(a); }};
    return tweens.To(group, std::move(value), alpha, duration).SetTarget(group);
}

// Only the alpha is tweened: each step takes the image's present color and replaces its alpha, so
// a color set meanwhile keeps its other channels.
Tween Fade(TweenManager& tweens, Image& image, float alpha, Seconds duration) {
    Accessor<float> value{[&image] { return image.GetColor().a; },
                          [&image](const float& a) { image.SetColor(image.GetColor().WithAlpha(a)); }};
    return tweens.To(image, std::move(value), alpha, duration).SetTarget(image);
}

// Tweens the whole color, alpha included, so a Fade running on the same image at the same time
// competes for the alpha.
Tween Colour(TweenManager& tweens, Image& image, Color to, Seconds duration) {
    Accessor<Color> value{[&image] { return image.GetColor(); },
                          [&image](const Color& c) { image.SetColor(c); }};
    return tweens.To(image, std::move(value), to, duration).SetTarget(image);
}

Tween Colour(TweenManager& tweens, SpriteRenderer& sprite, Color to, Seconds duration) {
    Accessor<Color> value{[&sprite] { return sprite.GetColor(); },
                          [&sprite](const Color& c) { sprite.SetColor(c); }};
    return tweens.To(sprite, std::move(value), to, duration).SetTarget(sprite);
}

Tween Fill(TweenManager& tweens, Image& image, float amount, Seconds duration) {
    Accessor<float> value{[&image] { return image.FillAmount(); },
                          [&image](const float& f) { image.SetFillAmount(f); }};
    return tweens.To(image, std::move(value), amount, duration).SetTarget(image);
}

// Drives the same local scale as Scale, so the two should not overlap on one node; `punch` is the
// size of the swing, not an end scale.
Tween PunchScale(TweenManager& tweens, Node& node, Vec2 punch, Seconds duration, float vibrato) {
    Accessor<Vec2> scale{[&node] { return node.LocalScale(); },
                         [&node](const Vec2& s) { node.SetLocalScale(s); }};
    return tweens.Punch(node, std::move(scale), punch, duration, vibrato).SetTarget(node);
}

// Writes the local position, as MoveLocal does, so the two compete if they run together.
Tween ShakePosition(TweenManager& tweens, Node& node, Vec2 strength, Seconds duration) {
    Accessor<Vec2> local{[&node] { return node.LocalPosition(); },
                         [&node](const Vec2& p) { node.SetLocalPosition(p); }};
    return tweens.Shake(node, std::move(local), strength, duration).SetTarget(node);
}

}  // namespace engine::tween
