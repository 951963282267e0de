/*
 * Plays a video clip into an image, scaled to the screen, and hands control back through a
 * callback. Setup must come before Show. Show reads and opens the clip, stops the music and waits
 * for the skip button or the clip's end; both lead to Hide, as does a failure to open. Hide
 * resumes the music if it is not playing, runs the callback and destroys the node, so the object
 * is finished after it.
 */
#include "game/hud/intro/intro_controller.h"

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/video/theora_video.h"
#include "engine/video/video_player.h"
#include "game/hud/sound/music_manager.h"
#include "game/hud/sound/sound_manager.h"
#include "platform/atomic_file.h"

#include <cstring>

namespace veloria {

VELORIA_COMPONENT(IntroController);

namespace {

constexpr float kPortrait = 0.5625f;  // 9:16

}  // namespace

void IntroController::OnCreate() { EnsurePlayer(); }

// Can be called repeatedly: it does nothing once a player is found or made, or while there is no
// picture.
void IntroController::EnsurePlayer() {
    if (_videoPlayer || !_rawImage) return;
    _videoPlayer = _rawImage->GetNode().GetComponent<engine::VideoPlayer>();
    if (!_videoPlayer) _videoPlayer = &_rawImage->GetNode().AddComponent<engine::VideoPlayer>();
}

void IntroController::Setup(engine::TextureStore& textures, std::filesystem::path clipFile) {
    _textures = &textures;
    _clipFile = std::move(clipFile);
}

float IntroController::CoverScale(float width, float height) {
    if (height <= 0 || width <= 0) return 1;
    const float ratio = width / height;
    // A screen of 1080 x 2400 has the ratio 0.45 and gives 0.5625 / 0.45 = 1.25; one of 1536 x
    // 2048 has 0.75 and gives 0.75 / 0.5625 = 1.33.
    return ratio <= kPortrait ? kPortrait / ratio : ratio / kPortrait;
}

void IntroController::RescaleContent(float width, float height) {
    const float scale = CoverScale(width, height);
    if (_rawImage) _rawImage->GetNode().SetLocalScale({scale, scale});
}

bool IntroController::Show(std::function<void()> onDone) {
    // Stored before anything can fail, since Hide runs it on the failure path too.
    _onDone = std::move(onDone);
    // The intro waits inactive in its scene, so its player may not be there yet.
    EnsurePlayer();
    std::string error = "no clip or texture store";
    std::unique_ptr<engine::TheoraVideo> video;
    if (_textures && _videoPlayer) {
        if (auto text = platform::ReadWholeFile(_clipFile)) {
            std::vector<std::byte> bytes(text->size());
            std::memcpy(bytes.data(), text->data(), text->size());
            video = engine::TheoraVideo::Open(std::move(bytes), error);
        } else {
            error = "cannot read " + _clipFile.string();
        }
    }
    if (!video) {
        engine::log::Error("Intro not shown: {}", error);
        Hide();
        return false;
    }
    const auto* application = GetRuntime().Find<engine::Application>();
    const engine::Vec2 screen = application ? application->FramebufferSize() : engine::Vec2{1080, 1920};
    RescaleContent(screen.x, screen.y);
    GetNode().SetActive(true);
    _videoPlayer->Play(std::move(video), *_textures);
    if (auto* music = SoundManager::GetMusicManager()) music->ExternalStop();
    if (_skipButton) _subscriptions.push_back(_skipButton->Clicked.Subscribe(*this, [this] { Hide(); }));
    _subscriptions.push_back(_videoPlayer->Finished.Subscribe(*this, [this] { Hide(); }));
    return true;
}

void IntroController::Hide() {
    if (_hidden) return;
    // Set before the callback, so that a skip together with the clip's end, or a callback that
    // calls Hide again, runs the ending once.
    _hidden = true;
    if (auto* music = SoundManager::GetMusicManager(); music && !music->IsPlaying()) music->ExternalResume();
    GetNode().SetActive(false);
    // Runs while the node still exists; destruction comes last.
    if (auto done = std::move(_onDone)) done();
    GetNode().Destroy();
}

void IntroController::OnDestroy() {
    for (auto& subscription : _subscriptions) subscription.Dispose();
    _subscriptions.clear();
}

}  // namespace veloria
