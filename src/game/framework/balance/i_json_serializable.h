#pragma once

#include <string>
#include <string_view>

namespace veloria {

/// A design-data asset whose data does not map onto its fields one to one, and so gives its own text.
class IJsonSerializable {
public:
    virtual ~IJsonSerializable() = default;
    [[nodiscard]] virtual std::string ToJson() const = 0;
    virtual void FromJson(std::string_view json) = 0;
};

}  // namespace veloria
