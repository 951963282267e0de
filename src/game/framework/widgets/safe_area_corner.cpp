/*
 * Fits UI to the screen's safe area once, as each component starts: one rewrites a rectangle's
 * anchors, the other a layout's top padding. Both take the insets from the runtime and do nothing
 * when their node lacks the part they adjust.
 */
#include "game/framework/widgets/safe_area_corner.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

namespace veloria {

namespace {

engine::ScreenInsets CurrentInsets(engine::Runtime& runtime) {
    const auto* source = runtime.Find<engine::SafeAreaInsets>();
    return source ? source->Insets().Value() : engine::ScreenInsets{};
}

// Gives the root canvas size times its scale; without a canvas the zero size makes Fit return the
// anchors unchanged.
engine::Vec2 ScreenPixels(const engine::Node& node) {
    auto* canvas = node.GetComponentInParent<engine::Canvas>();
    if (!canvas) return {0, 0};
    engine::Canvas& root = canvas->RootCanvas();
    const engine::Rect rect = root.LocalRect();
    return {rect.width * root.Scale(), rect.height * root.Scale()};
}

}  // namespace

SafeAreaCorner::Anchors SafeAreaCorner::Fit(Anchors anchors, const engine::ScreenInsets& insets,
                                            engine::Vec2 screen) {
    if (screen.x <= 0 || screen.y <= 0) return anchors;
    // Both values replace the authored ones: on a screen of 1000 by 2000 pixels, a right inset of
    // 50 gives 0.95 and a top inset of 100 gives 0.05.
    anchors.max.x = (screen.x - insets.right) / screen.x;
    anchors.min.y = insets.top / screen.y;
    return anchors;
}

void SafeAreaCorner::OnStart() {
    auto* rect = GetNode().GetComponent<engine::RectTransform>();
    if (!rect) return;
    const Anchors fitted =
        Fit({rect->AnchorMin(), rect->AnchorMax()}, CurrentInsets(GetRuntime()), ScreenPixels(GetNode()));
    rect->SetAnchors(fitted.min, fitted.max);
}

void SafeAreaDialogue::OnStart() {
    auto* layout = GetNode().GetComponent<engine::LayoutGroup>();
    if (!layout) return;
    if (CurrentInsets(GetRuntime()).top > 0 || CurrentInsets(GetRuntime()).bottom > 0) {
        // The constant is used whatever the inset's size.
        layout->padding.top = kCutOutTopInset;
        if (auto* canvas = GetNode().GetComponentInParent<engine::Canvas>()) canvas->MarkLayoutDirty();
    }
}

VELORIA_COMPONENT(SafeAreaCorner);
VELORIA_COMPONENT(SafeAreaDialogue);

}  // namespace veloria
