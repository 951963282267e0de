/*
 * Loads tutorial steps from JSON design files, checks them and answers questions about their
 * nodes. Load reads the handler file for the step names, then one file per name, and passes both
 * lists to Set, which alone replaces the stored steps. A failure at any point returns false with a
 * reason and leaves the steps held before untouched.
 */
#include "game/tutorial/core/tutorial_node.h"

#include "engine/data/json_describe.h"
#include "game/framework/helpers/text_helpers.h"
#include "game/startup/design/design_asset_file.h"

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
    // Checks run in the order id, nodes, triggers, and only the first problem is reported. A step
    // with no nodes passes.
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

// Replays the switches in node order, so the last one wins, and blocking wins inside a single
// node. If node 1 enables the feature, node 2 blocks it and node 3 enables it, the value goes
// true, false, true.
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
    // Works on addresses within the step's contiguous vector, so a copy of a node is not
    // recognized. With three nodes `last` is `first + 2`: the second node yields the third, and
    // the third yields null.
    if (node < first || node >= last) return nullptr;
    return node + 1;
}

namespace {

/// The order of the steps, as the handler's file names them.
struct StepNames {
    // The member names are the JSON keys through the description below, so renaming one changes
    // the file format.
    std::vector<std::string> _containers;
    std::vector<std::string> _triggeringConfigs;
};
BOOST_DESCRIBE_STRUCT(StepNames, (), (_containers, _triggeringConfigs))

bool Fail(std::string* error, std::string reason) {
    // Returns false so that callers can report and leave in one statement; a null `error` just
    // drops the reason.
    if (error) *error = std::move(reason);
    return false;
}

bool ReadSteps(const std::filesystem::path& folder, const std::vector<std::string>& names,
               std::vector<TutorialNodeContainer>& steps, std::string* error) {
    for (const std::string& name : names) {
        const auto file = folder / (name + ".json");
        std::string reason;
        const auto text = ReadDesignFile(file, &reason);
        if (!text) return Fail(error, file.string() + ": " + reason);
        auto step = engine::FromJsonText<TutorialNodeContainer>(*text, &reason);
        if (!step) return Fail(error, file.string() + ": " + reason);
        // The comparison is exact, including case, although GetContainer later ignores case. The
        // handler's name, the file name and the id inside must all agree.
        if (step->Id() != name) return Fail(error, file.string() + ": the step's id is " + step->Id());
        steps.push_back(std::move(*step));
    }
    return true;
}

}  // namespace

bool TutorialNodeContainerHandler::Load(const std::filesystem::path& designDir, std::string* error) {
    const auto handlerFile = designDir / "TutorialNodeContainerHandler.json";
    std::string reason;
    const auto text = ReadDesignFile(handlerFile, &reason);
    if (!text) return Fail(error, handlerFile.string() + ": " + reason);
    auto names = engine::FromJsonText<StepNames>(*text, &reason);
    if (!names) return Fail(error, handlerFile.string() + ": " + reason);
    // Read into locals, so a bad file halfway through the lists changes nothing in the handler.
    std::vector<TutorialNodeContainer> containers, triggering;
    const auto folder = designDir / "tutorial";
    if (!ReadSteps(folder, names->_containers, containers, error) ||
        !ReadSteps(folder, names->_triggeringConfigs, triggering, error))
        return false;
    return Set(std::move(containers), std::move(triggering), error);
}

bool TutorialNodeContainerHandler::Set(std::vector<TutorialNodeContainer> containers,
                                       std::vector<TutorialNodeContainer> triggering, std::string* error) {
    // Both lists are checked before either is stored. Storing frees the old steps, so pointers to
    // steps or nodes obtained earlier are no longer valid after a successful Set.
    for (const auto* steps : {&containers, &triggering})
        for (const TutorialNodeContainer& step : *steps)
            if (std::string reason = Malformed(step); !reason.empty()) return Fail(error, std::move(reason));
    _containers = std::move(containers);
    _triggeringConfigs = std::move(triggering);
    return true;
}

// Searches only the steps started by name; trigger-driven ones are not found here. The pointer
// refers into `_containers` and lasts until the next successful Set.
const TutorialNodeContainer* TutorialNodeContainerHandler::GetContainer(std::string_view id) const {
    for (const TutorialNodeContainer& step : _containers)
        if (SafeEquals(step.Id(), id)) return &step;
    return nullptr;
}

std::vector<const TutorialNodeContainer*> TutorialNodeContainerHandler::GetContainersEnablingFeature(
    FeatureType feature) const {
    // Uses the net effect of a whole step, so a step that enables the feature and blocks it again
    // later is left out.
    std::vector<const TutorialNodeContainer*> steps;
    for (const TutorialNodeContainer& step : _containers)
        if (step.IsEnablingFeature(feature)) steps.push_back(&step);
    return steps;
}

}  // namespace veloria
