#pragma once

#include "engine/ui/graphic.h"
#include "game/events/manicure/nail_geometry.h"

#include <boost/describe/class.hpp>

#include <optional>

namespace veloria {

/// The filed nail on the finger: its outline filled with the polish colour, shaded toward the tip, rimmed
/// and glossed, and, while filing, the target form's free edge dotted over it. Nail units are laid out on a
/// reference width, so the nail keeps its place on a finger picture drawn at any size.
class NailMeshView final : public engine::Graphic {
public:
    [[nodiscard]] const char* TypeName() const override { return "NailMeshView"; }

    void SetMesh(const NailMesh& mesh);
    /// The target's outline to file toward; none hides it.
    void SetGuide(const NailMesh* guide);
    void SetPolish(engine::Color polish);
    [[nodiscard]] engine::Color Polish() const { return _polish; }
    /// The nail x under a point of this node's local space.
    [[nodiscard]] float NailX(engine::Vec2 local) const;
    /// A nail point in this node's local space.
    [[nodiscard]] engine::Vec2 ToLocal(engine::Vec2 nail) const;

protected:
    void BuildMeshes(std::vector<engine::GraphicMesh>& meshes) override;

private:
    [[nodiscard]] float Scale() const;

    NailMesh _mesh;
    std::optional<NailMesh> _guide;
    engine::Color _polish{0.97f, 0.80f, 0.78f, 1};
    engine::Color _rim{0.62f, 0.36f, 0.42f, 1};
    float _referenceWidth = 420;
    float _pixelsPerUnit = 52;
    /// Where the nail's origin lies, in reference pixels from the rectangle's centre (y down).
    engine::Vec2 _origin{0, 369};
    BOOST_DESCRIBE_CLASS(NailMeshView, (), (), (), (_polish, _rim, _referenceWidth, _pixelsPerUnit, _origin))
};

/// The polish colour of a hue on the game's hue strip (the strip's own colour stops), so the nail matches
/// the strip the player drags.
[[nodiscard]] engine::Color HueColor(float hue);

}  // namespace veloria
