#pragma once

#include "game/framework/rewards/reward_config.h"
#include "game/framework/windows/popup_window.h"
#include "game/framework/windows/returnable_window.h"

#include "game/goals/widgets/quest_description.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Image;
class Label;
class RectTransform;
struct BuildContext;
struct SpriteFrame;
}  // namespace engine

namespace veloria {

class DailyQuestBase;
class DailyQuestsService;
class GenericButton;
class IBillsData;
class IRewardedAdverts;

/// What a reward list reads like on a quest's row or window: "<sprite=1> 1.5K" coins (with the VIP mark
/// while the player's coins are multiplied), "<sprite=17> 3" event tickets, or the box's name.
[[nodiscard]] std::string QuestRewardText(const std::vector<RewardConfig>& rewards, float softMultiplier);

/// The reward of a completed daily quest, collected from the quests window: taken as it is, doubled after an
/// advert, or ten times for 10 gems. A quest that pays a box or tickets offers only the plain choice. Every
/// choice collects the quest through the daily quests, once.
class QuestRewardWindow final : public PopupWindow, public IReturnableWindow {
public:
    static constexpr std::int64_t kGemPrice = 10;
    static constexpr int kAdvertMultiplier = 2;
    static constexpr int kGemsMultiplier = 10;

    [[nodiscard]] const char* TypeName() const override { return "QuestRewardWindow"; }
    [[nodiscard]] WindowType GetWindowType() const override { return WindowType::Others; }
    /// Markup: the sheet of the quests' pictures and tier backgrounds ("icons").
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);
    void Inject(DailyQuestsService& quests, IRewardedAdverts& adverts, IBillsData& bills);

    /// Shows the quest's reward; `onGet` runs once it is collected.
    void UpdateInfo(DailyQuestBase& quest, std::function<void(DailyQuestBase&)> onGet);
    void OpenAsReturnable(std::string source) override;
    [[nodiscard]] BaseWindow* WindowToReturn() override { return this; }

    void OnAds();
    void OnGems();
    [[nodiscard]] DailyQuestBase* CurrentQuest() const { return _currentDailyQuestBase; }

protected:
    void OnCreate() override;

private:
    void Grant(int multiplier, engine::Component* from);
    void SetButtonsView();

    DailyQuestsService* _quests = nullptr;
    IRewardedAdverts* _adverts = nullptr;
    IBillsData* _bills = nullptr;
    QuestPictures _pictures;
    DailyQuestBase* _currentDailyQuestBase = nullptr;
    std::function<void(DailyQuestBase&)> _currentOnGet;
    std::vector<RewardConfig> _currentReward;

    engine::Label* _rewardValues = nullptr;
    GenericButton* _getButton = nullptr;
    GenericButton* _getBonusButton = nullptr;
    GenericButton* _getBonusX10Button = nullptr;
    engine::Image* _iconBackground = nullptr;
    engine::Image* _icon = nullptr;
    engine::RectTransform* _buttonBlock = nullptr;

    BOOST_DESCRIBE_CLASS(QuestRewardWindow, (PopupWindow), (), (),
                         (_rewardValues, _getButton, _getBonusButton, _getBonusX10Button, _iconBackground,
                          _icon, _buttonBlock))
};

}  // namespace veloria
