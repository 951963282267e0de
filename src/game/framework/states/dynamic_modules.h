#pragma once

#include "engine/tasks/task.h"

#include <cstdint>
#include <string_view>

namespace veloria {

/// A service of the main scene that the main initialization starts, smallest `PriorityOrder` first (ties
/// keep binding order).
class IBaseDynamicModule {
public:
    virtual ~IBaseDynamicModule() = default;
    [[nodiscard]] virtual std::int32_t PriorityOrder() const = 0;
    /// For the start-up log.
    [[nodiscard]] virtual std::string_view ModuleName() const = 0;
    virtual void Dispose() {}
};

/// A module that starts at once; false stops the start-up at this module.
class IDynamicLoadableModule : public virtual IBaseDynamicModule {
public:
    virtual bool InitializeSystem() = 0;
};

/// A module whose start is awaited; false stops the start-up at this module.
class IAsyncDynamicLoadableModule : public virtual IBaseDynamicModule {
public:
    virtual engine::Task<bool> InitializeSystem() = 0;
};

}  // namespace veloria
