/*
 * Turns anchors, pivot and offsets into a laid-out size and a local position. The anchor, pivot
 * and offset setters store their values and mark the canvas above; nothing moves until `Apply`
 * runs with the parent's rectangle, so `Size` and `LocalRect` stay as they were until then.
 * `CanvasRect` and `Contains` go through world space to relate that rectangle to the nearest
 * canvas.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

#include <glm/mat3x3.hpp>

namespace engine {

Rect ParentRect(const Node& node) {
    if (const Node* parent = node.Parent()) {
        if (auto* rect = parent->GetComponent<RectTransform>()) return rect->LocalRect();
        if (auto* canvas = parent->GetComponent<Canvas>()) return canvas->LocalRect();
    }
    return {};
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    MarkDirty();
}

void RectTransform::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    MarkDirty();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    _anchoredPosition = position;
    MarkDirty();
}

void RectTransform::SetSizeDelta(Vec2 size) {
    _sizeDelta = size;
    MarkDirty();
}

void RectTransform::Stretch(float left, float top, float right, float bottom) {
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    _pivot = {0.5f, 0.5f};
    _sizeDelta = {-(left + right), -(top + bottom)};
    // With left 10 and right 30 in a parent 200 wide, the size is 200 - 40 = 160 and the centre is
    // 100 - 10 = 90, so the node spans 10 to 170.
    _anchoredPosition = {(left - right) / 2, (top - bottom) / 2};
    MarkDirty();
}

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size) {
    _anchorMin = _anchorMax = anchor;
    _anchoredPosition = position;
    _sizeDelta = size;
    MarkDirty();
}

void RectTransform::Apply(const Rect& parent) {
    // A driven node keeps what `SetLayoutRect` gave it; its anchors have no say.
    if (_driven) return;
    const Vec2 min{parent.x + _anchorMin.x * parent.width, parent.y + _anchorMin.y * parent.height};
    const Vec2 max{parent.x + _anchorMax.x * parent.width, parent.y + _anchorMax.y * parent.height};
    _size = (max - min) + _sizeDelta;
    const Vec2 reference = min + (max - min) * _pivot;
    GetNode().SetLocalPosition(reference + _anchoredPosition);
}

void RectTransform::SetLayoutRect(Vec2 topLeft, Vec2 size) {
    _size = size;
    GetNode().SetLocalPosition(topLeft + _pivot * size);
}

Rect RectTransform::CanvasRect() const {
    const Rect local = LocalRect();
    const Node* canvasNode = nullptr;
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        if (node->GetComponent<Canvas>()) {
            canvasNode = node;
            break;
        }
    }
    auto toCanvas = [&](Vec2 p) {
        const Vec2 world = GetNode().TransformPoint(p);
        return canvasNode ? canvasNode->InverseTransformPoint(world) : world;
    };
    const Vec2 a = toCanvas(local.Min()), b = toCanvas(local.Max());
    // A negative scale swaps the corners, hence the minimum and the absolute difference.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool RectTransform::Contains(Vec2 canvasPoint) const {
    const Node* canvasNode = &GetNode();
    while (canvasNode && !canvasNode->GetComponent<Canvas>()) canvasNode = canvasNode->Parent();
    // With no canvas above, the point is taken as a world point, matching `CanvasRect`.
    const Vec2 world = canvasNode ? canvasNode->TransformPoint(canvasPoint) : canvasPoint;
    return LocalRect().Contains(GetNode().InverseTransformPoint(world));
}

void RectTransform::MarkDirty() {
    if (auto* canvas = GetNode().GetComponentInParent<Canvas>()) canvas->MarkLayoutDirty();
}

}  // namespace engine
