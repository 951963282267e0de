#include "game/framework/widgets/tablet_adaptation.h"

#include "engine/core/process_state.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

namespace veloria {

namespace {

/// Read by windows that lay out for the screen class; reset with the application.
struct ScreenClasses {
    bool isTablet = false;
    bool isQuadLike = false;
};

}  // namespace

TabletAdaptation::Classes TabletAdaptation::Classify(engine::Vec2 pixels) {
    if (pixels.x <= 0) return {};
    const float ratio = pixels.y / pixels.x;
    Classes classes;
    classes.isQuadLike = ratio <= kQuadLikeThreshold;
    classes.isTablet = ratio <= kTabletThreshold;
    if (ratio <= kTabletThreshold) {
        classes.match = 1;
    } else if (ratio >= kQuadLikeThreshold) {
        classes.match = 0;
    } else {
        classes.match =
            std::clamp(1 - (ratio - kTabletThreshold) / (kQuadLikeThreshold - kTabletThreshold), 0.0f, 1.0f);
    }
    return classes;
}

bool TabletAdaptation::IsTablet() {
    return engine::Global<ScreenClasses>::Exists() && engine::Global<ScreenClasses>::Get().isTablet;
}

bool TabletAdaptation::IsQuadLike() {
    return engine::Global<ScreenClasses>::Exists() && engine::Global<ScreenClasses>::Get().isQuadLike;
}

void TabletAdaptation::Apply(engine::Vec2 screenPixels) {
    const Classes classes = Classify(screenPixels);
    auto& shared = engine::Global<ScreenClasses>::Get();
    shared.isTablet = classes.isTablet;
    shared.isQuadLike = classes.isQuadLike;
    _applied = screenPixels;
    _match = classes.match;
    for (engine::Canvas* canvas : GetScene().Canvases()) {
        canvas->SetMatch(_match);
        canvas->MarkLayoutDirty();
    }
}

void TabletAdaptation::OnLateUpdate() {
    // Canvases are fitted to the window as they are drawn, so the window is measured on one that has been
    // drawn: its size at its scale. Measured before the first fitting, it would be the reference size.
    for (engine::Canvas* canvas : GetScene().Canvases()) {
        if (!canvas->IsActiveAndEnabled() || !canvas->IsRoot() ||
            canvas->GetSpace() != engine::Canvas::Space::Screen)
            continue;
        const engine::Rect rect = canvas->LocalRect();
        const engine::Vec2 pixels{rect.width * canvas->Scale(), rect.height * canvas->Scale()};
        if (std::abs(pixels.x - _applied.x) > 0.5f || std::abs(pixels.y - _applied.y) > 0.5f) {
            Apply(pixels);
            return;
        }
        break;
    }
    // Windows made from templates after the last change scale as the rest; the next fitting lays them out.
    for (engine::Canvas* canvas : GetScene().Canvases()) canvas->SetMatch(_match);
}

VELORIA_COMPONENT(TabletAdaptation);

}  // namespace veloria
