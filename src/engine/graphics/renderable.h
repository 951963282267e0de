#pragma once

#include "engine/render/draw_types.h"

#include <cstdint>

namespace engine {

class Renderer;
class Camera;

/// What a world renderable needs to draw itself for one camera.
struct RenderContext {
    Renderer& renderer;
    const Camera& camera;
    Rect visibleWorld;  ///< the camera's view in world units
};

/// A component drawn by world cameras (sprites, skeletons, particles, world canvases). Scenes keep a list of
/// the enabled ones, so drawing never searches the tree.
class Renderable {
public:
    virtual ~Renderable() = default;
    /// Culling bit (0..31) matched against cameras' masks.
    [[nodiscard]] virtual std::uint8_t RenderLayer() const { return 0; }
    /// World-space bounds, for culling and visibility notices.
    [[nodiscard]] virtual Rect WorldBounds() const = 0;
    virtual void Render(RenderContext& context) = 0;
    /// Visibility changes, as seen by any camera in the previous frame.
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

    [[nodiscard]] bool Visible() const { return _visible; }

private:
    friend class WorldRenderer;
    bool _visible = false;
    bool _seenThisFrame = false;
};

}  // namespace engine
