#include "game/boosts/buffs/bonus_button.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/tasks/scheduler.h"
#include "engine/ui/label.h"
#include "game/framework/helpers/time_texts.h"
#include "game/startup/formulas/i_formulas_service.h"

#include <chrono>

namespace veloria {

VELORIA_COMPONENT(BonusButton);

namespace {

constexpr auto kSecond = std::chrono::seconds(1);

}  // namespace

void BonusButton::Initialize(std::function<void()> refuse) {
    _timer = _formulasService ? _formulasService->GetRandomEventButtonShowTimer() : 0;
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
    _refuse = nullptr;
    _cts.Cancel();
}

}  // namespace veloria
