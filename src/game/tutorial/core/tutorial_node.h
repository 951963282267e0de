#pragma once

#include "game/framework/seams/avatar_key.h"
#include "game/framework/seams/tutorial_node_type.h"
#include "game/framework/windows/window_type.h"
#include "game/startup/features/feature_type.h"

#include <boost/describe/class.hpp>

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace veloria {

/// One thing the player is led to do inside a tutorial step, as designers write it.
struct TutorialNode {
    TutorialNodeType CurrentType = TutorialNodeType::None;
    /// The node's target (an equipment, area, list or task target id, by type) and its identity in the step:
    /// two nodes of one step with the same non-empty id count as done together. Empty ids count as never
    /// done.
    std::string Id;
    /// A level, a target level or a delay, by type.
    std::int32_t IntValue = 0;
    /// The kinds of window the player may open while the node runs; `All` lets every window open, an empty
    /// list none.
    std::vector<WindowType> AvailableWindows;
    /// Switched off when the node runs.
    std::vector<FeatureType> FeatureToBlock;
    /// Switched on when the node runs, and when the step starts with the node already done.
    std::vector<FeatureType> FeatureToEnable;
    /// The advisor's lines when the node starts.
    std::vector<AvatarKey> IntroAvatarKeys;
    /// The advisor's lines when the node is done, before the step moves on.
    std::vector<AvatarKey> OutroAvatarKeys;
    /// Another node's id: when that node is done as the step starts, this one counts as done too.
    std::string MasterNodeID;
    bool IsHangerNode = false;
    /// No guidance pointer for this node.
    bool HidePointer = false;
};
BOOST_DESCRIBE_STRUCT(TutorialNode, (),
                      (CurrentType, Id, IntValue, AvailableWindows, FeatureToBlock, FeatureToEnable,
                       IntroAvatarKeys, OutroAvatarKeys, MasterNodeID, IsHangerNode, HidePointer))

/// A configured trigger of a trigger-driven step, as designers write it: its kind ("ReturnFromMiniGame",
/// "StartDuzuzovuvude").
struct TutorialTriggerConfig {
    std::string Kind;
};
BOOST_DESCRIBE_STRUCT(TutorialTriggerConfig, (), (Kind))

/// One tutorial step: a named, ordered list of nodes.
class TutorialNodeContainer {
public:
    [[nodiscard]] const std::string& Id() const { return _id; }
    [[nodiscard]] std::span<const TutorialNode> TutorialNodes() const { return _tutorialNodes; }
    [[nodiscard]] std::span<const TutorialTriggerConfig> TriggerWrappers() const { return _triggers; }
    /// The step may play again after it was completed.
    [[nodiscard]] bool IsReusable() const { return _isReusable; }
    /// The step stays relevant while the player has no to-do list.
    [[nodiscard]] bool IsEventDriven() const { return _isEventDriven; }
    /// Day and night stop while the step's nodes run.
    [[nodiscard]] bool IsForcedDayTime() const { return _isForcedDayTime; }

    /// Some node's id equals `id` ignoring case.
    [[nodiscard]] bool HasNodeWithID(std::string_view id) const;
    [[nodiscard]] bool HasNodeOfType(TutorialNodeType type) const;
    /// Some node switches the feature on and neither it nor a later node switches it off.
    [[nodiscard]] bool IsEnablingFeature(FeatureType feature) const;
    /// The node after `node` (one of this step's own, compared by address); null for the last, another
    /// step's node, or null.
    [[nodiscard]] const TutorialNode* TryGetNextNode(const TutorialNode* node) const;

    // The stored field names, as the design file writes them.
    std::vector<TutorialTriggerConfig> _triggers;
    std::string _id;
    std::vector<TutorialNode> _tutorialNodes;
    bool _isReusable = false;
    bool _isEventDriven = false;
    bool _isForcedDayTime = false;
};
BOOST_DESCRIBE_STRUCT(TutorialNodeContainer, (),
                      (_triggers, _id, _tutorialNodes, _isReusable, _isEventDriven, _isForcedDayTime))

/// Every tutorial step: those started by name, and the trigger-driven ones.
class TutorialNodeContainerHandler {
public:
    /// Reads the steps from the design folder: `TutorialNodeContainerHandler.json` names the steps in order
    /// (`_containers`, `_triggeringConfigs`), and `tutorial/<step>.json` holds each. False, with the file and
    /// the reason, when a file is missing or does not parse, or a step is malformed (no id, an id other than
    /// its file's, two nodes with one id, an unknown trigger kind).
    bool Load(const std::filesystem::path& designDir, std::string* error);
    /// Checks steps given directly (tests and tools) as `Load` checks those it reads.
    bool Set(std::vector<TutorialNodeContainer> containers, std::vector<TutorialNodeContainer> triggering,
             std::string* error);

    /// The first step whose id equals `id` ignoring case, or null.
    [[nodiscard]] const TutorialNodeContainer* GetContainer(std::string_view id) const;
    /// The steps started by name that switch the feature on, in order.
    [[nodiscard]] std::vector<const TutorialNodeContainer*> GetContainersEnablingFeature(
        FeatureType feature) const;
    [[nodiscard]] std::span<const TutorialNodeContainer> Containers() const { return _containers; }
    [[nodiscard]] std::span<const TutorialNodeContainer> TriggeringConfigs() const {
        return _triggeringConfigs;
    }

private:
    std::vector<TutorialNodeContainer> _containers;
    std::vector<TutorialNodeContainer> _triggeringConfigs;
};

}  // namespace veloria
