/*
 * Wires one button and two flags of the daily quest service to the row. The first flag shows or
 * hides the whole row and sets the button's state, the second switches the note. Inject must come
 * before OnCreate, which uses the service without a check.
 */
#include "game/goals/quests_window/add_new_quest_slot.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "game/framework/localization/localize.h"
#include "game/framework/widgets/generic_button.h"
#include "game/goals/daily/i_daily_quest_service.h"
#include "game/hud/popups/popup_texts.h"

#include <fmt/format.h>

namespace veloria {

VELORIA_COMPONENT(AddNewQuestSlot);

void AddNewQuestSlot::Inject(IDailyQuestService& taskManager) { _taskManager = &taskManager; }

void AddNewQuestSlot::OnCreate() {
    if (_addQuestButton) {
        _addQuestButton->SetListener([this] { OnPressAddQuestButton(); });
        // The caption puts the price first: 10, the inline sprite, then the localized text.
        SetButtonCaption(_addQuestButton, fmt::format("{} <sprite=0> {}", kPrice, Localize("NEW_QUEST")));
    }
    _taskManager->IsAbleToGetNew().Subscribe(*this, [this](const bool& able) { HandleIsAbleToGetNew(able); });
    _taskManager->IsAbleToChangeQuest().Subscribe(
        *this, [this](const bool& able) { HandleIsAbleToChangeQuest(able); });
}

void AddNewQuestSlot::HandleIsAbleToGetNew(bool able) {
    GetNode().SetActive(able);
    if (!_addQuestButton) return;
    _addQuestButton->InteractableFlag().Set(able);
    _addQuestButton->SetColor(able ? Colors::Orange : Colors::Grey, able ? 1.0f : 0.5f);
}

void AddNewQuestSlot::HandleIsAbleToChangeQuest(bool able) {
    // The flag is inverted: the note is visible while no quest can be changed.
    if (_addQuestWindowText) _addQuestWindowText->GetNode().SetActive(!able);
}

// The row is not redrawn here; it follows when the service's flags change.
void AddNewQuestSlot::OnPressAddQuestButton() { _taskManager->ReleaseFutureQuest(); }

}  // namespace veloria
