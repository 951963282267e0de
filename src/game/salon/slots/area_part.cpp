/*
 * Gives an area's floor or wall its fixed set of looks and publishes the art name to draw. The
 * controller holds what is owned and worn, while _shown follows it through ShowWorn and is
 * overridden by a preview until the next ShowWorn.
 */
#include "game/salon/slots/area_part.h"

#include "game/salon/model/area.h"

namespace veloria {

namespace {

std::string PreviewSprite(const std::string& areaId, IAreaPart::Kind kind, const char* art) {
    // For an area "hall" the default look gives "world_floors:hall/default" or
    // "world_walls:hall/default/back_x".
    if (kind == IAreaPart::Kind::Floor) return "world_floors:" + areaId + "/" + art;
    return "world_walls:" + areaId + "/" + art + "/back_x";
}

}  // namespace

AreaPart::AreaPart(BaseArea& area, Kind kind) : _area(area), _kind(kind) {
    _skins.reserve(std::size(kLooks));
    for (const LookKind& look : kLooks)
        _skins.emplace_back(look.id, look.type, PreviewSprite(area.ID(), kind, look.art),
                            std::vector<SkinRendererContent>{});
    std::vector<ISkin*> skins;
    // Addresses are taken only once _skins is complete, and it must not grow afterwards, as that
    // could move the elements.
    for (Skin& skin : _skins) skins.push_back(&skin);
    _controller.CopySkins(skins, area.ID() + (kind == Kind::Floor ? "_floor" : "_wall"));
    _controller.CurrentSkin().Subscribe(*this, [this](ISkin* const&) { ShowWorn(); });
    // A new part owns and wears its free look before any save is read.
    DeserializeSkins(nullptr);
}

const char* AreaPart::ArtOf(const ISkin* skin) {
    if (skin)
        for (const LookKind& look : kLooks)
            if (skin->Id() == look.id) return look.art;
    // No skin, or an id outside kLooks, falls back to the free look's art.
    return kLooks[0].art;
}

void AreaPart::ShowWorn() { _shown.Set(ArtOf(_controller.CurrentSkin().Value())); }

void AreaPart::PreviewSkin(const std::string& skinId) {
    if (const ISkin* skin = _controller.GetSkinById(skinId)) _shown.Set(ArtOf(skin));
}

void AreaPart::ClearSkinPreview() { ShowWorn(); }

bool AreaPart::CanBeSelected() const { return _area.IsAvailable(); }

void AreaPart::DeserializeSkins(const SerializedSkinsData* data) {
    _controller.Deserialize(data);
    if (!_controller.CurrentSkin().Value())
        if (const ISkin* first = _controller.DefaultSkin()) _controller.SetCurrentSkin(first->Id());
    // Called even if the worn look did not change, so loading also ends a preview.
    ShowWorn();
}

}  // namespace veloria
