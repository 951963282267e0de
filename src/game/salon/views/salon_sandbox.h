#pragma once

#include "engine/scene/component.h"
#include "game/salon/equipment/equipment_design.h"
#include "game/salon/equipment/equipment_factory.h"
#include "game/salon/model/clock_time_service.h"
#include "game/salon/model/salon_container.h"
#include "game/salon/model/salon_layout.h"
#include "game/startup/formulas/formulas_container.h"
#include "game/startup/formulas/formulas_service.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
struct BuildContext;
class Button;
class Label;
}  // namespace engine

namespace veloria {

/// The salon of the developer gallery: a salon model started from an empty save with the design data, shown
/// by the scene's salon view, so that areas and equipment can be bought and built as a player would.
///     <SalonSandbox design="design" plan="scenes/salon_plan.json" coins="1000" purse="Coins"/>
class SalonSandbox : public engine::Component {
public:
    SalonSandbox();
    ~SalonSandbox() override;
    [[nodiscard]] const char* TypeName() const override { return "SalonSandbox"; }
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

    /// Null until the scene has started or when the design data could not be read.
    [[nodiscard]] SalonContainer* Salon() const { return _ready ? _salon.get() : nullptr; }
    /// The design data the salon was started with.
    [[nodiscard]] EquipmentDesign& Design() { return _equipment; }
    /// The English text of a key, as the scene's labels show them.
    [[nodiscard]] std::string Text(std::string_view key) const;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void ShowPurse(std::int64_t coins);

    std::string _root;
    std::function<std::string(std::string_view)> _translate;
    std::string _design = "design";
    std::string _plan = "scenes/salon_plan.json";
    std::int64_t _coins = 0;
    engine::Label* _purse = nullptr;
    bool _ready = false;
    EquipmentDesign _equipment;
    std::optional<SalonLayout> _layout;
    FormulasContainer _formulas;
    FormulasService _formulasService;
    std::unique_ptr<ClockTimeService> _time;
    EquipmentFactory _factory;
    std::unique_ptr<SalonContainer> _salon;
    BOOST_DESCRIBE_CLASS(SalonSandbox, (), (), (), (_design, _plan, _coins, _purse))
};

/// A gallery button that builds one area or item of the sandbox salon: it pays and starts the timer,
/// counts down, and confirms the finished build, its caption following each step.
class SalonBuildButton : public engine::Component, public engine::Updatable {
public:
    [[nodiscard]] const char* TypeName() const override { return "SalonBuildButton"; }
    void OnUpdate() override;

protected:
    void OnCreate() override;

private:
    void Press();
    [[nodiscard]] IConstructable* Target() const;
    [[nodiscard]] const SalonSandbox* Sandbox() const;
    [[nodiscard]] bool CanBuy(IConstructable& target) const;
    [[nodiscard]] std::string Text(std::string_view key) const;

    std::string _target;
    engine::Label* _caption = nullptr;
    BOOST_DESCRIBE_CLASS(SalonBuildButton, (), (), (), (_target, _caption))
};

}  // namespace veloria
