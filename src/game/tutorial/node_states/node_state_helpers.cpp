/*
 * Shared steps for the tutorial's node states: they find scene objects and tasks, hide windows,
 * aim the guidance, and make or remove a pointer hand. The pointing helpers all end in
 * `ForceSetTarget`, where a null target stands for pointing at nothing. The lookups and
 * `MakePointer` report failure as null, so a caller has to test the result before using it.
 */
#include "game/tutorial/node_states/node_state_helpers.h"

#include "engine/core/log.h"
#include "engine/data/template_instantiator.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "game/framework/seams/i_tutorial_visual_service.h"
#include "game/framework/windows/deferred_window.h"
#include "game/framework/windows/fullscreen_window.h"
#include "game/framework/windows/popup_window.h"
#include "game/goals/i_to_do_manager.h"
#include "game/goals/todo/to_do_list.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/equipment/i_equipment_view.h"
#include "game/salon/model/area.h"
#include "game/tutorial/pointers/tutorial_pointer.h"

#include <memory>

namespace veloria::node_states {

namespace {

constexpr std::string_view kPointerTemplate = "ui/tutorial_pointer";

}  // namespace

engine::Node* ViewNode(const IEquipment* equipment) {
    // Availability is tested before `View()` is called, because that call returns a reference and
    // leaves no null to check.
    if (equipment == nullptr || !equipment->IsAvailable()) return nullptr;
    // The pointer form of the cast gives null, not an exception, for a view that is not a
    // component.
    auto* component = dynamic_cast<engine::Component*>(&equipment->View());
    return component ? &component->GetNode() : nullptr;
}

void HideOpenWindows() {
    if (PopupWindow* popup = PopupWindow::CurrentWindow()) popup->Hide();
    if (FullscreenWindow* window = FullscreenWindow::CurrentWindow()) window->Hide();
}

void HideAllWindows() {
    // Each current window is fetched just before its own `Hide`, so no pointer is held across the
    // hiding of another window.
    if (FullscreenWindow* window = FullscreenWindow::CurrentWindow()) window->Hide();
    if (DeferredWindow* deferred = DeferredWindow::CurrentWindow()) deferred->Hide();
    if (PopupWindow* popup = PopupWindow::CurrentWindow()) popup->Hide();
}

void PointAt(ITutorialVisualService& visual, TutorialObserveType type, TutorialVisualTarget::Object object,
             std::int64_t cost) {
    visual.ForceSetTarget(std::make_shared<TutorialVisualTarget>(type, std::move(object), cost));
}

void PointAtBuyable(ITutorialVisualService& visual, IEquipment& equipment) {
    visual.ForceSetTarget(TutorialVisualTarget::MakeBuyable(equipment));
}

void PointAtBuyable(ITutorialVisualService& visual, BaseArea& area) {
    visual.ForceSetTarget(TutorialVisualTarget::MakeBuyable(area));
}

void ClearPointer(ITutorialVisualService& visual) { visual.ForceSetTarget(nullptr); }

ToDoEntity* MandatoryTask(const IToDoManager& todo, std::string_view args) {
    // A null result does not tell a missing list from a missing task.
    ToDoList* list = todo.CurrentList().Value();
    return list ? list->GetEntityByAdditionalArgs(args, false) : nullptr;
}

ToDoEntity* MandatoryTask(const IToDoManager& todo, ToDoEntity::TargetAction action) {
    ToDoList* list = todo.CurrentList().Value();
    return list ? list->GetEntityByAction(action, false) : nullptr;
}

std::function<void()> WhileAlive(engine::Lifetime& life, std::function<void()> action) {
    // The lambda holds a weak handle, not the reference, so it may outlive `life`; the check runs
    // at each call, not at wrapping.
    return [alive = life.Weak(), action = std::move(action)] {
        if (alive.Alive()) action();
    };
}

TutorialPointer* MakePointer(engine::Node& parent) {
    auto* templates = parent.GetScene().GetRuntime().Find<engine::ITemplateInstantiator>();
    engine::Node* copy = templates ? templates->Instantiate(kPointerTemplate, parent) : nullptr;
    // No instantiator, no copy and no component all end in the same null and log entry.
    auto* pointer = copy ? copy->GetComponent<TutorialPointer>() : nullptr;
    if (pointer == nullptr) engine::log::Error("The tutorial's hand {} could not be made", kPointerTemplate);
    return pointer;
}

void DestroyPointer(engine::Ref<TutorialPointer>& pointer) {
    if (TutorialPointer* hand = pointer.Get()) {
        hand->Hide();
        hand->GetNode().Destroy();
    }
    // Cleared even when `Get` gave null, so a second call does nothing.
    pointer = nullptr;
}

const ToDoEntity* CompletedTask(const TutorialEvent& event) {
    const auto* record = event.As<OnToDoEntityCompleted>();
    return record ? record->Entity : nullptr;
}

const ToDoEntity* CompletedTask(const TutorialEvent& event, ToDoEntity::TargetAction action) {
    const ToDoEntity* task = CompletedTask(event);
    // The null test must come first, as most events carry no task.
    return task != nullptr && task->Action == action ? task : nullptr;
}

}  // namespace veloria::node_states
