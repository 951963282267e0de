#pragma once

#include "engine/scene/component.h"

namespace veloria {

/// Marks the node that the employees of a scene are resolved under; it has no behaviour of its own.
class EmployersResolver final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "EmployersResolver"; }
};

}  // namespace veloria
