#pragma once

#include "engine/render/draw_types.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <vector>

namespace engine {

class PhysicsWorld;

/// A 2D shape on a node for taps and zones. Solid colliders answer point and ray queries; triggers tell the
/// components of both nodes when other colliders enter, stay in and leave them. Shapes are in the node's
/// local space and follow its transform.
class Collider : public Component {
public:
    enum class Shape { Box, Circle, Polygon };

    [[nodiscard]] const char* TypeName() const override { return "Collider"; }

    void SetBox(Vec2 size, Vec2 offset = {0, 0});
    void SetCircle(float radius, Vec2 offset = {0, 0});
    /// A simple polygon, either winding; fewer than three points is an empty shape.
    void SetPolygon(std::vector<Vec2> points);

    [[nodiscard]] Shape GetShape() const { return _shape; }
    [[nodiscard]] bool IsTrigger() const { return _trigger; }
    void SetTrigger(bool trigger) { _trigger = trigger; }
    /// Physics layer 0..31, matched against query masks.
    [[nodiscard]] std::uint8_t Layer() const { return _layer; }
    void SetLayer(std::uint8_t layer) { _layer = static_cast<std::uint8_t>(layer & 31); }

    [[nodiscard]] bool Contains(Vec2 worldPoint) const;
    /// Distance along the ray to the shape's outline (0 when the origin is inside), or a negative number.
    [[nodiscard]] float RayDistance(Vec2 origin, Vec2 direction, float maxDistance) const;
    [[nodiscard]] bool Overlaps(const Collider& other) const;
    [[nodiscard]] Rect WorldBounds() const;
    /// The shape's outline in world space (circles as a polygon of 24 sides).
    [[nodiscard]] std::vector<Vec2> WorldOutline() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Shape _shape = Shape::Box;
    Vec2 _size{1, 1};
    Vec2 _offset{0, 0};
    float _radius = 0.5f;
    std::vector<Vec2> _points;
    bool _trigger = false;
    std::uint8_t _layer = 0;
    PhysicsWorld* _world = nullptr;
};

/// Components that want to hear about their node's triggers (or the triggers their node walks through).
class TriggerListener {
public:
    virtual ~TriggerListener() = default;
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
};

}  // namespace engine
