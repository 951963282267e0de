#pragma once

#include "engine/reactive/property.h"
#include "game/startup/save/serialized_salon.h"

#include <cstdint>
#include <string>

namespace veloria {

/// An employee as the salon sees one: who it is, the tips it holds and its part of the save. Employees
/// implement it beside what their workplace needs of them.
class ISalonEmployee {
public:
    virtual ~ISalonEmployee() = default;
    [[nodiscard]] virtual const std::string& Name() const = 0;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<std::int32_t>& CollectedTips() const = 0;
    /// Takes its own workplace, placed or not.
    virtual void AssignWorkplace() = 0;
    [[nodiscard]] virtual SerializedEmployee Serialize() const = 0;
    virtual void Deserialize(const SerializedEmployee& record) = 0;
};

}  // namespace veloria
