#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/component.h"

#include <optional>

namespace engine {

/// An orthographic world camera at its node's position. Its size is half the visible height in world units.
class Camera : public Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "Camera"; }

    [[nodiscard]] float OrthographicSize() const { return _size; }
    void SetOrthographicSize(float size) { _size = size > 0.01f ? size : 0.01f; }
    [[nodiscard]] int Depth() const { return _depth; }
    void SetDepth(int depth) { _depth = depth; }
    [[nodiscard]] std::uint32_t CullingMask() const { return _cullingMask; }
    void SetCullingMask(std::uint32_t mask) { _cullingMask = mask; }
    void SetClearColor(std::optional<Color> color) { _clear = color; }
    [[nodiscard]] const std::optional<Color>& ClearColor() const { return _clear; }

    /// The view for a framebuffer of this size (the visible width follows the aspect).
    [[nodiscard]] CameraView View(Vec2 framebuffer) const;
    [[nodiscard]] Rect VisibleWorld(Vec2 framebuffer) const;
    /// Window pixels (origin top left) to world units and back.
    [[nodiscard]] Vec2 ScreenToWorld(Vec2 pixel, Vec2 framebuffer) const;
    [[nodiscard]] Vec2 WorldToScreen(Vec2 world, Vec2 framebuffer) const;

private:
    float _size = 45;
    int _depth = 0;
    std::uint32_t _cullingMask = ~0u;
    std::optional<Color> _clear;
};

}  // namespace engine
