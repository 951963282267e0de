#pragma once

#include "engine/render/draw_types.h"
#include "engine/scene/component.h"
#include "game/framework/rewards/loot_box_type.h"
#include "game/framework/rewards/reward_config.h"
#include "game/framework/windows/popup_window.h"
#include "game/hud/popups/rewards/reward_icons.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Input;
class Label;
class RectTransform;
}  // namespace engine

namespace veloria {

/// What a checkpoint's lootbox holds, as its configuration lists it.
class ILootboxContents {
public:
    virtual ~ILootboxContents() = default;
    [[nodiscard]] virtual std::vector<RewardConfig> Contents(LootBoxType type) const = 0;
};

/// The bubble over a checkpoint of the daily-reward progress bar: what its lootbox holds, or that it is
/// collected. It points at the checkpoint from above or below, whichever half of the screen it is in, and
/// closes at a tap outside it.
class SliderInfoWindow : public PopupWindow, public engine::Updatable {
public:
    /// Where the pointer sits from the checkpoint's centre: a little right of it and below.
    static constexpr engine::Vec2 kPointOffset{5, 30};

    [[nodiscard]] WindowType GetWindowType() const override { return WindowType::Others; }
    [[nodiscard]] const char* TypeName() const override { return "SliderInfoWindow"; }

    void Inject(ILootboxContents& contents) { _contents = &contents; }
    /// `icons="Soft,icons:coin; ..."`: the icon of each reward kind in the slots.
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

    using PopupWindow::Open;
    void Open(engine::RectTransform* checkpoint, LootBoxType type, int daysLeft, bool collected);
    void Hide() override;

    /// The bubble's horizontal pivot for a point `x` from the canvas's left: kept inside the canvas.
    [[nodiscard]] static float PivotX(float x, float bubbleWidth, float canvasWidth);
    [[nodiscard]] engine::RectTransform* CanvasRect() const;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    std::vector<engine::Node*> Slots() const;

    ILootboxContents* _contents = nullptr;
    const engine::Input* _input = nullptr;
    RewardIcons _icons;
    bool _openedThisFrame = false;

    engine::RectTransform* _bubble = nullptr;
    engine::RectTransform* _tailRectTransform = nullptr;
    /// Its children are the slots, each with an image "Icon" and a label "Amount".
    engine::RectTransform* _slotsPool = nullptr;
    engine::Label* _text = nullptr;

    BOOST_DESCRIBE_CLASS(SliderInfoWindow, (PopupWindow), (), (),
                         (_bubble, _tailRectTransform, _slotsPool, _text))
};

}  // namespace veloria
