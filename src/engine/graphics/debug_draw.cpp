/*
 * Queues shapes as coloured line segments and turns them into quads when drawn. Rectangles and
 * circles go through Polyline, which calls Line, so that is the one place where a segment's
 * lifetime is set. Draw must run once per frame: it submits the batch, then drops the segments
 * that are finished.
 */
#include "engine/graphics/debug_draw.h"

#include "engine/render/renderer.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr std::int16_t kOverlayLayer = 9000;  // above the world, below the UI
}

void DebugDraw::Line(Vec2 from, Vec2 to, Color color, float width, double seconds) {
    // The clock is not known here, so a duration is stored as a negative code: 2 seconds becomes
    // -3, and -1 means one frame.
    _lines.push_back({from, to, color.PackPremultiplied(), width, seconds > 0 ? -1 - seconds : -1});
}

void DebugDraw::Rect(const engine::Rect& r, Color color, float width, double seconds) {
    Polyline({r.Min(), {r.x + r.width, r.y}, r.Max(), {r.x, r.y + r.height}}, true, color, width, seconds);
}

void DebugDraw::Polyline(const std::vector<Vec2>& points, bool closed, Color color, float width,
                         double seconds) {
    for (std::size_t i = 1; i < points.size(); ++i) Line(points[i - 1], points[i], color, width, seconds);
    // With two points, the closing line would only repeat the first one.
    if (closed && points.size() > 2) Line(points.back(), points.front(), color, width, seconds);
}

void DebugDraw::Circle(Vec2 centre, float radius, Color color, float width, double seconds) {
    constexpr int kSides = 32;
    std::vector<Vec2> points;
    for (int i = 0; i < kSides; ++i) {
        const float angle = float(i) * 2 * std::numbers::pi_v<float> / kSides;
        points.push_back(centre + radius * Vec2{std::cos(angle), std::sin(angle)});
    }
    Polyline(points, true, color, width, seconds);
}

void DebugDraw::Draw(Renderer& renderer, double now) {
    if (_lines.empty()) return;
    _vertices.clear();
    for (auto& line : _lines) {
        // A timed shape learns its end time on the first frame it is drawn.
        if (line.until < -1) line.until = now + (-line.until - 1);
        const Vec2 along = line.to - line.from;
        const float length = std::sqrt(along.x * along.x + along.y * along.y);
        // A zero-length segment has no direction to divide by. It is skipped after its end time is
        // set, so it still expires.
        if (length <= 0) continue;
        // Half the width to either side, perpendicular to the line.
        const Vec2 side = Vec2{-along.y, along.x} / length * (line.width / 2);
        for (const Vec2 p : {line.from + side, line.to + side, line.to - side, line.from - side}) {
            _vertices.push_back(Vertex{p, {0, 0}, line.color});
        }
    }
    DrawCommand command;
    command.key = SortKey{kOverlayLayer, 0, 0};
    command.vertices = _vertices;
    renderer.Submit(command);
    // A segment coded -3 and first drawn at time 10 now ends at 12.
    std::erase_if(_lines, [now](const Segment& s) { return s.until < 0 || s.until <= now; });
}

}  // namespace engine
