#pragma once

#include "game/salon/equipment/skin_type.h"
#include "game/startup/design/work_type.h"
#include "game/startup/formulas/formula_inputs.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace veloria {

// The records of the equipment catalogue, as the design data stores them.

/// Workplaces and functional equipment are both served by employees' slots as places of work.
[[nodiscard]] constexpr bool IsWorkplace(EquipmentType type) {
    return type == EquipmentType::Workplace || type == EquipmentType::FunctionalEquipment;
}

/// One piece of equipment: its kind, its service and what must be owned before it.
class IEquipmentConfig {
public:
    virtual ~IEquipmentConfig() = default;
    [[nodiscard]] virtual const std::string& Id() const = 0;
    [[nodiscard]] virtual const std::string& Title() const = 0;
    [[nodiscard]] virtual const std::string& Description() const = 0;
    [[nodiscard]] virtual EquipmentType Type() const = 0;
    [[nodiscard]] virtual veloria::WorkType WorkType() const = 0;
    [[nodiscard]] bool IsDecor() const {
        return Type() == EquipmentType::Decor || Type() == EquipmentType::WorkplaceDecor;
    }
    [[nodiscard]] virtual const std::vector<std::string>& RequiredEquipment() const = 0;
};

class EquipmentConfig final : public IEquipmentConfig {
public:
    EquipmentConfig() = default;
    EquipmentConfig(std::string id, std::string title, std::string description, EquipmentType type)
        : _id(std::move(id)), _title(std::move(title)), _description(std::move(description)), _type(type) {}
    /// A copy of any config, for holders that must not depend on the catalogue's storage.
    explicit EquipmentConfig(const IEquipmentConfig& other)
        : _id(other.Id()),
          _title(other.Title()),
          _description(other.Description()),
          _type(other.Type()),
          _workType(other.WorkType()),
          _requiredEquipment(other.RequiredEquipment()) {}

    [[nodiscard]] const std::string& Id() const override { return _id; }
    [[nodiscard]] const std::string& Title() const override { return _title; }
    [[nodiscard]] const std::string& Description() const override { return _description; }
    [[nodiscard]] EquipmentType Type() const override { return _type; }
    [[nodiscard]] veloria::WorkType WorkType() const override { return _workType; }
    [[nodiscard]] const std::vector<std::string>& RequiredEquipment() const override {
        return _requiredEquipment;
    }
    void SetWorkType(veloria::WorkType type) { _workType = type; }

private:
    std::string _id;
    std::string _title;
    std::string _description;
    EquipmentType _type = EquipmentType::None;
    veloria::WorkType _workType = veloria::WorkType::None;
    std::vector<std::string> _requiredEquipment;

    BOOST_DESCRIBE_CLASS(EquipmentConfig, (), (), (),
                         (_id, _title, _description, _type, _workType, _requiredEquipment))
};

struct EquipmentRequirementsConfig {
    std::string _id;
    std::vector<std::string> _requiredIds;
};
BOOST_DESCRIBE_STRUCT(EquipmentRequirementsConfig, (), (_id, _requiredIds))

struct EmployeeWorkplace {
    std::string _employee;
    std::string _workplace;
};
BOOST_DESCRIBE_STRUCT(EmployeeWorkplace, (), (_employee, _workplace))

struct EmployeeWorkType {
    std::string _employee;
    WorkType _workType = WorkType::None;
};
BOOST_DESCRIBE_STRUCT(EmployeeWorkType, (), (_employee, _workType))

struct WorkTypeById {
    std::string _id;
    WorkType _workType = WorkType::None;
};
BOOST_DESCRIBE_STRUCT(WorkTypeById, (), (_id, _workType))

struct SkinCost {
    SkinType _skinType = SkinType::Default;
    std::int64_t _cost = 0;
};
BOOST_DESCRIBE_STRUCT(SkinCost, (), (_skinType, _cost))

struct OldEquipmentIdConversion {
    std::string _old;
    std::string _new;
};
BOOST_DESCRIBE_STRUCT(OldEquipmentIdConversion, (), (_old, _new))

/// A group of decor variants: the main id the market lists and the ids of its other looks.
class IDecorConfig {
public:
    virtual ~IDecorConfig() = default;
    [[nodiscard]] virtual const std::string& MainId() const = 0;
    [[nodiscard]] virtual const std::vector<std::string>& SubIds() const = 0;
};

class DecorConfig final : public IDecorConfig {
public:
    [[nodiscard]] const std::string& MainId() const override { return _mainId; }
    [[nodiscard]] const std::vector<std::string>& SubIds() const override { return _subIds; }
    void AddSubId(std::string id) { _subIds.push_back(std::move(id)); }

    std::string _mainId;
    std::vector<std::string> _subIds;
};
BOOST_DESCRIBE_STRUCT(DecorConfig, (), (_mainId, _subIds))

/// The equipment one place of an area accepts.
class IEquipmentSlotConfig {
public:
    virtual ~IEquipmentSlotConfig() = default;
    [[nodiscard]] virtual const std::string& Area() const = 0;
    [[nodiscard]] virtual EquipmentType Type() const = 0;
    [[nodiscard]] virtual std::int32_t Index() const = 0;
    [[nodiscard]] virtual const std::vector<std::string>& AllowedEquipments() const = 0;
    virtual void AddAllowedEquipment(std::string id) = 0;
};

class EquipmentSlotConfig final : public IEquipmentSlotConfig {
public:
    [[nodiscard]] const std::string& Area() const override { return _area; }
    [[nodiscard]] EquipmentType Type() const override { return _type; }
    [[nodiscard]] std::int32_t Index() const override { return _index; }
    [[nodiscard]] const std::vector<std::string>& AllowedEquipments() const override {
        return _allowedEquipments;
    }
    void AddAllowedEquipment(std::string id) override { _allowedEquipments.push_back(std::move(id)); }
    /// Design tools: rebuilds the list in its order, putting each id at position comparer(id) (from 1) of
    /// the new list, or at its end when that position does not exist yet.
    void SortAllowedEquipment(const std::function<int(const std::string&)>& comparer);

    std::string _area;
    EquipmentType _type = EquipmentType::None;
    std::int32_t _index = 0;
    std::vector<std::string> _allowedEquipments;
};
BOOST_DESCRIBE_STRUCT(EquipmentSlotConfig, (), (_area, _type, _index, _allowedEquipments))

}  // namespace veloria
