#pragma once

#include "engine/reactive/subscription.h"
#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <filesystem>
#include <functional>

namespace engine {
class Button;
class Image;
class TextureStore;
class VideoPlayer;
}  // namespace engine

namespace veloria {

/// Plays the intro clip over the whole screen with a skip button, then hands back to its caller. One show
/// per instance: the intro removes itself when it ends.
class IntroController : public engine::Component {
public:
    /// Where the clip is read from and the textures its frames go to.
    void Setup(engine::TextureStore& textures, std::filesystem::path clipFile);

    /// Starts the clip; `onDone` runs once, when it ends or is skipped. False when the clip cannot be read
    /// (then `onDone` runs at once).
    bool Show(std::function<void()> onDone);
    void Hide();
    /// Scales the 9:16 picture so that it covers a screen of this many pixels.
    void RescaleContent(float width, float height);
    /// The scale `RescaleContent` gives: never below 1.
    [[nodiscard]] static float CoverScale(float width, float height);

    [[nodiscard]] const char* TypeName() const override { return "IntroController"; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void EnsurePlayer();

    engine::Image* _rawImage = nullptr;
    /// Made on the picture's node: it plays into that image.
    engine::VideoPlayer* _videoPlayer = nullptr;
    engine::Button* _skipButton = nullptr;
    engine::TextureStore* _textures = nullptr;
    std::filesystem::path _clipFile;
    std::function<void()> _onDone;
    std::vector<engine::Subscription> _subscriptions;
    bool _hidden = false;

    BOOST_DESCRIBE_CLASS(IntroController, (), (), (), (_rawImage, _skipButton))
};

}  // namespace veloria
