/*
 * Fades a cover node in and out by tweening the alpha of its CanvasGroup. FadeIn and FadeOut both
 * go through Fade, which owns the single tween, so a new fade replaces the running one. The
 * started and completed subjects are raised around it, and the end of loading calls TryFadeOut to
 * remove a cover left in place.
 */
#include "game/framework/windows/fade_panel.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tasks/scheduler.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"

namespace veloria {

VELORIA_COMPONENT(FadePanel);

void FadePanel::OnCreate() {
    // Without a separate cover, the panel's own node is the one faded and switched on and off.
    engine::Node& cover = _cover ? _cover->GetNode() : GetNode();
    _canvas = cover.GetComponent<engine::CanvasGroup>();
    if (!_canvas) _canvas = &cover.AddComponent<engine::CanvasGroup>();
    cover.SetActive(false);
    EventsHolder<OnLoadingFinished>::Subscribe(*this, &FadePanel::OnLoadingFinishedRaised);
}

void FadePanel::OnLoadingFinishedRaised(const OnLoadingFinished& /*record*/) { TryFadeOut(); }

float FadePanel::Alpha() const { return _canvas ? _canvas->Alpha() : 0; }

bool FadePanel::CoverActive() const { return _canvas && _canvas->GetNode().ActiveSelf(); }

bool FadePanel::IsPlayingFade() const { return CoverActive() && _hasTween && _tween.IsPlaying(); }

void FadePanel::TryFadeOut() {
    // Does nothing when the cover is off, before the first fade, or while a fade still runs.
    if (!CoverActive() || !_hasTween || _tween.IsPlaying()) return;
    StartTask(FadeOut());
}

engine::Task<> FadePanel::FadeIn(std::function<void()> done) {
    _fadeInStarted.Raise();
    // Fading in starts from transparent, even if it interrupts another fade; fading out leaves the
    // current alpha as its start.
    if (_canvas) _canvas->SetAlpha(0);
    co_await Fade(1, _fadeInDuration, [this, done = std::move(done)] {
        if (done) done();
        _fadeInCompleted.Raise();
    });
}

engine::Task<> FadePanel::FadeOut(std::function<bool()> startWhen, std::function<void()> done) {
    if (startWhen) {
        co_await engine::WaitUntil(startWhen);
        co_await engine::NextFrame();
    }
    _fadeOutStarted.Raise();
    co_await Fade(0, _fadeOutDuration, [this, done = std::move(done)] {
        // The cover is switched off before the caller's action and the completed event run, so
        // both find CoverActive false.
        if (_canvas) _canvas->GetNode().SetActive(false);
        if (done) done();
        _fadeOutCompleted.Raise();
    });
}

engine::Task<> FadePanel::Fade(float alpha, float seconds, std::function<void()> done) {
    if (!_canvas) co_return;
    _canvas->GetNode().SetActive(true);
    // A fade that is cut short never completes: its action and its event do not run.
    if (_hasTween) _tween.Kill();
    _tween = engine::tween::Fade(GetRuntime().GetTweens(), *_canvas, alpha, engine::Seconds{seconds})
                 .SetEase(engine::Ease::Linear)
                 .SetUnscaled(true)
                 .OnComplete(std::move(done));
    // Stays true from the first fade on; it tells the other methods that _tween holds a real
    // tween.
    _hasTween = true;
    co_await _tween;
}

}  // namespace veloria
