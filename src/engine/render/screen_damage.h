#pragma once

#include "engine/render/draw_list.h"

#include <glm/vec2.hpp>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// A rectangle of the screen in whole pixels, rows counted from the top.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    [[nodiscard]] bool Empty() const { return width <= 0 || height <= 0; }
    [[nodiscard]] long long Area() const { return Empty() ? 0 : static_cast<long long>(width) * height; }
    bool operator==(const PixelRect&) const = default;
};

/// The pixels a camera draws to: its viewport, or all of a `target` of that size.
[[nodiscard]] PixelRect ViewportPixels(const CameraView& camera, glm::ivec2 target);
/// The pixels a box in normalised device units may touch within `viewport` (a pixel more on every side, for
/// filtering and rounding), clipped to it.
[[nodiscard]] PixelRect ToPixels(const DrawList::Bounds& bounds, const PixelRect& viewport);
/// The smallest rectangle holding both.
[[nodiscard]] PixelRect Join(const PixelRect& a, const PixelRect& b);
/// The pixels in both, empty when none.
[[nodiscard]] PixelRect Intersect(const PixelRect& a, const PixelRect& b);

/// Works out which parts of the screen a frame changes, so that only those are drawn again: the frame's draws
/// are matched with the last frame's by what they draw, and every draw without a match, in either frame,
/// marks the cells of a grid that its box (or each of its quads' boxes) touches, as does every draw of a
/// texture that changed. The marked cells are then covered by rectangles that do not overlap, joined into a
/// few when each one costs the drawing much (`Grain`).
class ScreenDamage {
public:
    /// How finely the changes are followed.
    struct Grain {
        /// Side of a grid cell, in pixels.
        int cell;
        /// At most this many rectangles: past it, the two that waste least when joined become one (and the
        /// rectangles may then overlap). Zero: as many as the cells need, never overlapping.
        std::size_t maxRegions;
    };
    /// For drawing each region by a mask over the screen: few rectangles, a little more area.
    static constexpr Grain kFewRegions{16, 64};
    /// For draws cut to the regions before they are drawn: the least area, however many rectangles.
    static constexpr Grain kExactRegions{8, 0};

    explicit ScreenDamage(Grain grain = kFewRegions) : _grain(grain) {}
    [[nodiscard]] const Grain& GetGrain() const { return _grain; }

    /// The regions of the screen to draw anew for the built `frame`, none when it shows what the last one
    /// did. `setup` stands for everything that changes the whole picture (the screen's size, its filter, the
    /// cameras): when it differs from the last frame's, the whole screen is one region, as it is after
    /// `Forget`. `changed` lists the textures whose pixels changed since the last frame.
    std::span<const PixelRect> Compare(const DrawList& frame, glm::ivec2 screen, std::uint64_t setup,
                                       std::span<const TextureId> changed);
    /// The regions the last `Compare` returned.
    [[nodiscard]] std::span<const PixelRect> Regions() const { return _regions; }
    /// Whether a box of the screen meets the last compared frame's regions.
    [[nodiscard]] bool Touches(const PixelRect& box) const;
    /// The regions of the last compared frame that a box of the screen meets, each once, in `out` (cleared
    /// first), as indices into what `Compare` returned.
    void RegionsMeeting(const PixelRect& box, std::vector<std::uint32_t>& out) const;
    /// The next frame is drawn whole: the screen lost what it showed.
    void Forget() { _known = false; }

private:
    struct Placed {
        std::uint64_t content;
        std::uint32_t firstBox;
        std::uint32_t boxCount;
    };
    /// One frame's draws on the screen, sorted by content, and the pixel boxes they touch.
    struct Frame {
        std::vector<Placed> draws;
        std::vector<PixelRect> boxes;
    };
    void Place(const DrawList& list, glm::ivec2 screen, std::span<const TextureId> changed);
    /// The grid cell's place in `_cells` and `_covered`.
    [[nodiscard]] std::ptrdiff_t Cell(int x, int y) const {
        return static_cast<std::ptrdiff_t>(y) * _grid.x + x;
    }
    void Mark(const PixelRect& box);
    void Cover(glm::ivec2 screen);

    Frame _last, _now;
    std::vector<std::uint8_t> _cells;
    /// By grid cell: one more than the index of the region over it, 0 where none is.
    std::vector<std::uint32_t> _covered;
    /// By region: the last call of `RegionsMeeting` that found it.
    mutable std::vector<std::uint32_t> _seen;
    mutable std::uint32_t _lookups = 0;
    Grain _grain;
    glm::ivec2 _grid{0, 0};
    std::vector<PixelRect> _regions;
    std::uint64_t _setup = 0;
    bool _known = false;
};

}  // namespace engine
