#pragma once

#include "engine/scene/component.h"
#include "game/goals/quests_window/quest_window_state.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class RectTransform;
class ScrollView;
struct BuildContext;
struct SpriteFrame;
}  // namespace engine

namespace veloria {

class INotificationsObserver;
class TodoExtendedSlot;
class TodoListSlot;
class TodoSlotPool;
class ToDoList;
class ToDoManager;

/// The quests window's to-do page: the current list's block on top, then a row for every other list (open
/// ones first, finished ones last). Rows in view count as seen for the badges. Each list shows the picture
/// named after its id in `pictures`, or `plainPicture` for the plain lists that have none:
///     <QuestWindowTodoState pictures="quests" plainPicture="quests:TODOLIST_2" .../>
class QuestWindowTodoState final : public QuestWindowBaseState, public engine::Updatable {
public:
    /// The row template of the lists that are not current.
    static constexpr std::string_view kListRowTemplate = "ui/quests/list_row";

    [[nodiscard]] const char* TypeName() const override { return "QuestWindowTodoState"; }
    void Inject(ToDoManager& toDoManager, INotificationsObserver& notifications);
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

    [[nodiscard]] QuestWindowTab Tab() const override { return QuestWindowTab::Todos; }
    void UpdateView() override;
    void ClearView() override;

    /// Takes the list when the manager lets it, and shows the page again.
    void OnSetCurrentTodoList(ToDoList& list);
    /// The picture a list shows.
    [[nodiscard]] const engine::SpriteFrame* PictureOf(const ToDoList& list) const;

    [[nodiscard]] const std::vector<TodoListSlot*>& CurrentSlots() const { return _todoUsedSlots; }
    [[nodiscard]] TodoExtendedSlot* CurrentListBlock() const { return _todoExtendedListSlot; }
    [[nodiscard]] engine::ScrollView* Scroll() const { return _scroll; }

protected:
    void OnCreate() override;
    /// Rows in view are marked seen once the window stands still.
    void OnUpdate() override;

private:
    ToDoManager* _toDoManager = nullptr;
    INotificationsObserver* _notifications = nullptr;
    std::function<const engine::SpriteFrame*(std::string_view)> _sprites;
    std::string _picturesSheet;
    const engine::SpriteFrame* _plainPicture = nullptr;
    std::vector<TodoListSlot*> _todoUsedSlots;

    TodoExtendedSlot* _todoExtendedListSlot = nullptr;
    TodoSlotPool* _todoSlotsPool = nullptr;
    engine::ScrollView* _scroll = nullptr;
    engine::RectTransform* _content = nullptr;

    BOOST_DESCRIBE_CLASS(QuestWindowTodoState, (QuestWindowBaseState), (), (),
                         (_todoExtendedListSlot, _todoSlotsPool, _scroll, _content))
};

}  // namespace veloria
