#pragma once

#include "engine/render/draw_types.h"

#include <vector>

namespace engine {

class Renderer;

/// Immediate-mode shapes for developer overlays (paths, colliders, zones): drawn over the world this frame,
/// or for a while, then forgotten. Widths are in world units.
class DebugDraw {
public:
    void Line(Vec2 from, Vec2 to, Color color, float width = 0.08f, double seconds = 0);
    void Rect(const engine::Rect& rect, Color color, float width = 0.08f, double seconds = 0);
    void Polyline(const std::vector<Vec2>& points, bool closed, Color color, float width = 0.08f,
                  double seconds = 0);
    void Circle(Vec2 centre, float radius, Color color, float width = 0.08f, double seconds = 0);

    /// Appends the shapes to the current camera and forgets those whose time is up (`now` in seconds).
    void Draw(Renderer& renderer, double now);
    [[nodiscard]] std::size_t Count() const { return _lines.size(); }
    void Clear() { _lines.clear(); }

private:
    struct Segment {
        Vec2 from, to;
        std::uint32_t color;
        float width;
        double until;  ///< < 0: this frame only
    };
    std::vector<Segment> _lines;
    std::vector<Vertex> _vertices;
};

}  // namespace engine
