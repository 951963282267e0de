#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/framework/windows/fade_panel_interface.h"

#include <boost/describe/class.hpp>

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace veloria {

struct OnLoadingFinished;

/// The full-screen cover between the salon and a mini game. It fades on real time, so a paused or slowed
/// game fades as fast, and uncovers the screen by itself when the loading screen closes.
class FadePanel : public engine::Component, public IFadePanel {
public:
    [[nodiscard]] engine::Subject<>& OnFadeInStarted() override { return _fadeInStarted; }
    [[nodiscard]] engine::Subject<>& OnFadeInCompleted() override { return _fadeInCompleted; }
    [[nodiscard]] engine::Subject<>& OnFadeOutStarted() override { return _fadeOutStarted; }
    [[nodiscard]] engine::Subject<>& OnFadeOutCompleted() override { return _fadeOutCompleted; }

    [[nodiscard]] bool IsPlayingFade() const override;
    engine::Task<> FadeIn(std::function<void()> done = {}) override;
    engine::Task<> FadeOut(std::function<bool()> startWhen = {}, std::function<void()> done = {}) override;
    void TryFadeOut() override;

    /// The cover's opacity: 1 hides the screen.
    [[nodiscard]] float Alpha() const;
    /// Whether the cover is switched on.
    [[nodiscard]] bool CoverActive() const;
    [[nodiscard]] const char* TypeName() const override { return "FadePanel"; }

protected:
    void OnCreate() override;

private:
    void OnLoadingFinishedRaised(const OnLoadingFinished& record);
    engine::Task<> Fade(float alpha, float seconds, std::function<void()> done);

    float _fadeInDuration = 0.5f;
    float _fadeOutDuration = 0.5f;
    engine::RectTransform* _cover = nullptr;
    engine::CanvasGroup* _canvas = nullptr;
    engine::Tween _tween;
    bool _hasTween = false;
    engine::Subject<> _fadeInStarted, _fadeInCompleted, _fadeOutStarted, _fadeOutCompleted;

    BOOST_DESCRIBE_CLASS(FadePanel, (), (), (), (_fadeInDuration, _fadeOutDuration, _cover))
};

}  // namespace veloria
