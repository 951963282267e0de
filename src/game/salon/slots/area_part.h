#pragma once

#include "engine/core/lifetime.h"
#include "engine/reactive/property.h"
#include "game/salon/construction/construction_world.h"
#include "game/salon/equipment/skin.h"
#include "game/salon/equipment/skins_controller.h"
#include "game/startup/save/serialized_salon.h"

#include <string>
#include <vector>

namespace veloria {

class BaseArea;

/// The floor or the walls of an area: the looks it can wear, which of them the player owns and wears, and
/// the look on show, which construction mode may swap for a preview without changing what is worn.
class AreaPart : public virtual IAreaPart, public ISkinsView, public engine::Owner {
public:
    /// The looks of every area part, in the order construction mode offers them: the free one first.
    struct LookKind {
        const char* id;
        SkinType type;
        /// The art's name for the look in the world sheets.
        const char* art;
    };
    static constexpr LookKind kLooks[] = {{"default", SkinType::Default, "default"},
                                          {"premium", SkinType::WhiteGold, "white_gold"},
                                          {"pomella", SkinType::Pomella, "pomella"}};

    AreaPart(BaseArea& area, Kind kind);
    AreaPart(const AreaPart&) = delete;
    AreaPart& operator=(const AreaPart&) = delete;

    [[nodiscard]] Kind PartKind() const override { return _kind; }
    [[nodiscard]] ISkinsView& SkinsView() override { return *this; }
    [[nodiscard]] BaseArea& Area() const { return _area; }

    // ISkinsView
    [[nodiscard]] ISkinsController& Controller() override { return _controller; }
    void PreviewSkin(const std::string& skinId) override;
    void ClearSkinPreview() override;

    /// The art name of the look on show: the previewed one, else the worn one.
    [[nodiscard]] const engine::ReadOnlyProperty<std::string>& ShownLook() const { return _shown; }
    /// Picked in construction mode only once its area is open.
    [[nodiscard]] bool CanBeSelected() const;

    [[nodiscard]] SerializedSkinsData SerializeSkins() const { return _controller.Serialize(); }
    /// Reads the saved looks; without a record, or one that names no look it has, the part owns and wears
    /// its free look.
    void DeserializeSkins(const SerializedSkinsData* data);

private:
    [[nodiscard]] static const char* ArtOf(const ISkin* skin);
    void ShowWorn();

    BaseArea& _area;
    Kind _kind;
    std::vector<Skin> _skins;
    SkinsController _controller;
    engine::Property<std::string> _shown{std::string(kLooks[0].art)};
};

class Floor final : public AreaPart, public IFloor {
public:
    explicit Floor(BaseArea& area) : AreaPart(area, Kind::Floor) {}
};

class Wall final : public AreaPart, public IWall {
public:
    explicit Wall(BaseArea& area) : AreaPart(area, Kind::Wall) {}
};

}  // namespace veloria
