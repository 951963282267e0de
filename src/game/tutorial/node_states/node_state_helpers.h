#pragma once

#include "game/framework/seams/tutorial_visual_target.h"
#include "game/goals/todo/to_do_entity.h"
#include "game/tutorial/core/tutorial_state_base.h"

#include "engine/core/ref.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

namespace engine {
class Lifetime;
class Node;
}  // namespace engine

namespace veloria {

class IEquipment;
class IToDoManager;
class ITutorialVisualService;
class TutorialPointer;

namespace node_states {

/// The node types a state serves, as a list that lives as long as the program.
template <TutorialNodeType... Types>
[[nodiscard]] std::span<const TutorialNodeType> Served() {
    static constexpr std::array<TutorialNodeType, sizeof...(Types)> kTypes{Types...};
    return kTypes;
}

/// The scene object of a placed equipment's view; null while it is not placed.
[[nodiscard]] engine::Node* ViewNode(const IEquipment* equipment);
/// Hides the shown full-screen window and popup.
void HideOpenWindows();
/// Hides the shown full-screen window, deferred window and popup.
void HideAllWindows();
/// Points the guidance at `object`.
void PointAt(ITutorialVisualService& visual, TutorialObserveType type, TutorialVisualTarget::Object object,
             std::int64_t cost);
/// Points the guidance at something the player buys: its price gates the pointer.
void PointAtBuyable(ITutorialVisualService& visual, IEquipment& equipment);
void PointAtBuyable(ITutorialVisualService& visual, BaseArea& area);
void ClearPointer(ITutorialVisualService& visual);
/// The current list's first mandatory task whose target is `args`; null without a list or such a task.
[[nodiscard]] ToDoEntity* MandatoryTask(const IToDoManager& todo, std::string_view args);
/// The current list's first mandatory task of `action`; null without a list or such a task.
[[nodiscard]] ToDoEntity* MandatoryTask(const IToDoManager& todo, ToDoEntity::TargetAction action);
/// `action` wrapped so that it does nothing once `life` (a node's) has ended.
[[nodiscard]] std::function<void()> WhileAlive(engine::Lifetime& life, std::function<void()> action);
/// A hand from the pointer template under `parent`, injected by the scene's container; null, with the
/// reason logged, when it cannot be made.
[[nodiscard]] TutorialPointer* MakePointer(engine::Node& parent);
/// Hides and destroys the hand, and forgets it.
void DestroyPointer(engine::Ref<TutorialPointer>& pointer);

/// The task of a task-completion record; null for every other event.
[[nodiscard]] const ToDoEntity* CompletedTask(const TutorialEvent& event);
/// The task of a task-completion record when it is of `action`.
[[nodiscard]] const ToDoEntity* CompletedTask(const TutorialEvent& event, ToDoEntity::TargetAction action);

}  // namespace node_states
}  // namespace veloria
