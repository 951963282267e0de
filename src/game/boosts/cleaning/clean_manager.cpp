/*
 * Makes areas of the salon dirty from time to time and runs the mode in which the player cleans
 * one. A timer picks an area by weight, dirties it and starts again while another area can still
 * get dirty; day, feature and newly opened areas start it as well. Entering clean mode pauses the
 * timer, hides the rest of the interface and moves the camera to the area; progress events then
 * fill the bar until the reward popup is shown. StartTimer ignores a timer that is already
 * running, so code that wants a new time has to stop it first.
 */
#include "game/boosts/cleaning/clean_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/data/component_registry.h"
#include "engine/graphics/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/boosts/cleaning/cleanable_area.h"
#include "game/boosts/cleaning/cleanable_sprite.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/salon_events.h"
#include "game/framework/helpers/async_timer.h"
#include "game/framework/input/input_controller.h"
#include "game/framework/seams/i_day_night_service.h"
#include "game/framework/states/name_list.h"
#include "game/framework/widgets/i_identified_objects_container.h"
#include "game/framework/widgets/objects_states_container.h"
#include "game/hud/popups/cleaning/clean_reward_popup.h"
#include "game/startup/driver/game_clock.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace veloria {

VELORIA_COMPONENT(CleanManager);

namespace {

using Milliseconds = std::chrono::milliseconds;

std::int64_t ToMilliseconds(TimeSpan span) { return std::chrono::duration_cast<Milliseconds>(span).count(); }

}  // namespace

// Rounds halves up by hand, since fmt would turn an exact 5.25 into 5.2: 0.0525 gives 52.5 + 0.5 =
// 53 and so 5.3%. From 10 up the percent is whole, while 9.96 still takes the first branch and
// reads 10.0%.
std::string CleanManager::PercentText(float progress) {
    // Scaled in single precision, as the progress itself is: 0.0525 is then exactly 5.25.
    const auto percent = static_cast<double>(progress * 100.0f);
    if (percent < 10) return fmt::format("{:.1f}%", std::floor(percent * 10 + 0.5) / 10);
    return fmt::format("{}%", static_cast<long long>(std::floor(percent + 0.5)));
}

CleanManager::~CleanManager() = default;

// Has to run before OnStart, which uses the day service unchecked. Only addresses are kept, so the
// services have to outlive the manager.
void CleanManager::Inject(IDayNightService& dayNight, InputController& input,
                          IIdentifiedObjectsContainer& identified, CleanRewardPopup& rewardPopup) {
    _dayNightService = &dayNight;
    _inputController = &input;
    _rewardPopup = &rewardPopup;
    std::vector<std::string> ids;
    // The split names are views, so they are copied into strings that the container can own.
    for (std::string_view id : SplitNameList(_objectsToHide)) ids.emplace_back(id);
    _objects = std::make_unique<ObjectsStatesContainer>(std::move(ids));
    _objects->Inject(identified);
}

void CleanManager::OnCreate() {
    _timer = std::make_unique<AsyncTimer>(GetRuntime().GetScheduler(), TimeSpan::zero());
    if (_cleanModeCanvas) _cleanModeCanvas->SetEnabled(false);
    EventsHolder<OnCleanModeChanged>::Subscribe(*this, &CleanManager::SwitchCleanMode);
    EventsHolder<OnAvailableCleanArea>::Subscribe(*this, &CleanManager::OnAreaOpened);
    EventsHolder<OnCleanProcess>::Subscribe(*this, &CleanManager::CalculateProgress);
}

void CleanManager::OnStart() {
    // The areas come first, because the day subscription can start the timer that picks among
    // them.
    FindAreas();
    // The size before any zoom, which leaving clean mode returns to.
    if (_camera) _originCameraSize = _camera->OrthographicSize();
    _dayNightService->IsDay().Subscribe(*this, [this](bool day) { OnDayChanged(day); });
}

void CleanManager::OnDestroy() {
    EventsHolder<OnCleanModeChanged>::Unsubscribe(*this, &CleanManager::SwitchCleanMode);
    EventsHolder<OnAvailableCleanArea>::Unsubscribe(*this, &CleanManager::OnAreaOpened);
    EventsHolder<OnCleanProcess>::Unsubscribe(*this, &CleanManager::CalculateProgress);
    // The timer's callback and the cleaning task both use this manager, so neither may go on after
    // it.
    if (_timer) _timer->Stop();
    _cts.Cancel();
}

// Searches only while the list is empty, so OnStart and Deserialize can come in either order.
void CleanManager::FindAreas() {
    if (!_cleanableAreas.empty()) return;
    _cleanableAreas = GetScene().FindComponents<CleanableArea>(true);
}

// Hiding notes the state of each node before switching it off, and showing puts back exactly that,
// so what was off before stays off. The calls have to alternate: a second hide would note
// everything as off. A node with a canvas loses only its drawing, another is deactivated whole.
void CleanManager::HideCanvases(bool hide) {
    if (hide) {
        _hidden.clear();
        const auto hideNode = [this](engine::Node& node) {
            auto* canvas = node.GetComponent<engine::Canvas>();
            _hidden.push_back(
                {engine::Ref<engine::Node>(&node), canvas ? canvas->Enabled() : node.ActiveSelf()});
            if (canvas)
                canvas->SetEnabled(false);
            else
                node.SetActive(false);
        };
        // A name may stand for many nodes (every employee has its own "Overhead"): all of them step aside.
        const auto hideNamed = [&hideNode](const auto& self, engine::Node& node,
                                           std::string_view name) -> void {
            if (node.Destroyed()) return;
            // The search stops at a match, as what lies below is hidden with it.
            if (node.Name() == name) return hideNode(node);
            for (const auto& child : node.Children()) self(self, *child, name);
        };
        for (std::string_view name : SplitNameList(_canvasToHide))
            for (const auto& root : GetScene().Roots()) hideNamed(hideNamed, *root, name);
        return;
    }
    for (const Hidden& hidden : _hidden) {
        engine::Node* node = hidden.node.Get();
        // A node destroyed while it was hidden is passed over.
        if (!node) continue;
        if (auto* canvas = node->GetComponent<engine::Canvas>())
            canvas->SetEnabled(hidden.wasOn);
        else
            node->SetActive(hidden.wasOn);
    }
    _hidden.clear();
}

void CleanManager::SetupFeatureAvailability(const engine::ReadOnlyProperty<bool>& available) {
    _isFeatureAvailable = &available;
    // The last value is shared between calls of the listener, so that only a change from off to on
    // starts the timer.
    auto previous = std::make_shared<bool>(available.Value());
    available.SubscribeChanges(*this, [this, previous](bool now) {
        if (!*previous && now) StartTimer(RandomTime());
        *previous = now;
    });
}

bool CleanManager::IsDay() const { return _dayNightService->IsDay().Value(); }

TimeSpan CleanManager::RandomTime() const {
    // Keep the upper bound within kLongestMs in Deserialize, or a valid saved remainder would be
    // taken for a damaged one.
    const double minutes = GetRuntime().GetRandom().Range(4.0, 5.0);
    return std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double, std::ratio<60>>(minutes));
}

TimeSpan CleanManager::TimerCounter() const { return _timer ? _timer->Counter() : TimeSpan::zero(); }
bool CleanManager::TimerStarted() const { return _timer && _timer->Started(); }

// Does nothing while the timer runs, so events that arrive in between don't set it back. A saved
// remainder is used once in place of the given time: with 2 minutes saved, a call with 4.5 runs
// for 2, and the next start takes its own time.
void CleanManager::StartTimer(TimeSpan duration) {
    if (!_timer || _timer->Started()) return;
    // A remainder read from the save comes before any new time.
    _timer->SetCounter(_savedRemainder.value_or(duration));
    _savedRemainder.reset();
    _timer->Start([this] { SpawnDirt(); });
}

void CleanManager::StopTimer() {
    if (_timer) _timer->Stop();
}

// With no area left to dirty the timer stays off, until an event such as a newly opened area
// starts it again.
void CleanManager::SpawnDirt() {
    CleanableArea* area = CalculateRandomArea();
    if (!area) return;
    area->SetDirty(false);
    if (AnyCanBeDirty()) {
        // StartTimer would refuse if the timer still counted as started inside its own callback.
        StopTimer();
        StartTimer(RandomTime());
    }
}

bool CleanManager::AnyCanBeDirty() const {
    for (CleanableArea* area : _cleanableAreas)
        if (area && area->CanBeDirty()) return true;
    return false;
}

// Lays the weights end to end and finds the stretch that a random point falls in. With weights 1
// and 3 and a point at 2.5, the first takes off 1 and the remaining 1.5 lies within 3, so the
// second is chosen. Negative weights count as 0; if all are 0, the point is 0 and the first
// candidate wins.
CleanableArea* CleanManager::CalculateRandomArea() const {
    std::vector<CleanableArea*> candidates;
    float sum = 0;
    for (CleanableArea* area : _cleanableAreas) {
        if (!area || !area->CanBeDirty()) continue;
        candidates.push_back(area);
        sum += std::max(area->Weight(), 0.0f);
    }
    if (candidates.empty()) return nullptr;
    auto r = static_cast<float>(GetRuntime().GetRandom().Range(0.0, static_cast<double>(sum)));
    for (CleanableArea* area : candidates) {
        const float weight = std::max(area->Weight(), 0.0f);
        if (r <= weight) return area;
        r -= weight;
    }
    return nullptr;
}

CleanableArea* CleanManager::GetArea(std::string_view id) const {
    auto lower = [](std::string_view text) {
        std::string out(text);
        // The cast to unsigned char is needed because std::tolower is undefined for negative
        // values.
        for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return out;
    };
    for (CleanableArea* area : _cleanableAreas)
        if (area && lower(area->Id()) == lower(id)) return area;
    return nullptr;
}

// Sends the area through the timer with no time on it, in place of whatever was running, and then
// returns to the usual rounds. It goes past StartTimer, whose saved remainder would otherwise
// delay it. The area is held by a Ref, as it may be gone when the callback runs.
void CleanManager::ForceUpdateCleanArea(CleanableArea* area) {
    if (!area || !_timer) return;
    _timer->Stop();
    _timer->SetCounter(TimeSpan::zero());
    _timer->Start([this, ref = engine::Ref<CleanableArea>(area)] {
        if (ref) ref->SetDirty(true);
        StopTimer();
        StartTimer(RandomTime());
    });
}

void CleanManager::CheatTimerTo3Second() {
    if (!TimerStarted()) return;
    _timer->Stop();
    _timer->SetCounter(std::chrono::seconds(3));
    _timer->Start([this] { SpawnDirt(); });
    engine::log::Info("Clean cheat time");
}

// Time left at nightfall is not carried over: the morning draws a new one, unless a saved
// remainder is still waiting.
void CleanManager::OnDayChanged(bool isDay) {
    if (isDay && FeatureAvailable())
        StartTimer(RandomTime());
    else
        StopTimer();
}

void CleanManager::OnAreaOpened(const OnAvailableCleanArea&) {
    if (FeatureAvailable()) StartTimer(RandomTime());
}

void CleanManager::SwitchCleanMode(const OnCleanModeChanged& change) {
    const bool active = change.IsActive;
    if (_objects) {
        if (active)
            _objects->SetActive(false);
        else
            _objects->ResetStates();
    }
    HideCanvases(active);
    _inputController->SetEnabled(!active);
    if (_cleanModeCanvas) _cleanModeCanvas->SetEnabled(active);
    // All dirty areas step aside here first; the one being cleaned is switched on again below, so
    // the order matters.
    for (CleanableArea* area : _cleanableAreas)
        if (area && area->IsDirty()) area->SetActive(!active);

    auto& tweens = GetRuntime().GetTweens();
    if (active) {
        StopTimer();
        _currentArea = change.CurrentArea;
        if (_currentArea) {
            _currentArea->SetActive(true);
            if (auto* button = _currentArea->CleanButton()) button->GetNode().SetActive(false);
            // Kept apart from the pointer, because the reward popup needs the id after a wait
            // during which the area may be cleared.
            _currentAreaId = _currentArea->Id();
        }
        if (_camera && _currentArea) {
            engine::Node& node = _camera->GetNode();
            const engine::Vec2 target = _currentArea->CenterPosition();
            tweens.To<engine::Vec2>(*this,
                                    {[&node] { return node.WorldPosition(); },
                                     [&node](const engine::Vec2& p) { node.SetWorldPosition(p); }},
                                    target, engine::Seconds(kCameraDuration));
            engine::Camera* camera = _camera;
            tweens.To<float>(*this,
                             {[camera] { return camera->OrthographicSize(); },
                              [camera](const float& size) { camera->SetOrthographicSize(size); }},
                             _currentArea->CameraZoom(), engine::Seconds(kCameraDuration));
        }
        // Both this flag and the current area have to be set before the call below, which would
        // otherwise return without resetting the bar and the text.
        _completing = false;
        CalculateProgress({0});
        OnNeedsToSave::Invoke();
        return;
    }
    // Back to play: the rest of the timer, or a new one when it had run out.
    const TimeSpan left = TimerCounter();
    // The pause left the remainder in the counter, and it is read before StartTimer overwrites it.
    StartTimer(left > TimeSpan::zero() ? left : RandomTime());
    _currentArea = nullptr;
    // Only the zoom is taken back; the camera's position is not changed here.
    if (_camera && _originCameraSize > 0) {
        engine::Camera* camera = _camera;
        tweens.To<float>(*this,
                         {[camera] { return camera->OrthographicSize(); },
                          [camera](const float& size) { camera->SetOrthographicSize(size); }},
                         _originCameraSize, engine::Seconds(kCameraDuration));
    }
}

// Ignores progress outside clean mode and after completion, so that further events can't start a
// second CompleteClean. At kDoneProgress the bar jumps to full, so the player doesn't have to
// reach the last bit.
void CleanManager::CalculateProgress(const OnCleanProcess& process) {
    if (!_currentArea || _completing) return;
    float progress = process.CompleteProgress;
    if (_progress) _progress->SetValue(progress);
    if (_textPercent) _textPercent->SetText(PercentText(progress));
    if (progress < kDoneProgress) return;
    if (_progress) _progress->SetValue(1);
    if (_textPercent) _textPercent->SetText("100%");
    _completing = true;
    StartTask(CompleteClean(_cts.Token()));
}

engine::Task<> CleanManager::CompleteClean(engine::CancellationToken token) {
    // A copy, because leaving clean mode during the wait clears the member.
    CleanableArea* area = _currentArea;
    if (area) co_await area->CompleteClean(token);
    // The wait may have ended because the manager is being destroyed, and then no popup may be
    // shown.
    if (token.IsCancellationRequested()) co_return;
    _rewardPopup->Show(_currentAreaId);
}

// Writes the remainder even when the timer is paused, so the save asked for on entering clean mode
// keeps it. An area without dirt is left out, and an end of 0 stands for no time left.
SerializedDirtManager CleanManager::Serialize() const {
    SerializedDirtManager data;
    for (CleanableArea* area : _cleanableAreas)
        if (area && area->IsDirty()) data.ActiveDirtAreaId.push_back(area->Id());
    const TimeSpan left = TimerCounter();
    // The end is on the game clock, the clock it is read against.
    data.TimerExpiresAt = left > TimeSpan::zero() ? GameClock::DateTimeNow() + ToMilliseconds(left) : 0;
    return data;
}

void CleanManager::Deserialize(const SerializedDirtManager& data) {
    FindAreas();
    if (_camera) _originCameraSize = _camera->OrthographicSize();
    // A remainder longer than the timer ever runs (a damaged save, or the clock set back) starts a fresh one.
    constexpr std::int64_t kLongestMs = 5 * 60 * 1000;
    // An end already past gives exactly 0: with an end of 90 and a clock at 100, 90 - min(90, 100)
    // = 0, and a random time is drawn. An end 120000 ms ahead gives 2 minutes, one 400000 ms ahead
    // is over the limit and is drawn anew.
    const std::int64_t leftMs =
        data.TimerExpiresAt > 0
            ? data.TimerExpiresAt - std::min(data.TimerExpiresAt, GameClock::DateTimeNow())
            : 0;
    const TimeSpan left = leftMs > 0 && leftMs <= kLongestMs
                              ? std::chrono::duration_cast<TimeSpan>(Milliseconds(leftMs))
                              : RandomTime();
    // The saved zones come back whatever the feature says while loading: it is switched on only afterwards.
    for (CleanableArea* area : _cleanableAreas) {
        if (!area || area->Id().empty()) continue;
        // Ids have to match letter for letter here, unlike in GetArea. An area that is already
        // dirty isn't dirtied twice.
        for (const std::string& id : data.ActiveDirtAreaId)
            if (id == area->Id() && !area->IsDirty()) area->SetDirty(true);
    }
    if (!AnyCanBeDirty()) return;
    // The saved remainder is the timer's first run, even when day or feature already started one.
    StopTimer();
    // Stored even if the timer can't start now: at night or with the feature still off, the first
    // later StartTimer picks it up.
    _savedRemainder = left;
    if (FeatureAvailable() && IsDay()) StartTimer(left);
}

}  // namespace veloria
