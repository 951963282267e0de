#pragma once

#include <functional>

namespace veloria {

/// A pointer that can follow a show condition by itself.
class ITutorialPointer {
public:
    virtual ~ITutorialPointer() = default;
    [[nodiscard]] virtual const std::function<bool()>& AdditionalCondition() const = 0;
    /// Installs the condition; from then on the pointer shows itself while it holds and hides otherwise.
    virtual void Initialize(std::function<bool()> condition) = 0;
    /// Hides the pointer; null when it is gone.
    virtual ITutorialPointer* Hide() = 0;
};

}  // namespace veloria
