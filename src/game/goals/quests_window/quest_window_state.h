#pragma once

#include "engine/scene/component.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cstdint>
#include <functional>

namespace veloria {

class QuestWindow;

/// The quests window's tabs; analytics report them by name.
enum class QuestWindowTab : std::int32_t {
    None = 0,
    Quests = 1,
    Achievements = 2,
    Todos = 3,
};
BOOST_DESCRIBE_ENUM(QuestWindowTab, None, Quests, Achievements, Todos)

/// One tab's page of the quests window.
///
/// A page is a component on its own node inside the window's template (`ui/quests/quest_window`). The window
/// names each page by id (`todoState`, `dailyState`; an empty attribute leaves a page out, and its tab button
/// hides), attaches it when the window is created, and from then on:
/// - shows the page's node only while its tab is chosen;
/// - calls `ClearView` and then `UpdateView` whenever it rebuilds the chosen page (on opening, on a tab
/// press,
///   on a refresh the page or the to-do lists ask for);
/// - calls `ClearView` when another tab is chosen and when the window hides.
/// A page asks for a rebuild of itself through `RequestRefresh`, which does nothing while the window is
/// hidden.
class QuestWindowBaseState : public engine::Component {
public:
    /// The tab whose page this is.
    [[nodiscard]] virtual QuestWindowTab Tab() const = 0;
    /// Whether the page has anything to show now; the tab button of a page that has not is hidden.
    [[nodiscard]] virtual bool IsAvailable() const { return true; }
    /// Fills the page.
    virtual void UpdateView() = 0;
    /// Returns the page's rows and empties it.
    virtual void ClearView() = 0;

    /// Called by the window once, as it is created.
    void Attach(QuestWindow& root, std::function<bool(QuestWindowTab, bool)> onRefresh) {
        _root = &root;
        _onRefresh = std::move(onRefresh);
    }

protected:
    /// Rebuilds this page when it is the one shown; `quite` leaves the analytics event out. False while the
    /// window is hidden.
    bool RequestRefresh(bool quite = true) { return _onRefresh && _onRefresh(Tab(), quite); }
    /// The window the page belongs to; set before the page's first `UpdateView`.
    [[nodiscard]] QuestWindow& Root() const { return *_root; }

private:
    QuestWindow* _root = nullptr;
    std::function<bool(QuestWindowTab, bool)> _onRefresh;
    BOOST_DESCRIBE_CLASS(QuestWindowBaseState, (), (), (), ())
};

}  // namespace veloria
