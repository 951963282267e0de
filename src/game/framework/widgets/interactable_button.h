#pragma once

#include "engine/scene/component.h"
#include "game/framework/widgets/graphic_list.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <string>

namespace engine {
class Button;
class Image;
struct BuildContext;
}  // namespace engine

namespace veloria {

/// A button that stays marked while it is the chosen one (the market's tabs): recoloured, with a border.
/// Only code takes the mark away; a tap elsewhere leaves it.
class InteractableButton : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "InteractableButton"; }

    /// Replaces every click listener.
    void OnClick(std::function<void()> action) { _onClick = std::move(action); }
    void SetInteractable(bool interactable);
    /// Marks the button; `fromEvents` is false for calls from code.
    void OnSelect(bool fromEvents = false);
    /// From code, takes the mark away; a deselection coming from the pointer re-selects instead.
    void OnDeselect(bool fromEvents = false);
    void UpdateIndicator(bool show);
    [[nodiscard]] bool IsSelected() const { return _isSelected; }
    [[nodiscard]] engine::Button* Button() const { return _button; }
    GraphicList& UsedGraphic() { return _usedGraphic; }

    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

protected:
    void OnStart() override;
    void OnDestroy() override { _onClick = nullptr; }

private:
    engine::Button* _button = nullptr;
    GraphicList _usedGraphic;
    engine::Color _defaultColor = engine::Color::White();
    engine::Color _selectedColor = engine::Color::White();
    engine::Image* _border = nullptr;
    engine::Node* _indicator = nullptr;
    bool _isSelected = false;
    std::function<void()> _onClick;
    BOOST_DESCRIBE_CLASS(InteractableButton, (), (), (), (_button, _defaultColor, _selectedColor, _border))
};

}  // namespace veloria
