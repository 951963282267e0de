#include "game/startup/connectivity/connection_checker.h"

#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/localization/localize.h"
#include "game/framework/windows/button_action.h"
#include "game/framework/windows/in_game_toast_message.h"
#include "game/framework/windows/window_tweens.h"
#include "game/startup/persistence/awaiting.h"
#include "platform/web_client.h"

namespace veloria {

VELORIA_COMPONENT(ConnectionChecker);

namespace {

constexpr engine::Seconds kScaleTime{0.3f};
constexpr engine::Seconds kToastTime{4.0f};

struct CheckerSlot {
    engine::Ref<ConnectionChecker> instance;
};

}  // namespace

void ConnectionChecker::Inject(platform::IWebClient& web, InGameToastMessage& toast) {
    _web = &web;
    _toast = &toast;
}

ConnectionChecker* ConnectionChecker::Instance() { return engine::Global<CheckerSlot>::Get().instance.Get(); }

void ConnectionChecker::OnCreate() {
    auto& slot = engine::Global<CheckerSlot>::Get();
    if (slot.instance && slot.instance.Get() != this) {
        GetNode().Destroy();
        return;
    }
    slot.instance = this;
    if (_rt) _rt->GetNode().SetActive(false);
}

void ConnectionChecker::OnDestroy() { _loopCts.Cancel(); }

engine::Task<bool> ConnectionChecker::CheckConnection(engine::CancellationToken token) {
    platform::IWebClient* web = _web;
    // A notice shown before the checker is wired (a screen under test) has nothing to probe.
    if (!web) co_return false;
    const std::string address = web->FunctionAddress("getCurrentTimestampProd");
    auto answer = co_await AwaitCallback<platform::WebResponse>(
        [web, address](std::function<void(const platform::WebResponse&)> done) {
            web->Get(address, {}, std::move(done), {}, kProbeLimit);
        },
        token);
    // Only the caller's own cancellation gives up the wait; what it was waiting for then counts as reached.
    if (!answer) co_return true;
    co_return answer->Ok();
}

void ConnectionChecker::ShowNotification(std::function<void()> onConfirm,
                                         std::function<void()> onConnectionRestored) {
    if (!_isHidden) return;
    Open(true, Localize("CONNECTION_LOST"), std::move(onConfirm));
    if (_toast) _toast->ShowMessage(InGameToastMessage::MessageType::ConnectionLost, kToastTime);
    _onRestored = std::move(onConnectionRestored);
    _loopCts.Reset();
    StartTask(ProbeUntilOnline(_loopCts.Token()));
}

void ConnectionChecker::ShowCustomNotification(const std::string& localizationKey,
                                               std::function<void()> onConfirm) {
    if (!_isHidden) return;
    FailedToLoad.Raise(localizationKey);
    if (!_isHidden) return;  // a listener opened a notice of its own
    Open(false, Localize(localizationKey), std::move(onConfirm));
}

void ConnectionChecker::Open(bool connectionLost, const std::string& text, std::function<void()> onConfirm) {
    _isHidden = false;
    _connectionLost = connectionLost;
    if (_internetIcon) _internetIcon->GetNode().SetActive(connectionLost);
    if (_errorIcon) _errorIcon->GetNode().SetActive(!connectionLost);
    if (_text) _text->SetText(text);
    if (_confirmButton) ButtonAction::Set(*_confirmButton, std::move(onConfirm));
    if (_rt) _rt->GetNode().SetActive(true);
    _tween.Kill();
    if (_window) _tween = ShowThroughScaling(*_window, kScaleTime).SetUnscaled();
}

void ConnectionChecker::HideNotification() {
    _loopCts.Reset();
    _isHidden = true;
    _connectionLost = false;
    _tween.Kill();
    if (!_rt) return;
    auto deactivate = [this] {
        if (_isHidden) _rt->GetNode().SetActive(false);
    };
    if (_window && _rt->GetNode().ActiveSelf())
        _tween = HideThroughScaling(*_window, kScaleTime, deactivate).SetUnscaled();
    else
        deactivate();
}

void ConnectionChecker::RunRestored() {
    if (auto restored = std::exchange(_onRestored, {})) restored();
}

engine::Task<> ConnectionChecker::ProbeUntilOnline(engine::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        const bool online = co_await CheckConnection(token);
        if (token.IsCancellationRequested()) {
            // Hidden while a probe was out: the wait counts as answered, and the panel is already down.
            RunRestored();
            co_return;
        }
        if (online) {
            // Hidden first, so that a restore action that fails again can put the notice straight back up.
            auto restored = std::exchange(_onRestored, {});
            HideNotification();
            if (restored) restored();
            co_return;
        }
        // An answer inside the call would otherwise spin this loop within one frame.
        co_await engine::NextFrame(token);
    }
}

}  // namespace veloria
