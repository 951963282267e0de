#pragma once

namespace veloria {

/// A one-at-a-time window that answers a tap on the background behind it in its own way (the welcome-back
/// popup stays, the level-up popup finishes its entrance) instead of closing.
class IBackgroundTapAware {
public:
    virtual ~IBackgroundTapAware() = default;
    /// True when the window has handled the tap and must not be closed by it.
    virtual bool OnBackgroundTap() = 0;
};

}  // namespace veloria
