/*
 * Fills the block of the current list and runs the claim of that list. Initialize returns the old
 * rows to the pool, takes one row per task and orders them under `_rows`; a completed task then
 * reaches the block as an event that refreshes the reward text and the claim button. OnClaim
 * either asks for the reward popup or pays directly, and both ways lead to OnRewardClaimed, which
 * lets the rows' unclaimed gems fly. Inject has to run before Initialize, which uses both injected
 * services without checking them.
 */
#include "game/goals/quests_window/todo_extended_slot.h"

#include "engine/data/component_registry.h"
#include "engine/data/template_instantiator.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/goal_events.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/helpers/short_numbers.h"
#include "game/framework/helpers/small_utilities.h"
#include "game/framework/localization/localization.h"
#include "game/framework/rewards/reward_type.h"
#include "game/framework/widgets/generic_button.h"
#include "game/framework/windows/base_window.h"
#include "game/goals/badges/notifications_observer.h"
#include "game/goals/quests_window/todo_entity_slot.h"
#include "game/goals/todo/to_do_list.h"
#include "game/goals/todo/to_do_manager.h"
#include "game/hud/flights/currencies_animations_controller.h"
#include "game/startup/formulas/i_formulas_service.h"

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/describe/enum_to_string.hpp>

namespace veloria {

VELORIA_COMPONENT(TodoExtendedSlot);

namespace {

/// Lists from this level on show the general description in the block.
constexpr std::int32_t kOwnDescriptionLevelLimit = 27;

// Upper-cases the key, so a list id in mixed case can be joined with a suffix such as "_TITLE" as
// it is.
std::string Text(std::string_view key) {
    return Localization::Instance()->GetText(boost::algorithm::to_upper_copy(std::string(key)));
}

}  // namespace

void TodoExtendedSlot::Inject(ToDoManager& toDoManager, IFormulasService& formulas) {
    _todoManager = &toDoManager;
    _formulasService = &formulas;
}

void TodoExtendedSlot::OnCreate() {
    if (_claimTodoListButton) {
        _claimTodoListButton->SetListener([this] { OnClaim(); });
        _claimTodoListButton->SetText(Text("FINISH_BUTTON"));
    }
    // Subscribed once, not per list, so the handler can run while no list is shown; the methods it
    // calls cope with a null `_todoList`.
    EventsHolder<OnToDoEntityCompleted>::Subscribe(*this, &TodoExtendedSlot::OnEntityCompleted);
    if (_pool && _rows) {
        _pool->Setup(
            [this](engine::Node& parent) -> TodoEntitySlot* {
                auto* templates = GetRuntime().Find<engine::ITemplateInstantiator>();
                engine::Node* copy = templates ? templates->Instantiate(kTaskRowTemplate, parent) : nullptr;
                return copy ? copy->GetComponent<TodoEntitySlot>() : nullptr;
            },
            &_rows->GetNode(), 0);
    }
}

// Can be called again for another list, or for the same one to rebuild it. The order matters:
// Clear resets `_todoList`, so the new list is stored after it, and the reward text and button
// state are computed only once it is stored.
void TodoExtendedSlot::Initialize(ToDoList& list, const engine::SpriteFrame* picture, BaseWindow& window) {
    _window = &window;
    // A list of level 27 still has its own description and one of level 28 gets the general one.
    // An id containing "Fallback", in exactly that case, gets the general one at any level.
    const bool ownDescription =
        list.LevelRequire <= kOwnDescriptionLevelLimit && list.ID.find("Fallback") == std::string::npos;
    if (_title) _title->SetText(Text(list.ID + "_TITLE"));
    if (_description)
        _description->SetText(Text(ownDescription ? list.ID + "_DESCRIPTION" : "DEFAULT_DESCRIPTION"));
    // Without a picture the icon keeps the sprite it had.
    if (_icon && picture) _icon->SetSprite(picture);
    Clear();
    _todoList = &list;
    SetCurrentRewardText();
    std::vector<TodoEntitySlot*> obtained;
    auto add = [&](ToDoEntity& entity, bool additional) {
        TodoEntitySlot* row = _pool ? _pool->Get() : nullptr;
        if (!row) return;
        // `_usedSlots` keeps the order of adding, mandatory tasks first. The child order is the
        // reverse, because each row is put at index 0: adding A, B, then C leaves C, B, A.
        _usedSlots.push_back(row);
        row->Initialize(*this, entity, *_todoManager, additional);
        row->GetNode().SetSiblingIndex(0);
        if (entity.IsRewardObtained()) obtained.push_back(row);
    };
    for (const auto& entity : list.MandatoryEntries()) add(*entity, false);
    for (const auto& entity : list.AdditionalEntries()) add(*entity, true);
    // Done after all rows are placed, since each later row put at index 0 would have pushed a
    // claimed one down again.
    for (TodoEntitySlot* row : obtained) row->GetNode().SetSiblingIndex(0);
    // Goes last so that the reward ends at index 0; FirstRowIndex counts on this when it answers
    // 1.
    if (RewardSlotAmongRows()) _rewardSlot->GetNode().SetSiblingIndex(0);
    OnChangeEntityState();
}

// True only when the reward is a direct child of `_rows`. Elsewhere in the layout it takes no
// index among the rows, and they start at 0.
bool TodoExtendedSlot::RewardSlotAmongRows() const {
    return _rewardSlot && _rows && _rewardSlot->GetNode().Parent() == &_rows->GetNode();
}

// Returning a row also unbinds it from its task, through the pool's OnPool. Forgetting the
// pointers afterwards keeps a row from being returned twice.
void TodoExtendedSlot::Clear() {
    if (_pool)
        for (TodoEntitySlot* row : _usedSlots) _pool->Pool(*row);
    _usedSlots.clear();
    _todoList = nullptr;
}

void TodoExtendedSlot::SetCurrentRewardText() {
    if (!_todoList || !_rewardText) return;
    std::string text = "<size=36><sprite=1></size>" +
                       GetShortNumber(_formulasService->GetToDoListReward(RewardType::Soft), 1000);
    // The tickets are put in front of the soft reward, so the finished text reads tickets, space,
    // soft amount.
    if (_todoList->HasNoAdsTicketsInReward())
        text = "<size=36><sprite=13></size>" +
               std::to_string(_formulasService->GetToDoListReward(RewardType::AdTickets)) + " " + text;
    _rewardText->SetMarkup(text);
}

// No list counts as not complete, which leaves the button grey and not interactable.
void TodoExtendedSlot::OnChangeEntityState() {
    if (!_claimTodoListButton) return;
    const bool complete = _todoList && _todoList->IsCompleted();
    _claimTodoListButton->SetInteractable(complete);
    _claimTodoListButton->SetColor(complete ? Colors::Green : Colors::Grey, 1);
}

// The event's contents are not used: whichever task was completed, the shown list is evaluated
// afresh.
void TodoExtendedSlot::OnEntityCompleted(const OnToDoEntityCompleted&) {
    SetCurrentRewardText();
    OnChangeEntityState();
}

// Checks completion again itself, so a call that does not come from the enabled button cannot
// claim an open list.
void TodoExtendedSlot::OnClaim() {
    ToDoList* list = _todoList;
    if (!list || !list->IsCompleted() || !_todoManager) return;
    // Once some list has been completed, the claim is handed to the popup with the manager as
    // receiver. This branch neither pays nor collects, and the gems fly only when the callback
    // runs.
    if (!_todoManager->CompletedLists().Empty()) {
        OnGetRewardThroughGenericWindow request;
        request.Sender = TypeIdentity(std::string(ToDoManager::TypeName));
        request.Receiver = _todoManager;
        request.TargetObject = _todoManager->CurrentList().Value();
        request.Callback = [this] { OnRewardClaimed(); };
        request.PreviousWindow = _window;
        EventsHolder<OnGetRewardThroughGenericWindow>::Invoke(request);
        return;
    }
    // The very first list pays at once, without the popup.
    OnGetReward reward;
    reward.Rewards = _todoManager->GetRewardValue(*list, 1);
    reward.Sender = TypeIdentity(std::string(ToDoManager::TypeName));
    EventsHolder<OnGetReward>::Invoke(reward);
    // Runs before Collect, so the rows are still bound and their gem check sees the state from
    // before the list is collected.
    OnRewardClaimed();
    if (auto* flights = CurrenciesAnimationsController::Instance(); flights && _claimTodoListButton)
        flights->Play(CurrencyType::Soft, _claimTodoListButton->GetNode().WorldPosition(), false, 1, 0, 0.3f,
                      0.5f, true);
    _todoManager->Collect(*list);
}

void TodoExtendedSlot::OnRewardClaimed() {
    for (TodoEntitySlot* row : _usedSlots) row->TryPlayCurrencyAnimation();
}

// Reports only rows that overlap the viewport and whose task is completed. Nothing is remembered
// between calls, so the same id is reported again while its row stays in view. `onSeen` must hold
// a function: it is called without a check.
void TodoExtendedSlot::OnScroll(const engine::RectTransform& viewport,
                                const std::function<void(const std::string&)>& onSeen) {
    if (!_todoList) return;
    for (TodoEntitySlot* row : _usedSlots) {
        const auto* rect = row->GetNode().GetComponent<engine::RectTransform>();
        if (!rect || !OverlapsAnotherRectTransform(*rect, viewport)) continue;
        if (row->IsCompleted() && row->Entity())
            onSeen(NotificationsObserver::TaskId(*_todoList, *row->Entity()));
    }
}

}  // namespace veloria
