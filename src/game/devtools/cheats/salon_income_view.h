#pragma once

#include "engine/scene/component.h"

namespace veloria {

class ISalonContainer;

/// The salon's income per minute on the cheat panel, as it changes.
class SalonIncomePerMinuteView final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "SalonIncomePerMinuteView"; }
    void Inject(ISalonContainer& salonContainer);
};

}  // namespace veloria
