#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace veloria {

class BaseWindow;
enum class FeatureType : std::int32_t;
struct SerializedTutorialData;  // the tutorial's save part, kept with the save document's records

/// The tutorial as the rest of the game asks about it: whether a step runs, whether a window may open now,
/// and its part of the save.
class ITutorialService {
public:
    virtual ~ITutorialService() = default;
    /// A tutorial step is the current one.
    [[nodiscard]] virtual bool HasActiveStep() const = 0;
    /// With no active step, always; otherwise only windows the current step allows.
    [[nodiscard]] virtual bool IsAbleToOpen(const BaseWindow& window) const = 0;
    [[nodiscard]] virtual SerializedTutorialData Serialize() const = 0;
    /// None counts as an empty record.
    virtual void Deserialize(const std::optional<SerializedTutorialData>& record) = 0;
    /// Stops the running step, if any.
    virtual void StopTutorial() = 0;
    /// Starts the step with this id unless it is done or another one runs; an empty id starts nothing.
    virtual void TryToStartTutorial(std::string_view stepId) = 0;
    /// The id of the step that switches the feature on, if one does.
    [[nodiscard]] virtual std::optional<std::string> GetTutorialEnablingFeature(
        FeatureType feature) const = 0;
    /// The running step's current node is of this type ("FillMileStone", ...).
    [[nodiscard]] virtual bool IsCurrentNodeEqualsTo(std::string_view nodeType) const = 0;
    /// One of the running tutorials is in a step of this state type ("StartDuzuzovuvudeTutorialState", ...).
    [[nodiscard]] virtual bool HasActiveTutorialWithState(std::string_view stateType) const = 0;
};

}  // namespace veloria
