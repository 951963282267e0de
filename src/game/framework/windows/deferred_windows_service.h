#pragma once

#include "engine/core/lifetime.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "game/framework/windows/deferred_windows_service_interface.h"

#include <deque>
#include <vector>

namespace engine {
class Scheduler;
}  // namespace engine

namespace veloria {

/// Shows deferred windows one at a time: plain ones in order of arrival once no window, popup or deferred
/// window shows and the tutorial allows it; prioritized ones, highest order first, even over other windows.
/// It checks every 0.3 s once the saved game is loaded, and at once whenever a window is filed.
class DeferredWindowsService : public engine::Owner, public IDeferredWindowsService {
public:
    static constexpr engine::Seconds kCheckDelay{0.3f};

    explicit DeferredWindowsService(engine::Scheduler& scheduler);
    ~DeferredWindowsService() override;

    [[nodiscard]] bool HasIntroWindowsInQueue() const override;
    void AddToQueue(DeferredWindow& window) override;
    /// The saved game became ready (or not); the checks start the first time it is.
    void OnInitializationDone(bool ready);
    /// One check: opens the next window if the gates allow it.
    void OpenNextWindow();
    void Dispose();

    [[nodiscard]] std::size_t WaitingCount() const;

private:
    using Entry = engine::Ref<DeferredWindow>;
    void AddToPrioritizedWindow(DeferredWindow& window);
    bool TryOpenPrioritizedWindow();
    [[nodiscard]] bool IsFiled(const DeferredWindow& window) const;

    engine::Scheduler& _scheduler;
    std::deque<Entry> _queue;
    std::vector<Entry> _prioritizedWindows;
    engine::Lifetime _loop;
    bool _looping = false;
    bool _disposed = false;
};

}  // namespace veloria
