#pragma once

#include <string_view>

namespace veloria {

/// The spotlight: darkens the screen but for soft round holes over the interface objects registered for the
/// advisor's current line.
class ITutorialCircleController {
public:
    virtual ~ITutorialCircleController() = default;
    /// Starts following its own enabled flag and the frames; the tutorial service calls it when it starts
    /// and again after its saved part was restored.
    virtual void Initialize() = 0;
    virtual void SetSpotlightEnabled(bool enable) = 0;
    /// Lights every registered, active target of the id; true when at least one was found.
    virtual bool TryFindTargets(std::string_view targetId) = 0;
};

}  // namespace veloria
