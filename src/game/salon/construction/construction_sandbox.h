#pragma once

#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <string>

namespace veloria {

class ConstructionService;
class ConstructionWindow;
class PermanentEquipmentHandler;
class SalonConstructionWorld;
class SalonSandbox;

/// Construction mode for the developer gallery's salon: a construction service over the sandbox salon, shown
/// by the scene's construction window, the camera following the chosen slot.
///     <ConstructionSandbox/>
class ConstructionSandbox : public engine::Component {
public:
    ConstructionSandbox();
    ~ConstructionSandbox() override;
    [[nodiscard]] const char* TypeName() const override { return "ConstructionSandbox"; }
    /// Null until the sandbox salon has started.
    [[nodiscard]] ConstructionService* Service();

protected:
    void OnDestroy() override;

private:
    std::unique_ptr<SalonConstructionWorld> _world;
    std::unique_ptr<PermanentEquipmentHandler> _permanent;
    std::unique_ptr<ConstructionService> _service;
    BOOST_DESCRIBE_CLASS(ConstructionSandbox, (), (), (), ())
};

/// A gallery button into construction mode: without a kind it opens the mode to choose a target; with one
/// ("Workplace", "Decor", "Area") it goes straight to the first target of that kind, as the tutorial's
/// pointer does.
class ConstructionShortcut : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "ConstructionShortcut"; }

protected:
    void OnCreate() override;

private:
    void Press();

    std::string _kind;
    BOOST_DESCRIBE_CLASS(ConstructionShortcut, (), (), (), (_kind))
};

}  // namespace veloria
