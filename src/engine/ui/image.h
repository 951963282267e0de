#pragma once

#include "engine/render/sprite_frame.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

#include <optional>

namespace engine {

/// A sprite on a canvas: stretched, nine-sliced, or filled (a progress bar or a radial timer), optionally
/// with a vertical gradient. Without a sprite it draws a plain coloured rectangle.
class Image : public Graphic, public LayoutSource {
public:
    enum class Mode { Simple, Sliced, Filled };
    enum class Fill { Horizontal, Vertical, Radial };

    [[nodiscard]] const char* TypeName() const override { return "Image"; }

    void SetSprite(const SpriteFrame* sprite);
    [[nodiscard]] const SpriteFrame* Sprite() const { return _sprite ? &*_sprite : nullptr; }
    void SetMode(Mode mode);
    [[nodiscard]] Mode GetMode() const { return _mode; }
    void SetFill(Fill fill, float amount);
    [[nodiscard]] float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    /// Keeps the sprite's aspect inside the rectangle.
    void SetPreserveAspect(bool preserve);
    /// Tints the bottom with another colour, fading from the top.
    void SetGradient(std::optional<Color> bottom);
    [[nodiscard]] std::optional<Color> Gradient() const { return _gradient; }
    void SetMirrored(bool mirrored);

    /// Layout asks for the sprite's own size instead of the size the rectangle declares.
    void SetNativeSize(bool native) { _nativeSize = native; }
    /// The declared size, or the sprite's own with SetNativeSize.
    [[nodiscard]] Vec2 PreferredSize(float width) const override;
    [[nodiscard]] bool HitTest(Vec2 localPoint) const override;

protected:
    void BuildMeshes(std::vector<GraphicMesh>& meshes) override;

private:
    std::optional<SpriteFrame> _sprite;
    Mode _mode = Mode::Simple;
    Fill _fill = Fill::Horizontal;
    float _fillAmount = 1;
    bool _preserveAspect = false;
    bool _mirrored = false;
    bool _nativeSize = false;
    std::optional<Color> _gradient;
};

}  // namespace engine
