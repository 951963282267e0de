/*
 * Each state here turns one tutorial node into a task for the player: Execute sets the scene with
 * a pointer, a window or the advisor's lines, and the node then ends on a matching event in
 * Update, on a callback or on a timer. Where Execute finds the goal already met, or a target it
 * can't resolve, it finishes the node at once so that the tutorial doesn't stall. Every ending
 * goes through FinishNode, which does the state's own cleanup, if it has some, before
 * ReportFinished. The Inject methods keep bare addresses that are used without null checks, so
 * they must run before Execute, and the injected objects must outlive the state.
 */
#include "game/tutorial/node_states/guide_states.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/tasks/scheduler.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/boosts/i_lootbox_service.h"
#include "game/framework/input/i_input_controller.h"
#include "game/framework/seams/i_tutorial_visual_service.h"
#include "game/framework/windows/fullscreen_window.h"
#include "game/goals/daily/i_daily_quest_service.h"
#include "game/goals/i_to_do_manager.h"
#include "game/goals/quests_window/mile_stone_block.h"
#include "game/goals/quests_window/quest_window.h"
#include "game/goals/todo/to_do_list.h"
#include "game/goals/todo/to_do_manager.h"
#include "game/hud/popups/rename/rename_window.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/equipment_window/equipment_info_window.h"
#include "game/salon/model/i_salon_container.h"
#include "game/tutorial/core/tutorial_node.h"
#include "game/tutorial/node_states/node_state_helpers.h"
#include "game/tutorial/pointers/tutorial_pointer.h"

namespace veloria {

using node_states::ClearPointer;
using node_states::PointAt;
using node_states::Served;

namespace {
/// The advisor's zoom while she speaks over the salon.
constexpr float kAvatarZoom = 45.0f;
// The time between the start of the node and its end, in seconds; no input or event is awaited.
constexpr double kAvatarSeconds = 0.5;
}  // namespace

// The advisor's balloon.

void AvatarTutorialState::Inject(IInputController& input) { _inputController = &input; }

std::span<const TutorialNodeType> AvatarTutorialState::ServedTypes() const {
    return Served<TutorialNodeType::AvatarBaloon>();
}

// Zoom, camera lock and timer are all started in this one call. The lock and the timer run side by
// side as tasks on NodeLifetime(), so the timer doesn't wait for the lock to complete.
void AvatarTutorialState::Execute(const TutorialNode&) {
    _inputController->ZoomCamera(kAvatarZoom, {}, 0, engine::Ease::OutCubic);
    Scheduler().Start(NodeLifetime(), _inputController->LockCamera(0, true));
    // The state comes in as a parameter and not as a capture. A coroutine lambda's captures live
    // in the closure object, which is gone once Execute returns, while the reference parameter is
    // kept in the coroutine frame and still works after the delay.
    auto wait = [](AvatarTutorialState& state) -> engine::Task<> {
        co_await engine::Delay(engine::Seconds(kAvatarSeconds));
        state.FinishNode();
    };
    Scheduler().Start(NodeLifetime(), wait(*this));
}

void AvatarTutorialState::FinishNode() {
    // The unlock runs on _unlocks and not on NodeLifetime(), as the lock does, so it isn't tied to
    // the node that the next line reports as finished.
    Scheduler().Start(_unlocks, _inputController->UnlockCamera(0, false));
    ReportFinished();
}

// Back to the salon.

std::span<const TutorialNodeType> BackToSceneTutorialState::ServedTypes() const {
    return Served<TutorialNodeType::GetBackToScene>();
}

void BackToSceneTutorialState::Execute(const TutorialNode&) {
    // With no fullscreen window open there is nothing to leave, and the closing event that Update
    // waits for might never come.
    if (!FullscreenWindow::CurrentWindow()) {
        FinishNode();
        return;
    }
    PointAt(Visual(), TutorialObserveType::BackToScene, std::monostate{}, 0);
}

void BackToSceneTutorialState::Update(const TutorialEvent& event) {
    const auto* closed = event.As<OnCloseWindow>();
    // The cast yields null for other window kinds and for a null Window, so both are ignored. Any
    // fullscreen window that closes ends the node, not just the one that was current in Execute.
    if (closed && dynamic_cast<FullscreenWindow*>(closed->Window)) FinishNode();
}

void BackToSceneTutorialState::FinishNode() {
    ClearPointer(Visual());
    ReportFinished();
}

// The player's name.

void EnterNameTutorialState::Inject(RenameWindow& renameWindow) { _renameWindow = &renameWindow; }

std::span<const TutorialNodeType> EnterNameTutorialState::ServedTypes() const {
    return Served<TutorialNodeType::EnterName>();
}

void EnterNameTutorialState::Execute(const TutorialNode&) {
    // Hiding comes before Show, so it deals with the windows opened earlier and not with the
    // rename window.
    node_states::HideOpenWindows();
    _renameWindow->Show(RenameWindow::NameTarget::Player);
}

void EnterNameTutorialState::Update(const TutorialEvent& event) {
    const auto* closed = event.As<OnClosePopupWindow>();
    // The window is matched by address, so closing some other popup leaves the node waiting.
    if (closed && closed->Window == _renameWindow) FinishNode();
}

void EnterNameTutorialState::FinishNode() { ReportFinished(); }

// Opening a window.

void OpenWindowTutorialState::Inject(IToDoManager& toDo, ISalonContainer& salon) {
    _todoManager = &toDo;
    _salonContainer = &salon;
}

std::span<const TutorialNodeType> OpenWindowTutorialState::ServedTypes() const {
    return Served<TutorialNodeType::OpenWindow>();
}

void OpenWindowTutorialState::Execute(const TutorialNode& node) {
    // Both fields are reset because Update reads them: an item left from an earlier node would
    // make an id without '@' wait for that item.
    _type = Awaited::None;
    _equipment = nullptr;
    if (node.Id.find("TODO") != std::string::npos) {
        _type = Awaited::Quests;
        PointAt(Visual(), TutorialObserveType::ToDoList, _todoManager->CurrentList().Value(), 0);
        return;
    }
    // For an unknown id _type stays None, which no event in Update can match, so the node has to
    // finish here.
    if (node.Id.find("EquipmentInfo") == std::string::npos) {
        engine::log::Error("The tutorial's window node {} names no window it knows", node.Id);
        FinishNode();
        return;
    }
    _type = Awaited::EquipmentInfo;
    const auto at = node.Id.find('@');
    // Without an item there is no pointer, and _equipment stays null, which Update takes to mean
    // that any equipment window will do.
    if (at == std::string::npos) return;
    const std::string id = node.Id.substr(at + 1);
    _equipment = _salonContainer->GetEquipment(id);
    if (!_equipment) {
        engine::log::Error("The tutorial's window node {} names the unknown item {}", node.Id, id);
        FinishNode();
        return;
    }
    PointAt(Visual(), TutorialObserveType::EquipmentProperty, _equipment, 0);
}

void OpenWindowTutorialState::Update(const TutorialEvent& event) {
    const auto* opened = event.As<OnOpenWindow>();
    if (!opened || !opened->Window) return;
    if (_type == Awaited::Quests && dynamic_cast<QuestWindow*>(opened->Window)) {
        FinishNode();
        return;
    }
    if (_type != Awaited::EquipmentInfo) return;
    auto* info = dynamic_cast<EquipmentInfoWindow*>(opened->Window);
    // If an item was named, the window must already show it when the opening event arrives;
    // opening the window for another item doesn't count.
    if (!info || (_equipment && info->CurrentEquipment() != _equipment)) return;
    FinishNode();
}

void OpenWindowTutorialState::FinishNode() {
    ClearPointer(Visual());
    ReportFinished();
}

// The level bar.

std::span<const TutorialNodeType> PointAtTopPanelTutorialState::ServedTypes() const {
    return Served<TutorialNodeType::PointAtTopPanel>();
}

void PointAtTopPanelTutorialState::Execute(const TutorialNode&) {
    PointAt(Visual(), TutorialObserveType::PointAtTopPanel, std::monostate{}, 0);
    std::vector<AvatarKey> lines = {
        AvatarKey{"FORTUNE_TUT_1", Emotions::normal, AvatarKey::AdditionalArgsType::None, {}, 0},
        AvatarKey{"FORTUNE_TUT_2", Emotions::haughtiness, AvatarKey::AdditionalArgsType::Number, "ReachLevel",
                  0}};
    // The node ends when this callback runs. It captures the bare this, so it is wrapped with
    // NodeLifetime() to keep it from acting for a node that is gone.
    Visual().ShowAvatar({}, node_states::WhileAlive(NodeLifetime(), [this] { FinishNode(); }), 0,
                        std::move(lines));
}

void PointAtTopPanelTutorialState::FinishNode() { ReportFinished(); }

// Taking a list.

void TakeTodoListTutorialState::Inject(IToDoManager& toDo) { _todoManager = &toDo; }

std::span<const TutorialNodeType> TakeTodoListTutorialState::ServedTypes() const {
    return Served<TutorialNodeType::TodoListTake>();
}

void TakeTodoListTutorialState::Execute(const TutorialNode& node) {
    _todoList = nullptr;
    // A list that is already current means that taking one is done, whatever id the node names.
    if (_todoManager->CurrentList().Value()) {
        FinishNode();
        return;
    }
    // Null entries are skipped. The loop doesn't stop at a match, so with duplicate ids the last
    // one would be used.
    for (ToDoList* list : _todoManager->CurrentLists())
        if (list && list->ID == node.Id) _todoList = list;
    if (!_todoList) {
        engine::log::Error("The tutorial's node {} names no list the player may take", node.Id);
        FinishNode();
        return;
    }
    PointAt(Visual(), TutorialObserveType::ToDoList, _todoList, 0);
}

void TakeTodoListTutorialState::Update(const TutorialEvent& event) {
    // Without this check, an event carrying a null List would equal the null _todoList and finish
    // the node.
    if (!_todoList) return;
    const auto* taken = event.As<OnToDoListTaken>();
    const auto* completed = event.As<OnToDoListCompleted>();
    // Completion counts as well as taking, so the node also ends if the list is completed without
    // a taken event having been seen.
    if ((taken && taken->List == _todoList) || (completed && completed->List == _todoList)) FinishNode();
}

void TakeTodoListTutorialState::FinishNode() {
    ClearPointer(Visual());
    ReportFinished();
}

// Completing a list.

void FinishTodoListTutorialState::Inject(IToDoManager& toDo) { _todoManager = &toDo; }

std::span<const TutorialNodeType> FinishTodoListTutorialState::ServedTypes() const {
    return Served<TutorialNodeType::TodoListComplete>();
}

void FinishTodoListTutorialState::Execute(const TutorialNode& node) {
    _todoList = _todoManager->CurrentList().Value();
    // A different current list ends the node silently; only the lack of any list is logged as an
    // error.
    if (!_todoList || _todoList->ID != node.Id) {
        if (!_todoList)
            engine::log::Error("The tutorial's node {} waits for a list, and there is none", node.Id);
        FinishNode();
        return;
    }
    // The pointer appears only if the list is already complete when the node starts. Otherwise the
    // node waits without one, and in both cases it ends on OnToDoListCompleted.
    if (_todoList->IsCompleted()) PointAt(Visual(), TutorialObserveType::ToDoList, _todoList, 0);
}

void FinishTodoListTutorialState::Update(const TutorialEvent& event) {
    const auto* completed = event.As<OnToDoListCompleted>();
    if (completed && _todoList && completed->List == _todoList) FinishNode();
}

void FinishTodoListTutorialState::FinishNode() {
    ClearPointer(Visual());
    ReportFinished();
}

// The milestone scale.

void FillMileStoneScaleTutorialState::Inject(ToDoManager& toDo, QuestWindow& questWindow,
                                             ILootboxService& lootboxes) {
    _todoManager = &toDo;
    _questWindow = &questWindow;
    _lootboxService = &lootboxes;
}

std::span<const TutorialNodeType> FillMileStoneScaleTutorialState::ServedTypes() const {
    return Served<TutorialNodeType::FillMileStone>();
}

void FillMileStoneScaleTutorialState::Execute(const TutorialNode&) {
    // A player who already owns a lootbox skips the lesson, so no tutorial box is added on top.
    if (_lootboxService->AllRarityLootboxesNum() > 0) {
        FinishNode();
        return;
    }
    std::vector<AvatarKey> lines = {
        AvatarKey{"INFLUENCERS_TUT_1", Emotions::normal, AvatarKey::AdditionalArgsType::None, {}, 0},
        AvatarKey{"INFLUENCERS_TUT_2", Emotions::wonder, AvatarKey::AdditionalArgsType::None, {}, 0}};
    Visual().ShowAvatar({}, node_states::WhileAlive(NodeLifetime(), [this] { PointAtLootbox(); }), 0,
                        std::move(lines));
    // The box is added before the block is refreshed; in the reverse order the view would be
    // updated from the state without it.
    _todoManager->AddTutorialLootBox();
    if (MileStoneBlock* block = _questWindow->GetMileStoneBlock()) block->UpdateView();
}

// Runs once the advisor's first lines are over. The block is looked up afresh, and a missing
// block, button or hand all end up as a null hand, which takes the single error exit below.
void FillMileStoneScaleTutorialState::PointAtLootbox() {
    MileStoneBlock* block = _questWindow->GetMileStoneBlock();
    engine::Button* claim = block ? block->RewardButton() : nullptr;
    TutorialPointer* hand = claim ? node_states::MakePointer(claim->GetNode()) : nullptr;
    if (!hand) {
        engine::log::Error("The milestone lesson has no claim button to point at");
        FinishNode();
        return;
    }
    // Stored before the hand is set up, since Update and FinishNode can only destroy it through
    // this field.
    _pointer = hand;
    if (auto* rect = claim->GetNode().GetComponent<engine::RectTransform>())
        hand->PointAtRectTransform(rect, AnchorPosition::BottomCenter, true, true)
            .SetTopLayer(TutorialPointer::kTopLayer);
    hand->GetNode().SetLocalScale({1.5f, 1.5f});
    hand->ShowPointer(true);
    PointAt(Visual(), TutorialObserveType::QuestWindow, std::monostate{}, 0);
}

void FillMileStoneScaleTutorialState::Update(const TutorialEvent& event) {
    if (!event.As<OnLootboxAdded>()) return;
    // If the player has left the quest window, the closing lines are skipped and the node ends
    // directly.
    if (FullscreenWindow::CurrentWindow() != _questWindow) {
        FinishNode();
        return;
    }
    // The hand goes away before the advisor speaks, and the node stays open until her lines end.
    node_states::DestroyPointer(_pointer);
    std::vector<AvatarKey> lines = {
        AvatarKey{"INFLUENCERS_TUT_3", Emotions::wonder, AvatarKey::AdditionalArgsType::None, {}, 0},
        AvatarKey{"INFLUENCERS_TUT_4", Emotions::satisfaction, AvatarKey::AdditionalArgsType::None, {}, 0}};
    Visual().ShowAvatar({}, node_states::WhileAlive(NodeLifetime(), [this] { FinishNode(); }), 0,
                        std::move(lines));
}

void FillMileStoneScaleTutorialState::FinishNode() {
    // This may run with no hand ever made, as when Execute finishes early, or after Update has
    // already destroyed it, so DestroyPointer must accept an empty reference.
    node_states::DestroyPointer(_pointer);
    ReportFinished();
}

// The daily quests.

void RerollAllQuestsTutorialState::Inject(IDailyQuestService& quests) { _dailyQuestService = &quests; }

std::span<const TutorialNodeType> RerollAllQuestsTutorialState::ServedTypes() const {
    return Served<TutorialNodeType::RerollAllQuests>();
}

// The reroll and the finish happen in one call, so the node needs nothing from the player.
void RerollAllQuestsTutorialState::Execute(const TutorialNode&) {
    _dailyQuestService->RerollAllQuests();
    FinishNode();
}

void RerollAllQuestsTutorialState::FinishNode() { ReportFinished(); }

}  // namespace veloria
