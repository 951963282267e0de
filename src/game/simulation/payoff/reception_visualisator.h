#pragma once

#include "engine/scene/component.h"

namespace veloria {

struct OnCustomerPaidOff;

/// At the reception: every payment flies coins and then experience from here to their counters on the HUD.
class ReceptionVisualisator final : public engine::Component {
public:
    static constexpr float kScale = 0.9f;
    static constexpr int kParticles = 6;
    static constexpr float kCoinsSpeed = 0.2f;
    static constexpr float kExperienceSpeed = 0.5f;

    [[nodiscard]] const char* TypeName() const override { return "ReceptionVisualisator"; }

protected:
    void OnCreate() override;

private:
    void OnPaid(const OnCustomerPaidOff& payment);
};

}  // namespace veloria
