#pragma once

#include "engine/reactive/subscription.h"
#include "engine/scene/component.h"
#include "game/salon/equipment_window/i_equipment_info_tab.h"
#include "game/startup/formulas/formula_inputs.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct BuildContext;
class Image;
struct SpriteFrame;
class Label;
class RectTransform;
}  // namespace engine

namespace veloria {

class IEquipmentProperty;
class ISalonContainer;
class LongPressButton;

/// Fills a format's "{0}" and "{1}".
[[nodiscard]] std::string FormatTwo(std::string format, const std::string& first,
                                    const std::string& second = {});

/// One upgrade row of the properties tab: the property's name and level, the price of its next level and
/// what that level adds, and a button that upgrades once per tap and again and again while held.
class EquipmentPropertyUpgradeView final : public engine::Component, public IEquipmentInfoSlot {
public:
    [[nodiscard]] const char* TypeName() const override { return "EquipmentPropertyUpgradeView"; }
    void Inject(ISalonContainer& salon) { _salonContainer = &salon; }
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

    [[nodiscard]] EquipmentPropertyType Type() const { return _type; }
    EquipmentPropertyUpgradeView& Setup(IEquipmentProperty& property);
    /// Forgets the property and switches the row off.
    void Clear();
    /// One step of a tap or a hold; false when nothing was bought.
    bool TryUpgrade();
    [[nodiscard]] IEquipmentProperty* Property() const { return _property; }
    [[nodiscard]] LongPressButton* UpgradeButton() const { return _upgradeButton; }

    // IEquipmentInfoSlot
    [[nodiscard]] std::string ID() const override;
    [[nodiscard]] engine::RectTransform* MainButtonRT() const override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Refresh();
    void OnPressEnded();

    ISalonContainer* _salonContainer = nullptr;
    EquipmentPropertyType _type = EquipmentPropertyType::Income;
    engine::Label* _propertyName = nullptr;
    engine::Label* _level = nullptr;
    engine::Image* _levelSlider = nullptr;
    engine::RectTransform* _upgradeContainer = nullptr;
    LongPressButton* _upgradeButton = nullptr;
    engine::Label* _upgradeCost = nullptr;
    engine::Label* _upgradeInfo = nullptr;
    engine::RectTransform* _maxUpgraded = nullptr;
    std::string _upgradeCostFormat = "<size=46><sprite=1></size>{0}";
    std::string _upgradeInfoFormat = "{0}: <color=#3FA22C>+{1}%</color>";
    std::string _upgradePropertySound = "vt_click3";
    std::string _upgradeIterationSound = "vt_overflow2";
    IEquipmentProperty* _property = nullptr;
    std::vector<engine::Subscription> _subscriptions;
    std::function<const engine::SpriteFrame*(std::string_view)> _sprites;
    // The parts are found by name in the row template.
    BOOST_DESCRIBE_CLASS(EquipmentPropertyUpgradeView, (), (), (),
                         (_type, _upgradeCostFormat, _upgradeInfoFormat, _upgradePropertySound,
                          _upgradeIterationSound))
};

}  // namespace veloria
