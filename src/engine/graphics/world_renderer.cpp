/*
 * Draws a frame: world cameras in depth order, then the screen canvases through one last pixel
 * camera. Cameras, renderables and canvases are first gathered from the loaded scenes into member
 * lists that are reused between frames. While cameras draw, each renderable in view is marked, and
 * the marks are compared with the previous frame only after the last camera. Canvases are examined
 * before any camera runs, because one of them can hide the world.
 */
#include "engine/graphics/world_renderer.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/debug_draw.h"
#include "engine/graphics/renderable.h"
#include "engine/render/renderer.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <utility>

namespace engine {

void WorldRenderer::Draw(Renderer& renderer, Vec2 framebuffer) {
    const auto& scenes = _scenes.Loaded();
    auto& cameras = _cameras;
    cameras.clear();
    for (Scene* scene : scenes) {
        for (Camera* camera : scene->Cameras()) cameras.emplace_back(camera->Depth(), camera);
    }
    // By depth, keeping scene order at equal depths (few cameras: an insertion sort allocates nothing).
    for (std::size_t i = 1; i < cameras.size(); ++i) {
        // The strict comparison never swaps equal depths, which keeps their scene order.
        for (std::size_t j = i; j > 0 && cameras[j - 1].first > cameras[j].first; --j)
            std::swap(cameras[j - 1], cameras[j]);
    }

    auto& all = _renderables;
    all.clear();
    for (Scene* scene : scenes)
        all.insert(all.end(), scene->Renderables().begin(), scene->Renderables().end());
    // Cleared once per frame, not per camera, so being seen by one camera is enough.
    for (Renderable* renderable : all) renderable->_seenThisFrame = false;

    // Screen canvases: one camera in window pixels, y down.
    auto& canvases = _canvases;
    canvases.clear();
    bool worldHidden = false;
    for (Scene* scene : scenes) {
        for (Canvas* canvas : scene->Canvases()) {
            if (canvas->IsActiveAndEnabled() && canvas->GetSpace() == Canvas::Space::Screen) {
                // Fitted to the framebuffer before the draw pass at the end, even when the canvas
                // does not draw itself.
                canvas->FitScreen(framebuffer);
                if (canvas->DrawsItself()) canvases.emplace_back(canvas->SortingOrder(), canvas);
                // One covering canvas in any scene is enough to hide the world.
                worldHidden = worldHidden || canvas->HidesWorld();
            }
        }
    }

    DebugDraw* overlay = _scenes.Persistent().GetRuntime().Find<DebugDraw>();
    bool overlayDrawn = false;
    for (const auto& [depth, camera] : cameras) {
        renderer.BeginCamera(camera->View(framebuffer));
        RenderContext context{renderer, *camera, camera->VisibleWorld(framebuffer)};
        for (Renderable* renderable : all) {
            // Render layer 3 tests bit 3 of the mask, so a mask of 8 shows that layer alone.
            if (!(camera->CullingMask() & (1u << renderable->RenderLayer()))) continue;
            if (!renderable->WorldBounds().Overlaps(context.visibleWorld)) continue;
            renderable->_seenThisFrame = true;
            // Hidden under a covering canvas, it is still in view: it just need not be drawn.
            if (!worldHidden) renderable->Render(context);
        }
        // Only the first camera gets the overlay, since drawing it also drops its one-frame
        // shapes.
        if (overlay && !overlayDrawn && !worldHidden) {
            overlay->Draw(renderer, _scenes.Persistent().GetRuntime().GetTime().RealNow());
            overlayDrawn = true;
        }
        renderer.EndCamera();
    }
    _visible = 0;
    for (Renderable* renderable : all) {
        if (renderable->_seenThisFrame) ++_visible;
        // Notices go out only on a change, and once however many cameras see the object.
        if (renderable->_seenThisFrame == renderable->_visible) continue;
        renderable->_visible = renderable->_seenThisFrame;
        if (renderable->_visible) {
            renderable->OnBecameVisible();
        } else {
            renderable->OnBecameInvisible();
        }
    }

    // Each canvas draws on the layer of its sorting order; the draw list keeps equal layers in this order.
    CameraView ui;
    // Bottom and top are swapped, so y 0 is the top edge and units are pixels.
    ui.viewProjection = glm::ortho(0.0f, framebuffer.x, framebuffer.y, 0.0f);
    ui.viewport = {0, 0, framebuffer.x, framebuffer.y};
    ui.depth = 1 << 20;
    renderer.BeginCamera(ui);
    for (const auto& [order, canvas] : canvases) canvas->Draw(renderer, kUiLayerBase);
    renderer.EndCamera();
}

}  // namespace engine
