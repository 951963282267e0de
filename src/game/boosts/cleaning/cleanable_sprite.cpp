/*
 * Draws a zone's dirt from a mask held in memory and wipes that mask along the finger's path.
 * Appear rebuilds the mask, uploads it to a texture and fades the sprite in. Once
 * SetCleanAvailability allows it, OnUpdate turns the finger's position into a texture coordinate
 * for Rub, which changes the mask, uploads it again and sends the progress out as an
 * OnCleanProcess event. The previous coordinate links one frame's touch to the next, so it has to
 * be dropped whenever a stroke ends.
 */
#include "game/boosts/cleaning/cleanable_sprite.h"

#include "engine/app/application.h"
#include "engine/data/component_registry.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/render/mask_texture.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tween/tween_manager.h"
#include "game/boosts/cleaning/dirt_textures.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/salon_events.h"

namespace veloria {

VELORIA_COMPONENT(CleanableSprite);

namespace {

// Keep equal to CleanManager::kDoneProgress: with a lower value here, rubbing would stop before
// the zone counts as done there.
constexpr float kDoneProgress = 0.99f;
/// The dirt lies on the floor above its tiles and decor, below whatever stands on it.
constexpr std::int16_t kGroundLayer = 0;
constexpr std::int16_t kDirtOrder = 10;
constexpr std::int16_t kSpongeLayer = 3;
constexpr std::int16_t kSpongeOrder = 1000;

}  // namespace

// Defined here because the header only declares MaskTexture, and destroying the unique_ptr needs
// the complete type.
CleanableSprite::~CleanableSprite() = default;

void CleanableSprite::Inject(const DirtTextures& textures, engine::Application& application) {
    _textures = &textures;
    _application = &application;
}

void CleanableSprite::OnCreate() {
    _renderer = &GetNode().AddComponent<engine::SpriteRenderer>();
    _renderer->SetSorting(kGroundLayer, kDirtOrder);
    _renderer->SetColor(engine::Color::Clear());
    if (_sponge) {
        // The sponge passes in front of everything in the salon.
        _sponge->SetSorting(kSpongeLayer, kSpongeOrder);
        _sponge->GetNode().SetActive(false);
    }
}

engine::Vec2 CleanableSprite::WorldSize() const {
    if (!_mask) return {0, 0};
    // Without a mask the size is zero, which TextureCoordinate takes as no dirt to hit.
    return engine::Vec2(static_cast<float>(_mask->Width()), static_cast<float>(_mask->Height())) * _scale /
           engine::SpriteRenderer::kPixelsPerUnit;
}

void CleanableSprite::Appear() {
    if (!_mask) {
        // The mask and its texture are made on the first call and reused later; Rebuild below
        // brings the dirt back each time.
        _mask.emplace(_textures->mask, _textures->brush, _percentsOffset);
        if (_textures->textures && _mask->Width() > 0)
            _texture =
                std::make_unique<engine::MaskTexture>(*_textures->textures, _mask->Width(), _mask->Height());
    }
    if (_mask) _mask->Rebuild();
    _isDirty = true;
    _previousCoordinate.reset();
    Upload();
    if (_renderer && _texture) {
        _frame.texture = _texture->Texture();
        // In pixels this is the mask's size times _scale: a mask 200 wide at scale 1.5 gives 300.
        _frame.size = WorldSize() * engine::SpriteRenderer::kPixelsPerUnit;
        _renderer->SetSprite(&_frame);
    }
    GetNode().SetActive(true);
    _fade.Kill();
    if (_renderer) {
        _renderer->SetColor(engine::Color::Clear());
        engine::SpriteRenderer* renderer = _renderer;
        _fade = GetRuntime().GetTweens().FromTo<float>(
            *this, [renderer](const float& a) { renderer->SetColor({1, 1, 1, a}); }, 0.0f, 1.0f,
            kAppearDuration);
    }
}

void CleanableSprite::Disappear() {
    _isDirty = false;
    // A fade left running would go on writing its alpha over the clear colour set next.
    _fade.Kill();
    if (_renderer) _renderer->SetColor(engine::Color::Clear());
    SetCleanAvailability(false);
    GetNode().SetActive(false);
}

void CleanableSprite::SetCleanAvailability(bool canClean) {
    _canClean = canClean;
    if (!canClean && _sponge) _sponge->GetNode().SetActive(false);
}

void CleanableSprite::Upload() {
    if (!_texture || !_mask) return;
    _texture->Fill(_mask->Pixels());
    _texture->Upload();
}

std::optional<engine::Vec2> CleanableSprite::TextureCoordinate(engine::Vec2 world) const {
    const engine::Vec2 size = WorldSize();
    if (size.x <= 0 || size.y <= 0) return std::nullopt;
    const engine::Vec2 local = world - GetNode().WorldPosition();
    // The node sits at the dirt's centre and v grows downwards. With a size of 4 by 2, a point 1
    // right of and 0.5 above the centre gives u = 1/4 + 0.5 = 0.75 and v = 0.5 - 0.5/2 = 0.25.
    const engine::Vec2 uv{local.x / size.x + 0.5f, 0.5f - local.y / size.y};
    if (uv.x < 0 || uv.x > 1 || uv.y < 0 || uv.y > 1) return std::nullopt;
    return uv;
}

void CleanableSprite::Rub(std::optional<engine::Vec2> uv) {
    if (!_canClean || !_isDirty || !_mask || !uv) {
        _previousCoordinate.reset();
        return;
    }
    constexpr float kSame = 1e-10f;
    if (_previousCoordinate) {
        const engine::Vec2 d = *uv - *_previousCoordinate;
        // The previous coordinate is kept here, so movements too small to count add up until they
        // pass the threshold.
        if (d.x * d.x + d.y * d.y < kSame) return;
        // Wiping the whole segment leaves no gaps when a fast finger jumps far between frames; a
        // first touch has no segment and wipes a single print.
        _mask->Stroke(*_previousCoordinate, *uv);
    } else {
        _mask->CleanMask(*uv);
    }
    Upload();
    _previousCoordinate = uv;
    const float progress = _mask->Progress();
    // Rubbing is switched off before the event goes out, so listeners already find CanClean false
    // and later calls report nothing more.
    if (progress >= kDoneProgress) SetCleanAvailability(false);
    EventsHolder<OnCleanProcess>::Invoke({progress});
}

void CleanableSprite::OnUpdate() {
    // When rubbing is not allowed the finger counts as absent, so the branch below hides the
    // sponge and ends the stroke in that case too.
    const engine::Pointer* finger = _canClean && _isDirty ? _application->GetInput().Primary() : nullptr;
    if (!finger || !finger->down || !_camera) {
        if (_sponge) _sponge->GetNode().SetActive(false);
        _previousCoordinate.reset();
        return;
    }
    const engine::Vec2 world = _camera->ScreenToWorld(finger->position, _application->FramebufferSize());
    if (_sponge) {
        _sponge->GetNode().SetActive(true);
        _sponge->GetNode().SetWorldPosition(world);
    }
    const auto uv = TextureCoordinate(world);
    if (uv) Rub(uv);
}

}  // namespace veloria
