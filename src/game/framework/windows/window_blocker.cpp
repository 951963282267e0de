/*
 * Fades a window's cover in and out and decides when it catches taps. Show and Hide both stop the
 * running fade first, so the latest call wins.
 */
#include "game/framework/windows/window_blocker.h"

#include "engine/scene/runtime.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/image.h"

namespace veloria {

// The opacity is read once, here, because the fades later change the image's own alpha.
WindowBlocker::WindowBlocker(engine::Image* image) : _image(image), _alpha(image ? image->GetColor().a : 1) {}

void WindowBlocker::Show(engine::Seconds duration) {
    if (!_image) return;
    auto& tweens = _image->GetRuntime().GetTweens();
    tweens.KillTarget(_image);
    const bool wasOff = !_image->Enabled();
    _image->SetEnabled(true);
    _image->SetRaycastTarget(true);
    // Only a cover that was off starts from clear; one caught halfway through fading out brightens
    // from where it is, without a jump.
    if (wasOff) {
        auto color = _image->GetColor();
        color.a = 0;
        _image->SetColor(color);
    }
    engine::tween::Fade(tweens, *_image, _alpha, duration).SetEase(engine::Ease::Linear);
}

void WindowBlocker::Hide(engine::Seconds duration) {
    if (!_image) return;
    auto& tweens = _image->GetRuntime().GetTweens();
    tweens.KillTarget(_image);
    _image->SetRaycastTarget(false);
    engine::Image* image = _image;
    engine::tween::Fade(tweens, *_image, 0, duration).SetEase(engine::Ease::Linear).OnComplete([image] {
        image->SetEnabled(false);
    });
}

bool WindowBlocker::BlocksTaps() const { return _image && _image->Enabled() && _image->RaycastTarget(); }

}  // namespace veloria
