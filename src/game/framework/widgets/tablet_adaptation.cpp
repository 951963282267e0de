#include "game/framework/widgets/tablet_adaptation.h"

#include "engine/core/process_state.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

#include <algorithm>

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
    for (engine::Canvas* canvas : GetNode().GetComponentsInChildren<engine::Canvas>(true)) {
        canvas->SetMatch(classes.match);
        canvas->MarkLayoutDirty();
    }
}

void TabletAdaptation::OnStart() {
    // The window's pixels: the root canvas's size at its scale.
    auto* canvas = GetNode().GetComponentInChildren<engine::Canvas>(true);
    if (!canvas) return;
    const engine::Rect rect = canvas->LocalRect();
    Apply({rect.width * canvas->Scale(), rect.height * canvas->Scale()});
}

VELORIA_COMPONENT(TabletAdaptation);

}  // namespace veloria
