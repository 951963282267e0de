/*
 * Turns the time left into a ring fill, an arrow angle and a minutes and seconds text, and runs
 * the warning rings. RecalculateDefaultAnimationStepValue stores both durations and the step that
 * OnValueUpdate multiplies by the seconds left. HandleDayNight changes the phase and works the
 * step out again from the stored durations, so these must be set first; until then the step, and
 * with it the fill, is zero.
 */
#include "game/hud/clock/day_night_clock.h"
#include "game/hud/markup_lookups.h"

#include "engine/data/component_registry.h"
#include "engine/data/template_builder.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

#include <fmt/format.h>
#include <algorithm>
#include <chrono>

namespace veloria {

VELORIA_COMPONENT(DayNightClock);

namespace {
constexpr auto kDayWarning = std::chrono::seconds(45);
constexpr engine::Color kNightRing{0, 1, 1, 1};
}  // namespace

bool DayNightClock::SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                                 std::string& error) {
    if (key != "sun" && key != "moon") return false;
    (key == "sun" ? _sun : _moon) = FindSprite(context, value, error);
    return error.empty();
}

void DayNightClock::SetActive(bool active) {
    // The flag also makes OnValueUpdate return early, so a switched-off clock neither redraws nor
    // starts a pulse.
    _featureAvailable = active;
    GetNode().SetActive(active);
}

void DayNightClock::RecalculateDefaultAnimationStepValue(float dayMinutes, float nightMinutes, bool isDay) {
    _dayDuration = dayMinutes;
    _nightDuration = nightMinutes;
    const double seconds = (isDay ? dayMinutes : nightMinutes) * 60.0;
    // The step is the share of the ring per second. A day of 4 minutes gives 1/240, so 60 seconds
    // left fill 0.25 of the ring and turn the arrow to 90. A phase of no length gives 0 instead of
    // a division by zero.
    _defaultAnimationStepValue = seconds > 0 ? 1.0 / seconds : 0;
}

void DayNightClock::OnValueUpdate(TimeSpan left) {
    if (!_text || !_topArt || !_featureAvailable) return;
    const double seconds = std::chrono::duration<double>(left).count();
    const auto fill = static_cast<float>(_defaultAnimationStepValue * seconds);
    _topArt->SetFillAmount(fill);
    if (_arrowArt) _arrowArt->GetNode().SetLocalRotation(fill * 360.0f);
    const auto whole = std::chrono::duration_cast<std::chrono::seconds>(left);
    const long long total = std::max<long long>(0, whole.count());
    _text->SetText(fmt::format("{:02}:{:02}", (total / 60) % 60, total % 60));
    // The warning follows the seconds the player reads, so it starts as the clock shows 00:45.
    if (whole <= kDayWarning || !_isDay) StartPulse();
}

void DayNightClock::StartPulse() {
    // OnValueUpdate calls this on each update of the warning time; a running pulse is left alone,
    // or it would restart each time and never play through.
    if (_indicatorSequence.IsActive() || !_indicatorFirst || !_indicatorSecond) return;
    _indicatorSequence.Kill();
    auto& tweens = GetRuntime().GetTweens();
    engine::Node& first = _indicatorFirst->GetNode();
    engine::Node& second = _indicatorSecond->GetNode();
    first.SetLocalScale({1, 1});
    engine::Sequence sequence = tweens.NewSequence(*this);
    if (_isDay) {
        constexpr engine::Seconds cycle{0.68};
        second.SetLocalScale({1, 1});
        _indicatorFirst->SetColor(engine::Color::White());
        _indicatorSecond->SetColor(engine::Color::White());
        // The second ring repeats the first one's growth and fade 0.34 seconds later, half of the
        // 0.68 cycle.
        sequence.Append(engine::tween::Scale(tweens, first, {2.75f, 2.75f}, cycle))
            .Join(engine::tween::Fade(tweens, *_indicatorFirst, 0, cycle))
            .Join(engine::tween::Scale(tweens, second, {2.75f, 2.75f}, cycle).SetDelay(cycle / 2))
            .Join(engine::tween::Fade(tweens, *_indicatorSecond, 0, cycle).SetDelay(cycle / 2));
    } else {
        // No tween touches the second ring at night: it stays at 1.3 while the first grows for one
        // second and fades over four.
        second.SetLocalScale({1.3f, 1.3f});
        _indicatorFirst->SetColor(kNightRing);
        _indicatorSecond->SetColor(kNightRing);
        sequence.Append(engine::tween::Scale(tweens, first, {2, 2}, engine::Seconds(1)))
            .Join(engine::tween::Fade(tweens, *_indicatorFirst, 0, engine::Seconds(4)));
    }
    sequence.SetLoops(-1);
    _indicatorSequence = sequence;
}

void DayNightClock::StopPulse() {
    _indicatorSequence.Kill();
    // Zero scale hides the rings without switching their nodes off; StartPulse sets the scales
    // again.
    if (_indicatorFirst) _indicatorFirst->GetNode().SetLocalScale({0, 0});
    if (_indicatorSecond) _indicatorSecond->GetNode().SetLocalScale({0, 0});
}

void DayNightClock::HandleDayNight(bool isDay) {
    if (!_sun || !_moon) return;
    if (_topArt) _topArt->SetSprite(isDay ? _sun : _moon);
    if (_botArt) _botArt->SetSprite(isDay ? _moon : _sun);
    _isDay = isDay;
    RecalculateDefaultAnimationStepValue(_dayDuration, _nightDuration, isDay);
    // The old pulse has to end here: while it is active StartPulse returns early, and the rings
    // would keep the look of the previous phase.
    StopPulse();
}

void DayNightClock::SetOnClickAction(std::function<void()> action) {
    _onClick = std::move(action);
    // The click is subscribed once and the handler reads _onClick when it fires, so a later call
    // simply replaces the action.
    if (_button && !_listening) {
        _listening = true;
        _button->Clicked.Subscribe(*this, [this] {
            if (_onClick) _onClick();
        });
    }
}

}  // namespace veloria
