#pragma once

#include "game/tutorial/guidance/i_tutorial_target_registry.h"

#include <map>
#include <string>

namespace engine {
class RectTransform;
}  // namespace engine

namespace veloria {

/// The main scene's tutorial targets: by id, the first one registered under it, and every one in the order
/// they registered.
class TutorialTargetRegistry final : public ITutorialTargetRegistry {
public:
    [[nodiscard]] TutorialTarget* TryGetTarget(std::string_view targetId) const override;
    [[nodiscard]] std::vector<TutorialTarget*> TryGetTargets(std::string_view targetId) const override;
    void RegisterTarget(TutorialTarget& target) override;
    void UnregisterTarget(TutorialTarget& target) override;
    /// The rectangle of the id's target; null when there is no target or it has no rectangle.
    [[nodiscard]] engine::RectTransform* TryGetTargetRectTransform(std::string_view targetId) const;

private:
    std::map<std::string, TutorialTarget*, std::less<>> _targets;
    std::vector<TutorialTarget*> _targetList;
};

}  // namespace veloria
