/*
 * Shows decoded video frames through one texture, which Show refills and hands to the node's
 * Image. OnUpdate compares the time played with the time covered by shown frames and calls Show
 * when the next one is due.
 */
#include "engine/video/video_player.h"

#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/image.h"
#include "engine/video/theora_video.h"

namespace engine {

void VideoPlayer::Play(std::unique_ptr<TheoraVideo> video, TextureStore& textures) {
    Stop();
    if (!video) return;
    _textures = &textures;
    _video = std::move(video);
    _texture = textures.Create(_video->Width(), _video->Height(), PixelFormat::Rgba8Premultiplied, false);
    _frame = SpriteFrame{_texture, {0, 0, 1, 1}, {float(_video->Width()), float(_video->Height())}};
    _shown = _played = 0;
    Show();
}

void VideoPlayer::Show() {
    if (!_video) return;
    if (!_video->NextFrame(_pixels)) {
        Stop();
        return;
    }
    _textures->Update(_texture, 0, 0, _video->Width(), _video->Height(), _pixels);
    // The sum marks when the next frame is due: at 0.04 s a frame, the second comes once 0.04 s
    // have been played.
    _shown += _video->FrameDuration().count();
    if (auto* image = GetNode().GetComponent<Image>()) image->SetSprite(&_frame);
}

void VideoPlayer::OnUpdate() {
    if (!_video) return;
    _played += GetRuntime().GetTime().RealDelta();
    // Catch up after a slow frame, but never decode more than a few pictures at once.
    for (int i = 0; i < 4 && _video && _played >= _shown; ++i) Show();
}

void VideoPlayer::Stop() {
    if (!_video) return;
    // The video goes first, so Playing is already false for listeners and a repeated Stop raises
    // nothing.
    _video.reset();
    Finished.Raise();
}

void VideoPlayer::OnDestroy() {
    _video.reset();
    if (_textures && _texture) _textures->Destroy(_texture);
    _texture = 0;
}

}  // namespace engine
