#pragma once

#include "engine/tween/tween_manager.h"

namespace engine {

class Node;
class Image;
class CanvasGroup;
class RectTransform;
class SpriteRenderer;

/// One-line tweens of the things the game animates. Each belongs to (and targets) what it moves, so it stops
/// when that is destroyed, and `KillTarget(&node)` stops the node's movements.
namespace tween {

Tween Move(TweenManager& tweens, Node& node, Vec2 to, Seconds duration);
Tween MoveLocal(TweenManager& tweens, Node& node, Vec2 to, Seconds duration);
Tween Scale(TweenManager& tweens, Node& node, Vec2 to, Seconds duration);
Tween Rotate(TweenManager& tweens, Node& node, float degrees, Seconds duration);
/// A UI rectangle's anchored position and size.
Tween MoveAnchored(TweenManager& tweens, RectTransform& rect, Vec2 to, Seconds duration);
Tween Size(TweenManager& tweens, RectTransform& rect, Vec2 to, Seconds duration);
Tween Fade(TweenManager& tweens, CanvasGroup& group, float alpha, Seconds duration);
Tween Fade(TweenManager& tweens, Image& image, float alpha, Seconds duration);
Tween Colour(TweenManager& tweens, Image& image, Color to, Seconds duration);
Tween Colour(TweenManager& tweens, SpriteRenderer& sprite, Color to, Seconds duration);
Tween Fill(TweenManager& tweens, Image& image, float amount, Seconds duration);
/// Springs the node's scale out by `punch` and back, as buttons and bubbles do.
Tween PunchScale(TweenManager& tweens, Node& node, Vec2 punch, Seconds duration, float vibrato = 8);
Tween ShakePosition(TweenManager& tweens, Node& node, Vec2 strength, Seconds duration);

}  // namespace tween
}  // namespace engine
