#pragma once

#include "engine/reactive/subject.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace engine {
class Button;
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace veloria {

/// A plain read-out of the player's coins, gems and level, for screens other than the main bar.
class ResourcesPanel final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "ResourcesPanel"; }

protected:
    void OnStart() override;

private:
    void ShowLevel();

    engine::Label* _softMoneyText = nullptr;
    engine::Label* _hardMoneyText = nullptr;
    engine::Label* _expLvlText = nullptr;
    BOOST_DESCRIBE_CLASS(ResourcesPanel, (), (), (), (_softMoneyText, _hardMoneyText, _expLvlText))
};

/// A fold-out menu: its button slides the strip of entries in, turns its icon half a turn and shrinks the
/// scene buttons beside it; the button again, or any entry, folds it back.
class ButtonsMenu final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "ButtonsMenu"; }
    [[nodiscard]] bool IsOpen() const { return _isOpen; }
    engine::Subject<> AnimationFinished;

protected:
    void OnStart() override;

private:
    void Toggle();

    engine::RectTransform* _RT = nullptr;
    engine::RectTransform* _content = nullptr;
    engine::RectTransform* _questSceneButtonsBlockRT = nullptr;
    engine::Button* _menuButton = nullptr;
    engine::Image* _menuButtonImage = nullptr;
    bool _isOpen = false;
    float _defaultPosX = 0;
    std::vector<engine::Button*> _buttons;
    int _btnCount = 0;
    engine::Sequence _sequence;
    BOOST_DESCRIBE_CLASS(ButtonsMenu, (), (), (),
                         (_RT, _content, _questSceneButtonsBlockRT, _menuButton, _menuButtonImage))
};

}  // namespace veloria
