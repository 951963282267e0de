/*
 * Puts a skin's sprites on the registered renderers and switches the objects tied to skins. Both a
 * change in the controller's current skin and an explicit preview end in PreviewSkin by id, which
 * searches the view's own list; the controller's choice is never written here.
 */
#include "game/salon/skins/skins_view.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/node.h"
#include "game/salon/equipment/skins_controller.h"

#include <algorithm>

namespace veloria {

SkinsView::SkinsView(std::vector<const Skin*> skins, SpriteLookup sprites)
    : _skins(std::move(skins)), _sprites(std::move(sprites)) {}

SkinsView::~SkinsView() = default;

void SkinsView::AddRenderer(std::string name, engine::SpriteRenderer& renderer) {
    _renderers.push_back({std::move(name), engine::Ref<engine::SpriteRenderer>(renderer)});
}

void SkinsView::AddObjectToActivate(std::string skinId, engine::Node& object) {
    _activations.push_back({std::move(skinId), engine::Ref<engine::Node>(object)});
}

ISkinsController& SkinsView::Controller() {
    // Built on first use only, and skipped for good once SetController has bound another
    // controller.
    if (!_controller) {
        _ownController = std::make_unique<SkinsController>();
        std::vector<ISkin*> skins;
        for (const Skin* skin : _skins) skins.push_back(const_cast<Skin*>(skin));
        _ownController->CopySkins(skins, "");
        SetController(*_ownController);
    }
    return *_controller;
}

void SkinsView::SetController(ISkinsController& controller) {
    // Kept as a plain pointer, so the controller must outlive its use by this view.
    _controller = &controller;
    controller.CurrentSkin().Subscribe(*this, [this](ISkin* const& skin) {
        if (skin) PreviewSkin(skin->Id());
    });
}

void SkinsView::PreviewSkin(const ISkin* skin) {
    if (skin) PreviewSkin(skin->Id());
}

void SkinsView::PreviewSkin(std::string_view id) {
    const auto found = std::ranges::find_if(_skins, [id](const Skin* skin) { return skin->Id() == id; });
    if (found == _skins.end()) return;
    const Skin& skin = **found;
    _visualizedSkin.Set(const_cast<Skin*>(&skin));
    for (const Renderer& part : _renderers) {
        engine::SpriteRenderer* renderer = part.renderer.Get();
        const SkinRendererContent* content = skin.GetContent(part.name);
        // A part the skin says nothing about keeps what it shows.
        if (!renderer || !content) continue;
        // An empty sprite name, or a view without a lookup, clears the renderer, unlike a missing
        // content entry.
        renderer->SetSprite(content->Sprite().empty() || !_sprites ? nullptr : _sprites(content->Sprite()));
    }
    // An object listed under several skins ends as the last of them says.
    for (const Skin* listed : _skins) {
        // With skins A and B listed in that order and one object under both, previewing A turns it
        // on for A and then off for B.
        for (const Activation& activation : _activations) {
            engine::Node* object = activation.object.Get();
            if (object && activation.skinId == listed->Id()) object->SetActive(listed == &skin);
        }
    }
}

void SkinsView::ClearSkinPreview() {
    // When the controller has no current skin, the null is ignored and the preview stays on show.
    if (_controller) PreviewSkin(_controller->CurrentSkin().Value());
}

}  // namespace veloria
