#pragma once

#include "engine/core/ref.h"
#include "game/tutorial/core/tutorial_state_base.h"

#include <typeindex>

namespace veloria {

class IDailyQuestService;
class IEquipment;
class IInputController;
class ILootboxService;
class ISalonContainer;
class IToDoManager;
class QuestWindow;
class RenameWindow;
class ToDoList;
class ToDoManager;
class TutorialPointer;

/// `AvatarBaloon`: the advisor speaks the node's own lines over a still, zoomed-out salon; the node ends half
/// a second after it starts.
class AvatarTutorialState final : public TutorialStateBase {
public:
    void Inject(IInputController& input);
    [[nodiscard]] std::string_view StateName() const override { return "AvatarTutorialState"; }
    [[nodiscard]] std::span<const TutorialNodeType> ServedTypes() const override;
    void Update(const TutorialEvent&) override {}
    void FinishNode() override;

protected:
    void Execute(const TutorialNode& node) override;

private:
    IInputController* _inputController = nullptr;
    /// Owns the unlock that outlives the node.
    engine::Lifetime _unlocks;
};

/// `GetBackToScene`: points at the way out of the open full-screen window; the node ends when it closes.
class BackToSceneTutorialState final : public TutorialStateBase {
public:
    [[nodiscard]] std::string_view StateName() const override { return "BackToSceneTutorialState"; }
    [[nodiscard]] std::span<const TutorialNodeType> ServedTypes() const override;
    void Update(const TutorialEvent& event) override;
    void FinishNode() override;

protected:
    void Execute(const TutorialNode& node) override;
};

/// `EnterName`: shuts what is open and asks for the player's name; the node ends when that popup closes.
class EnterNameTutorialState final : public TutorialStateBase {
public:
    void Inject(RenameWindow& renameWindow);
    [[nodiscard]] std::string_view StateName() const override { return "EnterNameTutorialState"; }
    [[nodiscard]] std::span<const TutorialNodeType> ServedTypes() const override;
    void Update(const TutorialEvent& event) override;
    void FinishNode() override;

protected:
    void Execute(const TutorialNode& node) override;

private:
    RenameWindow* _renameWindow = nullptr;
};

/// `OpenWindow`: points at what opens the quests window (an id holding "TODO") or an item's information
/// window ("EquipmentInfo@<item>"); the node ends when that window opens.
class OpenWindowTutorialState final : public TutorialStateBase {
public:
    void Inject(IToDoManager& toDo, ISalonContainer& salon);
    [[nodiscard]] std::string_view StateName() const override { return "OpenWindowTutorialState"; }
    [[nodiscard]] std::span<const TutorialNodeType> ServedTypes() const override;
    void Update(const TutorialEvent& event) override;
    void FinishNode() override;

protected:
    void Execute(const TutorialNode& node) override;

private:
    IToDoManager* _todoManager = nullptr;
    ISalonContainer* _salonContainer = nullptr;
    enum class Awaited { None, Quests, EquipmentInfo } _type = Awaited::None;
    IEquipment* _equipment = nullptr;
};

/// `PointAtTopPanel`: the advisor shows the level bar at the top and the level the next lesson needs.
class PointAtTopPanelTutorialState final : public TutorialStateBase {
public:
    [[nodiscard]] std::string_view StateName() const override { return "PointAtTopPanelTutorialState"; }
    [[nodiscard]] std::span<const TutorialNodeType> ServedTypes() const override;
    void Update(const TutorialEvent&) override {}
    void FinishNode() override;

protected:
    void Execute(const TutorialNode& node) override;
};

/// `TodoListTake`: points at the list to take; the node ends when it is taken (or completed).
class TakeTodoListTutorialState final : public TutorialStateBase {
public:
    void Inject(IToDoManager& toDo);
    [[nodiscard]] std::string_view StateName() const override { return "TakeTodoListTutorialState"; }
    [[nodiscard]] std::span<const TutorialNodeType> ServedTypes() const override;
    void Update(const TutorialEvent& event) override;
    void FinishNode() override;

protected:
    void Execute(const TutorialNode& node) override;

private:
    IToDoManager* _todoManager = nullptr;
    ToDoList* _todoList = nullptr;
};

/// `TodoListComplete`: waits for the current list, the node's, to be completed; points at it once it may be
/// claimed.
class FinishTodoListTutorialState final : public TutorialStateBase {
public:
    void Inject(IToDoManager& toDo);
    [[nodiscard]] std::string_view StateName() const override { return "FinishTodoListTutorialState"; }
    [[nodiscard]] std::span<const TutorialNodeType> ServedTypes() const override;
    void Update(const TutorialEvent& event) override;
    void FinishNode() override;

protected:
    void Execute(const TutorialNode& node) override;

private:
    IToDoManager* _todoManager = nullptr;
    ToDoList* _todoList = nullptr;
};

/// `FillMileStone`: fills the quests window's milestone scale with a lootbox for the lesson and points at its
/// claim button; the node ends once the box is claimed.
class FillMileStoneScaleTutorialState final : public TutorialStateBase {
public:
    void Inject(ToDoManager& toDo, QuestWindow& questWindow, ILootboxService& lootboxes);
    [[nodiscard]] std::string_view StateName() const override { return "FillMileStoneScaleTutorialState"; }
    [[nodiscard]] std::span<const TutorialNodeType> ServedTypes() const override;
    void Update(const TutorialEvent& event) override;
    void FinishNode() override;

protected:
    void Execute(const TutorialNode& node) override;

private:
    void PointAtLootbox();

    ToDoManager* _todoManager = nullptr;
    QuestWindow* _questWindow = nullptr;
    ILootboxService* _lootboxService = nullptr;
    engine::Ref<TutorialPointer> _pointer;
};

/// `RerollAllQuests`: draws three new daily quests and ends at once.
class RerollAllQuestsTutorialState final : public TutorialStateBase {
public:
    void Inject(IDailyQuestService& quests);
    [[nodiscard]] std::string_view StateName() const override { return "RerollAllQuestsTutorialState"; }
    [[nodiscard]] std::span<const TutorialNodeType> ServedTypes() const override;
    void Update(const TutorialEvent&) override {}
    void FinishNode() override;

protected:
    void Execute(const TutorialNode& node) override;

private:
    IDailyQuestService* _dailyQuestService = nullptr;
};

}  // namespace veloria
