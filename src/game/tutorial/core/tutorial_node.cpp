#include "game/tutorial/core/tutorial_node.h"

#include "engine/data/json_describe.h"
#include "game/framework/helpers/text_helpers.h"

#include <algorithm>
#include <set>

namespace veloria {

namespace {

/// The trigger kinds the game can build.
constexpr std::string_view kTriggerKinds[] = {"ReturnFromMiniGame", "StartDuzuzovuvude"};

bool Contains(const std::vector<FeatureType>& features, FeatureType feature) {
    return std::find(features.begin(), features.end(), feature) != features.end();
}

/// The reason a step cannot be played as written, or "".
std::string Malformed(const TutorialNodeContainer& step) {
    if (step.Id().empty()) return "a step has no id";
    std::set<std::string> ids;
    for (const TutorialNode& node : step.TutorialNodes()) {
        if (node.Id.empty()) return "step " + step.Id() + " has a node without an id";
        if (!ids.insert(node.Id).second) return "step " + step.Id() + " has two nodes with the id " + node.Id;
    }
    for (const TutorialTriggerConfig& trigger : step.TriggerWrappers())
        if (std::find(std::begin(kTriggerKinds), std::end(kTriggerKinds), trigger.Kind) ==
            std::end(kTriggerKinds))
            return "step " + step.Id() + " has the unknown trigger " + trigger.Kind;
    return {};
}

}  // namespace

bool TutorialNodeContainer::HasNodeWithID(std::string_view id) const {
    return std::any_of(_tutorialNodes.begin(), _tutorialNodes.end(),
                       [id](const TutorialNode& node) { return SafeEquals(node.Id, id); });
}

bool TutorialNodeContainer::HasNodeOfType(TutorialNodeType type) const {
    return std::any_of(_tutorialNodes.begin(), _tutorialNodes.end(),
                       [type](const TutorialNode& node) { return node.CurrentType == type; });
}

bool TutorialNodeContainer::IsEnablingFeature(FeatureType feature) const {
    bool enabling = false;
    for (const TutorialNode& node : _tutorialNodes)
        enabling =
            (enabling || Contains(node.FeatureToEnable, feature)) && !Contains(node.FeatureToBlock, feature);
    return enabling;
}

const TutorialNode* TutorialNodeContainer::TryGetNextNode(const TutorialNode* node) const {
    if (!node || _tutorialNodes.empty()) return nullptr;
    const TutorialNode* first = _tutorialNodes.data();
    const TutorialNode* last = first + _tutorialNodes.size() - 1;
    if (node < first || node >= last) return nullptr;
    return node + 1;
}

bool TutorialNodeContainerHandler::Load(std::string_view json, std::string* error) {
    auto record = engine::FromJsonText<TutorialNodeContainerHandler>(json, error);
    if (!record) return false;
    for (const auto* steps : {&record->_containers, &record->_triggeringConfigs}) {
        for (const TutorialNodeContainer& step : *steps) {
            if (std::string reason = Malformed(step); !reason.empty()) {
                if (error) *error = std::move(reason);
                return false;
            }
        }
    }
    *this = std::move(*record);
    return true;
}

const TutorialNodeContainer* TutorialNodeContainerHandler::GetContainer(std::string_view id) const {
    for (const TutorialNodeContainer& step : _containers)
        if (SafeEquals(step.Id(), id)) return &step;
    return nullptr;
}

std::vector<const TutorialNodeContainer*> TutorialNodeContainerHandler::GetContainersEnablingFeature(
    FeatureType feature) const {
    std::vector<const TutorialNodeContainer*> steps;
    for (const TutorialNodeContainer& step : _containers)
        if (step.IsEnablingFeature(feature)) steps.push_back(&step);
    return steps;
}

}  // namespace veloria
