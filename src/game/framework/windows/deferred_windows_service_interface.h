#pragma once

namespace veloria {

class DeferredWindow;

/// Shows deferred windows one at a time when nothing else is on screen.
class IDeferredWindowsService {
public:
    virtual ~IDeferredWindowsService() = default;
    /// Whether a window that greets a returning player is still to come or on screen.
    [[nodiscard]] virtual bool HasIntroWindowsInQueue() const = 0;
    /// Files the window and tries to show the next one at once.
    virtual void AddToQueue(DeferredWindow& window) = 0;
};

}  // namespace veloria
