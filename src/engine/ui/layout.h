#pragma once

#include "engine/render/draw_types.h"
#include "engine/scene/component.h"

namespace engine {

/// A graphic or widget that knows how big it wants to be (a label's text, an image's sprite).
class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    /// The preferred size; `width` is the width it will get, or a negative number when that is not known yet.
    [[nodiscard]] virtual Vec2 PreferredSize(float width) const = 0;
};

/// Overrides what a layout group reads from a child.
class LayoutElement : public Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "LayoutElement"; }
    /// Negative values mean "not set".
    Vec2 preferred{-1, -1};
    /// Share of the leftover space along the group's axis.
    float flexible = 0;
    /// Placed by its own anchors, not by the group.
    bool ignoreLayout = false;
};

struct Padding {
    float left = 0, top = 0, right = 0, bottom = 0;
};

/// Lays its active children out in a row, a column or a grid, and can fit its own size to them.
class LayoutGroup : public Component {
public:
    enum class Direction { Row, Column, Grid };

    [[nodiscard]] const char* TypeName() const override { return "LayoutGroup"; }

    Direction direction = Direction::Column;
    Padding padding;
    float gap = 0;
    /// Where children sit when there is room to spare: 0 start, 0.5 centre, 1 end, per axis (x, y).
    Vec2 align{0.5f, 0.0f};
    /// Children take the whole cross axis (the width of a column, the height of a row).
    bool stretch = false;
    /// The group's own size follows its content on these axes.
    bool fitWidth = false;
    bool fitHeight = false;
    /// Grid only: cell size and columns (0: as many as fit).
    Vec2 cellSize{100, 100};
    int columns = 0;

    void MarkDirty();
};

}  // namespace engine
