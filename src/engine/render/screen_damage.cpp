/*
 * Finds the screen areas that differ between two frames. `Compare` drives it: `Place` turns the
 * draws into pixel boxes sorted by content, a merge with the previous frame's list marks the grid
 * cells under unmatched draws, and `Cover` turns marked cells into rectangles. `Compare` then
 * writes each region's number into a cell map, which `Touches` and `RegionsMeeting` read until the
 * next `Compare`. Cells, grid and regions are all rebuilt per frame; only the sorted draws and the
 * setup value carry over.
 */
#include "engine/render/screen_damage.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Filtering and rounding may reach a pixel past a draw's box.
constexpr int kPad = 1;
// Past this share of the screen, one rectangle over all of it is cheaper than several.
constexpr double kWholeShare = 0.6;
// Past this many rectangles, joining them pairwise costs more than drawing their box.
constexpr std::size_t kMostRectanglesJoined = 160;

}  // namespace

PixelRect ViewportPixels(const CameraView& camera, glm::ivec2 screen) {
    const Rect& v = camera.viewport;
    // A viewport without area, as in a default camera, means the whole target. Otherwise fractions
    // are cut off, not rounded.
    if (v.width <= 0 || v.height <= 0) return {0, 0, screen.x, screen.y};
    return {static_cast<int>(v.x), static_cast<int>(v.y), static_cast<int>(v.width),
            static_cast<int>(v.height)};
}

// Clamps while the values are still doubles, so a box far off the screen turns into ints within
// the viewport's range. In a viewport 800 wide at 0, x from -0.5 to 0 gives 200 to 400, and with
// the pad 199 to 401.
PixelRect ToPixels(const DrawList::Bounds& b, const PixelRect& viewport) {
    const auto clampX = [&](double x) {
        return std::clamp(x, double(viewport.x), double(viewport.x + viewport.width));
    };
    const auto clampY = [&](double y) {
        return std::clamp(y, double(viewport.y), double(viewport.y + viewport.height));
    };
    const double x0 = clampX(viewport.x + (double(b.minX) + 1) * 0.5 * viewport.width);
    const double x1 = clampX(viewport.x + (double(b.maxX) + 1) * 0.5 * viewport.width);
    // The top row comes from `maxY`, because device y points up and rows count down.
    const double y0 = clampY(viewport.y + (1 - double(b.maxY)) * 0.5 * viewport.height);
    const double y1 = clampY(viewport.y + (1 - double(b.minY)) * 0.5 * viewport.height);
    // Written as a negation so that a NaN bound also gives an empty box. A box wholly beyond one
    // side has both edges clamped to the same value and ends here too.
    if (!(x0 < x1 && y0 < y1)) return {};
    const int left = std::max(viewport.x, static_cast<int>(std::floor(x0)) - kPad);
    const int top = std::max(viewport.y, static_cast<int>(std::floor(y0)) - kPad);
    const int right = std::min(viewport.x + viewport.width, static_cast<int>(std::ceil(x1)) + kPad);
    const int bottom = std::min(viewport.y + viewport.height, static_cast<int>(std::ceil(y1)) + kPad);
    return {left, top, right - left, bottom - top};
}

// An empty input still counts by its position, so joining with a default rectangle stretches the
// result to the origin.
PixelRect Join(const PixelRect& a, const PixelRect& b) {
    const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
    const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width),
              bottom = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that only share an edge have no pixel in common and give an empty result.
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

std::span<const PixelRect> ScreenDamage::Compare(const DrawList& frame, glm::ivec2 screen,
                                                 std::uint64_t setup, std::span<const TextureId> changed) {
    // Spans returned by earlier calls are no longer valid from here on.
    _regions.clear();
    const int cell = _grain.cell;
    // Rounds up so that a partial last cell counts: 1080 rows in cells of 16 need 68, the last one
    // half used.
    _grid = {(screen.x + cell - 1) / cell, (screen.y + cell - 1) / cell};
    _cells.assign(static_cast<std::size_t>(std::max(0, _grid.x * _grid.y)), 0);
    // Needs the grid and cleared cells, since it marks changed textures itself. It also runs when
    // the whole screen will be redrawn, because the next frame is compared against its result.
    Place(frame, screen, changed);
    const bool whole = !_known || setup != _setup;
    _known = true;
    _setup = setup;

    if (!whole) {
        // Draws found in one frame and not the other, matched by content in sorted order.
        auto markAll = [&](const Frame& from, const Placed& draw) {
            for (std::uint32_t b = 0; b < draw.boxCount; ++b) Mark(from.boxes[draw.firstBox + b]);
        };
        std::size_t i = 0, j = 0;
        // A merge of two sorted lists in which equal contents cancel one for one. With 3, 5, 5 now
        // and 3, 5, 9 before, the second 5 and the 9 are left over and get marked.
        while (i < _now.draws.size() || j < _last.draws.size()) {
            if (j == _last.draws.size() ||
                (i < _now.draws.size() && _now.draws[i].content < _last.draws[j].content)) {
                markAll(_now, _now.draws[i++]);
            } else if (i == _now.draws.size() || _last.draws[j].content < _now.draws[i].content) {
                // A draw that is gone marks where it used to be, so that what lay behind it is
                // painted again.
                markAll(_last, _last.draws[j++]);
            } else {
                ++i, ++j;
            }
        }
        Cover(screen);
    }
    // This frame becomes the one to compare with; the old lists are kept as buffers that `Place`
    // clears and refills.
    std::swap(_last, _now);
    if (whole) _regions.push_back({0, 0, screen.x, screen.y});
    // Regions lie on the grid's cells, bar the screen's edge.
    _covered.assign(_cells.size(), 0);
    // Stores the index plus one, leaving 0 for "no region". Where joined regions overlap, the
    // later one's number stands.
    for (std::size_t r = 0; r < _regions.size(); ++r) {
        const PixelRect& region = _regions[r];
        const int x0 = region.x / cell, y0 = region.y / cell;
        const int x1 = std::min(_grid.x, (region.x + region.width + cell - 1) / cell);
        const int y1 = std::min(_grid.y, (region.y + region.height + cell - 1) / cell);
        for (int y = y0; y < y1; ++y)
            std::fill(_covered.begin() + Cell(x0, y), _covered.begin() + Cell(x1, y),
                      static_cast<std::uint32_t>(r + 1));
    }
    // Lookups count from 1 again, so zeroed stamps match none of them.
    _seen.assign(_regions.size(), 0);
    _lookups = 0;
    return _regions;
}

// Answers by whole cells: a box that shares a cell with a region counts as touching, even if their
// pixels do not meet.
bool ScreenDamage::Touches(const PixelRect& box) const {
    if (box.Empty()) return false;
    const int cell = _grain.cell;
    const int x0 = std::max(0, box.x / cell), y0 = std::max(0, box.y / cell);
    const int x1 = std::min(_grid.x, (box.x + box.width + cell - 1) / cell);
    const int y1 = std::min(_grid.y, (box.y + box.height + cell - 1) / cell);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (_covered[static_cast<std::size_t>(Cell(x, y))]) return true;
    return false;
}

// Gives indices in the order the cells are scanned, row by row. Though const, it writes `_seen`
// and `_lookups`, so calls on one object must not run at the same time.
void ScreenDamage::RegionsMeeting(const PixelRect& box, std::vector<std::uint32_t>& out) const {
    out.clear();
    if (box.Empty()) return;
    const int cell = _grain.cell;
    const int x0 = std::max(0, box.x / cell), y0 = std::max(0, box.y / cell);
    const int x1 = std::min(_grid.x, (box.x + box.width + cell - 1) / cell);
    const int y1 = std::min(_grid.y, (box.y + box.height + cell - 1) / cell);
    // A fresh number per call marks regions as already listed without clearing `_seen` each time.
    const std::uint32_t stamp = ++_lookups;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const std::uint32_t region = _covered[static_cast<std::size_t>(Cell(x, y))];
            // A region is a run of cells: its neighbour along the row is most often the same one.
            if (region == 0 || _seen[region - 1] == stamp) continue;
            _seen[region - 1] = stamp;
            out.push_back(region - 1);
        }
    }
}

void ScreenDamage::Place(const DrawList& list, glm::ivec2 screen, std::span<const TextureId> changed) {
    _now.draws.clear();
    _now.boxes.clear();
    const auto passes = list.Passes();
    const auto pieces = list.Pieces();
    for (const DrawList::Footprint& draw : list.Footprints()) {
        const CameraView& camera = passes[draw.pass].camera;
        // Draws into textures cover no screen pixels themselves.
        if (camera.target != 0) continue;
        const PixelRect viewport = ViewportPixels(camera, screen);
        Placed placed{draw.content, static_cast<std::uint32_t>(_now.boxes.size()), 0};
        auto add = [&](const DrawList::Bounds& bounds) {
            // Boxes off the screen are dropped, yet the draw itself stays in the list with fewer
            // boxes, or none.
            if (const PixelRect box = ToPixels(bounds, viewport); !box.Empty()) _now.boxes.push_back(box);
        };
        if (draw.pieceCount == 0) {
            add(draw.bounds);
        } else {
            // Separate boxes keep the gaps between scattered quads from being marked.
            for (std::uint32_t p = 0; p < draw.pieceCount; ++p) add(pieces[draw.firstPiece + p]);
        }
        placed.boxCount = static_cast<std::uint32_t>(_now.boxes.size()) - placed.firstBox;
        // Such a draw may match last frame's by content and would then go unnoticed in the merge,
        // so its boxes are marked here.
        if (std::find(changed.begin(), changed.end(), draw.texture) != changed.end())
            for (std::uint32_t b = 0; b < placed.boxCount; ++b) Mark(_now.boxes[placed.firstBox + b]);
        _now.draws.push_back(placed);
    }
    // The merge in `Compare` depends on this order. Boxes stay where they are, as each draw refers
    // to its own by index.
    std::sort(_now.draws.begin(), _now.draws.end(),
              [](const Placed& a, const Placed& b) { return a.content < b.content; });
}

// Marks every cell the box touches, even in part: with cells of 16, x = 20 and width 30 mark
// columns 1 to 3. Parts outside the grid are cut off.
void ScreenDamage::Mark(const PixelRect& box) {
    const int cell = _grain.cell;
    const int x0 = std::max(0, box.x / cell), y0 = std::max(0, box.y / cell);
    const int x1 = std::min(_grid.x, (box.x + box.width + cell - 1) / cell);
    const int y1 = std::min(_grid.y, (box.y + box.height + cell - 1) / cell);
    for (int y = y0; y < y1; ++y)
        std::fill_n(_cells.begin() + Cell(x0, y), std::max(0, x1 - x0), std::uint8_t{1});
}

void ScreenDamage::Cover(glm::ivec2 screen) {
    // Greedy rectangles over the marked cells: a run along the row, grown down while the rows below match.
    const int cell = _grain.cell;
    // A cell is 0 when unchanged, 1 when marked and 2 once a rectangle covers it, so no cell is
    // taken twice.
    auto marked = [&](int x, int y) { return _cells[static_cast<std::size_t>(Cell(x, y))] == 1; };
    for (int y = 0; y < _grid.y; ++y) {
        for (int x = 0; x < _grid.x; ++x) {
            if (!marked(x, y)) continue;
            int right = x;
            while (right < _grid.x && marked(right, y)) ++right;
            int bottom = y + 1;
            // The row below must be marked across the full run. If it is wider, the surplus cells
            // are left for a later rectangle.
            while (bottom < _grid.y &&
                   std::all_of(
                       _cells.begin() + Cell(x, bottom), _cells.begin() + Cell(right, bottom),
                       [](std::uint8_t cell) { return cell == 1; }))
                ++bottom;
            for (int row = y; row < bottom; ++row)
                std::fill(_cells.begin() + Cell(x, row), _cells.begin() + Cell(right, row), 2);
            const int left = x * cell, top = y * cell;
            // The last column and row of cells may reach past the screen, so the size is cut to
            // it.
            _regions.push_back({left, top, std::min(screen.x, right * cell) - left,
                                std::min(screen.y, bottom * cell) - top});
            // The loop's own increment then moves on to the first cell after the run.
            x = right - 1;
        }
    }
    const std::size_t most = _grain.maxRegions;
    if (most > 0 && _regions.size() > kMostRectanglesJoined) {
        PixelRect all = _regions.front();
        for (const PixelRect& region : _regions) all = Join(all, region);
        _regions.assign(1, all);
    }
    while (most > 0 && _regions.size() > most) {
        std::size_t bestA = 0, bestB = 1;
        long long leastWaste = -1;
        for (std::size_t a = 0; a < _regions.size(); ++a) {
            for (std::size_t b = a + 1; b < _regions.size(); ++b) {
                // The extra pixels a joint rectangle would draw. Two 16 by 16 squares with a gap
                // of 16 between them join to 48 by 16, wasting 768 - 512 = 256.
                const long long waste =
                    Join(_regions[a], _regions[b]).Area() - _regions[a].Area() - _regions[b].Area();
                if (leastWaste < 0 || waste < leastWaste) leastWaste = waste, bestA = a, bestB = b;
            }
        }
        _regions[bestA] = Join(_regions[bestA], _regions[bestB]);
        // `bestB` is greater than `bestA`, so removing it does not shift the joined rectangle.
        _regions.erase(_regions.begin() + static_cast<std::ptrdiff_t>(bestB));
    }
    long long area = 0;
    for (const PixelRect& region : _regions) area += region.Area();
    // Applies to every grain, including one without a limit on regions. On an 800 by 600 screen
    // the switch to a single full rectangle comes above 288000 pixels.
    if (static_cast<double>(area) > kWholeShare * screen.x * screen.y)
        _regions.assign(1, {0, 0, screen.x, screen.y});
}

}  // namespace engine
