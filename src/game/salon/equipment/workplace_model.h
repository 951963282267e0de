#pragma once

#include "engine/render/draw_types.h"
#include "game/salon/equipment/equipment_config.h"
#include "game/salon/equipment/equipment_model.h"

namespace veloria {

class DirtDebuff;
class ICustomer;
class IWorkplaceView;

/// What a workplace needs of the employee who works at it.
class IWorkplaceEmployee {
public:
    virtual ~IWorkplaceEmployee() = default;
    virtual void StartWork() = 0;
};

/// A workplace as queues, employees and the payoff use it: its service and the points where customer and
/// employee stand. Most operations go to the placed view.
class IWorkplace : public virtual IEquipment {
public:
    /// Only while placed (throws otherwise); null when the view serves nobody.
    [[nodiscard]] virtual IWorkplaceView* WorkplaceView() const = 0;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<IWorkplaceEmployee*>& AssignedEmployee() const = 0;
    [[nodiscard]] virtual veloria::WorkType WorkType() const = 0;
    [[nodiscard]] virtual bool IsBusy() const = 0;
    [[nodiscard]] virtual bool IsEmployerAndVisitorPlaced() const = 0;
    [[nodiscard]] virtual DirtDebuff* GetDirtDebuff() const = 0;
    [[nodiscard]] virtual engine::Vec2 EmployeePoint() const = 0;
    [[nodiscard]] virtual engine::Vec2 CustomerPoint() const = 0;
    [[nodiscard]] virtual float CustomerTiredTime() const = 0;
    [[nodiscard]] virtual engine::Vec2 GetPoint(bool isCustomer) const = 0;
    [[nodiscard]] virtual bool HasProperty(EquipmentPropertyType type) const = 0;
    virtual void OnPause() = 0;
    virtual void OnResume() = 0;
    virtual void ModifyCurrentTimer(float modifier) = 0;
    virtual void ForceStopWork() = 0;
    virtual void AssignEmployee(IWorkplaceEmployee* employee) = 0;
    virtual void ProcessCustomer(ICustomer& customer) = 0;
};

/// The model of the reception, the cash register and every service station.
class WorkplaceModel : public EquipmentModel, public IWorkplace {
public:
    using EquipmentModel::EquipmentModel;

    [[nodiscard]] IWorkplaceView* WorkplaceView() const override;
    [[nodiscard]] const engine::ReadOnlyProperty<IWorkplaceEmployee*>& AssignedEmployee() const override {
        return _assignedEmployee;
    }
    [[nodiscard]] veloria::WorkType WorkType() const override;
    [[nodiscard]] bool IsBusy() const override;
    [[nodiscard]] bool IsEmployerAndVisitorPlaced() const override;
    [[nodiscard]] DirtDebuff* GetDirtDebuff() const override;
    [[nodiscard]] engine::Vec2 EmployeePoint() const override { return GetPoint(false); }
    [[nodiscard]] engine::Vec2 CustomerPoint() const override { return GetPoint(true); }
    [[nodiscard]] float CustomerTiredTime() const override;
    [[nodiscard]] engine::Vec2 GetPoint(bool isCustomer) const override;
    [[nodiscard]] bool HasProperty(EquipmentPropertyType type) const override;
    void OnPause() override;
    void OnResume() override;
    void ModifyCurrentTimer(float modifier) override;
    void ForceStopWork() override;
    void AssignEmployee(IWorkplaceEmployee* employee) override { _assignedEmployee.Set(employee); }
    void ProcessCustomer(ICustomer& customer) override;

private:
    engine::Property<IWorkplaceEmployee*> _assignedEmployee{nullptr};
};

/// The model of rest seats, the tips cabinet, the ads banner and the cat bed.
class FunctionalEquipmentModel : public EquipmentModel {
public:
    using EquipmentModel::EquipmentModel;
};

/// A decor item as the market and the decor effects see it: its group, and whether it is the group's main
/// look.
class IDecor {
public:
    virtual ~IDecor() = default;
    [[nodiscard]] virtual const IDecorConfig* DecorConfig() const = 0;
    [[nodiscard]] virtual bool IsMain() const = 0;
};

/// A decor item: one look of a decor group, which the market lists by its main id.
class DecorModel : public EquipmentModel, public IDecor {
public:
    using EquipmentModel::EquipmentModel;
    [[nodiscard]] std::int64_t HardCost() const override { return 0; }
    /// The item's group, looked up once; null (and an error logged) when it has none.
    [[nodiscard]] const IDecorConfig* DecorConfig() const override;
    /// Without a group an item is not main, so the market leaves it out.
    [[nodiscard]] bool IsMain() const override;

private:
    mutable const IDecorConfig* _decorConfig = nullptr;
    mutable bool _decorConfigFetched = false;
};

class WorkplaceDecorModel : public DecorModel {
public:
    using DecorModel::DecorModel;
};

}  // namespace veloria
