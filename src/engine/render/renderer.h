#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/draw_types.h"

#include <glm/mat4x4.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace engine {

class DrawList;

/// What a camera sees this frame: its view-projection and the layers it draws.
struct CameraView {
    glm::mat4 viewProjection{1.0f};
    Rect viewport;                    ///< in framebuffer pixels
    std::uint32_t cullingMask = ~0u;  ///< bit per render layer
    int depth = 0;                    ///< cameras draw in ascending depth
    bool clear = false;
    Color clearColor = Color::White();
    TextureId target = 0;  ///< 0: the screen; otherwise a texture from TextureStore::CreateRenderTarget
};

/// A colour operation on everything drawn to the screen (not into render targets): the night tint, a
/// greyed-out world behind a window.
struct ColorFilter {
    Color tint = Color::White();  ///< multiplied into every pixel; alpha is ignored
    float greyscale = 0;          ///< 0 keeps colours, 1 shows only luminance
    bool operator==(const ColorFilter&) const = default;
};

/// One submission: triangles sharing a texture and material. The renderer copies the data, so spans may point
/// at temporaries. `renderLayer` is the culling bit of the object (0..31).
struct DrawCommand {
    TextureId texture = 0;
    Material material = Material::Sprite;
    SortKey key;
    std::uint8_t renderLayer = 0;
    /// 0: unmasked; n: drawn only inside mask n (Material::Mask writes n); -n: drawn only outside mask n.
    std::int16_t stencilRef = 0;
    StencilWrite stencilWrite = StencilWrite::Replace;  ///< Material::Mask only
    std::span<const Vertex> vertices;
    std::span<const std::uint16_t> indices;  ///< triangles; empty means the vertices are quads (4 each,
                                             ///< corners in order around it, so 0 and 2 are opposite)
};

enum class PixelFormat : std::uint8_t { Rgba8Premultiplied, Alpha8 };

/// How a texture samples outside 0..1: clamped (atlases) or repeating (floors, walls and other tiled fills).
enum class TextureWrap : std::uint8_t { Clamp, Repeat };

/// GPU textures by handle. Without a GL context (the playtest driver before its first screenshot) it keeps
/// only the sizes, so the game runs the same either way.
class TextureStore {
public:
    virtual ~TextureStore() = default;
    [[nodiscard]] virtual TextureId Create(int width, int height, PixelFormat format, bool mipmaps) = 0;
    /// Replaces a rectangle of pixels: tightly packed rows, 4 or 1 bytes a pixel by format.
    virtual void Update(TextureId texture, int x, int y, int width, int height,
                        std::span<const std::uint8_t> pixels) = 0;
    virtual void Destroy(TextureId texture) = 0;
    [[nodiscard]] virtual Vec2 Size(TextureId texture) const = 0;
    virtual void SetWrap(TextureId texture, TextureWrap wrap) = 0;
    /// Gives a mipmapped texture its smaller levels, worked out ahead (`Bitmap::levels`, the second level
    /// first), so that it need not build them when it is first drawn. A store that keeps no pixels ignores
    /// it.
    virtual void SetMipmapLevels(TextureId /*texture*/, std::span<const Bitmap> /*levels*/) {}
    /// A texture that a camera can draw into (CameraView::target) and that is then drawn like any other. Its
    /// rows run top to bottom like an image's, so v = 0 is its top edge.
    [[nodiscard]] virtual TextureId CreateRenderTarget(int width, int height) = 0;
    /// A texture whose picture is made only when a frame first draws it, for pictures that may never be shown
    /// (the sheet of a window not opened yet, say): `make` decodes it then, once, with its mipmap levels when
    /// `mipmaps`; `make` says why a picture cannot be made, which then draws as plain white. A store that
    /// draws nothing makes it at once.
    using MakePicture = std::function<std::optional<Bitmap>()>;
    [[nodiscard]] virtual TextureId CreateWhenDrawn(MakePicture make, bool mipmaps, TextureWrap wrap);
    /// GPU memory held by textures, for the frame statistics.
    [[nodiscard]] virtual std::size_t TextureBytes() const = 0;
};

/// The frame's draw list, sorted and batched at the end of the frame into as few GL calls as it can (several
/// textures bound per call). Everything before `Flush` is plain CPU work, so the scene can be measured
/// without GL.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void BeginCamera(const CameraView& camera) = 0;
    virtual void Submit(const DrawCommand& command) = 0;
    virtual void EndCamera() = 0;

    /// Sorts, batches and issues the GL calls for every camera of this frame.
    virtual void Flush() = 0;

    virtual void SetScreenFilter(const ColorFilter& filter) = 0;

    [[nodiscard]] virtual int DrawCallsLastFrame() const = 0;

    /// Shows every frame's sorted and batched list to `observer` before it is drawn, to trace the draw calls;
    /// an empty observer stops it. Renderers without a draw list ignore it.
    /// Taken by value: the renderers that keep it move it in.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual void ObserveFrames(std::function<void(const DrawList&)> /*observer*/) {}
};

}  // namespace engine
