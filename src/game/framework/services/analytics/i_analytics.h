#pragma once

#include "engine/core/lifetime.h"
#include "engine/reactive/property.h"

#include <cstdint>
#include <functional>
#include <string>

namespace veloria {

/// The live values of the salon that every analytics event carries. Each source is handed in by a
/// main-scene object with its owner, and is read only while that owner lives.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    /// The length of the customer queue.
    virtual void SetQueueCountCallback(std::function<std::int32_t()> count,
                                       const engine::Lifetime& owner) = 0;
    /// The id of the current to-do list, empty for none.
    virtual void SetToDoListObserver(const engine::ReadOnlyProperty<std::string>& current,
                                     const engine::Lifetime& owner) = 0;
    virtual void SetIncomePerMinute(const engine::ReadOnlyProperty<float>& income,
                                    const engine::Lifetime& owner) = 0;
};

}  // namespace veloria
