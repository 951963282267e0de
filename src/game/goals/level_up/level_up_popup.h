#pragma once

#include "engine/core/time.h"
#include "engine/inject/container.h"
#include "engine/reactive/subscription.h"
#include "engine/render/draw_types.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "game/framework/windows/deferred_window.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Label;
class Node;
class ParticleGraphic;
class RectTransform;
}  // namespace engine

namespace veloria {

class AdsButton;
class IBillsData;
class IDevConfig;
class IFormulasService;
class ILootboxService;
class IMiniGamesService;
class ITutorialService;
struct OnCloseWindow;
struct OnClosePopupWindow;
struct OnFailedPurchase;

/// The reward of every level the player reaches: the level's coins as they are, doubled for an advert, or ten
/// times for gems with a regular lootbox on every seventh level. Each reached level whose reward was not
/// taken waits in the popup's queue, oldest first; the popup opens again at once for the next one. The levels
/// whose reward was taken are kept in the save, so a reward missed before the game closed is offered at the
/// next start.
///
/// Levels are indexes from 0, as the player data counts them: index n is shown as level n + 1, and index 0
/// has no reward.
class LevelUpPopup final : public DeferredWindow {
public:
    static constexpr std::int32_t kGemPrice = 10;
    static constexpr std::int32_t kLootboxLevelGemPrice = 20;
    static constexpr std::int32_t kAdvertMultiplier = 2;
    static constexpr std::int32_t kGemsMultiplier = 10;

    [[nodiscard]] const char* TypeName() const override { return "LevelUpPopup"; }
    [[nodiscard]] WindowType GetWindowType() const override { return WindowType::LevelUp; }
    [[nodiscard]] Greeting GetGreeting() const override { return Greeting::WhenPlain; }

    void Inject(IDeferredWindowsService& windowsService, ILootboxService& lootBoxService,
                ITutorialService& tutorial, IDevConfig& devConfig, IFormulasService& formulasService,
                IBillsData& bills,
                // Absent in a salon without mini games: levels are then never held back for one.
                engine::Optional<IMiniGamesService> miniGamesService);

    /// Shows the oldest waiting level, or nothing while none waits, the tutorial or a dialogue forbids it.
    BaseWindow* OnOpenFromQueue(std::string forcedSource) override;
    /// Closes the popup, or shows it again at once for the next waiting level.
    void Hide() override;
    /// Ends the opening movement: the popup stands in its final place and size.
    void SkipAnimation();

    /// Queues every reached level whose reward is missing.
    void OnLevelUpdate();
    /// The levels whose reward was taken, for the save.
    [[nodiscard]] std::vector<std::int32_t> Serialize() const;
    /// Restores the taken levels (none for a new save) and queues the missing rewards.
    void Deserialize(const std::vector<std::int32_t>* gainedLevels);

    /// A lootbox comes with the gem choice on every seventh level (shown levels 7, 14, 21 ...).
    [[nodiscard]] static bool IsLootBoxRewardedLevel(std::int32_t level) { return (level + 1) % 7 == 0; }
    [[nodiscard]] static std::int32_t GemPriceOf(std::int32_t level) {
        return IsLootBoxRewardedLevel(level) ? kLootboxLevelGemPrice : kGemPrice;
    }

    [[nodiscard]] const std::deque<std::int32_t>& Queue() const { return _queue; }
    /// Developer tools: forgets the levels waiting for their popup.
    void CheatClearQueue() { _queue.clear(); }
    [[nodiscard]] const std::set<std::int32_t>& GainedLevels() const { return _gainedLevels; }
    /// The level shown now, none while hidden.
    [[nodiscard]] std::optional<std::int32_t> ShownLevel() const { return _shownLevel; }
    [[nodiscard]] bool IsQueueBlocked() const { return _blockQueue; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void SubscribeToLevels();
    void ReinitializeView(std::int32_t level);
    void GetReward(std::int32_t level, std::int32_t multiplier, engine::Button* from,
                   bool withLootbox = false);
    void OnGems(std::int32_t level, std::int32_t price);
    void OpenAnimation();
    void StopFx();
    engine::Task<> ShowFx(engine::CancellationToken token);
    engine::Task<> Refile();
    void OnClosePopup(const OnClosePopupWindow& record);
    void OnFailedPurchaseReceived(const veloria::OnFailedPurchase& record);
    void OnAnyWindowClosed(const OnCloseWindow& record);
    void WriteFixedTexts();

    ILootboxService* _lootBoxService = nullptr;
    ITutorialService* _tutorial = nullptr;
    IDevConfig* _devConfig = nullptr;
    IFormulasService* _formulasService = nullptr;
    IBillsData* _bills = nullptr;
    engine::Optional<IMiniGamesService> _miniGamesService;

    bool _isFirst = true;
    std::set<std::int32_t> _gainedLevels;
    std::deque<std::int32_t> _queue;
    bool _blockQueue = false;
    bool _reopenAtOnce = false;
    std::optional<std::int32_t> _shownLevel;
    engine::Vec2 _restPosition{0, 0};
    engine::CancellationSource _fxDelaysCts;
    engine::Subscription _levelSubscription;
    engine::Subscription _readySubscription;

    engine::Label* _titleText = nullptr;
    engine::Label* _levelText = nullptr;
    engine::Label* _rewardTitleText = nullptr;
    engine::Label* _coinsRewardText = nullptr;
    engine::Button* _getButton = nullptr;
    AdsButton* _adsButton = nullptr;
    engine::Button* _adsX10Button = nullptr;
    engine::Image* _lootBoxIcon = nullptr;
    /// Holds the fireworks, one particle effect each, fired in order around `_fxBoxRT`.
    engine::RectTransform* _fireworks = nullptr;
    std::vector<engine::ParticleGraphic*> _particles;
    engine::Image* _shine = nullptr;
    engine::RectTransform* _fxBoxRT = nullptr;
    engine::RectTransform* _target = nullptr;
    engine::Button* _skipButton = nullptr;

    BOOST_DESCRIBE_CLASS(LevelUpPopup, (DeferredWindow), (), (),
                         (_titleText, _levelText, _rewardTitleText, _coinsRewardText, _getButton, _adsButton,
                          _adsX10Button, _lootBoxIcon, _fireworks, _shine, _fxBoxRT, _target, _skipButton))
};

}  // namespace veloria
