/*
 * Keeps the loading overlay up while queued conditions are pending, and handles error reports,
 * push messages and the contact mail around it. ShowLoading queues a condition and starts WaitLoop
 * if none is running; the loop polls the conditions in order, once a frame, then closes the
 * overlay and raises OnLoadingFinished. Inject must come before OnStart, which uses the services
 * without checking them. OnDestroy cancels the tasks through _cts and takes back subscriptions and
 * listeners, because their callbacks hold a pointer to this screen.
 */
#include "game/startup/loading/loading_screen.h"

#include "engine/core/log.h"
#include "engine/core/log_listener.h"
#include "engine/core/memory.h"
#include "engine/data/component_registry.h"
#include "engine/graphics/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_manager.h"
#include "engine/tasks/scheduler.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/localization/localization.h"
#include "game/framework/localization/localize.h"
#include "game/framework/seams/i_connection_checker.h"
#include "game/framework/seams/i_credentials.h"
#include "game/framework/windows/button_action.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/reports.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>

namespace veloria {

VELORIA_COMPONENT(LoadingScreen);

namespace {

/// RFC 3986 percent-encoding of everything but the unreserved characters.
std::string PercentEncode(std::string_view text) {
    // Works byte by byte, so a UTF-8 letter becomes several codes: é gives %C3%A9. The unsigned
    // type keeps std::isalnum defined and limits each code to two digits.
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~')
            out += static_cast<char>(c);
        else
            out += fmt::format("%{:02X}", c);
    }
    return out;
}

}  // namespace

// Keeps plain pointers without ownership, so the services must live as long as the screen uses
// them.
void LoadingScreen::Inject(engine::SceneManager& scenes, platform::IDevice& device, ICredentials& credentials,
                           IConnectionChecker& checker, platform::IPreferences& preferences,
                           platform::IPushMessaging& push) {
    _scenes = &scenes;
    _device = &device;
    _credentials = &credentials;
    _checker = &checker;
    _preferences = &preferences;
    _push = &push;
}

void LoadingScreen::OnCreate() {
    // The shared save is a developer aid; the shipped configuration keeps its button hidden.
    if (_shareSaveButton) {
        ButtonAction::Set(*_shareSaveButton, [this] {
            // Looked up at the press, so SetShareSource may be called after OnCreate; until then a
            // press does nothing.
            if (!_currentSave) return;
            _device->Share("save.txt", _currentSave(), [](const platform::ShareResult& shared) {
                if (!shared.result.Ok())
                    engine::log::Warning("The save was not shared: {}", shared.result.error);
            });
        });
        _shareSaveButton->GetNode().SetActive(false);
    }
    if (_support) {
        // Hidden until OnFail shows it.
        _support->GetNode().SetActive(false);
        ButtonAction::Set(*_support, [this] { Contact(); });
    }
    Show(false);
    if (_camera) _camera->SetEnabled(false);
}

void LoadingScreen::Show(bool show) {
    if (_screen) _screen->GetNode().SetActive(show);
    // The picture covers the whole screen: drawing the salon under it would only slow the loading.
    if (auto* canvas = GetNode().GetComponent<engine::Canvas>()) canvas->SetHidesWorld(show && _background);
}

// May be called again to change the reporter or version; a null reporter ends the reporting. The
// old flag is cleared first, so messages that the previous listener has already posted are
// dropped.
void LoadingScreen::ReportErrorsTo(platform::ICrashReporter* reporter, std::string version) {
    if (_reporting) *_reporting = false;
    _reporting.reset();
    _crashReporter = reporter;
    _version = std::move(version);
    if (!_crashReporter) {
        engine::log::SetErrorListener({});
        return;
    }
    // The line is made on the game thread, where the credentials live.
    auto reporting = _reporting = std::make_shared<std::atomic<bool>>(true);
    engine::log::SetErrorListener(
        [this, reporting, &dispatcher = GetRuntime().GetDispatcher()](std::string_view message) {
            // The message is copied because the view may not outlive the listener call, while the
            // posted work runs later.
            dispatcher.Post([this, reporting, message = std::string(message)] {
                // Must come before any use of a member: once the flag is false, the screen may
                // already be destroyed.
                if (!*reporting) return;
                const std::string user = _credentials->UserID();
                _crashReporter->Log("Credentials: " + user + ". Version: " + _version + " \n" + message);
            });
        });
}

// The save is requested even without a crash reporter. The subscription lasts until OnDestroy.
void LoadingScreen::WatchMemory(engine::Subject<>& lowMemory) {
    _subscriptions.push_back(lowMemory.Subscribe(*this, [this] {
        if (_crashReporter) _crashReporter->Log("User has low memory " + _credentials->UserID());
        EventsHolder<OnNeedsToSave>::Invoke({});
    }));
}

void LoadingScreen::OnStart() {
    _subscriptions.push_back(
        _checker->FailedToLoad.Subscribe(*this, [this](const std::string& key) { OnFail(key); }));
    _push->SetListener([this](const std::string& token) { _preferences->SetString("FCM", token); },
                       [](const std::string& sender, const std::string&) {
                           engine::log::Info("Received a new message from: {}", sender);
                       });
    _device->RequestNotificationPermission([](bool granted) {
        if (!granted) engine::log::Info("Notifications were not allowed");
    });
}

void LoadingScreen::OnDestroy() {
    // The error listener is removed only if this screen set one. Clearing the flag as well stops
    // the lines that are already posted but have not run yet.
    if (_reporting) {
        *_reporting = false;
        engine::log::SetErrorListener({});
    }
    _cts.Cancel();
    for (auto& subscription : _subscriptions) subscription.Dispose();
    _subscriptions.clear();
    // A screen that was never wired (switched off for it) has no listener to take back.
    if (_push) _push->SetListener({}, {});
}

// While a loop is running, the condition is only added to its queue, so two loops never compete
// for the bar. A call without `progress` keeps the earlier source. A call without `done` still
// shows the overlay for the closing delay. Each call also reloads the tips, which ShowTip uses up.
void LoadingScreen::ShowLoading(std::function<bool()> done, std::function<float()> progress) {
    if (progress) _progress = std::move(progress);
    if (done) _loadingQueue.push_back(std::move(done));
    if (!_isBusy) StartTask(WaitLoop(_cts.Token()));
    auto* localization = Localization::Instance();
    auto tips = localization ? localization->GetStringsWithKey("LOADING_STRING_") : std::nullopt;
    _loadingTips = tips ? std::move(*tips) : std::vector<std::string>{};
}

void LoadingScreen::UpdateTextLabel(std::string text) {
    if (_text) _text->SetText(text);
}

// Calls made while a tip is on show are ignored, so each tip stays for its full kTipSeconds unless
// other code sets the label.
void LoadingScreen::UpdateRandomLabel() {
    if (_isShowingLabel || _cts.Token().IsCancellationRequested()) return;
    StartTask(ShowTip(_cts.Token()));
}

// Changes only the text and the button; the overlay and the queued conditions stay as they are.
void LoadingScreen::OnFail(const std::string& localizationKey) {
    UpdateTextLabel(Localize(localizationKey));
    if (_support) _support->GetNode().SetActive(true);
}

bool LoadingScreen::IsActive() const { return _screen && _screen->GetNode().ActiveSelf(); }

float LoadingScreen::Progress() const { return _slider ? _slider->FillAmount() : 0; }

const std::string& LoadingScreen::Text() const {
    // The method returns a reference, so the empty text needs an object that outlives the call.
    static const std::string kNone;
    return _text ? _text->PlainText() : kNone;
}

bool LoadingScreen::SupportShown() const { return _support && _support->GetNode().ActiveSelf(); }

void LoadingScreen::SetBar(float value) {
    if (_slider) _slider->SetFillAmount(std::clamp(value, 0.0f, 1.0f));
}

// WaitLoop calls this again after each frame, because the main scene can come or go and the screen
// can change size while it waits.
void LoadingScreen::SwitchCamera() {
    CoverScreen();
    // Exactly one camera draws while scenes change: this one until the game's own scene is there.
    const bool mainLoaded = _scenes->IsLoaded(_mainScene);
    if (_camera) _camera->SetEnabled(!mainLoaded);
}

void LoadingScreen::CoverScreen() {
    if (!_background || !_screen) return;
    const engine::Vec2 screen = _screen->Size();
    const engine::Vec2 picture = _background->Size();
    if (picture.x <= 0 || picture.y <= 0) return;
    // The larger ratio leaves no uncovered edge. For a 1080x2400 screen and a 1080x1920 picture
    // the ratios are 1 and 1.25; at 1.25 the picture is 1350x2400 and only its sides are cut off.
    // The size check above prevents a division by zero.
    const float scale = std::max(screen.x / picture.x, screen.y / picture.y);
    _background->GetNode().SetLocalScale({scale, scale});
}

engine::Task<> LoadingScreen::WaitLoop(engine::CancellationToken token) {
    do {
        SwitchCamera();
        SetBar(0);
        Show(true);
        _isBusy = true;
        while (!_loadingQueue.empty() && !token.IsCancellationRequested()) {
            // Taken out of the queue before it is polled, so an empty queue does not mean that the
            // last condition already holds.
            auto condition = std::move(_loadingQueue.front());
            _loadingQueue.pop_front();
            // A condition that already holds costs no frame. The others are asked again after each
            // frame until they return true.
            while (!condition()) {
                if (_progress) SetBar(_progress());
                co_await engine::NextFrame(token);
                SwitchCamera();
            }
        }
        SetBar(1);
        // _isBusy is still true during this delay, so ShowLoading only queues its condition and
        // the outer loop picks it up. Clearing it earlier would let a second loop start.
        co_await engine::Delay(engine::Seconds(kCloseDelay), token);
        _isBusy = false;
    } while (!_loadingQueue.empty());  // conditions queued during the tail keep the overlay up
    Show(false);
    if (_camera) _camera->SetEnabled(false);
    // Until now the screen took every tap; the start-up's timing is read from this line.
    engine::log::Info("Loading screen closed");
    engine::ReturnFreeMemory();
    // Raised last, so listeners find the overlay down and its camera off.
    EventsHolder<OnLoadingFinished>::Invoke({});
}

// Takes a random tip out of the list, so it is not shown again until ShowLoading refills the list.
// An empty tip is used up without touching the label.
engine::Task<> LoadingScreen::ShowTip(engine::CancellationToken token) {
    if (_loadingTips.empty()) co_return;
    auto& random = GetRuntime().GetRandom();
    const auto index =
        static_cast<std::size_t>(random.Range(std::int64_t{0}, std::int64_t(_loadingTips.size()) - 1));
    std::string tip = std::move(_loadingTips[index]);
    _loadingTips.erase(_loadingTips.begin() + static_cast<std::ptrdiff_t>(index));
    if (tip.empty()) co_return;
    UpdateTextLabel(std::move(tip));
    _isShowingLabel = true;
    (void)co_await engine::Delay(engine::Seconds(kTipSeconds), token).WithStatus();
    // Only allows the next tip; the text of this one stays on the label until something replaces
    // it.
    _isShowingLabel = false;
}

// Stores the entry in link form: the start "Login ### " becomes "Login%20###%20". Whole seconds
// keep fractions out of the time.
void LoadingScreen::AppendFailedStep(std::string_view stepName) {
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    std::string entry = fmt::format("{} ### {:%m/%d/%Y %H:%M:%S}", stepName, now);
    // Searching on from at + 3 steps over the %20 just inserted.
    for (std::size_t at = entry.find(' '); at != std::string::npos; at = entry.find(' ', at + 3))
        entry.replace(at, 1, "%20");
    _failedSteps += entry;
}

std::string LoadingScreen::ContactLink(const std::string& helpAddress, const std::string& userId,
                                       const std::string& deviceModel, const std::string& deviceName,
                                       const std::string& graphics, const std::string& failedSteps) {
    // The step log is already in link form (its blanks are %20); everything else comes from outside.
    std::string log;
    for (std::size_t at = 0; at < failedSteps.size();) {
        // Copies a ready %20 unchanged; encoding its percent sign would give %2520, which a mail
        // program shows as the text %20. Other bytes are encoded one at a time, so "A%20###"
        // becomes "A%20%23%23%23".
        if (failedSteps.compare(at, 3, "%20") == 0) {
            log += "%20";
            at += 3;
        } else {
            log += PercentEncode(failedSteps.substr(at, 1));
            ++at;
        }
    }
    return fmt::format(
        "mailto:{}?subject=I%20have%20a%20trouble&body=My%20UUID:%20{}%0ADevice%20model:%20{}%0ADevice%"
        "20name:%20{}"
        "%0ADevice%20graphics%20info:%20{}%0AFailed_CORS_log:%0A{}",
        helpAddress, PercentEncode(userId), PercentEncode(deviceModel), PercentEncode(deviceName),
        PercentEncode(graphics), log);
}

// The clipboard gets the same id that the mail carries, and gets it first, so it can be pasted
// even if no mail program opens.
void LoadingScreen::Contact() {
    const std::string userId = _credentials->UserID();
    _device->SetClipboard(userId);
    _device->OpenLink(ContactLink(_helpAddress, userId, _device->DeviceModel(), _device->DeviceName(),
                                  _graphics, _failedSteps));
}

}  // namespace veloria
