#pragma once

#include "engine/render/draw_types.h"
#include "engine/scene/component.h"

namespace veloria {

/// Classifies the screen by its shape and makes the canvases of its scene scale by width on tall phones and
/// by height on squarer screens, so that a window authored at the reference size fits a wide window whole.
/// It follows the window as it changes and adapts canvases made later too. The lootbox window reads the
/// classes to space its rows.
class TabletAdaptation : public engine::Component, public engine::LateUpdatable {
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
    /// Applies the classes of a screen of `screenPixels` to every canvas of the scene.
    void Apply(engine::Vec2 screenPixels);
    /// Measures the window on a root screen canvas, fitted by the last frame drawn, and applies its classes.
    void OnLateUpdate() override;

private:
    engine::Vec2 _applied{};
    float _match = 0;
};

}  // namespace veloria
