#pragma once

#include "engine/scene/component.h"
#include "game/framework/widgets/button_colors.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>

namespace engine {
struct BuildContext;
struct SpriteFrame;
}  // namespace engine

namespace veloria {

// Gallery pieces that dress a widget template the way a window's code would: they let a player try the kit
// by tapping, without a window of the game around it.

/// Gives the button template on its node a caption, a colour scheme and a usable state.
class GalleryButton : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "GalleryButton"; }

protected:
    void OnStart() override;

private:
    std::string _caption;
    Colors _color = Colors::Green;
    bool _interactable = true;
    int _presses = 0;
    BOOST_DESCRIBE_CLASS(GalleryButton, (), (), (), (_caption, _color, _interactable))
};

/// Gives the row template on its node a title and a level, and buys a level at every fire of its coin
/// button: hold it to watch the level bar fill block by block.
class GalleryItemRow : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "GalleryItemRow"; }
    /// Markup: the logo by sprite name.
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

protected:
    void OnStart() override;

private:
    std::string _title;
    std::string _detail;
    const engine::SpriteFrame* _icon = nullptr;
    int _level = 0;
    bool _bought = true;
    BOOST_DESCRIBE_CLASS(GalleryItemRow, (), (), (), (_title, _detail, _level, _bought))
};

}  // namespace veloria
