/*
 * Each late update, and on enabling, converts the window's insets to canvas units and stretches
 * the node to leave them free.
 */
#include "engine/ui/safe_area.h"

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void SafeArea::OnLateUpdate() {
    auto* rect = GetNode().GetComponent<RectTransform>();
    auto* canvas = GetNode().GetComponentInParent<Canvas>();
    if (!rect || !canvas) return;
    const SafeAreaInsets* source = GetRuntime().Find<SafeAreaInsets>();
    const ScreenInsets window = source ? source->Insets().Value() : ScreenInsets{};
    const float scale = canvas->RootCanvas().Scale();
    // Insets are window pixels: 90 at scale 1.5 becomes 60 canvas units.
    const ScreenInsets inCanvas{window.left / scale, window.top / scale, window.right / scale,
                                window.bottom / scale};
    // Stretching marks the layout dirty, so unchanged insets must stop here. `_applied` starts at
    // -1, which lets even zero insets through once.
    if (inCanvas == _applied) return;
    _applied = inCanvas;
    rect->Stretch(inCanvas.left, inCanvas.top, inCanvas.right, inCanvas.bottom);
}

}  // namespace engine
