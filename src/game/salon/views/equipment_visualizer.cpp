/*
 * Draws an item, redraws it when the skin changes, and reveals it with a rising curtain and dust.
 * The painter, sprites and design have to be set before SetController, because Paint does nothing
 * without a painter and BuildWipe sizes the curtain from the design. Paint replaces the look node,
 * rebuilds the wipe over its renderers and then reports the redraw. PlaySpawnAnimation runs the
 * prepared wipe, and the play number and the pending countdown keep an overtaken play from
 * disturbing the new one or leaving its caller waiting.
 */
#include "game/salon/views/equipment_visualizer.h"

#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_manager.h"
#include "game/salon/equipment/skin.h"
#include "game/salon/equipment/skins_controller.h"
#include "game/salon/views/floor_fill.h"
#include "game/salon/views/salon_builder.h"
#include "game/salon/views/world_mesh.h"

#include <memory>

namespace veloria {

namespace {

/// The wipe's curtain slides this far up over this time.
constexpr float kWipeRise = 15;
constexpr double kWipeTime = 0.3;
/// The curtain's picture is 64 reference pixels square, 40 to the world unit.
constexpr float kCurtainUnits = 1.6f;
constexpr int kPuffs = 6;
/// The patch lies on the ground just above the room's floor and its rugs.
constexpr std::int16_t kPatchOrder = 5;

// No skin at all, and skin types without a case here, are drawn as default.
std::string SheetLook(const ISkin* skin) {
    if (!skin) return "default";
    switch (skin->Type()) {
        case SkinType::Recolor:
            return "recolor";
        case SkinType::WhiteGold:
            return "white_gold";
        case SkinType::Pomella:
            return "pomella";
        default:
            return "default";
    }
}

}  // namespace

/// One shared countdown per play: the caller hears of the reveal once, when the last wipe is done.
struct EquipmentVisualizer::Countdown {
    int left = 0;
    std::function<void()> done;
    void Tick() {
        // The callback is taken out before it is called, so it can't run twice, even if it starts
        // another play. With two wipes the first tick leaves 1 and the second calls it.
        if (--left == 0 && done) std::exchange(done, nullptr)();
    }
};

void EquipmentVisualizer::SetDesign(std::string floorPatch, std::string wipeParticle, float width,
                                    float height) {
    _floorPatch = std::move(floorPatch);
    _wipeParticle = std::move(wipeParticle);
    _width = width;
    _height = height;
}

void EquipmentVisualizer::SetController(ISkinsController& skins) {
    // Kept so that ClearSkinPreview can read the current skin without waiting for a change.
    _skins = &skins;
    skins.CurrentSkin().Subscribe(*this, [this](ISkin* const& skin) { Paint(SheetLook(skin)); });
}

void EquipmentVisualizer::PreviewSkin(const ISkin* skin) {
    // Looks are compared by name, so a skin that maps to the look already drawn causes no redraw.
    if (SheetLook(skin) != _look) Paint(SheetLook(skin));
}

void EquipmentVisualizer::ClearSkinPreview() {
    const std::string current = SheetLook(_skins ? _skins->CurrentSkin().Value() : nullptr);
    if (current != _look) Paint(current);
}

void EquipmentVisualizer::Paint(const std::string& look) {
    if (!_painter) return;
    if (auto* previous = _lookNode.Get()) previous->Destroy();
    engine::Node& node = GetNode().CreateChild("Look");
    _lookNode = &node;
    _look = look;
    if (!_painter(node, look) && look != "default") {
        // The field names what was really drawn: after a failed pomella it reads default, and
        // going back to a default skin needs no repaint.
        _look = "default";
        _painter(node, _look);
    }
    // The wipe collects the renderers of the new look, so it has to follow the painter. The
    // callback comes last, when the ornament pieces it shows or hides are in place.
    BuildWipe();
    if (_onRedrawn) _onRedrawn();
}

void EquipmentVisualizer::BuildWipe() {
    // A redraw during a wipe would leave the new pieces uncut: the wipe is rebuilt over the new look.
    for (auto& wipe : _spawnAnimations) ResetWipe(wipe);
    // Nodes are destroyed only once ResetWipe has stopped the tweens that move them.
    for (auto& wipe : _spawnAnimations) {
        if (auto* mask = wipe.mask.Get()) mask->GetNode().Destroy();
        for (auto& particle : wipe.particles)
            if (auto* node = particle.Get()) node->Destroy();
    }
    _spawnAnimations.clear();
    const engine::SpriteFrame* curtain = _sprites ? _sprites("effects:wipe") : nullptr;
    engine::Node* look = _lookNode.Get();
    // Without a curtain sprite there is no wipe, and PlaySpawnAnimation finishes at once.
    if (!curtain || !look) return;
    SpawnAnimation wipe;
    engine::Node& maskNode = GetNode().CreateChild("Wipe");
    // The curtain is made 1.4 times the item's width and 1.8 times its height: a width of 2 needs
    // 2.8 units, which is a scale of 1.75.
    maskNode.SetLocalScale({_width * 1.4f / kCurtainUnits, _height * 1.8f / kCurtainUnits});
    auto& mask = maskNode.AddComponent<engine::SpriteMask>();
    mask.SetSprite(curtain);
    mask.SetEnabled(false);
    wipe.mask = &mask;
    for (auto* renderer : look->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        // Ornaments uncover themselves as levels rise; the item's wipe cuts only its own pieces.
        if (renderer->GetNode().Name().starts_with("ornament_")) continue;
        wipe.targets.emplace_back(*renderer);
    }
    // The lookup is certain to be set here, since the curtain came from it. If the puff has no
    // sprite the wipe stays without dust, and PlaySpawnAnimation then shows its pieces without the
    // curtain.
    if (const engine::SpriteFrame* puff = _sprites(_wipeParticle.empty() ? "effects:puff" : _wipeParticle)) {
        engine::Node& dust = GetNode().CreateChild("WipeDust");
        for (int i = 0; i < kPuffs; ++i) {
            engine::Node& node = dust.CreateChild("Puff");
            auto& sprite = node.AddComponent<engine::SpriteRenderer>();
            sprite.SetSprite(puff);
            sprite.SetSorting(SalonBuilder::Standing, 0);
            sprite.SetDepthOffset(-2);
        }
        dust.SetActive(false);
        wipe.particles.emplace_back(dust);
    }
    _spawnAnimations.push_back(std::move(wipe));
}

void EquipmentVisualizer::ResetWipe(SpawnAnimation& wipe) {
    if (auto* mask = wipe.mask.Get()) {
        GetRuntime().GetTweens().KillTarget(&mask->GetNode());
        // The curtain waits half a unit below the item's origin, where the next play starts it.
        mask->GetNode().SetLocalPosition({0, -0.5f});
        mask->SetEnabled(false);
    }
    for (auto& target : wipe.targets)
        if (auto* renderer = target.Get()) renderer->SetMaskInteraction(engine::MaskInteraction::None);
    for (auto& particle : wipe.particles)
        if (auto* node = particle.Get()) {
            GetRuntime().GetTweens().KillTarget(node);
            node->SetActive(false);
        }
}

void EquipmentVisualizer::PlaySpawnAnimation(std::function<void()> onComplete) {
    // The number goes up before the old tweens are killed, so their OnKill callbacks see that they
    // are out of date and leave the masks alone.
    const std::uint64_t play = ++_play;
    auto countdown = std::make_shared<Countdown>();
    countdown->done = std::move(onComplete);
    // The old callback is taken out here, before ResetWipe kills the old tween; the tick that
    // follows then finds nothing to call.
    if (auto previous = std::exchange(_pending, countdown)) {
        // A play cut short by a new one still tells its caller, once.
        if (previous->done) std::exchange(previous->done, nullptr)();
    }
    GetNode().SetActive(true);
    auto& tweens = GetRuntime().GetTweens();
    for (auto& wipe : _spawnAnimations) ResetWipe(wipe);
    for (std::size_t index = 0; index < _spawnAnimations.size(); ++index) {
        SpawnAnimation& wipe = _spawnAnimations[index];
        engine::SpriteMask* mask = wipe.mask.Get();
        // A wipe lacking its mask, pieces or dust isn't played: its pieces show at once and it
        // adds nothing to the countdown.
        if (!mask || wipe.targets.empty() || wipe.particles.empty()) {
            for (auto& target : wipe.targets)
                if (auto* renderer = target.Get()) renderer->GetNode().SetActive(true);
            continue;
        }
        // Counted before its tween exists, so that the tween's tick has something to take away.
        ++countdown->left;
        mask->SetEnabled(true);
        for (auto& target : wipe.targets) {
            if (auto* renderer = target.Get()) {
                renderer->SetMask(mask);
                // The pieces are cut wherever the curtain covers them, so they can be switched on
                // now and come into view as it slides away.
                renderer->SetMaskInteraction(engine::MaskInteraction::VisibleOutsideMask);
                renderer->GetNode().SetActive(true);
            }
        }
        engine::tween::MoveLocal(tweens, mask->GetNode(), {0, kWipeRise}, engine::Seconds(kWipeTime))
            .SetEase(engine::Ease::InCubic)
            .OnKill([this, index, countdown, play] {
                // The wipe is found again by its index, as BuildWipe may have emptied or refilled
                // the list since the play began.
                if (play == _play && index < _spawnAnimations.size()) {
                    SpawnAnimation& wipe = _spawnAnimations[index];
                    for (auto& target : wipe.targets)
                        if (auto* renderer = target.Get())
                            renderer->SetMaskInteraction(engine::MaskInteraction::None);
                    if (auto* m = wipe.mask.Get()) m->SetEnabled(false);
                }
                // The tick stands outside the check because each countdown belongs to one play;
                // when a redraw kills the tween, the caller is still told.
                countdown->Tick();
            });
        for (auto& particle : wipe.particles) {
            engine::Node* dust = particle.Get();
            if (!dust) continue;
            dust->SetActive(true);
            const auto& puffs = dust->Children();
            for (std::size_t i = 0; i < puffs.size(); ++i) {
                engine::Node& puff = *puffs[i];
                // Spreads the puffs evenly across the width: six of them at a width of 2 end at
                // -1, -0.6, -0.2, 0.2, 0.6 and 1. The division needs at least two puffs, and
                // BuildWipe makes kPuffs of them.
                const float x =
                    (static_cast<float>(i) / static_cast<float>(puffs.size() - 1) - 0.5f) * _width;
                // Each puff starts at 0.6 of its final distance and drifts outwards, rising to 0.6
                // or 0.9 in turn.
                puff.SetLocalPosition({x * 0.6f, 0});
                puff.SetLocalScale({0.5f, 0.5f});
                auto* sprite = puff.GetComponent<engine::SpriteRenderer>();
                // The last play faded the puffs to transparent, so their colour is restored before
                // they are used again.
                if (sprite) sprite->SetColor(engine::Color::White());
                engine::tween::MoveLocal(tweens, puff, {x, 0.6f + 0.3f * static_cast<float>(i % 2)},
                                         engine::Seconds(0.7))
                    .SetEase(engine::Ease::OutQuad);
                engine::tween::Scale(tweens, puff, {1.3f, 1.3f}, engine::Seconds(0.7));
                if (sprite)
                    engine::tween::Colour(tweens, *sprite, engine::Color{1, 1, 1, 0}, engine::Seconds(0.7));
            }
        }
    }
    // No wipe was started, so no tween will ever tick and the caller is told before this method
    // returns.
    if (countdown->left == 0) {
        _pending.reset();
        if (countdown->done) std::exchange(countdown->done, nullptr)();
    }
}

void EquipmentVisualizer::SetAlpha(float alpha) {
    engine::Node* look = _lookNode.Get();
    if (!look) return;
    for (auto* renderer : look->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        // Pieces that aren't showing, such as ornaments not yet earned, keep their own alpha.
        if (!renderer->GetNode().ActiveInHierarchy()) continue;
        engine::Color colour = renderer->GetColor();
        colour.a = alpha;
        renderer->SetColor(colour);
    }
}

void EquipmentVisualizer::HandlePlacedArea(const std::string& areaId, const std::string& floorSkin) {
    // An empty name means the item has no patch.
    if (_floorPatch.empty()) return;
    // The patch is named "sheet:Area/skin"; it takes the floor's skin when the sheet draws one for the area.
    const auto colon = _floorPatch.find(':');
    const std::string sheet = colon == std::string::npos ? std::string() : _floorPatch.substr(0, colon + 1);
    // For a patch "floor:Hall/default" placed in Spa with the skin oak, this asks for
    // "floor:Spa/oak". If there is no such sprite, the template's own patch is used.
    std::string wanted = sheet + areaId + "/" + (floorSkin.empty() ? "default" : floorSkin);
    if (!_sprites || !_sprites(wanted)) wanted = _floorPatch;
    const engine::SpriteFrame* frame = _sprites ? _sprites(wanted) : nullptr;
    if (!frame) {
        engine::log::Error("{}: no floor patch {}", GetNode().Path(), wanted);
        return;
    }
    _patchSprite = wanted;
    // The old patch goes only after a sprite for the new one is found, so a failed lookup leaves
    // it in place.
    if (auto* previous = _patchNode.Get()) previous->Destroy();
    // The patch is a diamond of floor under the item, mapped like the room's floor so that its tiles meet.
    const engine::Vec2 centre = GetNode().WorldPosition();
    // A width of 2 gives a half of 1.1, and so a diamond 2.2 units wide and 1.1 high.
    const float half = _width * 0.55f;
    const std::vector<engine::Vec2> diamond{
        centre + engine::Vec2{-half, 0}, centre + engine::Vec2{0, -half / 2}, centre + engine::Vec2{half, 0},
        centre + engine::Vec2{0, half / 2}};
    std::vector<engine::Vertex> vertices;
    std::vector<std::uint16_t> indices;
    if (!AppendFloorFill(vertices, indices, diamond, *frame)) return;
    // The fill was worked out in world coordinates to line up with the room's floor. The mesh
    // hangs under this node, so the centre is taken off again or the patch would be shifted twice.
    for (auto& vertex : vertices) vertex.position -= centre;
    engine::Node& node = GetNode().CreateChild("FloorPatch");
    _patchNode = &node;
    auto& mesh = node.AddComponent<WorldMesh>();
    mesh.SetTriangles(frame->texture, std::move(vertices), std::move(indices));
    mesh.SetSorting(SalonBuilder::Ground, kPatchOrder, 0);
}

// A play that has ended has already given up its callback, so only a caller still waiting is told.
void EquipmentVisualizer::OnDestroy() {
    // The caller of a reveal cut short by the item's removal must not wait for it for ever.
    if (auto pending = std::exchange(_pending, nullptr); pending && pending->done)
        std::exchange(pending->done, nullptr)();
}

}  // namespace veloria
