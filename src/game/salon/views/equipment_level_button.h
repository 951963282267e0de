#pragma once

#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <string>

namespace engine {
class Label;
}

namespace veloria {

/// A gallery control: raises a placed item to its next upgrade step, so that its next ornament shows.
///     <Button><EquipmentLevelButton target="Reception" caption="Caption"/><Label id="Caption"/></Button>
class EquipmentLevelButton : public engine::Component, public engine::Updatable {
public:
    [[nodiscard]] const char* TypeName() const override { return "EquipmentLevelButton"; }
    void OnUpdate() override;

protected:
    void OnCreate() override;

private:
    void Press();

    std::string _target;
    engine::Label* _caption = nullptr;
    BOOST_DESCRIBE_CLASS(EquipmentLevelButton, (), (), (), (_target, _caption))
};

}  // namespace veloria
