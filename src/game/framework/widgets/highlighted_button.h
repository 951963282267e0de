/*
 * Holds the action, the colours and the graphics of a selectable button. The setters only store
 * values; the colours reach the graphics at the next OnSelect or OnDeselect.
 */
#pragma once

#include "engine/scene/component.h"
#include "game/framework/widgets/graphic_list.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Graphic;
struct BuildContext;
}  // namespace engine

namespace veloria {

/// A button whose graphics take a highlight colour while it is selected (the equipment window's tabs); some
/// graphics may name colours of their own.
class HighlightedButton : public engine::Component {
public:
    struct ButtonWrapper {
        // Not owned, and skipped when null; it has to stay alive as long as this entry is painted.
        engine::Graphic* gr = nullptr;
        engine::Color selectedColor = engine::Color::White();
        engine::Color defaultColor = engine::Color::White();
    };

    [[nodiscard]] const char* TypeName() const override { return "HighlightedButton"; }

    // Replaces the earlier action. It is looked up at click time, so it may be set before or after
    // start, and an empty one makes clicks do nothing.
    void OnClick(std::function<void()> action) { _onClick = std::move(action); }
    void OnSelect();
    void OnDeselect();
    void SetColors(engine::Color selected, engine::Color normal) {
        _selectedColor = selected;
        _defaultColor = normal;
    }
    void AddOverride(ButtonWrapper wrapper) { _overrides.push_back(wrapper); }
    GraphicList& UsedGraphic() { return _usedGraphic; }

    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

protected:
    void OnStart() override;

private:
    // When left null, OnStart takes the button on the same node.
    engine::Button* _button = nullptr;
    GraphicList _usedGraphic;
    engine::Color _selectedColor = engine::Color::White();
    engine::Color _defaultColor = engine::Color::White();
    std::vector<ButtonWrapper> _overrides;
    std::function<void()> _onClick;
    BOOST_DESCRIBE_CLASS(HighlightedButton, (), (), (), (_button, _selectedColor, _defaultColor))
};

}  // namespace veloria
