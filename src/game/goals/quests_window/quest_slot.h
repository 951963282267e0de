#pragma once

#include "engine/reactive/subscription.h"
#include "engine/scene/component.h"
#include "game/framework/pools/generic_pool.h"

#include "game/goals/widgets/quest_description.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Image;
class Label;
struct BuildContext;
struct SpriteFrame;
}  // namespace engine

namespace veloria {

class BaseWindow;
class DailyQuestBase;
class GenericButton;
class IDailyQuestService;

/// One daily quest in the quests window: what it asks, its tier's picture, its reward, its progress on the
/// take button (which turns into "Take" once it is done) and the paid button that swaps it for another.
class QuestSlot final : public engine::Component {
public:
    /// Gems a swap costs, as the daily quests charge it.
    static constexpr int kChangePrice = 10;

    [[nodiscard]] const char* TypeName() const override { return "QuestSlot"; }
    /// Markup: the sheet of the quests' pictures and tier backgrounds ("icons").
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);
    void Inject(IDailyQuestService& questService);

    /// Shows a quest with its reward text, `take` on the take button and `change` on the swap button.
    void UpdateInfo(DailyQuestBase& quest, const std::string& rewardText, std::function<void()> take,
                    std::function<void(DailyQuestBase&)> change, const BaseWindow* attachedWindow);
    /// Draws the buttons for the quest's state now.
    void ForceUpdate();
    void HandleIsAbleToChangeQuest(bool able);

    [[nodiscard]] DailyQuestBase* Quest() const { return _quest; }
    [[nodiscard]] GenericButton* TakeButton() const { return _getButton; }
    [[nodiscard]] GenericButton* ChangeButton() const { return _changeQuest; }

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SubscribeToConcreteQuest(DailyQuestBase& quest);
    void UpdateIconAndBackground(const DailyQuestBase& quest);
    void DrawButtons();
    void DropSubscriptions();

    IDailyQuestService* _questService = nullptr;
    QuestPictures _pictures;
    DailyQuestBase* _quest = nullptr;
    bool _isAbleToChangeQuest = false;
    std::vector<engine::Subscription> _compositeDisposable;

    engine::Label* _description = nullptr;
    engine::Label* _rewardValues = nullptr;
    GenericButton* _getButton = nullptr;
    GenericButton* _changeQuest = nullptr;
    engine::Image* _iconBackground = nullptr;
    engine::Image* _icon = nullptr;

    BOOST_DESCRIBE_CLASS(QuestSlot, (), (), (),
                         (_description, _rewardValues, _getButton, _changeQuest, _iconBackground, _icon))
};

/// The daily quest rows of the quests window: taking one out shows it, taking it back hides it.
class QuestSlotPool final : public GenericPool<QuestSlot> {
public:
    /// The row template.
    static constexpr std::string_view kRowTemplate = "ui/quests/daily_quest_row";
    [[nodiscard]] const char* TypeName() const override { return "QuestSlotPool"; }
    /// Builds the rows under `container`.
    void Prepare(engine::Node& container);

protected:
    void OnGet(QuestSlot& slot) override;
    void OnPool(QuestSlot& slot) override;
};

}  // namespace veloria
