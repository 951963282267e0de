#pragma once

#include "game/framework/windows/fullscreen_window.h"
#include "game/framework/windows/returnable_window.h"
#include "game/goals/quests_window/quest_window_state.h"
#include "game/goals/todo/to_do_manager.h"

#include <boost/describe/class.hpp>

#include <string>

namespace veloria {

class MileStoneBlock;
struct OnOpenWindow;

/// The full-screen window of the HUD's quests button: the to-do lists (the current list with its tasks, a row
/// for every other list, the milestone scale) and the pages of the other tabs. Its template names each tab's
/// page; see `QuestWindowBaseState` for how a page plugs in.
class QuestWindow final : public FullscreenWindow, public IReturnableWindow {
public:
    using WindowTab = QuestWindowTab;

    [[nodiscard]] WindowType GetWindowType() const override { return WindowType::ToDoLists; }
    [[nodiscard]] const char* TypeName() const override { return "QuestWindow"; }

    void Inject(ToDoManager& toDoManager) { _toDoManager = &toDoManager; }

    /// Opens on the tab chosen last (the to-do lists at first).
    BaseWindow* Open(std::string source) override;
    /// Opens on a tab; a tab without a page, or whose page has nothing to show, opens the to-do lists.
    BaseWindow* Open(WindowTab tab, std::string source);
    void Hide() override;
    void OpenAsReturnable(std::string source) override;
    [[nodiscard]] BaseWindow* WindowToReturn() override { return this; }

    /// Rebuilds the page of `tab` when it is the one shown; without `quite` it reports the view to analytics.
    /// False (nothing done) while the window is hidden.
    bool Refresh(WindowTab tab, bool quite);
    /// Shows the page of a tab (the to-do lists when it has none).
    void SelectTab(WindowTab tab);
    [[nodiscard]] WindowTab CurrentTab() const { return _currentTab; }
    /// The page of a tab, or null when the template gives it none.
    [[nodiscard]] QuestWindowBaseState* State(WindowTab tab) const;
    [[nodiscard]] MileStoneBlock* GetMileStoneBlock() const { return _mileStoneBlock; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    /// Shows and fills the page of `tab`, whether or not the window shows.
    void Rebuild(WindowTab tab, bool quite);
    void OnToDoChanged();
    void OnAnotherOpen(const OnOpenWindow& record);
    void ShowTabButtons();
    [[nodiscard]] WindowTab ShownTab(WindowTab asked) const;

    ToDoManager* _toDoManager = nullptr;

    QuestWindowBaseState* _todoState = nullptr;
    QuestWindowBaseState* _dailyState = nullptr;
    engine::Button* _todoTab = nullptr;
    engine::Button* _dailyTab = nullptr;
    engine::RectTransform* _tabs = nullptr;
    MileStoneBlock* _mileStoneBlock = nullptr;

    WindowTab _currentTab = WindowTab::Todos;

    BOOST_DESCRIBE_CLASS(QuestWindow, (FullscreenWindow), (), (),
                         (_todoState, _dailyState, _todoTab, _dailyTab, _tabs, _mileStoneBlock))
};

}  // namespace veloria
