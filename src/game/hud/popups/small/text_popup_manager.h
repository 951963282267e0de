#pragma once

#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <string>

namespace veloria {

class PopUp;

/// Makes simple text popups with an OK button: each is a new copy of the template, which runs its close
/// action and goes when OK is pressed.
class TextPopUpManager : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "TextPopUpManager"; }

    /// A new popup under this object showing `text` (already translated); null when the template cannot be
    /// built.
    PopUp* CreatePopUp(const std::string& text, std::function<void()> actionOnClose = {});

private:
    std::string _textPopUp = "ui/popups/text_popup";
    BOOST_DESCRIBE_CLASS(TextPopUpManager, (), (), (), (_textPopUp))
};

}  // namespace veloria
