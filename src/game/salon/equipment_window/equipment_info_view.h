#pragma once

#include "engine/reactive/subscription.h"
#include "engine/scene/component.h"
#include "game/salon/equipment/i_equipment_property.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct BuildContext;
class Image;
class Label;
class RectTransform;
struct SpriteFrame;
}  // namespace engine

namespace veloria {

class IEquipment;
class IFormulasService;
class ISalonContainer;

/// Which of the three kinds of header an equipment gets: the reception counts customers, the register tips,
/// every other workplace coins.
enum class EquipmentHeaderKind { Reception, CashRegister, Workplace };
[[nodiscard]] EquipmentHeaderKind HeaderKindOf(std::string_view equipmentId);

/// The bonus the next upgrade gap brings, as the header shows it: "+3" customers, "+1.5%" tips, "x1.3" coins.
[[nodiscard]] std::string GapBonusText(EquipmentHeaderKind kind, float bonus);

/// The pitch of the upgrade click inside a gap: it rises from 1 to 1.5 towards the gap's end; 1 when the gap
/// has no length.
[[nodiscard]] float UpgradeClickPitch(std::int32_t levelInGap, std::int32_t gapEnd);

/// One figure of an equipment (customers flow, speed, income, tips) as the header shows it: its name and
/// value, which pulses when it changes.
class EquipmentPropertyView final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "EquipmentPropertyView"; }
    [[nodiscard]] EquipmentPropertyType Type() const { return _type; }
    /// `canBeHandled` false shows the value once and follows no change.
    void Show(IEquipmentProperty& property, bool canBeHandled);
    void Hide();
    void PlayLevelUpAnimation(const std::string& text, float duration, float offsetY);

protected:
    void OnCreate() override;

private:
    void RefreshValue();

    engine::Label* _name = nullptr;
    engine::Label* _value = nullptr;
    engine::RectTransform* _levelUpMarker = nullptr;
    engine::Label* _levelUpText = nullptr;
    EquipmentPropertyType _type = EquipmentPropertyType::Income;
    IEquipmentProperty* _property = nullptr;
    float _lastValue = 0;
    std::vector<engine::Subscription> _disposables;
    // The parts are found by name in the value template.
    BOOST_DESCRIBE_CLASS(EquipmentPropertyView, (), (), (), (_type))
};

/// The head of the equipment window: the item's name and picture, its level inside the current upgrade gap,
/// the bonus of the next gap and the values of its figures.
class EquipmentInfoView final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "EquipmentInfoView"; }
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);
    void Inject(IFormulasService& formulas, ISalonContainer& salon);
    void ShowEquipment(IEquipment& equipment);

protected:
    void OnCreate() override;

private:
    void ShowPreview(IEquipment& equipment);
    void RefreshLevel(IEquipment& equipment);
    [[nodiscard]] float GapBonus(IEquipment& equipment) const;
    [[nodiscard]] EquipmentPropertyView* ViewOf(EquipmentPropertyType type) const;

    IFormulasService* _formulasService = nullptr;
    ISalonContainer* _salonContainer = nullptr;
    std::function<const engine::SpriteFrame*(std::string_view)> _sprites;
    engine::Label* _name = nullptr;
    engine::Label* _gapIncrease = nullptr;
    engine::RectTransform* _gapIncreaseContainer = nullptr;
    engine::Label* _currentLevel = nullptr;
    engine::Label* _nextIterationLevel = nullptr;
    engine::Image* _levelSlider = nullptr;
    engine::Image* _equipmentPreview = nullptr;
    std::vector<EquipmentPropertyView*> _properties;
    engine::Subscription _levelSubscription;
    float _lastValue = 0;
    std::string _lastEquipment;
    BOOST_DESCRIBE_CLASS(EquipmentInfoView, (), (), (),
                         (_name, _gapIncrease, _gapIncreaseContainer, _currentLevel, _nextIterationLevel,
                          _levelSlider, _equipmentPreview))
};

}  // namespace veloria
