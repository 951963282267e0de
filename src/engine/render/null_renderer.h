/*
 * Hands cameras, submissions and observers straight to one DrawList and answers queries from plain
 * members, so nothing here touches a graphics context. A frame is recorded between `BeginCamera`
 * and `EndCamera`, once per camera, and ends with one `Flush`. The screen filter is only stored,
 * and the texture side keeps a size and byte count per texture instead of pixels.
 */
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

#include <vector>

namespace engine {

/// A renderer and texture store without GL, for running the game before (or without) a context: it sorts and
/// batches exactly as the GL renderer does and records the counts and texture sizes, but draws nothing.
class NullRenderer final : public Renderer, public TextureStore {
public:
    NullRenderer();

    void BeginCamera(const CameraView& camera) override { _drawList.BeginCamera(camera); }
    void Submit(const DrawCommand& command) override { _drawList.Submit(command); }
    void EndCamera() override { _drawList.EndCamera(); }
    void Flush() override;
    void SetScreenFilter(const ColorFilter& filter) override { _filter = filter; }
    void ObserveFrames(std::function<void(const DrawList&)> observer) override {
        _drawList.SetObserver(std::move(observer));
    }
    // Reads 0 before any frame has been flushed, as does `VerticesLastFrame`.
    [[nodiscard]] int DrawCallsLastFrame() const override { return _drawCalls; }

    [[nodiscard]] TextureId Create(int width, int height, PixelFormat format, bool mipmaps) override;
    void Update(TextureId texture, int x, int y, int width, int height,
                std::span<const std::uint8_t> pixels) override;
    void Destroy(TextureId texture) override;
    [[nodiscard]] Vec2 Size(TextureId texture) const override;
    void SetWrap(TextureId texture, TextureWrap wrap) override;
    [[nodiscard]] TextureId CreateRenderTarget(int width, int height) override;
    [[nodiscard]] std::size_t TextureBytes() const override { return _textureBytes; }

    // Returns a reference to the member itself, so a caller who holds on to it sees later
    // `SetScreenFilter` calls; copy it to keep an old value.
    [[nodiscard]] const ColorFilter& ScreenFilter() const { return _filter; }
    [[nodiscard]] std::size_t VerticesLastFrame() const { return _vertices; }
    [[nodiscard]] std::size_t TextureCount() const;

private:
    struct Texture {
        int width = 0, height = 0;
        std::size_t bytes = 0;
        // False by default, so an entry counts as a texture only once this is set.
        bool alive = false;
    };
    [[nodiscard]] const Texture* Find(TextureId texture) const;
    TextureId Add(int width, int height, std::size_t bytes);

    DrawList _drawList;
    std::vector<Texture> _textures;
    std::size_t _textureBytes = 0;
    ColorFilter _filter;
    int _drawCalls = 0;
    std::size_t _vertices = 0;
};

}  // namespace engine
