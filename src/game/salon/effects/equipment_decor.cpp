/*
 * Shows or hides an ornament as an item's upgrade progress moves past its index, and swaps its
 * sprite with the item's skin. Attributes fill the index, wipe duration and skin list; Init then
 * subscribes to the skin and the level, and level changes reach UpdateState, which picks Show or
 * Hide. A non-silent Show resets any wipe still running and starts a new one, moving a mask off
 * the sprite while a sparkle plays. The mask and sparkle come from SetWipe, and without both the
 * ornament simply appears.
 */
#include "game/salon/effects/equipment_decor.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/data/template_builder.h"
#include "engine/graphics/sprite_mask.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/particles/particle_emitter.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_manager.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/equipment/skin.h"

#include <boost/describe/enum_from_string.hpp>

#include <charconv>
#include <sstream>

namespace veloria {

namespace {

/// How far the wipe's mask travels up the ornament.
constexpr float kWipeTravel = 15;

}  // namespace

// False with an untouched error means the key is not one of this component's; false with a text in
// error means the value was bad. The number branches answer from error itself, so it has to be
// empty on entry.
bool EquipmentDecor::SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                                  std::string& error) {
    if (key == "index") {
        // Parsing must also end at the last character, so "2x" is refused rather than read as 2.
        const auto [end, problem] = std::from_chars(value.data(), value.data() + value.size(), _index);
        if (problem != std::errc{} || end != value.data() + value.size()) error = "bad index";
        return error.empty();
    }
    if (key == "duration") {
        const auto [end, problem] = std::from_chars(value.data(), value.data() + value.size(), _dur);
        if (problem != std::errc{} || end != value.data() + value.size()) error = "bad duration";
        return error.empty();
    }
    if (key != "skins") return false;
    // "Type:sheet:sprite" entries, separated by commas.
    std::stringstream list{std::string(value)};
    for (std::string entry; std::getline(list, entry, ',');) {
        // Only the first colon splits the entry, because the sprite name holds one of its own:
        // "Default:equipment_front:Reception/ornament" gives the type Default and the sprite
        // "equipment_front:Reception/ornament".
        const auto colon = entry.find(':');
        SkinSprite skin;
        if (colon == std::string::npos ||
            !boost::describe::enum_from_string(entry.substr(0, colon).c_str(), skin.skinType)) {
            error = "bad skin " + entry;
            return false;
        }
        skin.sprite = context.lookup.sprite ? context.lookup.sprite(entry.substr(colon + 1)) : nullptr;
        if (!skin.sprite) {
            error = "no sprite " + entry.substr(colon + 1);
            return false;
        }
        _skins.push_back(skin);
    }
    return true;
}

engine::SpriteRenderer* EquipmentDecor::Renderer() {
    // Looked up on first use and kept; while none is found, each call looks again.
    if (!_spriteRenderer) _spriteRenderer = GetNode().GetComponent<engine::SpriteRenderer>();
    return _spriteRenderer;
}

void EquipmentDecor::SetWipe(engine::SpriteMask* mask, engine::ParticleEmitter* sparkle) {
    _spriteMask = mask ? engine::Ref<engine::SpriteMask>(*mask) : engine::Ref<engine::SpriteMask>();
    _spawnAnimation =
        sparkle ? engine::Ref<engine::ParticleEmitter>(*sparkle) : engine::Ref<engine::ParticleEmitter>();
    if (engine::SpriteRenderer* renderer = Renderer(); renderer && mask) renderer->SetMask(mask);
}

bool EquipmentDecor::IsShown() const { return GetNode().ActiveSelf(); }

void EquipmentDecor::Init(const engine::ReadOnlyProperty<ISkin*>& visualizedSkin, IEquipment& model) {
    visualizedSkin.Subscribe(*this, [this](ISkin* const& skin) {
        if (skin) ShowSkin(skin->Type());
    });
    // The callback keeps a reference to the model, so the model has to outlive this subscription.
    model.Level().SubscribeChanges(
        *this, [this, &model](const std::int32_t&) { UpdateState(model.CurrentUpgradeGap(), false); });
    // The starting state is applied silently, so ornaments already earned do not play their wipe
    // when the view is set up.
    UpdateState(model.CurrentUpgradeGap(), true);
}

void EquipmentDecor::ShowSkin(SkinType type) {
    if (_skins.empty()) return;
    // The first entry is the fallback for a skin type that has no sprite of its own, so the order
    // of the list matters.
    const SkinSprite* chosen = &_skins.front();
    for (const SkinSprite& skin : _skins) {
        if (skin.skinType != type) continue;
        chosen = &skin;
        break;
    }
    if (engine::SpriteRenderer* renderer = Renderer()) renderer->SetSprite(chosen->sprite);
}

void EquipmentDecor::UpdateState(std::int32_t currentIteration, bool silent) {
    const bool wasActive = GetNode().ActiveSelf();
    // The comparison is strict: an ornament with index 2 stays hidden at a progress of 2 and
    // appears at 3. If the progress falls back to 2, it is hidden again.
    if (_index < currentIteration) {
        // Only an ornament that a level change newly uncovers plays its wipe.
        Show(silent || wasActive);
    } else if (wasActive) {
        Hide();
    }
}

void EquipmentDecor::Hide() { GetNode().SetActive(false); }

void EquipmentDecor::Show(bool silent) {
    if (silent) {
        GetNode().SetActive(true);
        return;
    }
    // Ends a wipe still in progress first, so its tween cannot go on moving the mask under the new
    // one.
    ResetSpawnAnimation();
    PlaySpawnAnimation();
}

void EquipmentDecor::PlaySpawnAnimation() {
    engine::SpriteMask* mask = _spriteMask.Get();
    engine::ParticleEmitter* sparkle = _spawnAnimation.Get();
    if (!mask || !sparkle) {
        GetNode().SetActive(true);
        return;
    }
    auto& tweens = GetRuntime().GetTweens();
    engine::Node& maskNode = mask->GetNode();
    tweens.KillTarget(&maskNode);
    maskNode.SetLocalPosition({0, 0});
    mask->SetEnabled(true);
    // The sprite is drawn only where the mask is not, so it is uncovered as the mask travels
    // upwards. This is set before the node becomes active, so that the ornament does not show
    // unmasked first.
    if (engine::SpriteRenderer* renderer = Renderer())
        renderer->SetMaskInteraction(engine::MaskInteraction::VisibleOutsideMask);
    GetNode().SetActive(true);
    engine::tween::MoveLocal(tweens, maskNode, {0, kWipeTravel}, engine::Seconds(_dur))
        .SetEase(_ease)
        .OnComplete([this] { ResetSpawnAnimation(); });
    // Switching the sparkle off and on restarts it.
    sparkle->GetNode().SetActive(false);
    sparkle->GetNode().SetActive(true);
    if (engine::ParticleSystem* system = sparkle->System()) system->Play();
}

// Puts the sprite back to normal drawing and parks the disabled mask at its origin. It runs both
// before a wipe and at its end, and does nothing unless the renderer, mask and sparkle all exist.
void EquipmentDecor::ResetSpawnAnimation() {
    engine::SpriteRenderer* renderer = Renderer();
    engine::SpriteMask* mask = _spriteMask.Get();
    if (!renderer || !mask || !_spawnAnimation.Get()) return;
    GetRuntime().GetTweens().KillTarget(&mask->GetNode());
    renderer->SetMaskInteraction(engine::MaskInteraction::None);
    mask->GetNode().SetLocalPosition({0, 0});
    mask->SetEnabled(false);
}

VELORIA_COMPONENT(EquipmentDecor);

}  // namespace veloria
