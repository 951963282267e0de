#pragma once

#include "engine/reactive/subject.h"
#include "engine/render/sprite_frame.h"
#include "engine/scene/component.h"

#include <memory>
#include <vector>

namespace engine {

class Image;
class TextureStore;
class TheoraVideo;

/// Plays a video into a texture that an image on the same node shows, one decoded frame per frame time, on
/// the game's real clock (a video runs on while the game is paused).
class VideoPlayer : public Component, public Updatable {
public:
    [[nodiscard]] const char* TypeName() const override { return "VideoPlayer"; }

    /// Takes the video and the texture store to upload frames to; playing starts at once.
    void Play(std::unique_ptr<TheoraVideo> video, TextureStore& textures);
    void Stop();
    [[nodiscard]] bool Playing() const { return _video != nullptr; }
    /// Raised once, when the last frame has shown or the video was stopped.
    Subject<> Finished;

    void OnUpdate() override;

protected:
    void OnDestroy() override;

private:
    void Show();

    std::unique_ptr<TheoraVideo> _video;
    TextureStore* _textures = nullptr;
    TextureId _texture = 0;
    SpriteFrame _frame;
    std::vector<std::uint8_t> _pixels;
    double _shown = 0;  ///< seconds of video shown so far
    double _played = 0;
};

}  // namespace engine
