/*
 * Shows one reward request at a time and grants it when the window hides. Arriving requests are
 * filed in order: one is current, the rest wait in the deque. Opening from the queue fills the
 * labels from the current request and starts the sparkle task. Hide pays out the current request,
 * then either promotes the next one and reopens after a short delay, or stops the sparkles. The
 * cancellation source belongs to one run of the sparkle loop, so it is cancelled and replaced
 * together.
 */
#include "game/hud/popups/rewards/custom_reward_window.h"

#include "engine/core/random.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tasks/scheduler.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/helpers/decimal_text.h"
#include "game/framework/helpers/dev_config.h"
#include "game/framework/localization/localize.h"
#include "game/framework/windows/button_action.h"
#include "game/framework/windows/deferred_windows_service_interface.h"
#include "game/hud/sound/sound_manager.h"

#include <algorithm>

namespace veloria {

VELORIA_COMPONENT(CustomRewardWindow);

namespace {

constexpr engine::Seconds kNextScaleOut{0.1f};
constexpr double kSparkleSpreadX = 400;
constexpr double kSparkleSpreadY = 200;
constexpr std::int64_t kShortestSparkleMs = 250;
constexpr std::int64_t kLongestSparkleMs = 999;

// An empty amount switches the row off, and with it the bare "x" that the label then holds.
void SetRow(engine::Label* label, engine::RectTransform* row, const std::string& amount) {
    if (row) row->GetNode().SetActive(!amount.empty());
    if (label) label->SetText("x" + amount);
}

}  // namespace

void CustomRewardWindow::Inject(IDeferredWindowsService& windowsService, IDevConfig& devConfig) {
    DeferredWindow::Inject(windowsService);
    // Must be set before the first request arrives, since OnReceiveEvent reads it without a null
    // check.
    _devConfig = &devConfig;
}

void CustomRewardWindow::OnCreate() {
    DeferredWindow::OnCreate();
    EventsHolder<OnGetRewardThroughPopup>::Subscribe(*this, &CustomRewardWindow::OnReceiveEvent);
    if (_claimReward) ButtonAction::Set(*_claimReward, [this] { Hide(); });
    StopSparkles();
}

void CustomRewardWindow::OnDestroy() {
    EventsHolder<OnGetRewardThroughPopup>::Unsubscribe(*this, &CustomRewardWindow::OnReceiveEvent);
    _fxDelaysCts.Cancel();
    DeferredWindow::OnDestroy();
}

// Only the first entry of the kind is read. A number of 0 falls through to the decimal value, so a
// reward of 1.5 kept there still gets a text.
std::string CustomRewardWindow::AmountOf(const std::vector<RewardConfig>& rewards, RewardType type) {
    const auto found = std::find_if(rewards.begin(), rewards.end(), [type](const RewardConfig& reward) {
        return reward.GetRewardType() == type;
    });
    if (found == rewards.end()) return "";
    if (found->NumData() > 0) return std::to_string(found->NumData());
    return FormatDecimal(found->DoubleData(), 2);
}

std::string CustomRewardWindow::CurrentSource() const {
    return _currentReward ? _currentReward->RewardData.Sender.Name() : std::string();
}

void CustomRewardWindow::OnReceiveEvent(const OnGetRewardThroughPopup& request) {
    if (request.RewardData.Rewards.empty()) return;
    _rewardsQueue.push_back(request);
    // With nothing current, request A moves straight through the deque and becomes current; B
    // arriving next stays in the deque, and Waiting gives 2.
    if (!_currentReward) {
        _currentReward = std::move(_rewardsQueue.front());
        _rewardsQueue.pop_front();
    }
    const bool held = _devConfig->SkipCustomRewardWindow() || (_isMiniGameRunning && _isMiniGameRunning());
    if (!held) Open(CurrentSource());
}

void CustomRewardWindow::Fill() {
    if (!_currentReward) return;
    const OnGetRewardThroughPopup& current = *_currentReward;
    const auto& rewards = current.RewardData.Rewards;
    if (_title) _title->SetText(Localize(current.TitleLocalizationTag));
    if (_description) _description->SetText(Localize(current.DescriptionLocalizationTag));
    if (_rewardCoins) _rewardCoins->SetText("x" + AmountOf(rewards, RewardType::Soft));
    SetRow(_rewardExp, _expGO, AmountOf(rewards, RewardType::Experience));
    SetRow(_rewardGems, _hardGO, AmountOf(rewards, RewardType::Hard));
    if (_claimReward) {
        if (auto* label = _claimReward->GetNode().GetComponentInChildren<engine::Label>(true))
            label->SetText(Localize("CUSTOM_REWARD_WINDOW_BUTTON"));
    }
}

BaseWindow* CustomRewardWindow::OnOpenFromQueue(std::string forcedSource) {
    if (!_currentReward) {
        BaseWindow::Hide();  // NOLINT(bugprone-parent-virtual-call): not through the queue's own hide
        return nullptr;
    }
    Fill();
    StartSparkles();
    return DeferredWindow::OnOpenFromQueue(forcedSource.empty() ? CurrentSource() : std::move(forcedSource));
}

void CustomRewardWindow::StartSparkles() {
    // The old loop is cancelled before it gets a successor; otherwise reopening would leave two
    // loops moving the same sparkles.
    _fxDelaysCts.Cancel();
    _fxDelaysCts = engine::CancellationSource();
    if (_fxBoxRT) _fxBoxRT->GetNode().SetActive(true);
    if (_shine) _shine->GetNode().SetActive(true);
    if (_bgFill) _bgFill->SetEnabled(true);
    // Without sparkles there is nothing to loop over, and a loop that never waits would hang the frame.
    if (_fxBoxRT && !_fxBoxRT->GetNode().Children().empty()) StartTask(SparkleLoop(_fxDelaysCts.Token()));
}

void CustomRewardWindow::StopSparkles() {
    _fxDelaysCts.Cancel();
    _fxDelaysCts = engine::CancellationSource();
    if (_fxBoxRT) {
        for (const auto& sparkle : _fxBoxRT->GetNode().Children()) sparkle->SetActive(false);
        _fxBoxRT->GetNode().SetActive(false);
    }
    if (_shine) _shine->GetNode().SetActive(false);
    if (_bgFill) _bgFill->SetEnabled(false);
}

engine::Task<> CustomRewardWindow::SparkleLoop(engine::CancellationToken token) {
    auto& random = GetRuntime().GetRandom();
    while (!token.IsCancellationRequested() && _fxBoxRT) {
        std::vector<engine::Node*> sparkles;
        for (const auto& sparkle : _fxBoxRT->GetNode().Children()) sparkles.push_back(sparkle.get());
        if (sparkles.empty()) co_return;
        for (engine::Node* sparkle : sparkles) {
            // Moved while inactive, so it vanishes and comes back elsewhere, up to 400 units
            // sideways and 200 up or down. It then stays lit until its next turn; with four
            // sparkles that is roughly 1 to 4 seconds later.
            sparkle->SetActive(false);
            sparkle->SetLocalPosition({static_cast<float>(random.Range(-kSparkleSpreadX, kSparkleSpreadX)),
                                       static_cast<float>(random.Range(-kSparkleSpreadY, kSparkleSpreadY))});
            sparkle->SetActive(true);
            const auto wait = random.Range(kShortestSparkleMs, kLongestSparkleMs);
            co_await engine::Delay(std::chrono::milliseconds(wait), token);
        }
    }
}

void CustomRewardWindow::Hide() {
    // A call on a hidden window ends here. Without this, a second press in the 0.1 seconds before
    // the next request appears would grant that request unseen.
    if (IsHidden()) return;
    DeferredWindow::Hide();
    SoundManager::Stop(SoundSourceType::UI);
    if (_currentReward) {
        // Moved out and cleared before any handler runs, so a nested call cannot grant the same
        // request again; the local also keeps the callback alive while it runs.
        OnGetRewardThroughPopup granted = std::move(*_currentReward);
        _currentReward.reset();
        EventsHolder<OnGetReward>::Invoke(granted.RewardData);
        if (granted.CollectCallback) granted.CollectCallback();
    }
    if (!_rewardsQueue.empty()) {
        _currentReward = std::move(_rewardsQueue.front());
        _rewardsQueue.pop_front();
        // The sparkles are not stopped across this gap; StartSparkles replaces the loop when the
        // next request opens.
        StartTask(ShowNextAfterScaleOut());
        return;
    }
    StopSparkles();
}

engine::Task<> CustomRewardWindow::ShowNextAfterScaleOut() {
    // The hide has begun to scale the window out; it comes back for the next request a moment later.
    co_await engine::Delay(kNextScaleOut);
    // Straight on to the next request, without waiting in the queue again.
    BaseWindow::Open(CurrentSource());  // NOLINT(bugprone-parent-virtual-call): past the queue, as said
    // Called directly because this way past the queue must still fill the labels and start the
    // loop. The empty string makes the current request's sender the source.
    OnOpenFromQueue("");
}

}  // namespace veloria
