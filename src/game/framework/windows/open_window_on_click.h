#pragma once

#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <string>

namespace veloria {

class BaseWindow;

/// Opens a window, found by its node's name among the loaded scenes, when the button it sits on is tapped.
/// For screens whose button and window are built apart, such as the gallery.
class OpenWindowOnClick : public engine::Component {
public:
    [[nodiscard]] BaseWindow* FindWindow() const;
    [[nodiscard]] const char* TypeName() const override { return "OpenWindowOnClick"; }

protected:
    void OnCreate() override;

private:
    std::string _window;
    std::string _source;

    BOOST_DESCRIBE_CLASS(OpenWindowOnClick, (), (), (), (_window, _source))
};

}  // namespace veloria
