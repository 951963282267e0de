/*
 * Holds what an image should look like and turns it into a single mesh for the canvas. Setters
 * store state and mark the mesh dirty; the geometry itself is made later, when Graphic::Meshes()
 * calls BuildMeshes. There the target rectangle is first fitted to the sprite's aspect, then
 * mirrored, then filled according to the mode, and the gradient recolours the finished vertices
 * last.
 */
#include "engine/ui/image.h"

#include "engine/render/sprite_mesh.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

void Image::SetSprite(const SpriteFrame* sprite) {
    if (sprite) {
        _sprite = *sprite;
    } else {
        _sprite.reset();
    }
    // A sprite with a border moves Simple to Sliced, while Filled is kept. To draw such a sprite
    // stretched, call SetMode(Simple) after this.
    if (_sprite && !_sprite->border.IsEmpty() && _mode == Mode::Simple) _mode = Mode::Sliced;
    SetMeshDirty();
    SetLayoutDirty();  // its native size is what layout groups read
}

void Image::SetMode(Mode mode) {
    _mode = mode;
    SetMeshDirty();
}

void Image::SetFill(Fill fill, float amount) {
    _mode = Mode::Filled;
    _fill = fill;
    _fillAmount = std::clamp(amount, 0.0f, 1.0f);
    SetMeshDirty();
}

// Leaves the mode alone, so the amount shows only in Filled mode. An unchanged amount returns
// early, which lets a progress bar set it every frame without a rebuild.
void Image::SetFillAmount(float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount == _fillAmount) return;
    _fillAmount = amount;
    SetMeshDirty();
}

void Image::SetPreserveAspect(bool preserve) {
    _preserveAspect = preserve;
    SetMeshDirty();
}

void Image::SetGradient(std::optional<Color> bottom) {
    _gradient = bottom;
    SetMeshDirty();
}

void Image::SetMirrored(bool mirrored) {
    _mirrored = mirrored;
    SetMeshDirty();
}

Vec2 Image::PreferredSize(float) const {
    if (_sprite && _nativeSize) return _sprite->size;
    auto* rect = GetNode().GetComponent<RectTransform>();
    return rect ? rect->DeclaredSize() : Vec2{0, 0};
}

// A partly filled image takes hits over its whole rectangle, including the part not drawn; at
// amount 0 it takes none.
bool Image::HitTest(Vec2 localPoint) const {
    if (!Graphic::HitTest(localPoint)) return false;
    if (_mode != Mode::Filled || _fillAmount >= 1) return true;
    return _fillAmount > 0;
}

void Image::BuildMeshes(std::vector<GraphicMesh>& meshes) {
    // Done before the early return below, so an image without a RectTransform still yields one
    // mesh, an empty one that Submit skips.
    meshes.resize(1);
    auto& mesh = meshes[0];
    auto* rect = GetNode().GetComponent<RectTransform>();
    if (!rect) return;
    Rect dest = rect->LocalRect();
    const std::uint32_t color = GetColor().PackPremultiplied();
    const SpriteFrame white{};
    const SpriteFrame& frame = _sprite ? *_sprite : white;
    mesh.texture = frame.texture;
    mesh.material = Material::Sprite;
    if (_preserveAspect && frame.size.x > 0 && frame.size.y > 0) {
        // The smaller ratio makes the whole sprite fit, and the spare space is split evenly. A
        // 50x50 sprite in a 200x100 rectangle gets scale min(4, 2) = 2, so it is 100x100 and
        // starts 50 from the left.
        const float scale = std::min(dest.width / frame.size.x, dest.height / frame.size.y);
        const Vec2 size = frame.size * scale;
        dest = {dest.x + (dest.width - size.x) / 2, dest.y + (dest.height - size.y) / 2, size.x, size.y};
    }
    // Mirroring starts at the right edge and runs with a negative width: x 10, width 100 becomes x
    // 110, width -100. The fills below inherit this, so a horizontal fill grows from the right and
    // a radial one sweeps anticlockwise.
    if (_mirrored) {
        dest.x += dest.width;
        dest.width = -dest.width;
    }
    switch (_mode) {
        case Mode::Sliced:
            AppendSliced(mesh.vertices, frame, dest, color, YAxis::Down);
            break;
        case Mode::Simple:
            AppendQuad(mesh.vertices, dest, frame.uv, color, YAxis::Down);
            break;
        case Mode::Filled:
            if (_fillAmount <= 0) break;
            if (_fill == Fill::Radial) {
                // A fan from the centre, clockwise from twelve o'clock, as radial timers read.
                constexpr int kSegments = 48;
                // Rounded up so the last, partial segment is included. An amount of 0.3 gives
                // ceil(14.4) = 15 segments, and the clamp in the vertex loop pulls the last point
                // back from 15/48 to exactly 0.3.
                const int segments = std::max(1, int(std::ceil(kSegments * _fillAmount)));
                const Vec2 centre = dest.Center();
                auto point = [&](float t) {
                    const float angle = t * 2 * std::numbers::pi_v<float>;
                    const Vec2 unit{std::sin(angle), -std::cos(angle)};
                    // Project onto the rectangle's edge so the image's corners fill too.
                    const float reach = 1.0f / std::max(std::abs(unit.x), std::abs(unit.y));
                    // Stretches the unit direction until its longer component is 1. At t = 1/8 the
                    // direction (0.71, -0.71) becomes (1, -1), the top right corner; with 48
                    // segments to a turn, each corner falls on a fan vertex.
                    return unit * reach;
                };
                auto vertexAt = [&](Vec2 unit) {
                    const Vec2 p = centre + Vec2{unit.x * dest.width / 2, unit.y * dest.height / 2};
                    const Vec2 uv{frame.uv.x + frame.uv.width * (unit.x + 1) / 2,
                                  frame.uv.y + frame.uv.height * (unit.y + 1) / 2};
                    return Vertex{p, uv, color};
                };
                mesh.vertices.push_back(vertexAt({0, 0}));
                for (int i = 0; i <= segments; ++i) {
                    const float t = std::min(_fillAmount, float(i) / kSegments);
                    mesh.vertices.push_back(vertexAt(point(t)));
                }
                // Vertex 0 is the centre and the rim has segments + 1 points, so i + 1 stays in
                // range. Without indices the vertices would be read as quads.
                for (int i = 1; i <= segments; ++i) {
                    mesh.indices.push_back(0);
                    mesh.indices.push_back(static_cast<std::uint16_t>(i));
                    mesh.indices.push_back(static_cast<std::uint16_t>(i + 1));
                }
            } else if (_fill == Fill::Horizontal) {
                Rect part = dest;
                part.width *= _fillAmount;
                Rect uv = frame.uv;
                uv.width *= _fillAmount;
                // A bordered sprite is sliced afresh into the shortened rectangle instead of
                // having its uv cut, so the frame's far edge is still part of a half-full bar.
                if (!frame.border.IsEmpty()) {
                    AppendSliced(mesh.vertices, frame, part, color, YAxis::Down);
                } else {
                    AppendQuad(mesh.vertices, part, uv, color, YAxis::Down);
                }
            } else {
                Rect part = dest;
                // Y points down, so moving the top edge down makes the fill rise from the bottom:
                // height 100 at 0.25 starts 75 lower and is 25 high. The uv is cut alike, which
                // reveals the sprite instead of squashing it.
                part.y += part.height * (1 - _fillAmount);
                part.height *= _fillAmount;
                Rect uv = frame.uv;
                uv.y += uv.height * (1 - _fillAmount);
                uv.height *= _fillAmount;
                AppendQuad(mesh.vertices, part, uv, color, YAxis::Down);
            }
            break;
    }
    if (_gradient) {
        // Blend toward the bottom colour by each vertex's height in the rectangle.
        const std::uint32_t top = color;
        // The bottom colour takes on the image's own alpha, so a translucent image stays
        // translucent all the way down.
        const Color bottom = *_gradient * Color{1, 1, 1, GetColor().a};
        for (auto& v : mesh.vertices) {
            // Height is measured against the full rectangle, not the fitted or filled part, so a
            // bar filled from the bottom keeps its colours in place as it grows. The zero check
            // avoids dividing by an empty rectangle's height.
            const float t =
                dest.height != 0
                    ? std::clamp((v.position.y - rect->LocalRect().y) / rect->LocalRect().height, 0.0f, 1.0f)
                    : 0;
            const Color a = GetColor(), mixed{a.r + (bottom.r - a.r) * t, a.g + (bottom.g - a.g) * t,
                                              a.b + (bottom.b - a.b) * t, a.a + (bottom.a - a.a) * t};
            v.color = t == 0 ? top : mixed.PackPremultiplied();
        }
    }
}

}  // namespace engine
