#pragma once

#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <string>

namespace veloria {

/// Makes the button beside it leave its own scene for another one: the other loads first, then this one goes.
///     <Button name="Salon"><SceneLink scene="Salon"/></Button>
class SceneLink : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "SceneLink"; }

protected:
    void OnCreate() override;

private:
    std::string _scene;
    bool _leaving = false;
    BOOST_DESCRIBE_CLASS(SceneLink, (), (), (), (_scene))
};

}  // namespace veloria
