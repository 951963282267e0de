/*
 * Fills a fixed set of widget slots with the quests that are available now. The slots are taken
 * from the pool once, at start, and redraws reuse them from the front, so quest order decides slot
 * order. A quest added or removed, or the feature switching on, leads to a full redraw, while a
 * change of income refreshes only the reward texts. Injection has to come before creation, because
 * the subscriptions go through the injected services without a null check.
 */
#include "game/goals/widgets/widgets_panel.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "game/goals/daily/daily_quest_base.h"
#include "game/goals/daily/i_daily_quest_service.h"
#include "game/goals/widgets/widget_slot.h"
#include "game/salon/model/i_salon_container.h"
#include "game/startup/driver/game_clock.h"
#include "game/startup/formulas/i_formulas_service.h"

namespace veloria {

VELORIA_COMPONENT(WidgetsPanel);

void WidgetsPanel::Inject(ISalonContainer& salonContainer, IDailyQuestService& questsService,
                          IFeaturesAvailabilityService& featuresAvailabilityService,
                          IFormulasService& formulasService) {
    _salonContainer = &salonContainer;
    _questsService = &questsService;
    _featuresAvailabilityService = &featuresAvailabilityService;
    _formulasService = &formulasService;
}

void WidgetsPanel::OnCreate() {
    // Listening to the read-only list changes nothing in it.
    auto& quests = const_cast<engine::ReactiveCollection<DailyQuestBase*>&>(_questsService->CurrentQuests());
    quests.Added.Subscribe(*this, [this](const auto&) { Reinitialize(); });
    quests.Removed.Subscribe(*this, [this](const auto&) { Reinitialize(); });
    _salonContainer->IncomePerMinuteValue().Subscribe(*this, [this](const float&) {
        for (WidgetSlot* slot : _slots) slot->UpdateRewardText();
    });
}

void WidgetsPanel::OnStart() {
    // The pool is ready once every component of the scene is created.
    if (_widgetsPool) {
        _widgetsPool->Prepare();
        // The pool may give fewer slots than asked for, so the rest of the code goes by the size
        // of _slots and not by kWidgetCount.
        for (std::size_t i = 0; i < kWidgetCount; ++i)
            if (WidgetSlot* slot = _widgetsPool->Get()) _slots.push_back(slot);
    }
    _featuresAvailabilityService->IsAvailable(FeatureType::Widgets).Subscribe(*this, [this](const bool& on) {
        // Stored before the redraw below, which returns at once while the flag is off.
        _featureAvailable = on;
        if (_panel) _panel->GetNode().SetActive(on);
        // Drawn again as it comes back: a quest collected or swapped meanwhile must not stay claimable.
        if (on) Reinitialize();
    });
    _featuresAvailabilityService->IsAvailable(FeatureType::WidgetsWithoutQuestsWindow)
        .Subscribe(*this, [this](const bool& on) {
            if (!on) return;
            _featuresAvailabilityService->AffectAvailability(FeatureType::Widgets, true);
            Reinitialize();
        });
}

void WidgetsPanel::Reinitialize() {
    if (!_featureAvailable) return;
    const std::int64_t now = GameClock::DeviceNow();
    std::size_t index = 0;
    for (DailyQuestBase* quest : _questsService->CurrentQuests()) {
        if (index >= _slots.size()) break;
        // A quest whose time equals now already counts as available. Skipped quests leave no gap:
        // of four quests with the second still waiting, the first, third and fourth take slots 0,
        // 1 and 2.
        if (!quest || quest->AvailableAt > now) continue;
        WidgetSlot& slot = *_slots[index++];
        slot.GetNode().SetActive(true);
        // The callbacks keep the quest by pointer, so the quest must live as long as the slot may
        // call them. The formulas service counts one higher than the tier index: index 0 asks for
        // the reward of 1.
        slot.UpdateView(
            *quest, [this] { RestartShines(); }, [this] { RestartShines(); },
            [this, quest] { _questsService->Collect(*quest); },
            [this, quest] { return _formulasService->GetQuestReward(quest->TierIndex() + 1); });
    }
    // The index now equals the number of filled slots, so with two quests and three slots only
    // slot 2 is cleared.
    for (; index < _slots.size(); ++index) _slots[index]->Clear();
    ShowPanelWhenFilled();
}

void WidgetsPanel::RestartShines() {
    for (WidgetSlot* slot : _slots) slot->BlickAnimation(slot->GetNode().ActiveInHierarchy());
}

void WidgetsPanel::ShowPanelWhenFilled() {
    if (!_panel) return;
    engine::Node& panel = _panel->GetNode();
    bool any = false;
    // Asks for the slot's own flag: a slot under a hidden panel is never active in the hierarchy,
    // and that test would keep the panel hidden for good.
    for (WidgetSlot* slot : _slots) any = any || slot->GetNode().ActiveSelf();
    panel.SetActive(_featureAvailable && any);
}

}  // namespace veloria
