#pragma once

#include <optional>

namespace veloria {

class BaseWindow;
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
};

}  // namespace veloria
