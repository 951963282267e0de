/*
 * Turns a countdown in seconds into a bar fill and a time text, through static helpers that the
 * speedup bubble shares. Show follows a constructable's time left until Hide, a disabled component
 * or another Show ends the subscription.
 */
#include "game/salon/construction/ui/construction_time_slider.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/framework/helpers/time_texts.h"
#include "game/salon/equipment/constructable.h"

#include <algorithm>

namespace veloria {

VELORIA_COMPONENT(ConstructionTimeSlider);

float ConstructionTimeSlider::ElapsedShare(std::int32_t left, std::int32_t total, float minimum) {
    // A build without a duration counts as finished, which also keeps the division below from
    // meeting zero.
    if (total <= 0) return 1;
    // With a total of 120, 30 left gives 0.75; 118 left gives about 0.017, which the default
    // minimum raises to 0.07; -1 counts as 0 and gives 1.
    const float elapsed = 1.0f - static_cast<float>(std::max(0, left)) / static_cast<float>(total);
    return std::clamp(elapsed, minimum, 1.0f);
}

std::string ConstructionTimeSlider::LeftText(std::int32_t left) {
    return SecondsToFormattedTime(std::max(0, left), {.show = true, .spriteIndex = 2, .sizePercent = 100});
}

bool ConstructionTimeSlider::IsShown() const { return GetNode().ActiveSelf(); }

void ConstructionTimeSlider::Show(IConstructable& constructable, std::int32_t total) {
    GetNode().SetActive(true);
    _timerSubscription.Dispose();
    _timerSubscription =
        constructable.StateLeftTime().Subscribe(*this, [this, total](const std::int32_t& left) {
            if (_slider) _slider->SetFillAmount(ElapsedShare(left, total));
            if (_text) _text->SetMarkup(LeftText(left));
        });
}

void ConstructionTimeSlider::Hide() {
    _timerSubscription.Dispose();
    GetNode().SetActive(false);
}

}  // namespace veloria
