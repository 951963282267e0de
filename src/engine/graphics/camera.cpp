/*
 * Derives the visible world rectangle from the node's position, the half height and the
 * framebuffer's aspect. The view matrix and both conversions start from that rectangle, so picking
 * agrees with what is drawn.
 */
#include "engine/graphics/camera.h"

#include "engine/scene/node.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Rect Camera::VisibleWorld(Vec2 framebuffer) const {
    // A framebuffer without height falls back to a 9:16 portrait aspect, avoiding a division by
    // zero.
    const float aspect = framebuffer.y > 0 ? framebuffer.x / framebuffer.y : 9.0f / 16;
    const Vec2 centre = GetNode().WorldPosition();
    // With size 45 and 1080x1920 pixels, the half width is 45 * 0.5625 = 25.3125.
    const float halfWidth = _size * aspect;
    return {centre.x - halfWidth, centre.y - _size, halfWidth * 2, _size * 2};
}

CameraView Camera::View(Vec2 framebuffer) const {
    const Rect visible = VisibleWorld(framebuffer);
    CameraView view;
    view.viewProjection =
        glm::ortho(visible.x, visible.x + visible.width, visible.y, visible.y + visible.height);
    view.viewport = {0, 0, framebuffer.x, framebuffer.y};
    view.cullingMask = _cullingMask;
    view.depth = _depth;
    view.clear = _clear.has_value();
    if (_clear) view.clearColor = *_clear;
    return view;
}

Vec2 Camera::ScreenToWorld(Vec2 pixel, Vec2 framebuffer) const {
    const Rect visible = VisibleWorld(framebuffer);
    // Pixel y grows downward and world y upward, so pixel y 0 maps to the top edge.
    return {visible.x + pixel.x / framebuffer.x * visible.width,
            visible.y + (1 - pixel.y / framebuffer.y) * visible.height};
}

Vec2 Camera::WorldToScreen(Vec2 world, Vec2 framebuffer) const {
    const Rect visible = VisibleWorld(framebuffer);
    return {(world.x - visible.x) / visible.width * framebuffer.x,
            (1 - (world.y - visible.y) / visible.height) * framebuffer.y};
}

}  // namespace engine
