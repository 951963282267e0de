#pragma once

#include <string>

namespace veloria {

class BaseWindow;

/// A window that steps aside for a detour (the shop, a purchase) and comes back afterwards.
class IReturnableWindow {
public:
    virtual ~IReturnableWindow() = default;
    /// Shows the window again after the detour.
    virtual void OpenAsReturnable(std::string source) = 0;
    /// The window that the detour hides and brings back.
    [[nodiscard]] virtual BaseWindow* WindowToReturn() = 0;
};

}  // namespace veloria
