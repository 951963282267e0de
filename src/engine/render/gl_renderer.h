#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/region_clipper.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_damage.h"

#include <glm/vec2.hpp>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

/// The OpenGL ES 3 renderer and texture store. It draws each camera's sorted batches with premultiplied
/// alpha, binding up to eight textures per call (one on a software rasteriser), and applies the screen filter
/// in its shaders so that it costs no extra pass. The screen's picture is kept in a canvas of its own, where
/// each frame draws again only the regions that changed since the last (`ScreenDamage`), and is then copied
/// to the window. Needs the context of a Display to be current for its whole life.
class GlRenderer final : public Renderer, public TextureStore {
public:
    /// Compiles the shaders. On failure logs why, puts it in `error` and returns null.
    [[nodiscard]] static std::unique_ptr<GlRenderer> Create(std::string* error = nullptr);
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void BeginCamera(const CameraView& camera) override { _drawList.BeginCamera(camera); }
    void Submit(const DrawCommand& command) override { _drawList.Submit(command); }
    void EndCamera() override { _drawList.EndCamera(); }
    void Flush() override;
    /// When on, a frame that draws nothing, or the same as the one on screen (same draws, same textures, same
    /// screen, and cleared first), issues no GL calls, and `DrewLastFrame` says so, so that the window need
    /// not be presented again. Off by default: a picture read back after a skipped frame would show an older
    /// one; with it off, such a frame only copies the canvas to the window again.
    void SetSkipUnchangedFrames(bool skip) { _skipUnchanged = skip; }
    /// False when the last Flush found nothing to draw anew.
    [[nodiscard]] bool DrewLastFrame() const { return _drewLastFrame; }
    /// The next frame is drawn whole whatever it holds: the window lost what it showed.
    void Invalidate() { _damage.Forget(); }
    /// When off, every frame is drawn whole, as a check on what drawing only the changes shows.
    void SetDrawOnlyChanges(bool on) {
        _onlyChanges = on;
        Invalidate();
    }
    /// How the changes are drawn: cut to the changed regions on the processor before they are drawn (on), or
    /// whole, the pixels outside the regions refused by a mask (off). Cutting spares a software rasteriser
    /// the pixels that do not change; a graphics card refuses them for less than the cutting costs. On by
    /// default on a software rasteriser only; both look the same.
    void SetCutDrawsToChanges(bool cut) {
        _cutToChanges = cut;
        _damage = ScreenDamage(cut ? ScreenDamage::kExactRegions : ScreenDamage::kFewRegions);
    }
    /// Whether the pixels are drawn by the processor rather than a graphics card.
    [[nodiscard]] bool DrawsInSoftware() const { return _software; }
    /// How many textures one call may bind (1 to 8); a software rasteriser starts at one, a graphics card at
    /// eight. Both look the same.
    void SetTexturesPerCall(int count) {
        _drawList.SetTexturesPerBatch(count);
        Invalidate();
    }
    /// The pixels the last drawn frame drew anew.
    [[nodiscard]] long long PixelsDrawnLastFrame() const { return _pixelsDrawn; }
    void SetScreenFilter(const ColorFilter& filter) override { _filter = filter; }
    void ObserveFrames(std::function<void(const DrawList&)> observer) override {
        _drawList.SetObserver(std::move(observer));
    }
    [[nodiscard]] int DrawCallsLastFrame() const override { return _drawCalls; }
    /// The screen's framebuffer size in pixels: cameras without a viewport fill it. Set it on every resize.
    void SetScreenSize(glm::ivec2 size) {
        _screenSize = size;
        Invalidate();
    }

    [[nodiscard]] TextureId Create(int width, int height, PixelFormat format, bool mipmaps) override;
    void Update(TextureId texture, int x, int y, int width, int height,
                std::span<const std::uint8_t> pixels) override;
    void Destroy(TextureId texture) override;
    [[nodiscard]] Vec2 Size(TextureId texture) const override;
    void SetWrap(TextureId texture, TextureWrap wrap) override;
    void SetMipmapLevels(TextureId texture, std::span<const Bitmap> levels) override;
    [[nodiscard]] TextureId CreateRenderTarget(int width, int height) override;
    [[nodiscard]] TextureId CreateWhenDrawn(MakePicture make, bool mipmaps, TextureWrap wrap) override;
    [[nodiscard]] std::size_t TextureBytes() const override { return _textureBytes; }

private:
    struct Texture;
    struct Programs;
    GlRenderer();
    [[nodiscard]] Texture* Find(TextureId texture);
    [[nodiscard]] const Texture* Find(TextureId texture) const;
    TextureId Add(Texture texture);
    struct Canvas;
    /// Draws a pass into its render target or, within `regions`, into the canvas.
    void DrawPass(const DrawList::Pass& pass, std::span<const PixelRect> regions);
    /// Everything but the draws that changes the whole picture, as one number.
    [[nodiscard]] std::uint64_t Setup() const;
    /// Makes the canvas the screen's size; false (and logged) when the driver cannot.
    bool PrepareCanvas();
    /// The frame's indices without the draws (and the quads of a many-quad draw) that lie outside every
    /// changed region; sets `_calls`.
    std::span<const std::uint32_t> CullUnchanged();
    /// Draws `count` of the frame's extra quads from `firstIndex`, in screen units, with the sprite shading.
    void DrawQuads(std::uint32_t firstIndex, std::uint32_t count, const ColorFilter& filter);
    void ShowCanvas();
    /// Puts `first` and then `second` in the buffer bound to `target` (GL enums, kept out of this header).
    void Upload(unsigned target, unsigned buffer, std::size_t& capacity, std::span<const std::byte> first,
                std::span<const std::byte> second);
    /// Whether the frame's first draw to the screen clears all of it, so that nothing of the last one shows.
    [[nodiscard]] bool RepaintsWholeScreen() const;

    /// Makes the pictures of the textures this frame draws for the first time.
    void MakeFirstDrawnTextures();

    DrawList _drawList;
    std::vector<Texture> _textures;
    /// Textures whose pictures are made when first drawn, by id; their slots stay empty until then.
    struct WhenDrawn {
        MakePicture make;
        bool mipmaps = true;
        TextureWrap wrap = TextureWrap::Clamp;
    };
    std::unordered_map<TextureId, WhenDrawn> _whenDrawn;
    std::vector<TextureId> _mipmapsToBuild;
    std::unique_ptr<Programs> _programs;
    std::size_t _textureBytes = 0;
    ColorFilter _filter;
    glm::ivec2 _screenSize{1, 1};
    int _drawCalls = 0;
    bool _skipUnchanged = false;
    bool _drewLastFrame = true;
    bool _onlyChanges = true;
    bool _software = false;
    bool _cutToChanges = false;
    RegionClipper _clipper;
    /// How many vertices of the frame's draws were uploaded this frame; the extra quads follow them.
    std::uint32_t _frameVertices = 0;
    long long _pixelsDrawn = 0;
    ScreenDamage _damage;
    std::unique_ptr<Canvas> _canvas;
    /// Whether this frame draws only the changes, whether a mask in the depth buffer keeps its draws within
    /// them, and the quads that mark them and clear them.
    bool _partial = false;
    bool _masked = false;
    std::vector<DrawList::GpuVertex> _quadVertices;
    std::vector<std::uint32_t> _quadIndices;
    /// A share of the uploaded indices, and of the vertices they use.
    using Call = RegionClipper::Call;
    /// By pass: the first index of its clear's quads, and how many quads.
    struct Quads {
        std::uint32_t firstIndex = 0;
        std::uint32_t count = 0;
    };
    std::vector<Quads> _clearQuads;
    /// What each batch draws of the uploaded indices this frame.
    std::vector<Call> _calls;
    std::vector<std::uint32_t> _culled;
    /// Textures whose pixels or sampling changed since the screen was last drawn, each once.
    std::vector<TextureId> _changedTextures;
    void NoteChanged(TextureId id) {
        if (std::find(_changedTextures.begin(), _changedTextures.end(), id) == _changedTextures.end())
            _changedTextures.push_back(id);
    }
};

}  // namespace engine
