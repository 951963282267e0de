#pragma once

#include "engine/core/lifetime.h"
#include "engine/core/ref.h"
#include "engine/reactive/property.h"
#include "game/salon/equipment/skin.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
class SpriteRenderer;
struct SpriteFrame;
}  // namespace engine

namespace veloria {

class ISkinsController;
class SkinsController;

/// The scene side of skins: the named renderers of one view and the looks that can be put on them. It
/// follows a controller's current skin, and can show another skin as a preview without changing what is
/// owned or chosen.
class SkinsView : public engine::Owner {
public:
    using SpriteLookup = std::function<const engine::SpriteFrame*(std::string_view)>;

    SkinsView(std::vector<const Skin*> skins, SpriteLookup sprites);
    ~SkinsView();

    /// A part of the view that skins dress, by the name the skins' contents use.
    void AddRenderer(std::string name, engine::SpriteRenderer& renderer);
    /// An object shown only while `skinId` is the skin on show.
    void AddObjectToActivate(std::string skinId, engine::Node& object);

    /// The bound controller; without one, the view makes its own from its skins (full ids "_" + id).
    [[nodiscard]] ISkinsController& Controller();
    /// Follows the controller's current skin from now on, the current one included.
    void SetController(ISkinsController& controller);
    [[nodiscard]] const engine::ReadOnlyProperty<ISkin*>& VisualizedSkin() const { return _visualizedSkin; }
    [[nodiscard]] std::size_t RenderersCount() const { return _renderers.size(); }
    [[nodiscard]] const std::vector<const Skin*>& AllSkins() const { return _skins; }

    /// Shows the skin whose id is exactly `id`; an unknown id changes nothing.
    void PreviewSkin(std::string_view id);
    void PreviewSkin(const ISkin* skin);
    /// Back to the controller's current skin.
    void ClearSkinPreview();
    /// Stops following the controller.
    void Dispose() { GetLifetime().End(); }

private:
    struct Renderer {
        std::string name;
        engine::Ref<engine::SpriteRenderer> renderer;
    };
    struct Activation {
        std::string skinId;
        engine::Ref<engine::Node> object;
    };

    std::vector<const Skin*> _skins;
    SpriteLookup _sprites;
    std::vector<Renderer> _renderers;
    std::vector<Activation> _activations;
    engine::Property<ISkin*> _visualizedSkin{nullptr};
    ISkinsController* _controller = nullptr;
    std::unique_ptr<SkinsController> _ownController;
};

}  // namespace veloria
