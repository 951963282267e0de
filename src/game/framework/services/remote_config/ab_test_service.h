#pragma once

#include <string>
#include <string_view>

namespace veloria {

/// What services ask of the A/B test.
class IABTestService {
public:
    virtual ~IABTestService() = default;
    /// Whether the equipment window offers its influencers tab.
    [[nodiscard]] virtual bool InfluencersAvailable() const = 0;
};

/// The injected face of the player's A/B group.
class ABTestService final : public IABTestService {
public:
    static constexpr std::string_view A = "A";
    static constexpr std::string_view B = "B";
    static constexpr std::string_view C = "C";
    static constexpr std::string_view D = "D";

    [[nodiscard]] std::string CurrentGroup() const;
    [[nodiscard]] bool InfluencersAvailable() const override { return true; }
};

}  // namespace veloria
