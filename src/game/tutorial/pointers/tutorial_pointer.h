#pragma once

#include "engine/render/draw_types.h"
#include "engine/scene/component.h"
#include "engine/tasks/cancellation.h"
#include "game/tutorial/pointers/anchor_position.h"
#include "game/tutorial/pointers/i_tutorial_pointer.h"

#include <boost/describe/class.hpp>

#include <functional>

namespace engine {
class Canvas;
class Node;
class RectTransform;
class Slider;
}  // namespace engine

namespace veloria {

/// The hand that shows the player what to tap: it attaches itself to an interface element, points at it from
/// one of nine sides and bobs toward it. Windows, slots and tutorial steps place it; with a condition it
/// shows and hides itself every frame.
class TutorialPointer : public engine::Component, public ITutorialPointer {
public:
    /// The draw order of `SetTopLayer`: above every window, the wait overlay and the fade.
    static constexpr int kTopLayer = 1000;
    /// The order a pointer takes when it attaches to a target, unless told to keep its canvas as it is.
    static constexpr int kPointerOrder = 5;
    static constexpr float kBobSeconds = 0.7f;

    TutorialPointer& PointAtRectTransform(engine::RectTransform* rt, AnchorPosition anchorPosition,
                                          bool isAnimating = true, bool ignoreCanvas = false);
    /// Points at the place of `value` along a horizontal slider, from above or below it.
    TutorialPointer& PointAtHorizontalSliderValue(engine::RectTransform* rt, const engine::Slider& slider,
                                                  float value, bool isAnimating = true, bool isAbove = false,
                                                  bool ignoreCanvas = false);
    TutorialPointer& SetAnchorAndRotation(AnchorPosition anchorPosition, bool alignPivot);
    TutorialPointer& SetAnchorsAndPivot(engine::Vec2 anchor, bool alignPivot);
    /// Turns the frame about its centre.
    TutorialPointer& SetRotation(float angle);
    TutorialPointer& Animate();
    TutorialPointer& Animate(engine::Vec2 position);
    TutorialPointer& ChangePivot(float x, float y);
    TutorialPointer& SetScale(float scale);
    TutorialPointer& SetParent(engine::Node* parent);
    TutorialPointer& SetTopLayer(int order);

    virtual void ShowPointer(bool isAnimating);
    ITutorialPointer* Hide() override;
    void Initialize(std::function<bool()> condition) override;
    [[nodiscard]] const std::function<bool()>& AdditionalCondition() const override { return _condition; }
    virtual void UpdateButton();
    [[nodiscard]] virtual bool IsRelevant() const;
    virtual void StartMove();
    void TerminateUpdateObserver();

    [[nodiscard]] engine::RectTransform* ParentRT() const { return _parentRT; }
    [[nodiscard]] engine::RectTransform* Hand() const { return _rt; }
    /// The hand is bobbing (or moving along its path).
    [[nodiscard]] bool IsAnimated() const;
    [[nodiscard]] const char* TypeName() const override { return "TutorialPointer"; }

protected:
    void OnDestroy() override;
    void KillHandTweens();
    void KillFrameTweens();
    /// The anchored position in the hand's parent that puts the hand's pivot on `target`'s centre.
    [[nodiscard]] engine::Vec2 HandPositionAt(const engine::RectTransform& target) const;

    engine::RectTransform* _parentRT = nullptr;
    engine::RectTransform* _rt = nullptr;
    engine::Canvas* _canvas = nullptr;
    bool _moveAtAxisX = false;

private:
    void AttachTo(engine::RectTransform& rt, bool ignoreCanvas);

    std::function<bool()> _condition;
    engine::CancellationSource _observer;

    BOOST_DESCRIBE_CLASS(TutorialPointer, (), (), (_parentRT, _rt, _canvas, _moveAtAxisX), ())
};

}  // namespace veloria
