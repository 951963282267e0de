#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {
class Node;
}  // namespace engine

namespace veloria {

/// The one tooltip of the main scene, laid over a UI element with a localized text until the next tap or
/// until a window opens or closes.
class IUITooltip {
public:
    virtual ~IUITooltip() = default;
    /// `info` is a text key; `onClose` runs when this opening ends; `contentWidth` overrides the text box's
    /// width for this opening.
    virtual void Open(engine::Node& element, const std::string& info, std::function<void()> onClose = {},
                      std::optional<float> contentWidth = std::nullopt) = 0;
    virtual void Close() = 0;
};

}  // namespace veloria
