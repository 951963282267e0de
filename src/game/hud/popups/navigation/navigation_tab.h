#pragma once

#include "engine/render/draw_types.h"
#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <string>

namespace engine {
class Button;
class Label;
struct SpriteFrame;
}  // namespace engine

namespace veloria {

/// How every tab of a navigation panel looks, chosen or not.
struct NavigationArt {
    const engine::SpriteFrame* NormalSprite = nullptr;
    const engine::SpriteFrame* PressedSprite = nullptr;
    engine::Color NormalTextColor = engine::Color::FromHex("#54305E");
    engine::Color PressedTextColor = engine::Color::FromHex("#FFFDFA");
};

/// One tab of a navigation panel: a tap runs its action (the window scrolls to the section) and chooses it.
class NavigationTab : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "NavigationTab"; }

    void Initialize(const NavigationArt& art, std::string id, const std::string& text, bool selected,
                    std::function<void()> onClickAction, std::function<void(NavigationTab&)> onClickCallback);
    /// The panel hears of it first (and deselects the others), then the tab takes the chosen look.
    void Select();
    void Deselect();
    void SetSiblingIndex(int index);

    [[nodiscard]] const std::string& Id() const { return _id; }
    [[nodiscard]] bool IsSelected() const { return _selected; }
    [[nodiscard]] engine::Button* Button() const { return _button; }

private:
    void Show(bool selected);

    NavigationArt _artConfig;
    std::function<void()> _onClickAction;
    std::function<void(NavigationTab&)> _onClickCallback;
    std::string _id;
    bool _selected = false;

    engine::Button* _button = nullptr;
    engine::Label* _textBox = nullptr;

    BOOST_DESCRIBE_CLASS(NavigationTab, (), (), (), (_button, _textBox))
};

}  // namespace veloria
