#pragma once

#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace engine {
class Image;
class Label;
class RectTransform;
struct SpriteFrame;
}  // namespace engine

namespace veloria {

class BaseWindow;
class GenericButton;
class IFormulasService;
class TodoEntitiesSlotPool;
class TodoEntitySlot;
class ToDoList;
class ToDoManager;
struct OnToDoEntityCompleted;

/// The current list in the quests window: its title, description and picture, its reward, a row per task
/// (mandatory ones first), and the button that claims the list once every mandatory task is done.
class TodoExtendedSlot final : public engine::Component {
public:
    /// The row template the block builds its task rows from.
    static constexpr std::string_view kTaskRowTemplate = "ui/quests/task_row";

    [[nodiscard]] const char* TypeName() const override { return "TodoExtendedSlot"; }
    void Inject(ToDoManager& toDoManager, IFormulasService& formulas);

    /// Shows the list; `window` is where the reward popup returns to.
    void Initialize(ToDoList& list, const engine::SpriteFrame* picture, BaseWindow& window);
    /// Takes every row back.
    void Clear();
    /// Rows in view: each completed task's badge id goes to `onSeen`.
    void OnScroll(const engine::RectTransform& viewport,
                  const std::function<void(const std::string&)>& onSeen);

    /// Claims the list: through the reward popup, or at once for the very first list.
    void OnClaim();

    [[nodiscard]] const std::vector<TodoEntitySlot*>& Slots() const { return _usedSlots; }
    [[nodiscard]] const ToDoList* List() const { return _todoList; }
    [[nodiscard]] GenericButton* ClaimButton() const { return _claimTodoListButton; }
    /// Where a row whose gem was just taken goes: first among the rows, under the reward when it is one of
    /// them.
    [[nodiscard]] std::size_t FirstRowIndex() const { return RewardSlotAmongRows() ? 1 : 0; }

protected:
    void OnCreate() override;

private:
    [[nodiscard]] bool RewardSlotAmongRows() const;
    void SetCurrentRewardText();
    void OnChangeEntityState();
    void OnEntityCompleted(const OnToDoEntityCompleted& record);
    void OnRewardClaimed();

    ToDoManager* _todoManager = nullptr;
    IFormulasService* _formulasService = nullptr;
    BaseWindow* _window = nullptr;
    ToDoList* _todoList = nullptr;
    std::vector<TodoEntitySlot*> _usedSlots;

    engine::Label* _title = nullptr;
    engine::Label* _description = nullptr;
    engine::Image* _icon = nullptr;
    engine::Label* _rewardText = nullptr;
    GenericButton* _claimTodoListButton = nullptr;
    engine::RectTransform* _rewardSlot = nullptr;
    engine::RectTransform* _rows = nullptr;
    TodoEntitiesSlotPool* _pool = nullptr;

    BOOST_DESCRIBE_CLASS(TodoExtendedSlot, (), (), (),
                         (_title, _description, _icon, _rewardText, _claimTodoListButton, _rewardSlot, _rows,
                          _pool))
};

}  // namespace veloria
