#pragma once

#include "game/salon/equipment/equipment_config.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace veloria {

class IEquipment;

/// What the catalogue needs of a scene slot to find its config.
struct SlotKey {
    std::string Area;
    EquipmentType Type = EquipmentType::None;
    std::int32_t Index = 0;
};

/// The equipment catalogue: every item with its kind and service, the slots of every area, employees and
/// their workplaces, requirements and decor groups. Read-only while playing; ids compare exactly and the
/// first match in list order wins.
class IEquipmentsConfigs {
public:
    virtual ~IEquipmentsConfigs() = default;
    virtual bool TryEquipmentConfig(const std::string& id, const IEquipmentConfig*& config) const = 0;
    [[nodiscard]] virtual const IEquipmentConfig* GetEquipmentConfig(const std::string& id) const = 0;
    /// The group whose main id is `id`, else the first that lists it among its variants.
    [[nodiscard]] virtual const IDecorConfig* GetDecorConfig(const std::string& id) const = 0;
    /// Falls back to the area and type, then the area, then the first slot config at all.
    [[nodiscard]] virtual const IEquipmentSlotConfig* GetSlotConfig(const SlotKey& slot) const = 0;
    /// Every id some slot of the area allows, once each; with a type, only ids of configs of that type.
    [[nodiscard]] virtual std::vector<std::string> GetPossibleEquipmentInArea(const std::string& area,
                                                                              EquipmentType type) const = 0;
    [[nodiscard]] virtual WorkType GetEmployeeWorkType(const std::string& employee) const = 0;
    /// Empty when the employee has no workplace.
    [[nodiscard]] virtual std::string GetEmployeeWorkplace(const std::string& employee) const = 0;
    [[nodiscard]] virtual WorkType GetEquipmentWorkType(const std::string& id) const = 0;
    [[nodiscard]] virtual std::vector<std::string> GetRequiredEquipmentIds(const std::string& id) const = 0;
    /// Ids that get a model: not empty, without "?", of a kind; with types, only those kinds.
    [[nodiscard]] virtual std::vector<std::string> GetActualEquipmentsIds(
        std::span<const EquipmentType> types = {}) const = 0;
    [[nodiscard]] virtual const std::vector<std::string>& GetObservableEquipmentIds() const = 0;
    [[nodiscard]] virtual bool IsPermanentlyPlaced(const std::string& id) const = 0;
    [[nodiscard]] virtual std::vector<const IEquipmentSlotConfig*> GetSlotsForEquipment(
        const std::string& id) const = 0;
    [[nodiscard]] virtual std::int32_t MaxProgressIteration() const = 0;
    [[nodiscard]] virtual std::int32_t ConstructionSpeedupTimeByAdv() const = 0;
    [[nodiscard]] virtual std::int32_t GetProgressIterationLevelBorder(std::int32_t level,
                                                                       const IEquipment& equipment) const = 0;
    [[nodiscard]] virtual std::int32_t GetEquipmentProgressIteration(const IEquipment& equipment) const = 0;
    [[nodiscard]] virtual std::int32_t GetLevelRelativeToProgressIteration(
        std::int32_t level, const IEquipment& equipment) const = 0;
    [[nodiscard]] virtual std::int32_t GetMaxLevelRelativeToProgressIteration(
        std::int32_t level, const IEquipment& equipment) const = 0;
};

/// The catalogue as stored in content/design/EquipmentsConfigs.json.
class EquipmentsConfigs final : public IEquipmentsConfigs {
public:
    bool TryEquipmentConfig(const std::string& id, const IEquipmentConfig*& config) const override;
    [[nodiscard]] const IEquipmentConfig* GetEquipmentConfig(const std::string& id) const override;
    [[nodiscard]] const IDecorConfig* GetDecorConfig(const std::string& id) const override;
    [[nodiscard]] const IEquipmentSlotConfig* GetSlotConfig(const SlotKey& slot) const override;
    [[nodiscard]] std::vector<std::string> GetPossibleEquipmentInArea(const std::string& area,
                                                                      EquipmentType type) const override;
    [[nodiscard]] WorkType GetEmployeeWorkType(const std::string& employee) const override;
    [[nodiscard]] std::string GetEmployeeWorkplace(const std::string& employee) const override;
    [[nodiscard]] WorkType GetEquipmentWorkType(const std::string& id) const override;
    [[nodiscard]] std::vector<std::string> GetRequiredEquipmentIds(const std::string& id) const override;
    [[nodiscard]] std::vector<std::string> GetActualEquipmentsIds(
        std::span<const EquipmentType> types = {}) const override;
    [[nodiscard]] const std::vector<std::string>& GetObservableEquipmentIds() const override {
        return _observableEquipments;
    }
    [[nodiscard]] bool IsPermanentlyPlaced(const std::string& id) const override;
    [[nodiscard]] std::vector<const IEquipmentSlotConfig*> GetSlotsForEquipment(
        const std::string& id) const override;
    [[nodiscard]] std::int32_t MaxProgressIteration() const override {
        return static_cast<std::int32_t>(_progressBorders.size()) - 1;
    }
    [[nodiscard]] std::int32_t ConstructionSpeedupTimeByAdv() const override {
        return _constructionSpeedupTimeByAdv;
    }
    [[nodiscard]] std::int32_t GetProgressIterationLevelBorder(std::int32_t level,
                                                               const IEquipment& equipment) const override;
    [[nodiscard]] std::int32_t GetEquipmentProgressIteration(const IEquipment& equipment) const override;
    [[nodiscard]] std::int32_t GetLevelRelativeToProgressIteration(
        std::int32_t level, const IEquipment& equipment) const override;
    [[nodiscard]] std::int32_t GetMaxLevelRelativeToProgressIteration(
        std::int32_t level, const IEquipment& equipment) const override;
    [[nodiscard]] float GetEquipmentTips(std::int32_t progressIteration) const {
        return _startEquipmentTips + _tipsIncreaseByProgressIteration * static_cast<float>(progressIteration);
    }

    [[nodiscard]] const std::vector<EquipmentSlotConfig>& Slots() const { return _slots; }
    [[nodiscard]] const std::vector<EquipmentConfig>& Equipments() const { return _equipments; }
    [[nodiscard]] const std::vector<EquipmentRequirementsConfig>& Requirements() const {
        return _requirements;
    }
    [[nodiscard]] const std::vector<EmployeeWorkplace>& EmployeesWorkplaces() const {
        return _employeesWorkplaces;
    }
    [[nodiscard]] const std::vector<EmployeeWorkType>& EmployeesWorkTypes() const {
        return _employeesWorkTypes;
    }
    [[nodiscard]] const std::vector<DecorConfig>& DecorConfigs() const { return _decorConfigs; }
    [[nodiscard]] const std::vector<std::string>& PermanentlyPlacedEquipment() const {
        return _permanentlyPlacedEquipment;
    }
    /// Design tools: pairs every workplace that no employee works at with the first employee of its
    /// service (none when the service has no employee).
    void CombineEmployeesAndWorkplaces();

private:
    /// A border by index, clamped to the list (0 for an empty list).
    [[nodiscard]] std::int32_t Border(std::int64_t index) const;

    std::vector<EquipmentSlotConfig> _slots;
    std::vector<EquipmentConfig> _equipments;
    std::vector<EquipmentRequirementsConfig> _requirements;
    std::vector<EmployeeWorkplace> _employeesWorkplaces;
    std::vector<EmployeeWorkType> _employeesWorkTypes;
    std::vector<WorkTypeById> _equipmentWorkTypes;
    std::vector<OldEquipmentIdConversion> _oldEquipmentIdConversions;
    std::vector<std::string> _oldEquipment;
    std::vector<std::string> _observableEquipments;
    std::vector<std::string> _permanentlyPlacedEquipment;
    std::vector<std::string> _premiumSkins;
    std::vector<SkinCost> _skinCosts;
    std::vector<DecorConfig> _decorConfigs;
    std::vector<std::int32_t> _progressBorders{10, 25, 50, 100, 200, 350, 600, 1000};
    float _startEquipmentTips = 0.25F;
    float _tipsIncreaseByProgressIteration = 0.05F;
    std::int32_t _constructionSpeedupTimeByAdv = 120;

    BOOST_DESCRIBE_CLASS(EquipmentsConfigs, (), (), (),
                         (_slots, _equipments, _requirements, _employeesWorkplaces, _employeesWorkTypes,
                          _equipmentWorkTypes, _oldEquipmentIdConversions, _oldEquipment,
                          _observableEquipments, _permanentlyPlacedEquipment, _premiumSkins, _skinCosts,
                          _decorConfigs, _progressBorders, _startEquipmentTips,
                          _tipsIncreaseByProgressIteration, _constructionSpeedupTimeByAdv))
};

}  // namespace veloria
