/*
 * Keeps the same target pointers twice: in a map from id to one target, for single lookups, and in
 * a list scanned for every target with an id. It owns none of them, so a target has to unregister
 * before it dies.
 */
#include "game/tutorial/guidance/tutorial_target_registry.h"

#include "game/tutorial/guidance/tutorial_target.h"

#include <algorithm>

namespace veloria {

TutorialTarget* TutorialTargetRegistry::TryGetTarget(std::string_view targetId) const {
    const auto found = _targets.find(targetId);
    return found == _targets.end() ? nullptr : found->second;
}

std::vector<TutorialTarget*> TutorialTargetRegistry::TryGetTargets(std::string_view targetId) const {
    // The ids are read as they are now, so a target whose ids changed after it registered is found by them.
    std::vector<TutorialTarget*> found;
    // An empty id matches nothing, even a target that lists an empty string.
    if (targetId.empty()) return found;
    for (TutorialTarget* target : _targetList) {
        const auto& ids = target->TargetIds();
        if (std::find(ids.begin(), ids.end(), targetId) != ids.end()) found.push_back(target);
    }
    return found;
}

void TutorialTargetRegistry::RegisterTarget(TutorialTarget& target) {
    // try_emplace leaves an existing entry alone: if A and then B register "x", the map keeps A
    // while the list holds both.
    for (const std::string& id : target.TargetIds())
        if (!id.empty()) _targets.try_emplace(id, &target);
    if (std::find(_targetList.begin(), _targetList.end(), &target) == _targetList.end())
        _targetList.push_back(&target);
}

void TutorialTargetRegistry::UnregisterTarget(TutorialTarget& target) {
    for (const std::string& id : target.TargetIds())
        if (!id.empty()) _targets.erase(id);
    std::erase(_targetList, &target);
}

engine::RectTransform* TutorialTargetRegistry::TryGetTargetRectTransform(std::string_view targetId) const {
    TutorialTarget* target = TryGetTarget(targetId);
    return target ? target->RectTransform() : nullptr;
}

}  // namespace veloria
