#pragma once

#include "engine/render/draw_types.h"

namespace engine {

class Renderer;
class SceneManager;

/// Draws a frame: every enabled world camera (by depth) with the renderables of all loaded scenes in its mask,
/// then the screen canvases (by sorting order) in window pixels. Tells renderables when they come into view
/// and leave it.
class WorldRenderer {
public:
    /// Sorting layers from this number up belong to the UI, above everything in the world.
    static constexpr std::int16_t kUiLayerBase = 10000;

    explicit WorldRenderer(SceneManager& scenes) : _scenes(scenes) {}

    void Draw(Renderer& renderer, Vec2 framebuffer);

    [[nodiscard]] std::size_t VisibleRenderables() const { return _visible; }

private:
    SceneManager& _scenes;
    std::size_t _visible = 0;
};

}  // namespace engine
