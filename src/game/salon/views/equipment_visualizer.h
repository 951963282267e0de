#pragma once

#include "engine/core/ref.h"
#include "engine/graphics/sprite_mask.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/render/sprite_frame.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace veloria {

class ISkin;
class ISkinsController;

/// How a placed item looks: its current skin drawn under the view's node, the floor patch beneath it, its
/// transparency and the wipe that reveals it when it is first shown.
class EquipmentVisualizer final : public engine::Component {
public:
    /// Draws a look ("default", "recolor", ...) of the item under the node; false when there is no such look.
    using Painter = std::function<bool(engine::Node& node, const std::string& look)>;
    using Sprites = std::function<const engine::SpriteFrame*(std::string_view)>;

    /// One wipe: the mask slides off the target pieces, which draw only outside it, and the particles start.
    struct SpawnAnimation {
        engine::Ref<engine::SpriteMask> mask;
        std::vector<engine::Ref<engine::SpriteRenderer>> targets;
        std::vector<engine::Ref<engine::Node>> particles;
    };

    [[nodiscard]] const char* TypeName() const override { return "EquipmentVisualizer"; }

    void SetPainter(Painter painter) { _painter = std::move(painter); }
    void SetSprites(Sprites sprites) { _sprites = std::move(sprites); }
    /// The design data's floor patch ("sheet:Area/skin") and the wipe's particle sprite.
    void SetDesign(std::string floorPatch, std::string wipeParticle, float width, float height);

    /// Draws the controller's current skin now and on every change.
    void SetController(ISkinsController& skins);
    /// Draws another of the item's looks for a while, owning nothing; the controller's next change or
    /// `ClearSkinPreview` brings the current look back.
    void PreviewSkin(const ISkin* skin);
    void ClearSkinPreview();
    /// The skin kind currently drawn ("default" before any).
    [[nodiscard]] const std::string& Look() const { return _look; }
    [[nodiscard]] engine::Node* LookNode() const { return _lookNode.Get(); }
    /// Runs on every redraw of the look, after it is drawn.
    void OnRedrawn(std::function<void()> listener) { _onRedrawn = std::move(listener); }

    /// The floor patch previews the area floor's skin when it has one of that name, else its first.
    void HandlePlacedArea(const std::string& areaId, const std::string& floorSkin);
    [[nodiscard]] const std::string& FloorPatchSprite() const { return _patchSprite; }

    /// Every active sprite among the look takes the alpha; inactive ones keep theirs.
    void SetAlpha(float alpha);

    [[nodiscard]] std::vector<SpawnAnimation>& SpawnAnimations() { return _spawnAnimations; }
    /// Plays every wipe from its start and calls `onComplete` exactly once: when the last wipe ends, or at
    /// once when none can play.
    void PlaySpawnAnimation(std::function<void()> onComplete);

protected:
    void OnDestroy() override;

private:
    void Paint(const std::string& look);
    void BuildWipe();
    void ResetWipe(SpawnAnimation& wipe);

    Painter _painter;
    ISkinsController* _skins = nullptr;
    Sprites _sprites;
    std::function<void()> _onRedrawn;
    std::string _look = "default";
    std::string _floorPatch;
    std::string _patchSprite;
    std::string _wipeParticle;
    float _width = 2;
    float _height = 2;
    engine::Ref<engine::Node> _lookNode;
    engine::Ref<engine::Node> _patchNode;
    std::vector<SpawnAnimation> _spawnAnimations;
    struct Countdown;
    std::shared_ptr<Countdown> _pending;
    std::uint64_t _play = 0;  ///< the latest play; a wipe of an earlier one that ends late completes nothing
};

}  // namespace veloria
