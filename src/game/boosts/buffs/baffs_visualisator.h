#pragma once

#include "engine/render/draw_types.h"
#include "engine/scene/component.h"
#include "game/boosts/buffs/baff_icons.h"
#include "game/boosts/buffs/baffs_hud_handler.h"
#include "game/framework/helpers/time_span.h"
#include "game/framework/pools/children_pool.h"

#include <boost/describe/class.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Image;
class Label;
class Node;
class RectTransform;
}  // namespace engine

namespace veloria {

class Baff;
class BaffsContainer;
class BonusHUDButton;

/// One countdown on the HUD: the buff's icon and the time it has left.
class BaffSlot final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "BaffSlot"; }
    void UpdateView(TimeSpan left, const engine::SpriteFrame* sprite);
    void UpdateView(TimeSpan left);

private:
    engine::Image* _mainImage = nullptr;
    engine::Label* _counterText = nullptr;
    BOOST_DESCRIBE_CLASS(BaffSlot, (), (), (), (_mainImage, _counterText))
};

/// One line of a manager's buff list: a coloured background and its description.
class ManagerBaffInfoSlot final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "ManagerBaffInfoSlot"; }
    void SetText(std::string_view text);
    /// The prefix, a space, then the text it had.
    void AddTextPrefix(std::string_view prefix);
    void SetColor(const engine::Color& color);

private:
    engine::Image* _background = nullptr;
    engine::Label* _description = nullptr;
    std::string _text;
    BOOST_DESCRIBE_CLASS(ManagerBaffInfoSlot, (), (), (), (_background, _description))
};
using ManagerBaffInfoSlotsPool = ChildrenPool<ManagerBaffInfoSlot>;
using BaffSlotsPool = ChildrenPool<BaffSlot>;

/// The HUD side of the buffs: a countdown slot for every running buff shown on the HUD, back to the pool a
/// second after the buff ends, and the row of offer buttons on which the offer cycle puts its kinds.
class BaffsVisualisator final : public engine::Component, public IBaffOfferButtons {
public:
    static constexpr const char* kSlotTemplate = "hud/buff_slot";

    [[nodiscard]] const char* TypeName() const override { return "BaffsVisualisator"; }
    /// Markup: `sprites="buffs"`, the sheet of the slot icons.
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);
    void Inject(BaffsContainer& container);

    [[nodiscard]] bool HasFreeHUDButton() const override { return GetFreeHUDButton() != nullptr; }
    [[nodiscard]] BonusHUDButton* GetFreeHUDButton() const;
    bool TryAddBaffOfferToHUD(BaffType type, std::function<void(BaffType)> onRefuse) override;
    void RemoveBaffOfferFromHUD(BaffType type) override;
    void RefreshButtons();

    [[nodiscard]] std::size_t SlotsShown() const { return _usedSlots.size(); }

protected:
    void OnCreate() override;

private:
    void Bind();
    void OnAddBaff(const std::shared_ptr<Baff>& baff);
    void OnTickBaff();

    BaffsContainer* _container = nullptr;
    BaffIcons _sprites;
    engine::RectTransform* _slots = nullptr;
    engine::RectTransform* _buttons = nullptr;
    std::optional<BaffSlotsPool> _pool;
    std::vector<BonusHUDButton*> _baffHUDButtons;
    std::map<std::shared_ptr<Baff>, BaffSlot*> _usedSlots;
    bool _created = false;
    bool _bound = false;
    BOOST_DESCRIBE_CLASS(BaffsVisualisator, (), (), (), (_slots, _buttons))
};

}  // namespace veloria
