#pragma once

#include "engine/render/draw_types.h"
#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace veloria {

/// A small coloured tab: selecting it blends its face and caption to the selected colours with a click and
/// shows its border; deselecting blends them back.
class ShopTab final : public engine::Component {
public:
    static constexpr float kBlendSeconds = 0.3f;

    [[nodiscard]] const char* TypeName() const override { return "ShopTab"; }
    /// Animated; nothing happens when the tab already is in that state.
    void Select(bool selected);
    /// At once, without the click and leaving the border as it is.
    void SelectInstant(bool selected);
    [[nodiscard]] bool IsSelected() const { return _selected; }
    [[nodiscard]] engine::Button* GetButton() const { return _button; }

private:
    void Show(float t);

    engine::Image* _image = nullptr;
    engine::Image* _imageBorder = nullptr;
    engine::Label* _text = nullptr;
    engine::Button* _button = nullptr;
    engine::Color _notSelectedButton;
    engine::Color _notSelectedText;
    engine::Color _selectedButton;
    engine::Color _selectedText;
    bool _selected = false;
    bool _inited = false;
    BOOST_DESCRIBE_CLASS(ShopTab, (), (), (),
                         (_image, _imageBorder, _text, _button, _notSelectedButton, _notSelectedText,
                          _selectedButton, _selectedText, _selected))
};

}  // namespace veloria
