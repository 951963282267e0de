#pragma once

#include <functional>
#include <string>

namespace veloria {

/// The overlay that covers every start and reload until its done conditions hold: a bar, a status line,
/// changing tips and a contact button.
class ILoadingScreen {
public:
    virtual ~ILoadingScreen() = default;
    /// Opens the overlay if needed and keeps it up until `done` (and every other queued condition) reports
    /// true. `progress` (0 to 1) drives the bar; an empty one leaves the present source in place.
    virtual void ShowLoading(std::function<bool()> done, std::function<float()> progress = {}) = 0;
    /// Puts an already localized text on the status line.
    virtual void UpdateTextLabel(std::string text) = 0;
    /// Shows a new tip unless one went up less than two seconds ago.
    virtual void UpdateRandomLabel() = 0;
    /// The localized text of `localizationKey` on the status line, and the contact button.
    virtual void OnFail(const std::string& localizationKey) = 0;
    [[nodiscard]] virtual bool IsActive() const = 0;
};

}  // namespace veloria
