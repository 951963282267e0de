/*
 * Places a hand beside an interface element and keeps it bobbing toward that element. The work is
 * split over two transforms: the frame (_parentRT) takes the anchor, pivot, turn and scale, while
 * the hand (_rt) inside it takes the bob, so the bob turns with the frame. The pointing calls
 * reset both through AttachTo, then place the frame, then start the tween. Once a condition is
 * set, a per-frame task drives ShowPointer and Hide, which treat a running hand tween as the sign
 * that the pointer is already shown.
 */
#include "game/tutorial/pointers/tutorial_pointer.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tasks/scheduler.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"

#include <array>
#include <cmath>

namespace veloria {

VELORIA_COMPONENT(TutorialPointer);

namespace {

struct Side {
    engine::Vec2 anchor;  ///< on the target, 0,0 top left
    float angle;          ///< degrees, clockwise on screen
};

// The hand points up from below its target; every other side turns the frame about the point where it meets
// the target. Upper-left turns 145 degrees, ten short of its diagonal.
constexpr std::array<Side, 9> kSides{{
    {{0.0f, 0.0f}, 145},  // UpperLeft
    {{0.5f, 0.0f}, 180},  // UpperCenter
    {{1.0f, 0.0f}, 225},  // UpperRight
    {{0.0f, 0.5f}, 90},   // MiddleLeft
    {{0.5f, 0.5f}, 0},    // MiddleCenter
    {{1.0f, 0.5f}, 270},  // MiddleRight
    {{0.0f, 1.0f}, 45},   // BottomLeft
    {{0.5f, 1.0f}, 0},    // BottomCenter
    {{1.0f, 1.0f}, 315},  // BottomRight
}};

// With y growing downward a positive angle turns clockwise on screen: up, (0, -1), turned by 90
// becomes (1, 0), right, which is how the MiddleLeft hand faces its target.
engine::Vec2 Turned(engine::Vec2 v, float degrees) {
    const float r = degrees * 3.14159265f / 180.0f;
    return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}

}  // namespace

void TutorialPointer::KillHandTweens() {
    if (_rt) GetRuntime().GetTweens().KillTarget(_rt);
}

void TutorialPointer::KillFrameTweens() {
    if (_parentRT) GetRuntime().GetTweens().KillTarget(_parentRT);
}

bool TutorialPointer::IsAnimated() const { return _rt && GetRuntime().GetTweens().IsTweening(_rt); }

// The callers check _parentRT, which is used here unguarded. Tweens are killed before the
// positions are reset, or a running one would move the hand off zero again and the next bob would
// start from there.
void TutorialPointer::AttachTo(engine::RectTransform& rt, bool ignoreCanvas) {
    if (_canvas && !ignoreCanvas) {
        _canvas->SetOverrideSorting(true);
        _canvas->SetSortingOrder(kPointerOrder);
    }
    KillFrameTweens();
    KillHandTweens();
    if (_rt) {
        _rt->SetAnchoredPosition({0, 0});
        _rt->SetPivot({0.5f, 0.5f});
    }
    _parentRT->GetNode().SetActive(true);
    _parentRT->GetNode().SetLocalScale({1, 1});
    _parentRT->SetPivot({0.5f, 0.5f});
    SetParent(&rt.GetNode());
}

TutorialPointer& TutorialPointer::PointAtRectTransform(engine::RectTransform* rt,
                                                       AnchorPosition anchorPosition, bool isAnimating,
                                                       bool ignoreCanvas) {
    if (!rt || !_parentRT) return *this;
    AttachTo(*rt, ignoreCanvas);
    SetAnchorAndRotation(anchorPosition, true);
    if (isAnimating) Animate();
    return *this;
}

TutorialPointer& TutorialPointer::PointAtHorizontalSliderValue(engine::RectTransform* rt,
                                                               const engine::Slider& slider, float value,
                                                               bool isAnimating, bool isAbove,
                                                               bool ignoreCanvas) {
    if (!rt || !_parentRT) return *this;
    AttachTo(*rt, ignoreCanvas);
    // The value is a fraction of the slider's maximum; its minimum is taken as 0.
    const float fraction = slider.Max() != 0 ? value / slider.Max() : 0.0f;
    // A value of 5 with a maximum of 20 anchors the frame a quarter of the way along. The fraction
    // is not clamped, so 30 of 20 gives 1.5, beyond the right end.
    SetAnchorsAndPivot({fraction, isAbove ? 0.0f : 1.0f}, true);
    SetRotation(isAbove ? 180.0f : 0.0f);
    _parentRT->SetAnchoredPosition({0, 0});
    if (isAnimating) Animate();
    return *this;
}

TutorialPointer& TutorialPointer::SetAnchorAndRotation(AnchorPosition anchorPosition, bool alignPivot) {
    const auto index = static_cast<std::size_t>(anchorPosition);
    // The enumerator's value is the row number in kSides, so the table must keep the enum's order.
    // A value outside it changes nothing.
    if (index >= kSides.size() || !_parentRT) return *this;
    SetAnchorsAndPivot(kSides[index].anchor, alignPivot);
    SetRotation(kSides[index].angle);
    // Drops the shift SetRotation made to hold the centre still. The pivot lands on the anchor
    // instead, so the frame ends up turned about the point where it touches the target.
    _parentRT->SetAnchoredPosition({0, 0});
    return *this;
}

TutorialPointer& TutorialPointer::SetAnchorsAndPivot(engine::Vec2 anchor, bool alignPivot) {
    if (!_parentRT) return *this;
    _parentRT->SetAnchors(anchor, anchor);
    // Aligned, the frame hangs from its top edge, so the fingertip meets the target.
    _parentRT->SetPivot(alignPivot ? engine::Vec2{0.5f, 0.0f} : engine::Vec2{0.5f, 0.5f});
    return *this;
}

TutorialPointer& TutorialPointer::SetRotation(float angle) {
    if (!_parentRT) return *this;
    // The offset runs from pivot to centre. With pivot (0.5, 0) and size 100 by 200 it is (0,
    // 100); turned by 180 it is (0, -100), so the position moves by 200 in y and the centre stays
    // where it was.
    const engine::Vec2 offset = (engine::Vec2{0.5f, 0.5f} - _parentRT->Pivot()) * _parentRT->SizeDelta();
    _parentRT->SetAnchoredPosition(_parentRT->AnchoredPosition() + offset);
    _parentRT->GetNode().SetLocalRotation(angle);
    _parentRT->SetAnchoredPosition(_parentRT->AnchoredPosition() - Turned(offset, angle));
    return *this;
}

TutorialPointer& TutorialPointer::Animate() {
    if (!_rt) return *this;
    KillHandTweens();
    StartMove();
    return *this;
}

TutorialPointer& TutorialPointer::Animate(engine::Vec2 position) {
    if (!_rt) return *this;
    KillHandTweens();
    engine::tween::MoveAnchored(GetRuntime().GetTweens(), *_rt, position, engine::Seconds{kBobSeconds})
        .SetLoops(-1, engine::LoopType::Yoyo);
    return *this;
}

void TutorialPointer::StartMove() {
    if (!_rt) return;
    const engine::Vec2 size = _rt->SizeDelta();
    // Toward the target: the hand points up its frame, so up is where the target is.
    const engine::Vec2 step = _moveAtAxisX ? engine::Vec2{0.5f * size.x, 0} : engine::Vec2{0, -0.1f * size.y};
    // The step is measured in the frame's axes. A hand of 80 by 120 moves 12 up, or 40 along x
    // with _moveAtAxisX, and swings back, endlessly.
    engine::tween::MoveAnchored(GetRuntime().GetTweens(), *_rt, _rt->AnchoredPosition() + step,
                                engine::Seconds{kBobSeconds})
        .SetEase(engine::Ease::OutQuad)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

TutorialPointer& TutorialPointer::ChangePivot(float x, float y) {
    if (_parentRT) _parentRT->SetPivot({x, y});
    return *this;
}

TutorialPointer& TutorialPointer::SetScale(float scale) {
    if (_parentRT) _parentRT->GetNode().SetLocalScale({scale, scale});
    return *this;
}

TutorialPointer& TutorialPointer::SetParent(engine::Node* parent) {
    if (!parent) return *this;
    GetNode().SetParent(parent);
    return *this;
}

// A later pointing call sets the order back to kPointerOrder unless it is told to ignore the
// canvas.
TutorialPointer& TutorialPointer::SetTopLayer(int order) {
    if (_canvas) {
        _canvas->SetOverrideSorting(true);
        _canvas->SetSortingOrder(kTopLayer + order);
    }
    return *this;
}

void TutorialPointer::ShowPointer(bool isAnimating) {
    // UpdateButton calls this every frame while the condition holds; without the IsAnimated test
    // the bob would restart each time and hardly leave its start.
    if (Destroyed() || !_rt || IsAnimated()) return;
    GetNode().SetActive(true);
    if (isAnimating) Animate();
}

ITutorialPointer* TutorialPointer::Hide() {
    if (Destroyed()) return nullptr;
    GetNode().SetActive(false);
    // The tween must go, or IsAnimated would stay true and the next ShowPointer would return
    // before switching the node on.
    KillHandTweens();
    if (_rt) _rt->SetAnchoredPosition({0, 0});
    return this;
}

void TutorialPointer::Initialize(std::function<bool()> condition) {
    _condition = std::move(condition);
    _observer.Reset();
    // A task, not the node's update: the pointer hides by switching its node off and must still look.
    StartTask([](TutorialPointer& self, engine::CancellationToken token) -> engine::Task<> {
        while (true) {
            // The first check comes a frame after Initialize. The loop has no exit of its own and
            // relies on the token to end this wait.
            co_await engine::NextFrame(token);
            self.UpdateButton();
        }
    }(*this, _observer.Token()));
}

void TutorialPointer::TerminateUpdateObserver() { _observer.Cancel(); }

void TutorialPointer::UpdateButton() {
    // Without a condition the pointer is left as it is; IsRelevant alone would answer false and
    // hide it.
    if (!_condition) return;
    if (IsRelevant())
        ShowPointer(true);
    else
        Hide();
}

bool TutorialPointer::IsRelevant() const { return _condition && _condition(); }

void TutorialPointer::OnDestroy() {
    KillHandTweens();
    // The observer task holds a plain reference to this pointer, so it has to end with it.
    _observer.Cancel();
}

engine::Vec2 TutorialPointer::HandPositionAt(const engine::RectTransform& target) const {
    if (!_rt) return {};
    const engine::Node& hand = _rt->GetNode();
    const engine::Node* parent = hand.Parent();
    const engine::Vec2 centre = target.GetNode().TransformPoint(target.LocalRect().Center());
    // Both points must be in the parent's space before they are subtracted. A hand at local (30,
    // 40) and anchored (0, 10), with the centre at (50, 20), gets (20, -10).
    const engine::Vec2 local = parent ? parent->InverseTransformPoint(centre) : centre;
    // Anchored positions move the hand by the same amount as its local position.
    return _rt->AnchoredPosition() + (local - hand.LocalPosition());
}

}  // namespace veloria
