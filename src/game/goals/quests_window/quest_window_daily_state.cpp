/*
 * Fills the daily page with a pooled row for each quest that is due, and routes the row's buttons.
 * A take press goes to the reward window, which calls back into `OnGet`; a swap press goes to the
 * service. Quests added or removed ask the window for a rebuild through `RequestRefresh`, and
 * `UpdateView` starts by returning the old rows. The services must be injected before `OnCreate`,
 * and the page attached before its first fill, because rows are given `Root()`.
 */
#include "game/goals/quests_window/quest_window_daily_state.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/framework/events/analytics_events.h"
#include "game/goals/daily/daily_quest_base.h"
#include "game/goals/daily/daily_quests_service.h"
#include "game/goals/quests_window/add_new_quest_slot.h"
#include "game/goals/quests_window/quest_reward_window.h"
#include "game/goals/quests_window/quest_slot.h"
#include "game/goals/quests_window/quest_window.h"
#include "game/startup/driver/game_clock.h"
#include "game/startup/player/i_bills_data.h"

namespace veloria {

VELORIA_COMPONENT(QuestWindowDailyState);

void QuestWindowDailyState::Inject(DailyQuestsService& questsService, IBillsData& bills) {
    _questsService = &questsService;
    _bills = &bills;
}

void QuestWindowDailyState::OnCreate() {
    // Without a content node set by the template, the scroll view's "Content" child is used. If
    // neither is found, the pool is never prepared.
    if (!_content && _scroll)
        if (engine::Node* content = _scroll->GetNode().FindDeep("Content"))
            _content = content->GetComponent<engine::RectTransform>();
    if (_slotsPool && _content) _slotsPool->Prepare(_content->GetNode());
    // Listening to the read-only list changes nothing in it.
    auto& quests = const_cast<engine::ReactiveCollection<DailyQuestBase*>&>(_questsService->CurrentQuests());
    quests.Added.Subscribe(*this, [this](const auto&) { RequestRefresh(true); });
    quests.Removed.Subscribe(*this, [this](const auto&) { RequestRefresh(true); });
}

bool QuestWindowDailyState::IsAvailable() const {
    // With no quests at all the page still counts as available while a new one can be fetched.
    return _questsService->CurrentQuests().Count() > 0 || _questsService->IsAbleToGetNew().Value();
}

bool QuestWindowDailyState::IsQuestAvailable(const DailyQuestBase& quest) {
    // A stamp equal to the present moment already counts as due.
    return quest.AvailableAt <= GameClock::DeviceNow();
}

void QuestWindowDailyState::UpdateView() {
    ClearView();
    std::size_t count = 0;
    for (DailyQuestBase* quest : _questsService->CurrentQuests()) {
        if (!quest || !IsQuestAvailable(*quest) || !_slotsPool) continue;
        QuestSlot* row = _slotsPool->Get();
        if (!row) break;
        ++count;
        // `count` has already been raised, so unfinished rows take 1, 2 and so on, leaving 0 for
        // completed ones. Of several completed quests, the last in the list ends on top.
        row->GetNode().SetSiblingIndex(quest->IsCompleted().Value() ? 0 : count);
        row->UpdateInfo(
            *quest, QuestRewardText(_questsService->GetRewardValue(*quest), _bills->SoftMultiplier()),
            [this, quest] {
                if (QuestRewardWindow* window = RewardWindow())
                    window->UpdateInfo(*quest, [this](DailyQuestBase& got) { OnGet(got); });
            },
            [this](DailyQuestBase& changed) { OnChangeCallback(changed); }, &Root());
        _usedSlots.push_back(row);
    }
    // Goes past every quest row: with three rows it asks for index 4.
    if (_addQuestSlot) _addQuestSlot->GetNode().SetSiblingIndex(count + 1);
    if (_scroll) _scroll->SetNormalizedPosition({0, 1});
}

QuestRewardWindow* QuestWindowDailyState::RewardWindow() {
    // Searched for on first use and again if the window found before has been destroyed. When
    // several scenes hold one, the last scene searched wins.
    if (!_rewardWindow) {
        for (engine::Scene* scene : GetRuntime().GetScenes().Loaded())
            if (auto* found = scene->FindComponent<QuestRewardWindow>(true)) _rewardWindow = found;
        if (!_rewardWindow)
            engine::log::Error("The daily quests cannot be collected: the scene has no QuestRewardWindow");
    }
    return _rewardWindow.Get();
}

void QuestWindowDailyState::ClearView() {
    if (_slotsPool)
        for (QuestSlot* row : _usedSlots) _slotsPool->Pool(*row);
    // Emptying the list keeps a second call from pooling the same rows twice; a rebuild does call
    // this twice in a row, from the window and from `UpdateView`.
    _usedSlots.clear();
}

// Does not redraw anything itself: the page follows when the service's list reports a quest added
// or removed.
void QuestWindowDailyState::OnChangeCallback(DailyQuestBase& quest) { _questsService->ChangeQuest(quest); }

void QuestWindowDailyState::OnGet(DailyQuestBase&) {
    OnAnalyticsEvent::Push("task_reward_received", {});
    RequestRefresh(true);
}

}  // namespace veloria
