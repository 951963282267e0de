#pragma once

#include "engine/render/sprite_frame.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/boosts/cleaning/dirt_mask.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <optional>

namespace engine {
class Application;
class Camera;
class MaskTexture;
class SpriteRenderer;
}  // namespace engine

namespace veloria {

struct DirtTextures;

/// The dirt drawn over a zone's floor, which the player rubs away with a finger: a sponge follows the finger,
/// every stroke wipes the dirt under the sponge's print and reports how much of it is gone.
class CleanableSprite final : public engine::Component, public engine::Updatable {
public:
    static constexpr engine::Seconds kAppearDuration{1.5};

    [[nodiscard]] const char* TypeName() const override { return "CleanableSprite"; }
    void Inject(const DirtTextures& textures, engine::Application& application);
    ~CleanableSprite() override;

    [[nodiscard]] bool IsDirty() const { return _isDirty; }
    /// Fresh dirt, fading in.
    void Appear();
    void Disappear();
    /// Rubbing is allowed while true; the sponge goes when it is not.
    void SetCleanAvailability(bool canClean);
    [[nodiscard]] bool CanClean() const { return _canClean; }
    [[nodiscard]] float Progress() const { return _mask ? _mask->Progress() : 1.0f; }

    /// One frame of rubbing at a texture coordinate (v from the top), or none when the finger is up.
    void Rub(std::optional<engine::Vec2> uv);
    /// The texture coordinate under a world point, when the point is on the dirt.
    [[nodiscard]] std::optional<engine::Vec2> TextureCoordinate(engine::Vec2 world) const;
    /// The dirt's size in world units.
    [[nodiscard]] engine::Vec2 WorldSize() const;

    void OnUpdate() override;

protected:
    void OnCreate() override;

private:
    void Upload();

    const DirtTextures* _textures = nullptr;
    engine::Application* _application = nullptr;
    float _percentsOffset = 5;
    float _scale = 1;
    engine::Camera* _camera = nullptr;
    engine::SpriteRenderer* _sponge = nullptr;

    engine::SpriteRenderer* _renderer = nullptr;
    std::optional<DirtMask> _mask;
    std::unique_ptr<engine::MaskTexture> _texture;
    engine::SpriteFrame _frame;
    bool _canClean = false;
    bool _isDirty = false;
    std::optional<engine::Vec2> _previousCoordinate;
    engine::Tween _fade;

    BOOST_DESCRIBE_CLASS(CleanableSprite, (), (), (), (_percentsOffset, _scale, _camera, _sponge))
};

}  // namespace veloria
