#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace engine {
class Node;
}

namespace veloria {

/// The shared tooltip that covers one element with a short hint.
class IUITooltip {
public:
    virtual ~IUITooltip() = default;
    virtual void Open(engine::Node& target, std::string_view info, std::function<void()> onClose = {},
                      std::optional<float> contentWidth = {}) = 0;
};

}  // namespace veloria
