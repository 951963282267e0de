#pragma once

#include "engine/render/draw_types.h"
#include "engine/scene/component.h"

namespace veloria {

/// Classifies the screen by its shape and makes the canvases scale by width on tall phones and by height on
/// squarer screens. The lootbox window reads the classes to space its rows.
class TabletAdaptation : public engine::Component {
public:
    static constexpr float kTabletThreshold = 1.4f;
    static constexpr float kQuadLikeThreshold = 1.8f;

    struct Classes {
        bool isTablet = false;
        bool isQuadLike = false;
        float match = 0;  ///< 0 scales by width, 1 by height
    };
    /// The classes of a screen of `pixels`.
    [[nodiscard]] static Classes Classify(engine::Vec2 pixels);

    [[nodiscard]] static bool IsTablet();
    [[nodiscard]] static bool IsQuadLike();

    [[nodiscard]] const char* TypeName() const override { return "TabletAdaptation"; }
    /// Applies the screen's classes to every canvas on this node and below it.
    void Apply(engine::Vec2 screenPixels);

protected:
    void OnStart() override;
};

}  // namespace veloria
