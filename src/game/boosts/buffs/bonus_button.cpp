/*
 * Runs a button that hides itself after a countdown and reports through a callback whenever it is
 * disabled. Initialize draws the length and stores the callback; each enable then starts a fresh
 * Timer task from that stored length. Inject must come before Initialize, which uses the formulas
 * service without a check.
 */
#include "game/boosts/buffs/bonus_button.h"

#include "engine/core/ref.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/tasks/scheduler.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/framework/helpers/time_texts.h"
#include "game/framework/windows/button_action.h"
#include "game/framework/windows/popup_window.h"
#include "game/hud/popups/tooltip/i_ui_tooltip.h"
#include "game/startup/features/i_features_availability_service.h"
#include "game/startup/formulas/i_formulas_service.h"

#include <chrono>

namespace veloria {

VELORIA_COMPONENT(BonusButton);

namespace {

constexpr auto kSecond = std::chrono::seconds(1);

}  // namespace

bool BonusButton::SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                               std::string& error) {
    if (key != "sprites") return false;
    return _spritesHolder.Read(value, context, error);
}

void BonusButton::SetIcon(BaffType type) {
    if (const auto* sprite = _spritesHolder.Find(type); _icon && sprite) _icon->SetSprite(sprite);
}

void BonusButton::SetWindowToOpen(PopupWindow* popup) {
    if (!_eventButton) return;
    // The popup is held through a reference that is tested at the click, not when the action is
    // set.
    ButtonAction::Set(*_eventButton, [popup = engine::Ref<PopupWindow>(popup)] {
        if (popup) popup->Open({});
    });
}

void BonusButton::Initialize(std::function<void()> refuse) {
    // The drawn length stays until the next Initialize, and a countdown already running keeps the
    // value it copied.
    _timer = _formulasService->GetRandomEventButtonShowTimer();
    ShowCounter(_timer);
    _refuse = std::move(refuse);
}

void BonusButton::ShowCounter(double seconds) {
    if (_timerText)
        _timerText->SetText(GetSimpleTimerString(
            std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(seconds))));
}

void BonusButton::OnEnable() {
    ShowCounter(_timer);
    _cts.Reset();
    StartTask(Timer(_cts.Token()));
    HudButton::OnEnable();
}

engine::Task<> BonusButton::Timer(engine::CancellationToken token) {
    // Counts on a copy, so _timer stays whole for the next showing. A length of 3 shows 2, 1 and
    // 0, one second apart, and then hides the button.
    double counter = _timer;
    while (counter > 0 && !token.IsCancellationRequested()) {
        co_await engine::Delay(kSecond, token);
        counter -= 1;
        ShowCounter(counter);
    }
    GetNode().SetActive(false);
}

void BonusButton::OnDisable() {
    // The base's hidden announcement is not made: the random events take it from here.
    _cts.Reset();
    if (_refuse) _refuse();
}

void BonusButton::OnDestroy() {
    // Clearing the callback keeps a later disable from calling into its owner.
    _refuse = nullptr;
    _cts.Cancel();
}

}  // namespace veloria
