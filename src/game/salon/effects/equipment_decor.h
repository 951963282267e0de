#pragma once

#include "engine/core/ref.h"
#include "engine/reactive/property.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "game/salon/equipment/skin_type.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class ParticleEmitter;
class SpriteMask;
class SpriteRenderer;
struct BuildContext;
struct SpriteFrame;
}  // namespace engine

namespace veloria {

class IEquipment;
class ISkin;

/// An ornament on an equipment view: it appears, with a wipe, once the item's upgrade progress passes its
/// index, and its sprite follows the item's skin type.
///     <EquipmentDecor index="2" skins="Default:equipment_front:Reception/ornament,WhiteGold:..."/>
class EquipmentDecor : public engine::Component {
public:
    struct SkinSprite {
        SkinType skinType = SkinType::Default;
        const engine::SpriteFrame* sprite = nullptr;
    };

    [[nodiscard]] const char* TypeName() const override { return "EquipmentDecor"; }
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

    /// Follows the view's shown skin and the model's level from now on, and shows the current progress
    /// without the wipe.
    void Init(const engine::ReadOnlyProperty<ISkin*>& visualizedSkin, IEquipment& model);
    void Hide();
    void Show(bool silent);
    void ShowSkin(SkinType type);
    void UpdateState(std::int32_t currentIteration, bool silent);
    void PlaySpawnAnimation();
    void ResetSpawnAnimation();

    // Design data, for authoring and tests.
    void SetIndex(std::int32_t index) { _index = index; }
    void SetSkins(std::vector<SkinSprite> skins) { _skins = std::move(skins); }
    void SetWipe(engine::SpriteMask* mask, engine::ParticleEmitter* sparkle);
    [[nodiscard]] bool IsShown() const;

private:
    [[nodiscard]] engine::SpriteRenderer* Renderer();

    std::int32_t _index = 0;
    std::vector<SkinSprite> _skins;
    engine::Ref<engine::SpriteMask> _spriteMask;
    engine::Ref<engine::ParticleEmitter> _spawnAnimation;
    float _dur = 0.3f;
    engine::Ease _ease = engine::Ease::InCubic;
    engine::SpriteRenderer* _spriteRenderer = nullptr;
};

}  // namespace veloria
