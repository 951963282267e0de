#pragma once

#include <string_view>

namespace veloria {

class ISalonContainer;

/// The penalty of a dirty zone: while it is on, every placed workplace works longer and earns less, and
/// customers walking through the zone slow down.
class DirtDebuff {
public:
    DirtDebuff(ISalonContainer* salon, float percentsModifier)
        : _salon(salon), _percentsModifier(percentsModifier) {}

    [[nodiscard]] bool IsActive() const { return _isActive; }
    /// Switching on announces the penalty to the workplaces; switching off announces nothing.
    void SetActive(bool active);

    /// Whether the salon has the workplace placed, wherever it stands.
    [[nodiscard]] bool WorkplaceExists(std::string_view workplaceId) const;
    [[nodiscard]] float GetTimeDebaff(std::string_view workplaceId) const;
    [[nodiscard]] double GetRevenueDebaff(std::string_view workplaceId) const;
    [[nodiscard]] float GetMoveSpeedDebaff() const;
    [[nodiscard]] float PercentsModifier() const { return _percentsModifier; }

private:
    ISalonContainer* _salon = nullptr;
    float _percentsModifier = 0;
    bool _isActive = false;
};

}  // namespace veloria
