/*
 * Keeps two waiting lists, one for plain and one for prioritized windows, and opens at most one
 * window per check. Filing a window and the repeating timer both end in OpenNextWindow, which
 * tries the prioritized list before the plain one. Entries are weak references, so a window may be
 * destroyed while it waits. The timer starts once the saved game is ready, and Dispose stops it
 * and empties both lists for good.
 */
#include "game/framework/windows/deferred_windows_service.h"

#include "engine/tasks/scheduler.h"
#include "engine/tasks/timers.h"
#include "game/framework/windows/deferred_window.h"
#include "game/framework/windows/fullscreen_window.h"
#include "game/framework/windows/popup_window.h"
#include "game/framework/windows/window_gates.h"

#include <algorithm>
#include <typeinfo>

namespace veloria {

DeferredWindowsService::DeferredWindowsService(engine::Scheduler& scheduler) : _scheduler(scheduler) {
    // Starts the checks at once if the save is already loaded; otherwise they wait for a later
    // call with true.
    OnInitializationDone(WindowGates::Get().SaveReady());
}

DeferredWindowsService::~DeferredWindowsService() { Dispose(); }

void DeferredWindowsService::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _loop.End();
    _queue.clear();
    _prioritizedWindows.clear();
}

void DeferredWindowsService::OnInitializationDone(bool ready) {
    // The _looping flag keeps a repeated ready signal from starting a second timer.
    if (!ready || _looping || _disposed) return;
    _looping = true;
    engine::Interval(_scheduler, _loop, kCheckDelay, [this] { OpenNextWindow(); });
}

bool DeferredWindowsService::HasIntroWindowsInQueue() const {
    for (const auto& entry : _prioritizedWindows) {
        if (entry && entry->GetGreeting() == DeferredWindow::Greeting::WhenPrioritized) return true;
    }
    // Plain greeting windows count only while no full-screen window is registered, whereas
    // prioritized ones count regardless.
    if (!FullscreenWindow::CurrentWindow()) {
        for (const auto& entry : _queue) {
            if (entry && entry->GetGreeting() == DeferredWindow::Greeting::WhenPlain) return true;
        }
    }
    return DeferredWindow::CurrentWindow() != nullptr;
}

bool DeferredWindowsService::IsFiled(const DeferredWindow& window) const {
    auto same = [&window](const Entry& entry) { return entry.Get() == &window; };
    return std::any_of(_queue.begin(), _queue.end(), same) ||
           std::any_of(_prioritizedWindows.begin(), _prioritizedWindows.end(), same);
}

void DeferredWindowsService::AddToQueue(DeferredWindow& window) {
    if (_disposed) return;
    // A window that already waits is not filed again: shown twice, a reward window would pay twice.
    if (!IsFiled(window)) {
        if (window.IsPrioritized()) {
            AddToPrioritizedWindow(window);
        } else {
            _queue.emplace_back(&window);
        }
    }
    OpenNextWindow();
}

void DeferredWindowsService::AddToPrioritizedWindow(DeferredWindow& window) {
    // Dropping dead entries here is what lets the code below dereference every entry without a
    // null check.
    std::erase_if(_prioritizedWindows,
                  [&window](const Entry& entry) { return !entry || entry.Get() == &window; });
    if (window.SingleUseOnly()) {
        // The newer single-use window of a kind replaces the older, which then no longer counts as open.
        std::vector<DeferredWindow*> replaced;
        for (const auto& entry : _prioritizedWindows) {
            DeferredWindow& other = *entry;
            if (other.SingleUseOnly() && typeid(other) == typeid(window)) replaced.push_back(&other);
        }
        std::erase_if(_prioritizedWindows, [&](const Entry& entry) {
            return std::find(replaced.begin(), replaced.end(), entry.Get()) != replaced.end();
        });
        // The qualified call skips DeferredWindow::Hide and any override, so no closing tween runs
        // and no OnCloseWindow is raised for the replaced window.
        for (DeferredWindow* old : replaced) old->BaseWindow::Hide();
    }
    // Highest order first; among equals, the one filed first.
    auto place = std::find_if(_prioritizedWindows.begin(), _prioritizedWindows.end(),
                              [&window](const Entry& entry) { return entry->Order() < window.Order(); });
    // With orders 5, 3 and 1 waiting, a new window of order 3 goes in front of the 1, behind the
    // older 3. If no waiting order is lower, it goes to the end.
    _prioritizedWindows.emplace(place, &window);
}

bool DeferredWindowsService::TryOpenPrioritizedWindow() {
    // Destroyed windows are dropped, so one that died while waiting never blocks the rest.
    std::erase_if(_prioritizedWindows, [](const Entry& entry) { return !entry; });
    if (_prioritizedWindows.empty()) return false;
    if (DeferredWindow* current = DeferredWindow::CurrentWindow()) current->Hide();
    // The entry is copied out and erased before the window opens, so the list is already up to
    // date if opening files another window.
    Entry next = _prioritizedWindows.front();
    _prioritizedWindows.erase(_prioritizedWindows.begin());
    next->OnOpenFromQueue("");
    return true;
}

void DeferredWindowsService::OpenNextWindow() {
    if (_disposed) return;
    const auto& gates = WindowGates::Get();
    if (gates.Paused() || !gates.SaveReady() || gates.DialogueRunning()) return;
    if (_queue.empty() && _prioritizedWindows.empty()) return;
    if (auto* current = DeferredWindow::CurrentWindow(); current && !current->IsHidden()) return;
    // Comes before the full-screen and popup checks, so a prioritized window can open over either,
    // but not over a deferred window that still shows.
    if (TryOpenPrioritizedWindow()) return;
    if (auto* current = FullscreenWindow::CurrentWindow(); current && !current->IsHidden()) return;
    if (auto* current = PopupWindow::CurrentWindow(); current && !current->IsHidden()) return;
    while (!_queue.empty() && !_queue.front()) _queue.pop_front();
    if (_queue.empty()) return;
    DeferredWindow& head = *_queue.front();
    // A refused window keeps its place at the front, so the plain windows behind it wait until a
    // later check lets it through.
    if (!gates.AbleToOpen(head)) return;
    _queue.pop_front();
    head.OnOpenFromQueue("");
}

std::size_t DeferredWindowsService::WaitingCount() const {
    return _queue.size() + _prioritizedWindows.size();
}

}  // namespace veloria
