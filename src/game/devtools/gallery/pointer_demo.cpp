/*
 * Moves a tutorial pointer around its target, one anchor position per button tap; without a
 * pointer or target a tap does nothing.
 */
#include "game/devtools/gallery/pointer_demo.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/tutorial/pointers/tutorial_pointer.h"

namespace veloria {

VELORIA_COMPONENT(PointerDemo);

void PointerDemo::OnCreate() {
    if (auto* button = GetNode().GetComponent<engine::Button>())
        button->Clicked.Subscribe(*this, [this] { PointNext(); });
    else
        engine::log::Error("PointerDemo on {} needs a button", GetNode().Path());
}

void PointerDemo::PointNext() {
    if (!_pointer || !_target) return;
    constexpr int kSides = 9;
    // Starting from 6, taps give 7, 8, then 9 % 9 = 0, so the value cast to AnchorPosition stays
    // within 0 to 8.
    _side = (_side + 1) % kSides;
    _pointer->PointAtRectTransform(_target, static_cast<AnchorPosition>(_side), true).SetTopLayer(0);
    _pointer->ShowPointer(false);
}

}  // namespace veloria
