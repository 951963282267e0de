/*
 * Runs the tutorial nodes that deal with buffs and cleaning: claiming a bonus, removing all buffs,
 * cleaning one area and cleaning all of them. Inject has to come before Execute, which uses the
 * collaborators without a check. Where the player must act, Execute first ends a node whose task
 * is already done, then points at the target, and Update ends the node on the matching completed
 * task. Delayed work and window events are tied to the node's lifetime, so they stop with it.
 */
#include "game/tutorial/node_states/boost_states.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/tasks/scheduler.h"
#include "engine/ui/rect_transform.h"
#include "game/boosts/buffs/baff.h"
#include "game/boosts/buffs/baff_type.h"
#include "game/boosts/buffs/baffs_container.h"
#include "game/boosts/cleaning/clean_manager.h"
#include "game/boosts/cleaning/cleanable_area.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/seams/i_tutorial_visual_service.h"
#include "game/goals/i_to_do_manager.h"
#include "game/goals/todo/to_do_list.h"
#include "game/startup/persistence/serialized_ui.h"
#include "game/tutorial/core/tutorial_node.h"
#include "game/tutorial/node_states/node_state_helpers.h"
#include "game/tutorial/pointers/tutorial_pointer.h"
#include "platform/preferences.h"

#include <boost/describe/enum_from_string.hpp>

#include <charconv>
#include <set>

namespace veloria {

namespace {

using Action = ToDoEntity::TargetAction;
using node_states::CompletedTask;
using node_states::MandatoryTask;
using node_states::Served;
using node_states::WhileAlive;

/// The buff type a task names, by name or number; none for anything else.
std::optional<BaffType> ParseBaffType(std::string_view text) {
    BaffType type{};
    // The name is tried before the number. The copy into a std::string supplies the terminating
    // zero that a string_view does not promise.
    if (boost::describe::enum_from_string(std::string(text).c_str(), type) && type != BaffType::None)
        return type;
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be a number: "12" passes, while "12a" stops at the letter and is
    // refused, as is empty text.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    const auto parsed = static_cast<BaffType>(number);
    // The cast takes any int, so the name lookup is what weeds out numbers that belong to no buff
    // type.
    if (BaffTypeName(parsed).empty() || parsed == BaffType::None) return std::nullopt;
    return parsed;
}

[[nodiscard]] bool IsActiveBaff(const BaffsContainer& baffs, BaffType type) {
    for (const auto& [baff, left] : baffs.Baffs())
        if (baff && baff->GetBaffType() == type) return true;
    return false;
}

}  // namespace

// ---- BonusTutorialState --------------------------------------------------------------------------------

void BonusTutorialState::Inject(BaffsContainer& baffs, IToDoManager& todo) {
    _baffsContainer = &baffs;
    _todoManager = &todo;
}

std::span<const TutorialNodeType> BonusTutorialState::ServedTypes() const {
    return Served<TutorialNodeType::Bonus>();
}

void BonusTutorialState::Execute(const TutorialNode& node) {
    // The buff may be running before the node begins, in which case there is nothing left to claim
    // and the node ends without pointing.
    for (const auto& [baff, left] : _baffsContainer->Baffs()) {
        if (baff && BaffTypeName(baff->GetBaffType()) == node.Id) {
            FinishNode();
            return;
        }
    }
    if (const ToDoEntity* task = MandatoryTask(*_todoManager, node.Id); task && task->IsCompleted()) {
        FinishNode();
        return;
    }
    SetTarget();
}

void BonusTutorialState::SetTarget() {
    // Update calls this on any event that does not finish the node, so the node may be absent and
    // its id must not be read then.
    if (_currentNode == nullptr) return;
    node_states::PointAt(Visual(), TutorialObserveType::AdsBonus, _currentNode->Id, 1);
}

void BonusTutorialState::Update(const TutorialEvent& event) {
    // The task has to name this node's buff; claiming a different one only refreshes the hand
    // below.
    if (const ToDoEntity* task = CompletedTask(event, Action::ClaimAdsBonus);
        task && _currentNode && task->AdditionalArgs == _currentNode->Id) {
        FinishNode();
        return;
    }
    // A window, a reward or a customer may have taken the guidance away: point again.
    SetTarget();
}

// ---- DebaffAllTutorialState ----------------------------------------------------------------------------

void DebaffAllTutorialState::Inject(IToDoManager& todo, BaffsContainer& baffs,
                                    platform::IPreferences& preferences) {
    _todoManager = &todo;
    _baffsContainer = &baffs;
    _preferences = &preferences;
}

std::span<const TutorialNodeType> DebaffAllTutorialState::ServedTypes() const {
    return Served<TutorialNodeType::TotalDebaff>();
}

// The removal has to wait for the player over many frames, so it runs as a task that ends with the
// node.
void DebaffAllTutorialState::Execute(const TutorialNode&) { Scheduler().Start(NodeLifetime(), DebaffAll()); }

engine::Task<> DebaffAllTutorialState::DebaffAll() {
    // A type the list names twice is one buff to get back, not two.
    std::set<BaffType> listed;
    // The set is filled before DebaffAll, which removes the very buffs IsActiveBaff looks for.
    // With tasks for A, A and B while only A is running, it holds one entry. Without a current
    // list it stays empty.
    if (ToDoList* list = _todoManager->CurrentList().Value()) {
        for (const auto& task : list->MandatoryEntries()) {
            const auto type = ParseBaffType(task->AdditionalArgs);
            if (type && IsActiveBaff(*_baffsContainer, *type)) listed.insert(*type);
        }
    }
    _baffsContainer->DebaffAll();
    const std::size_t wanted = listed.size();
    // The wait compares the number of buffs. A wanted count of 0 is met at once, so a list that
    // asks for no running buff does not hold the node.
    co_await engine::WaitUntil([this, wanted] { return _baffsContainer->Baffs().Count() >= wanted; });
    // The key goes only after the wait, so a node that is ended earlier leaves it in place.
    if (_preferences->HasKey(SerializedUI::kPreference)) _preferences->DeleteKey(SerializedUI::kPreference);
    FinishNode();
}

// ---- CleanAreaTutorialState ----------------------------------------------------------------------------

void CleanAreaTutorialState::Inject(CleanManager& cleaning, IToDoManager& todo) {
    _cleanManager = &cleaning;
    _toDoManager = &todo;
}

std::span<const TutorialNodeType> CleanAreaTutorialState::ServedTypes() const {
    return Served<TutorialNodeType::CleanArea>();
}

void CleanAreaTutorialState::Execute(const TutorialNode& node) {
    if (node.Id.empty()) {
        engine::log::Error("The tutorial's cleaning node names no area");
        FinishNode();
        return;
    }
    if (const ToDoEntity* task = MandatoryTask(*_toDoManager, node.Id); task && task->IsCompleted()) {
        FinishNode();
        return;
    }
    _area = _cleanManager->GetArea(node.Id);
    if (_area == nullptr) {
        engine::log::Error("The tutorial's area {} cannot be cleaned", node.Id);
        FinishNode();
        return;
    }
    // Update and the window handler both compare against this id, so it is stored before either
    // can need it.
    _areaId = node.Id;
    node_states::PointAt(Visual(), TutorialObserveType::CleanArea, _area, 0);
    EventsHolder<veloria::OnCloseWindow>::Subscribe(
        NodeLifetime(), [this](const veloria::OnCloseWindow&) { OnCloseWindow(); });
    // The number is a delay in seconds: 0 or less makes the area dirty now, 5 does so five seconds
    // later.
    if (node.IntValue <= 0) {
        SetAreaDirty();
    } else {
        Scheduler().Start(NodeLifetime(), SetDirtyDelayed(node.IntValue));
    }
}

engine::Task<> CleanAreaTutorialState::SetDirtyDelayed(double seconds) {
    // The node's token ties the delay to the node, so an ended node does not dirty its area
    // afterwards.
    co_await engine::Delay(engine::Seconds(seconds), NodeToken());
    SetAreaDirty();
}

void CleanAreaTutorialState::SetAreaDirty() {
    if (_area == nullptr) return;
    // An area without a button gets no hand, yet it is still updated and brought into view below.
    if (engine::RectTransform* button = _area->ButtonRT()) {
        // A hand that still exists is moved to the button; a new one is made only when there is
        // none, so repeated calls do not pile up hands.
        TutorialPointer* pointer = _pointer.Get();
        if (pointer == nullptr) {
            pointer = node_states::MakePointer(button->GetNode());
            _pointer = pointer;
        } else {
            pointer->SetParent(&button->GetNode());
        }
        if (pointer != nullptr) {
            pointer->GetNode().SetActive(true);
            pointer->SetScale(0.03f).SetAnchorAndRotation(AnchorPosition::BottomLeft, false);
            pointer->SetTopLayer(TutorialPointer::kTopLayer).Animate();
        }
    }
    _cleanManager->ForceUpdateCleanArea(_area);
    Visual().ForceMoveCameraToTarget(false);
}

void CleanAreaTutorialState::OnCloseWindow() {
    // The camera goes back only while there is still something to clean. The flag is true for
    // "MainArea" alone.
    if (_area != nullptr && _area->IsDirty()) Visual().ForceMoveCameraToTarget(_areaId == "MainArea");
}

void CleanAreaTutorialState::Update(const TutorialEvent& event) {
    const ToDoEntity* task = CompletedTask(event);
    if (task != nullptr && task->AdditionalArgs == _areaId && task->IsCompleted()) FinishNode();
}

void CleanAreaTutorialState::FinishNode() {
    // The clean-up precedes the report, so the hand is gone by the time others learn that the node
    // is done.
    OnDisposeAction();
    ReportFinished();
}

void CleanAreaTutorialState::OnDisposeAction() {
    // The hand is this state's own, so it is destroyed here before the base class does its share.
    node_states::DestroyPointer(_pointer);
    TutorialStateBase::OnDisposeAction();
}

// Nightfall takes the guidance down without reporting the node as finished.
void CleanAreaTutorialState::OnChangeDayTime(bool isDay) {
    if (!isDay) OnDisposeAction();
}

// ---- CleanAllAreasTutorialState ------------------------------------------------------------------------

void CleanAllAreasTutorialState::Inject(CleanManager& cleaning) { _cleanManager = &cleaning; }

std::span<const TutorialNodeType> CleanAllAreasTutorialState::ServedTypes() const {
    return Served<TutorialNodeType::InstantlyCleanAllAreas>();
}

void CleanAllAreasTutorialState::Execute(const TutorialNode&) {
    // Empty entries and clean areas are skipped, and the node finishes even when nothing was
    // dirty.
    for (CleanableArea* area : _cleanManager->CleanableAreas())
        if (area != nullptr && area->IsDirty()) area->ForceCleanArea();
    FinishNode();
}

}  // namespace veloria
