#pragma once

#include "engine/inject/container.h"
#include "engine/reactive/subscription.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/framework/pools/generic_pool.h"

#include "game/goals/widgets/quest_description.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
struct BuildContext;
class Button;
class Image;
class Label;
class RectTransform;
class SkeletonData;
class SkeletonGraphic;
struct SpriteFrame;
}  // namespace engine

namespace veloria {

class DailyQuestBase;
class IBigEventActivity;
class IFormulasService;

/// One daily quest on the main screen: its icon, description, progress bar and progress text while it runs;
/// once completed, a claim button with the reward (coins, a lootbox or big-event tickets) under a periodic
/// shine.
class WidgetSlot final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "WidgetSlot"; }
    /// Markup: the lootbox ("lootboxSkeleton") and the tickets ("ticketsSkeleton") of a completed quest's
    /// reward, by skeleton name; the sheet of the quests' pictures ("icons").
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

    void Inject(IFormulasService& formulasService,
                // Absent in a salon without big events: a ticket reward then shows as coins.
                engine::Optional<IBigEventActivity> bigEvents);

    /// Binds the widget to a quest and draws it. `onComplete` runs when it completes, `onAnimationFinished`
    /// when a shine ends, `onClick` when the claim button is pressed; `coins` prices a coin reward.
    void UpdateView(DailyQuestBase& quest, std::function<void()> onComplete,
                    std::function<void()> onAnimationFinished, std::function<void()> onClick,
                    std::function<std::int64_t()> coins);
    /// Rewrites the coin reward of a coin quest (the income moved its formula).
    void UpdateRewardText();
    /// Lets the quest go and hides the widget.
    void Clear();
    /// Restarts the shine over the claim button when `play`, else stops it.
    void BlickAnimation(bool play);

    [[nodiscard]] DailyQuestBase* CurrentQuest() const { return _currentQuest; }
    [[nodiscard]] std::int64_t RewardInCoins() const { return _rewardInCoins ? _rewardInCoins() : 0; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void BindQuest();
    void DrawCompleted();
    void ShowSkeleton(const std::shared_ptr<const engine::SkeletonData>& data, float scale);
    void WriteProgress(std::int64_t value, bool shortForm);
    [[nodiscard]] std::string CoinText() const;
    [[nodiscard]] bool ShowsTickets() const;
    void DropSubscriptions();

    IFormulasService* _formulasService = nullptr;
    engine::Optional<IBigEventActivity> _bigEvents;
    QuestPictures _pictures;
    std::shared_ptr<const engine::SkeletonData> _lootboxSkeleton;
    std::shared_ptr<const engine::SkeletonData> _ticketsSkeleton;

    std::function<void()> _onCompleteQuest;
    std::function<void()> _onAnimationFinished;
    std::function<std::int64_t()> _rewardInCoins;
    engine::Sequence _sequence;
    DailyQuestBase* _currentQuest = nullptr;
    std::vector<engine::Subscription> _compositeDisposable;
    /// A ticket reward is shown: once a second the widget checks that its event still runs.
    bool _showingTickets = false;

    engine::RectTransform* _mainViewGO = nullptr;
    engine::Image* _icon = nullptr;
    engine::Image* _slider = nullptr;
    engine::Label* _description = nullptr;
    engine::Label* _progressText = nullptr;
    engine::Button* _buttonClaim = nullptr;
    engine::Label* _rewardText = nullptr;
    engine::SkeletonGraphic* _rewardIcon = nullptr;
    engine::Image* _coinIcon = nullptr;
    engine::RectTransform* _blickImageRT = nullptr;
    engine::RectTransform* _buttonRT = nullptr;

    BOOST_DESCRIBE_CLASS(WidgetSlot, (), (), (),
                         (_mainViewGO, _icon, _slider, _description, _progressText, _buttonClaim, _rewardText,
                          _rewardIcon, _coinIcon, _blickImageRT, _buttonRT))
};

/// The widgets of the panel: taking one out shows it, taking it back hides it.
class WidgetSlotPool final : public GenericPool<WidgetSlot> {
public:
    [[nodiscard]] const char* TypeName() const override { return "WidgetSlotPool"; }
    /// Markup: the widget's template ("template") and how many are built ahead ("poolSize").
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);
    /// Builds the widgets ahead, once; the panel asks before it takes them, as the pool may sit under a
    /// hidden node that has not started yet.
    void Prepare();

protected:
    void OnCreate() override { Prepare(); }
    void OnGet(WidgetSlot& slot) override;
    void OnPool(WidgetSlot& slot) override;

private:
    std::string _template;
    int _poolSize = 3;
    bool _prepared = false;
};

}  // namespace veloria
