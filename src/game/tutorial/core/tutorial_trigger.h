#pragma once

#include "engine/core/lifetime.h"
#include "engine/reactive/property.h"

#include <memory>
#include <string_view>

namespace veloria {

struct TutorialTriggerConfig;

/// One condition of a trigger-driven step. It starts inactive, watches the game from `Subscribe` on, and
/// turns active once, when its condition is met; it then stops watching.
class TutorialTrigger : public engine::Owner {
public:
    [[nodiscard]] virtual std::string_view Id() const = 0;
    /// Starts watching the game; a condition already met activates the trigger at once.
    virtual void Subscribe() = 0;
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& IsActive() const { return _isActive; }
    /// Stops watching.
    virtual void Dispose() { _watching = std::make_unique<engine::Lifetime>(); }

protected:
    void SetActivated(bool active) { _isActive.Set(active); }
    /// Owns the trigger's subscriptions.
    [[nodiscard]] engine::Lifetime& Watching() { return *_watching; }

private:
    engine::Property<bool> _isActive{false};
    std::unique_ptr<engine::Lifetime> _watching = std::make_unique<engine::Lifetime>();
};

/// Makes fresh triggers of the kinds designers name, each with its own dependencies.
class ITutorialTriggers {
public:
    virtual ~ITutorialTriggers() = default;
    /// A new, inactive trigger of the configured kind; null for a kind the game does not know.
    [[nodiscard]] virtual std::unique_ptr<TutorialTrigger> Create(const TutorialTriggerConfig& config) = 0;
};

}  // namespace veloria
