#pragma once

#include "engine/reactive/subscription.h"
#include "game/framework/windows/fullscreen_window.h"
#include "game/framework/windows/returnable_window.h"
#include "game/goals/quests_window/quest_window_state.h"

#include <boost/describe/class.hpp>

#include <string>

namespace engine {
class ScrollView;
}  // namespace engine

namespace veloria {

class IAnalytics;
class IFeaturesAvailabilityService;
class INotificationsObserver;
class ITutorialService;
class MileStoneBlock;
class ToDoManager;
struct OnOpenWindow;

/// The full-screen window of the HUD's quests button: the to-do lists (the current list with its tasks, a row
/// for every other list, the milestone scale) and the pages of the other tabs. Its template names each tab's
/// page; see `QuestWindowBaseState` for how a page plugs in.
class QuestWindow final : public FullscreenWindow, public IReturnableWindow {
public:
    using WindowTab = QuestWindowTab;

    [[nodiscard]] WindowType GetWindowType() const override { return WindowType::ToDoLists; }
    [[nodiscard]] const char* TypeName() const override { return "QuestWindow"; }

    void Inject(ToDoManager& toDoManager, INotificationsObserver& notifications, ITutorialService& tutorial,
                IFeaturesAvailabilityService& features, IAnalytics& analytics);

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
    void OnAnotherOpen(const OnOpenWindow& record);
    void OnScroll();
    void ShowTabButtons();

    ToDoManager* _toDoManager = nullptr;
    INotificationsObserver* _notifications = nullptr;
    ITutorialService* _tutorial = nullptr;
    IFeaturesAvailabilityService* _features = nullptr;
    IAnalytics* _analytics = nullptr;

    QuestWindowBaseState* _todoState = nullptr;
    QuestWindowBaseState* _dailyState = nullptr;
    engine::Node* _todoTab = nullptr;
    engine::Node* _dailyTab = nullptr;
    engine::ScrollView* _scroll = nullptr;
    MileStoneBlock* _mileStoneBlock = nullptr;

    WindowTab _currentTab = WindowTab::Todos;
    std::string _source;
    std::vector<engine::Subscription> _subscriptions;

    BOOST_DESCRIBE_CLASS(QuestWindow, (FullscreenWindow), (), (),
                         (_todoState, _dailyState, _scroll, _mileStoneBlock))
};

}  // namespace veloria
