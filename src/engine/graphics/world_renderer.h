#pragma once

#include "engine/render/draw_types.h"

#include <utility>
#include <vector>

namespace engine {

class Renderer;
class SceneManager;

/// Draws a frame: every enabled world camera (by depth) with the renderables of all loaded scenes in its
/// mask, then the screen canvases (by sorting order) in window pixels. Tells renderables when they come into
/// view and leave it.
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
    // Reused every frame, so drawing a still screen allocates nothing.
    std::vector<std::pair<int, class Camera*>> _cameras;
    std::vector<class Renderable*> _renderables;
    std::vector<std::pair<int, class Canvas*>> _canvases;
};

}  // namespace engine
