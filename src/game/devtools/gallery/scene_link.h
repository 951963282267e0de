#pragma once

#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <string>

namespace veloria {

/// A button of the developer gallery that swaps one scene for another when tapped.
class SceneLink : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "SceneLink"; }

protected:
    void OnCreate() override;

private:
    std::string _scene;  ///< scene to load
    std::string _leave;  ///< scene to unload once it has loaded ("" keeps everything)
    BOOST_DESCRIBE_CLASS(SceneLink, (), (), (), (_scene, _leave))
};

}  // namespace veloria
