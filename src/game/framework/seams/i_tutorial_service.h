#pragma once

#include "game/framework/seams/tutorial_node_type.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace veloria {

class BaseWindow;
class TutorialNodeContainer;
class TutorialStateBase;
enum class FeatureType : std::int32_t;
struct SerializedTutorialData;  // the tutorial's save part, kept with the save document's records

/// The tutorial as the rest of the game asks about it: whether a step runs and which node it is on, whether a
/// window may open now, which step switches a feature on, and its part of the save.
class ITutorialService {
public:
    virtual ~ITutorialService() = default;

    /// The `Id` of the runner's current node; empty when it has none.
    [[nodiscard]] virtual std::string CurrentNodeId() const = 0;
    /// The player's first customer has paid: experience is above 0.
    [[nodiscard]] virtual bool AreFirstTutorialNodesFinished() const = 0;
    /// Some trigger-driven step is playing a node with the node state of this class name
    /// ("StartDuzuzovuvudeTutorialState", ...).
    [[nodiscard]] virtual bool HasActiveTutorialWithState(std::string_view stateType) const = 0;
    /// A step is current.
    [[nodiscard]] virtual bool HasActiveStep() const = 0;
    /// The current step, or none.
    [[nodiscard]] virtual const TutorialNodeContainer* GetCurrentTutorialContainer() const = 0;
    /// The type of the runner's current node; `None` when it has none.
    [[nodiscard]] virtual TutorialNodeType GetCurrentNodeType() const = 0;
    /// Starts the step with this name (ignoring case). False when refused: a mini game runs, a step is
    /// current, or the step is not relevant now; true when it started, is unknown, or was already completed.
    /// Requests made before the saved game is applied are held and handled, in order, once it is.
    virtual bool TryToStartTutorial(std::string_view stepName) = 0;
    /// Stops the current step when the runner has not taken it yet; a step the runner plays ends by itself.
    virtual void StopTutorial() = 0;
    /// With no current step, always; otherwise only windows of the kinds the current node allows, and none
    /// while the advisor speaks.
    [[nodiscard]] virtual bool IsAbleToOpen(const BaseWindow& window) const = 0;
    /// With no current step, or when the current node allows every window or the store.
    [[nodiscard]] virtual bool IsAbleToOpenShop() const = 0;
    /// A step is current and its current node is of one of the types.
    [[nodiscard]] virtual bool IsCurrentNodeEqualsTo(std::span<const TutorialNodeType> types) const = 0;
    [[nodiscard]] bool IsCurrentNodeEqualsTo(std::initializer_list<TutorialNodeType> types) const {
        return IsCurrentNodeEqualsTo(std::span<const TutorialNodeType>(types.begin(), types.size()));
    }
    /// The current node buys a station of the first customer's way, or watches that customer.
    [[nodiscard]] virtual bool IsForcedCustomerTutorial() const = 0;
    /// The current node points at the construction of the item with this id.
    [[nodiscard]] virtual bool IsTutorialTarget(std::string_view constructableId) const = 0;
    /// The id of the first step that switches the feature on, if one does.
    [[nodiscard]] virtual std::optional<std::string> GetTutorialEnablingFeature(
        FeatureType feature) const = 0;
    /// The node state that plays this node type, or null.
    [[nodiscard]] virtual TutorialStateBase* TryGetState(TutorialNodeType type) const = 0;
    /// Records a step as completed (trigger-driven steps call it at their end).
    virtual void MarkTutorialAsCompleted(std::string_view stepName) = 0;

    [[nodiscard]] virtual SerializedTutorialData Serialize() const = 0;
    /// None counts as an empty record.
    virtual void Deserialize(const std::optional<SerializedTutorialData>& record) = 0;
};

}  // namespace veloria
