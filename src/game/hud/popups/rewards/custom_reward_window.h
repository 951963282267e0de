#pragma once

#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/rewards/reward_config.h"
#include "game/framework/windows/deferred_window.h"

#include <boost/describe/class.hpp>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace veloria {

class IDevConfig;

/// A queued reward with a title and a description: coins, gems and experience over sparkles, granted when
/// the player claims it. Features ask for it with `OnGetRewardThroughPopup`; requests show one after another.
class CustomRewardWindow : public DeferredWindow {
public:
    [[nodiscard]] const char* TypeName() const override { return "CustomRewardWindow"; }

    void Inject(IDeferredWindowsService& windowsService, IDevConfig& devConfig);
    /// While it holds, requests wait without opening the window (a mini game plays).
    void SetMiniGameCheck(std::function<bool()> isMiniGameRunning) {
        _isMiniGameRunning = std::move(isMiniGameRunning);
    }

    void OnReceiveEvent(const OnGetRewardThroughPopup& request);
    /// Without a request it declines, and so no longer counts as open.
    BaseWindow* OnOpenFromQueue(std::string forcedSource) override;
    /// Claims (or closes): grants the request shown, then shows the next one or goes idle.
    void Hide() override;

    /// The amount of one kind as the window shows it: its number, else its decimal value; "" when absent.
    [[nodiscard]] static std::string AmountOf(const std::vector<RewardConfig>& rewards, RewardType type);
    [[nodiscard]] std::size_t Waiting() const { return _rewardsQueue.size() + (_currentReward ? 1 : 0); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Fill();
    void StartSparkles();
    void StopSparkles();
    engine::Task<> SparkleLoop(engine::CancellationToken token);
    engine::Task<> ShowNextAfterScaleOut();
    [[nodiscard]] std::string CurrentSource() const;

    IDevConfig* _devConfig = nullptr;
    std::function<bool()> _isMiniGameRunning;
    std::deque<OnGetRewardThroughPopup> _rewardsQueue;
    std::optional<OnGetRewardThroughPopup> _currentReward;
    engine::CancellationSource _fxDelaysCts;

    engine::Button* _claimReward = nullptr;
    engine::Label* _title = nullptr;
    engine::Label* _description = nullptr;
    engine::Label* _rewardCoins = nullptr;
    engine::Label* _rewardGems = nullptr;
    engine::Label* _rewardExp = nullptr;
    engine::RectTransform* _expGO = nullptr;
    engine::RectTransform* _hardGO = nullptr;
    engine::Image* _bgFill = nullptr;
    engine::Image* _shine = nullptr;
    /// Its children are the sparkles, placed around it one after another.
    engine::RectTransform* _fxBoxRT = nullptr;

    BOOST_DESCRIBE_CLASS(CustomRewardWindow, (DeferredWindow), (), (),
                         (_claimReward, _title, _description, _rewardCoins, _rewardGems, _rewardExp, _expGO,
                          _hardGO, _bgFill, _shine, _fxBoxRT))
};

}  // namespace veloria
