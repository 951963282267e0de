#pragma once

#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <string>

namespace veloria {

/// A gallery button that switches on a panel that is not a window, found by its root's name.
class ShowPanelOnClick : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "ShowPanelOnClick"; }

protected:
    void OnCreate() override;

private:
    std::string _panel;
    BOOST_DESCRIBE_CLASS(ShowPanelOnClick, (), (), (), (_panel))
};

}  // namespace veloria
