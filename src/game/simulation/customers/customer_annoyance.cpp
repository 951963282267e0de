/*
 * Runs the timed scene in which a customer is calmed by repeated taps. BeginAnnoyance resets the
 * counters and starts Opening, which leads into Countdown, while OnPress lowers the shared tap
 * count and holds the clock. The scene ends in a calmed event from the last tap or an ignored
 * event from one of the coroutines. Setup has to come first, since it supplies the visitor named
 * in those events, the UI and the pause check.
 */
#include "game/simulation/customers/customer_annoyance.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tasks/scheduler.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/simulation_events.h"
#include "game/hud/sound/sound_manager.h"
#include "game/simulation/customers/customer_ui.h"

#include <fmt/format.h>

namespace veloria {

namespace {

constexpr double kFlash = 0.5;
constexpr double kOpeningRest = 1.7;
/// How long a tap holds the countdown.
constexpr float kTapHold = 1;

}  // namespace

void CustomerAnnoyance::OnDestroy() { _cts.Cancel(); }

void CustomerAnnoyance::Setup(CustomerUI& ui, Customer* visitor, bool isMale,
                              std::function<bool()> isPaused) {
    _ui = &ui;
    _visitor = visitor;
    _isMale = isMale;
    _isPaused = std::move(isPaused);
    // References bind after the component is made, so the button is wired here, once.
    if (!_wired && _button) _button->Clicked.Subscribe(*this, [this] { OnPress(); });
    // Without this flag a repeated Setup would subscribe again and one tap would count twice.
    _wired = true;
    Stop();
}

void CustomerAnnoyance::BeginAnnoyance() {
    _delay = 0;
    // Has to precede the lines below, because Stop hides the node and resets the token source that
    // Opening draws its token from.
    Stop();
    GetNode().SetActive(true);
    // Taps already count during the opening, before the clock starts to run.
    if (_button) _button->SetInteractable(true);
    _countPress = kPressesToCalm;
    _timeAwait = kTimeToCalm;
    if (_circle) _circle->SetFillAmount(1);
    StartTask(Opening(_cts.Token()));
    if (_ui) _ui->ShowEmoji(Emoji::Furious, true);
}

engine::Task<> CustomerAnnoyance::Opening(engine::CancellationToken token) {
    if (token.IsCancellationRequested()) co_return;
    _opening = true;
    if (_boldIcon) _boldIcon->GetNode().SetActive(true);
    const bool flashed =
        co_await engine::Delay(engine::Seconds(kFlash), token).WithStatus() == engine::WaitStatus::Completed;
    if (flashed && _boldIcon) _boldIcon->GetNode().SetActive(false);
    // Both waits must complete, so the countdown starts 0.5 + 1.7 = 2.2 s after the scene begins;
    // a cut-short flash skips the second wait.
    const bool opened =
        flashed && co_await engine::Delay(engine::Seconds(kOpeningRest), token).WithStatus() ==
                       engine::WaitStatus::Completed;
    _opening = false;
    if (!opened) {
        // Stopped while opening: the scene was cut short, unless the customer was calmed meanwhile.
        if (_countPress > 0) EventsHolder<OnScandalistIgnored>::Invoke(OnScandalistIgnored{_visitor});
        co_return;
    }
    co_await Countdown(token);
}

engine::Task<> CustomerAnnoyance::Countdown(engine::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        if (_timeAwait <= 0) {
            if (_ui) _ui->ShowEmotion(VisitorEmotion::Dissapointed);
            EventsHolder<OnScandalistIgnored>::Invoke(OnScandalistIgnored{_visitor});
            Stop();
            co_return;
        }
        const float delta = static_cast<float>(GetRuntime().GetTime().Delta());
        // The hold uses up frame time before the clock does, and it wears off only in this loop,
        // so a tap during the opening delays the start of the clock. It also runs down while the
        // salon is paused.
        if (_delay > 0) {
            _delay -= delta;
        } else if (!(_isPaused && _isPaused())) {
            _timeAwait -= delta;
        }
        // The last frame can take the time below zero, so the fill is clamped.
        if (_circle) _circle->SetFillAmount(std::max(0.0f, _timeAwait) / kTimeToCalm);
        co_await engine::NextFrame(token);
    }
}

void CustomerAnnoyance::OnPress() {
    // Once the count is at zero, a further tap would announce the calming again.
    if (_countPress <= 0) return;
    auto& tweens = GetRuntime().GetTweens();
    // Ends the bounce of an earlier tap, so that quick taps do not leave two tweens driving the
    // same scale.
    tweens.KillTarget(&GetNode());
    GetNode().SetLocalScale({0.92f, 0.92f});
    engine::tween::Scale(tweens, GetNode(), {1, 1}, engine::Seconds(0.2));
    --_countPress;
    TapFeedback();
    // The hold is set anew, not added up: taps 0.5 s apart keep the clock still for 1.5 s in
    // total.
    _delay = kTapHold;
    if (_countPress > 0) return;
    SoundManager::Play(SoundSourceType::Sounds, "ServiceDone", true, false);
    Customer* visitor = _visitor;
    CustomerUI* ui = _ui;
    // Stopping comes before the event, so its listeners find the scene already closed.
    Stop();
    EventsHolder<OnScandalistCalmedDown>::Invoke(OnScandalistCalmedDown{visitor});
    if (ui) ui->PlayCoinAnimation();
}

void CustomerAnnoyance::TapFeedback() {
    auto& random = GetRuntime().GetRandom();
    int n = 0;
    // Drawn again until it differs from the previous variant, so no number sounds twice in a row.
    do {
        n = static_cast<int>(random.Range(std::int64_t{1}, std::int64_t{6}));
    } while (n == _lastRandomNumber);
    Emoji emoji = Emoji::Discontent;
    std::string_view band = "66-100";
    if (_countPress > kPressesToCalm) return;
    // The count is already lowered here: 11 or more taps left give the first band, 10 to 6 the
    // middle one, and 5 to 0 keep the defaults above.
    if (_countPress >= 11) {
        emoji = Emoji::Furious, band = "0-33";
    } else if (_countPress >= 6) {
        emoji = Emoji::FuriousMini, band = "33-66";
        // Variant 2 of the middle band never sounds: it is drawn again.
        while (n == 2 || n == _lastRandomNumber)
            n = static_cast<int>(random.Range(std::int64_t{1}, std::int64_t{6}));
    }
    _lastRandomNumber = n;
    if (_ui) {
        const std::string name(_ui->GetAnimationNameByEmoji(emoji));
        // The emoji is shown again only when its animation changes, so taps within a band leave
        // its loop running.
        if (name != _currentEmojiAnimationName) {
            _ui->ShowEmoji(emoji, true);
            _currentEmojiAnimationName = name;
        }
    }
    _lastSound = fmt::format("vt_{}_brawler_{}_{}", _isMale ? "male" : "female", band, n);
    SoundManager::Play(SoundSourceType::Scandal, _lastSound, true, false);
}

void CustomerAnnoyance::Stop() {
    _cts.Reset();
    _opening = false;
    if (_boldIcon) _boldIcon->GetNode().SetActive(false);
    GetNode().SetActive(false);
    _delay = 0;
}

VELORIA_COMPONENT(CustomerAnnoyance);

}  // namespace veloria
