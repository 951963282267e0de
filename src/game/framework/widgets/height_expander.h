#pragma once

#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <span>
#include <string>
#include <vector>

namespace engine {
class RectTransform;
struct BuildContext;
}  // namespace engine

namespace veloria {

/// Sizes a rectangle's height to a share of a container's height, with shares for exact screen heights.
class HeightExpander : public engine::Component {
public:
    struct OverrideData {
        float HeightPercents = 0;
        int ScreenHeight = 0;
    };

    [[nodiscard]] const char* TypeName() const override { return "HeightExpander"; }

    /// The share for a screen `screenHeight` pixels high: the first override for that height, else the
    /// default.
    [[nodiscard]] static float ShareFor(int screenHeight, float defaultPercents,
                                        std::span<const OverrideData> overrides);

    /// Resizes the expandable for a screen `screenHeight` pixels high, keeping its anchored position.
    void Expand(int screenHeight);

    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

protected:
    void OnEnable() override;
    // References are bound after the component is first enabled.
    void OnStart() override;

private:
    engine::RectTransform* _expandable = nullptr;
    engine::RectTransform* _container = nullptr;
    float _heightPercents = 100;
    std::vector<OverrideData> _overrides;
    BOOST_DESCRIBE_CLASS(HeightExpander, (), (), (), (_expandable, _container, _heightPercents))
};

}  // namespace veloria
