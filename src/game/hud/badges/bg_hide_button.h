#pragma once

#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace veloria {

/// The background behind one-at-a-time windows and popups: a tap on it closes the window in front, unless
/// that window must not be closed by a stray tap.
class BGHideButton final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "BGHideButton"; }

protected:
    void OnCreate() override;

private:
    void OnTap();

    engine::Button* _button = nullptr;
    engine::Image* _imageBlock = nullptr;
    BOOST_DESCRIBE_CLASS(BGHideButton, (), (), (), (_button, _imageBlock))
};

/// Marks the main user-interface canvas.
class MainCanvas final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "MainCanvas"; }
};

}  // namespace veloria
