#pragma once

#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <string>

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace veloria {

/// A message with an OK button, made from its template for one showing and gone once it is read.
class PopUp : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "PopUp"; }

    /// The message (already translated) and what runs when OK is pressed.
    void Init(const std::string& text, std::function<void()> actionOnClose);
    void OnOk();

protected:
    void OnCreate() override;

private:
    std::function<void()> _actionOnClose;
    engine::Label* _text = nullptr;
    engine::Button* _ok = nullptr;

    BOOST_DESCRIBE_CLASS(PopUp, (), (), (), (_text, _ok))
};

}  // namespace veloria
