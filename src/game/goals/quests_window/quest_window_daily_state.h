#pragma once

#include "engine/core/ref.h"
#include "game/goals/quests_window/quest_window_state.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace engine {
class RectTransform;
class ScrollView;
}  // namespace engine

namespace veloria {

class AddNewQuestSlot;
class DailyQuestBase;
class DailyQuestsService;
class IBillsData;
class QuestRewardWindow;
class QuestSlot;
class QuestSlotPool;

/// The quests window's daily page: a row for every daily quest that is available now (completed ones on
/// top), then the row that brings a waiting quest forward. A completed quest's take button opens the quest
/// reward window, which collects it.
class QuestWindowDailyState final : public QuestWindowBaseState {
public:
    [[nodiscard]] const char* TypeName() const override { return "QuestWindowDailyState"; }
    void Inject(DailyQuestsService& questsService, IBillsData& bills);

    [[nodiscard]] QuestWindowTab Tab() const override { return QuestWindowTab::Quests; }
    [[nodiscard]] bool IsAvailable() const override;
    void UpdateView() override;
    void ClearView() override;

    /// Whether the quest may be shown now: its stamp is not in the future.
    [[nodiscard]] static bool IsQuestAvailable(const DailyQuestBase& quest);
    void OnChangeCallback(DailyQuestBase& quest);
    void OnGet(DailyQuestBase& quest);
    [[nodiscard]] const std::vector<QuestSlot*>& UsedSlots() const { return _usedSlots; }

protected:
    void OnCreate() override;

private:
    /// The reward window is a window of the scene, beside the quests window.
    [[nodiscard]] QuestRewardWindow* RewardWindow();

    DailyQuestsService* _questsService = nullptr;
    IBillsData* _bills = nullptr;
    std::vector<QuestSlot*> _usedSlots;
    engine::Ref<QuestRewardWindow> _rewardWindow;

    QuestSlotPool* _slotsPool = nullptr;
    AddNewQuestSlot* _addQuestSlot = nullptr;
    engine::ScrollView* _scroll = nullptr;
    engine::RectTransform* _content = nullptr;

    BOOST_DESCRIBE_CLASS(QuestWindowDailyState, (QuestWindowBaseState), (), (),
                         (_slotsPool, _addQuestSlot, _scroll, _content))
};

}  // namespace veloria
