/*
 * Lays out the to-do page and marks what the player has seen. `UpdateView` puts the current list
 * into the extended slot and the others into pooled rows, sorted by whether they can be taken, are
 * locked or are finished. Taking a list goes through the manager, and a success asks the window
 * for a rebuild. `OnUpdate` then watches which rows lie within the viewport and clears their
 * unseen marks. Pictures come from the lookups stored by `SetAttribute`.
 */
#include "game/goals/quests_window/quest_window_todo_state.h"

#include "engine/data/component_registry.h"
#include "engine/data/template_builder.h"
#include "engine/data/template_instantiator.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/framework/helpers/small_utilities.h"
#include "game/framework/seams/i_notifications_observer.h"
#include "game/framework/widgets/generic_button.h"
#include "game/goals/quests_window/quest_window.h"
#include "game/goals/quests_window/todo_extended_slot.h"
#include "game/goals/quests_window/todo_list_slot.h"
#include "game/goals/todo/to_do_list.h"
#include "game/goals/todo/to_do_manager.h"
#include "game/hud/markup_lookups.h"

namespace veloria {

VELORIA_COMPONENT(QuestWindowTodoState);

void QuestWindowTodoState::Inject(ToDoManager& toDoManager, INotificationsObserver& notifications) {
    _toDoManager = &toDoManager;
    _notifications = &notifications;
}

bool QuestWindowTodoState::SetAttribute(std::string_view key, std::string_view value,
                                        engine::BuildContext& context, std::string& error) {
    // Only the sheet's name and the lookup are stored, because the sprite depends on each list's
    // ID. A wrong sheet name raises no error here; the lists just get the plain picture.
    if (key == "pictures") {
        _sprites = context.lookup.sprite;
        _picturesSheet = std::string(value);
        return true;
    }
    if (key == "plainPicture") {
        // Resolved at once, so a missing plain picture is reported while the template is being
        // built.
        _plainPicture = context.lookup.sprite ? context.lookup.sprite(value) : nullptr;
        if (!_plainPicture) error = "no sprite \"" + std::string(value) + "\"";
        return _plainPicture != nullptr;
    }
    return false;
}

void QuestWindowTodoState::OnCreate() {
    if (!_content && _scroll)
        if (engine::Node* content = _scroll->GetNode().FindDeep("Content"))
            _content = content->GetComponent<engine::RectTransform>();
    if (_todoSlotsPool && _content) {
        _todoSlotsPool->Setup(
            [this](engine::Node& parent) -> TodoListSlot* {
                auto* templates = GetRuntime().Find<engine::ITemplateInstantiator>();
                engine::Node* copy = templates ? templates->Instantiate(kListRowTemplate, parent) : nullptr;
                return copy ? copy->GetComponent<TodoListSlot>() : nullptr;
            },
            &_content->GetNode(), 0);
    }
}

const engine::SpriteFrame* QuestWindowTodoState::PictureOf(const ToDoList& list) const {
    // A sheet named "lists" and a list with ID "A" are looked up as "lists:A"; a list without a
    // sprite of its own falls through to the plain picture, which may be null.
    if (_sprites && !_picturesSheet.empty())
        if (const engine::SpriteFrame* own = _sprites(_picturesSheet + ":" + list.ID)) return own;
    return _plainPicture;
}

void QuestWindowTodoState::UpdateView() {
    ClearView();
    const auto& completed = _toDoManager->CompletedLists();
    // A copy, so adding the unfinished lists below does not touch the manager's own collection.
    std::vector<ToDoList*> lists = completed.Items();
    for (ToDoList* list : _toDoManager->CurrentLists()) lists.push_back(list);
    auto isCompleted = [&](const ToDoList* list) { return completed.Contains(const_cast<ToDoList*>(list)); };

    ToDoList* current = _toDoManager->CurrentList().Value();
    // A completed current list normally leaves the extended slot, but one whose ID contains
    // "Fallback" stays there even when completed.
    const bool showCurrent =
        current && (!isCompleted(current) || current->ID.find("Fallback") != std::string::npos);
    if (_todoExtendedListSlot) {
        _todoExtendedListSlot->GetNode().SetActive(showCurrent);
        if (showCurrent) _todoExtendedListSlot->Initialize(*current, PictureOf(*current), Root());
    }

    std::vector<TodoListSlot*> available, others, finished;
    for (ToDoList* list : lists) {
        if (list == current || !_todoSlotsPool) continue;
        TodoListSlot* row = _todoSlotsPool->Get();
        if (!row) break;
        // Recorded as soon as it is taken from the pool, so that `ClearView` can give it back.
        _todoUsedSlots.push_back(row);
        // Rows are reused, so a badge left on by the list shown before has to be switched off.
        if (engine::RectTransform* badge = row->Badge()) badge->GetNode().SetActive(false);
        const bool done = isCompleted(list);
        // No list is open while there is a current one. Without one, a list that requires another
        // opens once that other is completed, and a list with no requirement is open straight
        // away.
        const bool open = !done && !current && (!list->RequireComplete || isCompleted(list->RequireComplete));
        row->Initialize(*list, open, done, PictureOf(*list),
                        [this](ToDoList& taken) { OnSetCurrentTodoList(taken); });
        (done ? finished : open ? available : others).push_back(row);
    }
    // Top to bottom: the current list, the lists open to take (the last one first), the locked ones, then
    // the finished ones.
    std::size_t index = showCurrent ? 1 : 0;
    // With a current list shown, available X and Y, locked Z and finished F get Y 1, X 2, Z 3, F
    // 4, and the extended slot takes 0 afterwards. Without one, rows start at 0 and the hidden
    // slot is still put in front, which keeps their order.
    for (auto it = available.rbegin(); it != available.rend(); ++it)
        (*it)->GetNode().SetSiblingIndex(index++);
    for (TodoListSlot* row : others) row->GetNode().SetSiblingIndex(index++);
    for (TodoListSlot* row : finished) row->GetNode().SetSiblingIndex(index++);
    if (_todoExtendedListSlot) _todoExtendedListSlot->GetNode().SetSiblingIndex(0);
    if (_scroll) _scroll->SetOffset({0, 0});  // the top
}

void QuestWindowTodoState::ClearView() {
    if (_todoSlotsPool)
        for (TodoListSlot* row : _todoUsedSlots) _todoSlotsPool->Pool(*row);
    _todoUsedSlots.clear();
    // The extended slot is not pooled, so it is emptied and hidden here; `UpdateView` shows it
    // again if there is a current list to show.
    if (_todoExtendedListSlot) {
        _todoExtendedListSlot->Clear();
        _todoExtendedListSlot->GetNode().SetActive(false);
    }
}

void QuestWindowTodoState::OnSetCurrentTodoList(ToDoList& list) {
    // When the manager refuses the list, the page stays as it is.
    if (_toDoManager->TryTakeList(&list)) RequestRefresh(true);
}

void QuestWindowTodoState::OnUpdate() {
    if (!_scroll || !GetNode().ActiveInHierarchy()) return;
    const auto& root = Root();
    // Nothing counts as seen while the window is hidden or still moving, as rows could pass
    // through the viewport before the player can read them.
    if (root.IsHidden() || root.IsTweening()) return;
    const auto* viewport = _scroll->GetNode().GetComponent<engine::RectTransform>();
    if (!viewport) return;
    auto markSeen = [this](const std::string& id) {
        // This runs on every update while the page is visible, so the check keeps an entry already
        // seen from being marked over and over.
        if (_notifications->IsUnseen(id)) _notifications->MarkAsSeen(id);
    };
    if (_todoExtendedListSlot && _todoExtendedListSlot->GetNode().ActiveSelf())
        _todoExtendedListSlot->OnScroll(*viewport, markSeen);
    for (const TodoListSlot* row : _todoUsedSlots) {
        const auto* rect = row->GetNode().GetComponent<engine::RectTransform>();
        // Rows scrolled out of view stay unseen until they overlap the viewport.
        if (rect && OverlapsAnotherRectTransform(*rect, *viewport)) row->OnScroll(markSeen);
    }
}

}  // namespace veloria
