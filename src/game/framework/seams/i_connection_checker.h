#pragma once

#include "engine/reactive/subject.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"

#include <functional>
#include <string>

namespace veloria {

/// Whether the backend answers, and the blocking notice (two icons, a text, one button) that start-up
/// failures, a lost connection and a few other problems put in front of everything.
class IConnectionChecker {
public:
    virtual ~IConnectionChecker() = default;
    /// True when the backend answers within the probe's time limit.
    virtual engine::Task<bool> CheckConnection(engine::CancellationToken token) = 0;
    /// The connection-lost notice: confirm runs `onConfirm`; `onConnectionRestored` (if any) runs once a
    /// looped probe finds the backend again, after the notice has been hidden.
    virtual void ShowNotification(std::function<void()> onConfirm,
                                  std::function<void()> onConnectionRestored) = 0;
    /// A notice with the localized text of a key. Confirm runs `onConfirm` only; hiding is up to it. Not
    /// shown while another notice is up.
    virtual void ShowCustomNotification(const std::string& localizationKey,
                                        std::function<void()> onConfirm) = 0;
    /// Hides the notice and stops the looped probe.
    virtual void HideNotification() = 0;
    [[nodiscard]] virtual bool IsHidden() const = 0;
    /// Raised with the key of every custom notice opened (the loading screen shows it and its contact
    /// button).
    engine::Subject<std::string> FailedToLoad;
};

}  // namespace veloria
