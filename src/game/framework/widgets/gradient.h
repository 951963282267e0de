#pragma once

#include "engine/ui/image.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <span>
#include <string>

namespace engine {
struct BuildContext;
}  // namespace engine

namespace veloria {

enum class GradientType { Vertical, Horizontal };
BOOST_DESCRIBE_ENUM(GradientType, Vertical, Horizontal)

/// An image whose vertices are painted with a two-colour blend, end colour at the bottom (or left) and start
/// colour at the top (or right): the rims of the game's coloured buttons.
class Gradient : public engine::Image {
public:
    static constexpr float kOffsetLimit = 1.5f;

    [[nodiscard]] const char* TypeName() const override { return "Gradient"; }

    void SetColors(engine::Color start, engine::Color end);
    [[nodiscard]] engine::Color StartColor() const { return _startColor; }
    [[nodiscard]] engine::Color EndColor() const { return _endColor; }
    [[nodiscard]] float Offset() const { return _offset; }
    /// Shifts the blend; values beyond the limit are ignored.
    void SetOffset(float offset);
    void SetType(GradientType type);

    /// Paints `vertices` (canvas space, y down) with the blend, replacing their colours. Vertices that all
    /// share one coordinate take the start colour.
    void Paint(std::span<engine::Vertex> vertices) const;

    /// Markup: a sprite by name, besides the described fields.
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

protected:
    void BuildMeshes(std::vector<engine::GraphicMesh>& meshes) override;

private:
    GradientType _type = GradientType::Vertical;
    engine::Color _startColor = engine::Color::White();
    engine::Color _endColor{0, 0, 0, 1};
    float _offset = 0;
    BOOST_DESCRIBE_CLASS(Gradient, (), (), (), (_type, _startColor, _endColor, _offset))
};

}  // namespace veloria
