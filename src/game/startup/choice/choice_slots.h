#pragma once

#include "engine/render/draw_types.h"
#include "engine/scene/component.h"
#include "game/startup/choice/choice_types.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Button;
class Image;
class Label;
struct BuildContext;
struct SpriteFrame;
}  // namespace engine

namespace veloria {

/// One avatar of the first-run choice: the portrait on a card whose colours tell whether it is chosen. Its
/// parts are the children "Background", "Border", "Art" and "Check" of its button.
class CharapterSlot : public engine::Component {
public:
    [[nodiscard]] CharacterAvatar CurrentCharapter() const { return _charapter; }
    [[nodiscard]] engine::Button* Button() const { return _button; }
    [[nodiscard]] CharapterSlotState State() const { return _state; }

    /// Reports the avatar and shows the slot chosen.
    void Select();
    void Deselect() { UpdateView(CharapterSlotState::Inactive); }
    void UpdateView(CharapterSlotState state);

    std::function<void(CharacterAvatar)> OnSelect;

    /// "art" (and for locations "completedArt") name the slot's pictures.
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

    [[nodiscard]] const char* TypeName() const override { return "CharapterSlot"; }

protected:
    void OnCreate() override;

private:
    CharacterAvatar _charapter = CharacterAvatar::None;
    const engine::SpriteFrame* _art = nullptr;
    engine::Button* _button = nullptr;
    engine::Image* _mainArt = nullptr;
    engine::Image* _mainBackground = nullptr;
    engine::Image* _border = nullptr;
    engine::Image* _check = nullptr;
    engine::Color _activeBackground = engine::Color::FromHex("#FFC6CE");
    engine::Color _activeBorder = engine::Color::FromHex("#D9467F");
    engine::Color _inactiveBackground = engine::Color::FromHex("#FFFDFA");
    engine::Color _inactiveBorder = engine::Color::FromHex("#C8AEF5");
    CharapterSlotState _state = CharapterSlotState::Inactive;

    BOOST_DESCRIBE_CLASS(CharapterSlot, (), (), (),
                         (_charapter, _activeBackground, _activeBorder, _inactiveBackground, _inactiveBorder))
};

/// One salon location of the first-run choice: its postcard, grey once finished, and its name below. Its
/// parts are the children "Border", "Art", "CompletedArt", "TextBox", "TextBoxShadow" and "Description".
class LocationSlot : public engine::Component {
public:
    static constexpr float kActiveScale = 1.25f;
    static constexpr float kScaleSeconds = 0.3f;

    [[nodiscard]] SalonLocation CurrentLocation() const { return _location; }
    [[nodiscard]] engine::Button* Button() const { return _button; }
    [[nodiscard]] LocationSlotState State() const { return _currentState; }

    /// Reports the location and shows the slot chosen; a finished slot ignores it.
    void Select();
    /// Shows the slot as not chosen, unless it is finished.
    void Deselect();
    void MarkAsCompleted() { UpdateView(LocationSlotState::Completed); }
    void UpdateView(LocationSlotState state);

    std::function<void(SalonLocation)> OnSelect;

    /// "art" (and for locations "completedArt") name the slot's pictures.
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

    [[nodiscard]] const char* TypeName() const override { return "LocationSlot"; }

protected:
    void OnCreate() override;

private:
    SalonLocation _location = SalonLocation::None;
    const engine::SpriteFrame* _art = nullptr;
    const engine::SpriteFrame* _completedArtSprite = nullptr;
    engine::Button* _button = nullptr;
    engine::Label* _description = nullptr;
    engine::Image* _mainArt = nullptr;
    /// The postcard's "_bw" form, shown instead of the art once the location is finished.
    engine::Image* _completedArt = nullptr;
    engine::Image* _border = nullptr;
    engine::Image* _textBox = nullptr;
    engine::Image* _textBoxShadow = nullptr;
    LocationSlotState _currentState = LocationSlotState::Inactive;

    BOOST_DESCRIBE_CLASS(LocationSlot, (), (), (), (_location))
};

}  // namespace veloria
