/*
 * Resizes the node each late update so its sprite covers the parent's rectangle, keeping
 * proportions and doing nothing while a needed part or a positive sprite size is lacking.
 */
#include "game/framework/widgets/cover_image.h"

#include "engine/data/component_registry.h"
#include "engine/render/sprite_frame.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace veloria {

void CoverImage::OnLateUpdate() {
    auto* image = GetNode().GetComponent<engine::Image>();
    auto* rect = GetNode().GetComponent<engine::RectTransform>();
    engine::Node* parent = GetNode().Parent();
    auto* parentRect = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
    const engine::SpriteFrame* sprite = image ? image->Sprite() : nullptr;
    if (!rect || !parentRect || !sprite || sprite->size.x <= 0 || sprite->size.y <= 0) return;
    const engine::Vec2 area = parentRect->Size();
    // The larger ratio covers both axes: a 100×100 sprite in a 200×100 parent scales by 2 to
    // 200×200, overflowing vertically.
    const float scale = std::max(area.x / sprite->size.x, area.y / sprite->size.y);
    const engine::Vec2 size = sprite->size * scale;
    // Leaves the rectangle untouched while the size already fits.
    if (size == rect->DeclaredSize()) return;
    rect->Place({0.5f, 0.5f}, {0, 0}, size);
}

VELORIA_COMPONENT(CoverImage);

}  // namespace veloria
