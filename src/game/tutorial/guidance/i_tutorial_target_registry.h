#pragma once

#include <string_view>
#include <vector>

namespace veloria {

class TutorialTarget;

/// The interface objects that advisor lines may light, by the text keys of those lines.
class ITutorialTargetRegistry {
public:
    virtual ~ITutorialTargetRegistry() = default;
    /// The first target registered under the id.
    [[nodiscard]] virtual TutorialTarget* TryGetTarget(std::string_view targetId) const = 0;
    /// Every registered target whose ids now hold the id, in registration order; empty when none does.
    [[nodiscard]] virtual std::vector<TutorialTarget*> TryGetTargets(std::string_view targetId) const = 0;
    virtual void RegisterTarget(TutorialTarget& target) = 0;
    virtual void UnregisterTarget(TutorialTarget& target) = 0;
};

}  // namespace veloria
