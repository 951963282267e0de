#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/draw_types.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace veloria {

/// The dirt of one zone as pixels: its alpha is the dirt left, its green whether a pixel can be cleaned at
/// all. A brush stamp lowers the alpha under the brush by the brush's green (the share a stroke leaves), and
/// the share of the removable dirt that is gone is the cleaning progress.
class DirtMask {
public:
    /// RGBA rows from the top; `percentsOffset` of the removable dirt need not be cleaned. Every zone rubs
    /// the same two pictures, so they are shared and never written to.
    DirtMask(std::shared_ptr<const engine::Bitmap> base, std::shared_ptr<const engine::Bitmap> brush,
             float percentsOffset = 5);

    /// Back to the base dirt.
    void Rebuild();
    /// One stamp with the brush centred at texture coordinate (u, v), v from the top; brush pixels beyond the
    /// mask's edges are skipped.
    void CleanMask(engine::Vec2 uv);
    /// Stamps along the stroke from `from` to `to`, as the finger moved.
    void Stroke(engine::Vec2 from, engine::Vec2 to);
    /// 0..1; a mask with nothing removable counts as clean.
    [[nodiscard]] float Progress() const;

    [[nodiscard]] const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
    [[nodiscard]] int Width() const { return _base ? _base->width : 0; }
    [[nodiscard]] int Height() const { return _base ? _base->height : 0; }

private:
    std::shared_ptr<const engine::Bitmap> _base;
    std::shared_ptr<const engine::Bitmap> _brush;
    float _percentsOffset;
    std::vector<std::uint8_t> _pixels;
    float _dirtAmountTotal = 0;
    float _dirtAmount = 0;
};

}  // namespace veloria
