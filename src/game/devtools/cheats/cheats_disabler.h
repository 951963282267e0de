#pragma once

#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <string>

namespace veloria {

struct DeveloperAccess;

/// Switches a scene's developer objects off, then its own object, unless the run was started for
/// developers. It lists every way into the cheat panel, the formula editor and the overlays, so an ordinary
/// run has none.
class CheatsDisabler final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "CheatsDisabler"; }
    void Inject(const DeveloperAccess& access);

private:
    std::string _disbaleObjects;  ///< node names, separated by commas
    BOOST_DESCRIBE_CLASS(CheatsDisabler, (), (), (), (_disbaleObjects))
};

}  // namespace veloria
