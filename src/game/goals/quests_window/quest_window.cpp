/*
 * Switches the quests window between its to-do and daily pages and rebuilds the chosen one.
 * Opening, tab presses and refresh requests lead to `Rebuild`, with `ShownTab` falling back to the
 * to-do lists when a page is missing or has nothing to show. `_currentTab` ties these paths
 * together: it is the tab on screen, or the one to open next while the window is hidden. To-do
 * events redraw the milestone scale, and the opening of another full-screen window hides this one.
 */
#include "game/goals/quests_window/quest_window.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/goal_events.h"
#include "game/framework/events/window_events.h"
#include "game/framework/windows/window_tabs.h"
#include "game/goals/quests_window/mile_stone_block.h"
#include "game/goals/todo/to_do_manager.h"

#include <boost/describe/enum_to_string.hpp>

namespace veloria {

VELORIA_COMPONENT(QuestWindow);

void QuestWindow::OnCreate() {
    FullscreenWindow::OnCreate();
    // The callback given here is what a page's `RequestRefresh` calls. Pages the template leaves
    // out are null and skipped.
    for (QuestWindowBaseState* state : {_todoState, _dailyState})
        if (state) state->Attach(*this, [this](WindowTab tab, bool quite) { return Refresh(tab, quite); });
    EventsHolder<OnToDoEntityCompleted>::Subscribe(*this,
                                                   [this](const OnToDoEntityCompleted&) { OnToDoChanged(); });
    EventsHolder<OnToDoListCompleted>::Subscribe(*this,
                                                 [this](const OnToDoListCompleted&) { OnToDoChanged(); });
    EventsHolder<OnToDoListTaken>::Subscribe(*this, [this](const OnToDoListTaken&) { OnToDoChanged(); });
    EventsHolder<OnOpenWindow>::Subscribe(*this, &QuestWindow::OnAnotherOpen);
    const std::pair<engine::Button*, WindowTab> tabs[] = {{_todoTab, WindowTab::Todos},
                                                          {_dailyTab, WindowTab::Quests}};
    for (const auto& [button, tab] : tabs)
        if (button) button->Clicked.Subscribe(*this, [this, tab] { SelectTab(tab); });
    // Dereferences the manager, so `Inject` has to come before `OnCreate` when the template has a
    // milestone scale.
    if (_mileStoneBlock) _mileStoneBlock->Initialize(*_toDoManager);
    if (_canvas) _canvas->SetEnabled(false);
}

void QuestWindow::OnDestroy() {
    EventsHolder<OnOpenWindow>::Unsubscribe(*this, &QuestWindow::OnAnotherOpen);
    FullscreenWindow::OnDestroy();
}

QuestWindowBaseState* QuestWindow::State(WindowTab tab) const {
    switch (tab) {
        case WindowTab::Todos:
            return _todoState;
        case WindowTab::Quests:
            return _dailyState;
        default:
            return nullptr;
    }
}

QuestWindow::WindowTab QuestWindow::ShownTab(WindowTab asked) const {
    const QuestWindowBaseState* state = State(asked);
    return state && state->IsAvailable() ? asked : WindowTab::Todos;
}

BaseWindow* QuestWindow::Open(std::string source) { return Open(_currentTab, std::move(source)); }

BaseWindow* QuestWindow::Open(WindowTab tab, std::string source) {
    // A window already on screen only changes tab, and `source` goes unused.
    if (!IsHidden()) {
        SelectTab(tab);
        return this;
    }
    // The tab is resolved when the callback runs, so availability is judged at that moment. The
    // rebuild is quiet: opening does not report a tab view, while a tab press does.
    return OpenThroughGates(std::move(source), [this, tab] { Rebuild(ShownTab(tab), true); });
}

void QuestWindow::OpenAsReturnable(std::string source) { Open(std::move(source)); }

void QuestWindow::Hide() {
    if (IsHidden()) return;
    // The rows go back to their pools once the window has slid away.
    DefaultHide([window = engine::Ref<QuestWindow>(this)] {
        // The reference guards against the window being gone by then. If it was reopened
        // meanwhile, its rows have been rebuilt and must not be cleared.
        if (!window || !window->IsHidden()) return;
        if (QuestWindowBaseState* state = window->State(window->_currentTab)) state->ClearView();
    });
    FullscreenWindow::Hide();
}

bool QuestWindow::Refresh(WindowTab tab, bool quite) {
    if (IsHidden()) return false;
    if (ShownTab(tab) == _currentTab) Rebuild(_currentTab, quite);
    return true;
}

void QuestWindow::SelectTab(WindowTab tab) {
    if (IsHidden()) {
        // Only remembers the choice; the page is filled when `Open` runs with `_currentTab`.
        _currentTab = ShownTab(tab);
        return;
    }
    Rebuild(ShownTab(tab), false);
}

void QuestWindow::Rebuild(WindowTab tab, bool quite) {
    // Shown for the first time here: the scale's art is not loaded before.
    if (_mileStoneBlock) {
        _mileStoneBlock->GetNode().SetActive(true);
        _mileStoneBlock->UpdateView();
    }
    for (const WindowTab each : {WindowTab::Todos, WindowTab::Quests}) {
        QuestWindowBaseState* state = State(each);
        if (!state || each == tab) continue;
        // Clearing comes before the node is switched off, so the rows return to their pool. A page
        // whose node is already inactive is not cleared again.
        if (state->GetNode().ActiveSelf()) state->ClearView();
        state->GetNode().SetActive(false);
    }
    // Must be set before `ShowTabButtons`, which marks the chosen button by comparing with it.
    _currentTab = tab;
    if (QuestWindowBaseState* state = State(tab)) {
        state->GetNode().SetActive(true);
        state->ClearView();
        state->UpdateView();
    }
    ShowTabButtons();
    // The enumerator's own name is what gets reported, such as "Quests", so renaming one changes
    // the analytics value.
    if (!quite) ReportTabView(GetNode(), boost::describe::enum_to_string(tab, ""));
}

void QuestWindow::OnToDoChanged() {
    // The scale is visible whichever tab is chosen, so it is updated even when the refresh below
    // finds the to-do page not shown.
    if (_mileStoneBlock && !IsHidden()) _mileStoneBlock->UpdateView();
    Refresh(WindowTab::Todos, true);
}

void QuestWindow::ShowTabButtons() {
    const bool daily = _dailyState && _dailyState->IsAvailable();
    // One page needs no tabs.
    if (_tabs) _tabs->GetNode().SetActive(daily);
    const std::pair<engine::Button*, WindowTab> tabs[] = {{_todoTab, WindowTab::Todos},
                                                          {_dailyTab, WindowTab::Quests}};
    for (const auto& [button, tab] : tabs) {
        if (button) ShowTabChosen(*button, tab == _currentTab);
    }
    if (_dailyTab) _dailyTab->GetNode().SetActive(daily);
}

void QuestWindow::OnAnotherOpen(const OnOpenWindow& record) {
    // Windows that are not full-screen fail the cast and leave this one open, and its own opening
    // record is ignored, or it would close itself.
    auto* other = dynamic_cast<FullscreenWindow*>(record.Window);
    if (!other || other == this || IsHidden()) return;
    // Disabling the canvas first takes the window off the screen at once instead of letting it
    // slide away over the new one.
    if (_canvas) _canvas->SetEnabled(false);
    Hide();
}

}  // namespace veloria
