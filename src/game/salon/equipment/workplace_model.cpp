/*
 * Forwards a workplace's service calls to its placed view and adds the few answers that come from
 * the config or the formulas. Where the view serves nobody, queries fall back to a neutral value
 * and commands do nothing. Decor items look up their group config once and judge from it whether
 * they are the group's main look.
 */
#include "game/salon/equipment/workplace_model.h"

#include "engine/core/log.h"
#include "game/salon/equipment/equipment_configs.h"
#include "game/salon/equipment/i_equipment_property.h"
#include "game/salon/equipment/i_equipment_view.h"
#include "game/salon/equipment/i_workplace_view.h"
#include "game/startup/formulas/i_formulas_service.h"

namespace veloria {

IWorkplaceView* WorkplaceModel::WorkplaceView() const { return View().AsWorkplace(); }

veloria::WorkType WorkplaceModel::WorkType() const { return Config().WorkType(); }

bool WorkplaceModel::IsBusy() const {
    const IWorkplaceView* view = WorkplaceView();
    return view && view->IsBusy();
}

bool WorkplaceModel::IsEmployerAndVisitorPlaced() const {
    // Availability is tested first because WorkplaceView() throws for an item that is not placed;
    // here that case just reads as not ready.
    if (!IsAvailable()) return false;
    const IWorkplaceView* view = WorkplaceView();
    return view && view->IsReadyToServe();
}

DirtDebuff* WorkplaceModel::GetDirtDebuff() const {
    const IWorkplaceView* view = WorkplaceView();
    return view ? view->GetDirtDebuff() : nullptr;
}

float WorkplaceModel::CustomerTiredTime() const {
    return Formulas() ? Formulas()->GetCustomersTiredTime(*this) : 0;
}

engine::Vec2 WorkplaceModel::GetPoint(bool isCustomer) const {
    const IWorkplaceView* view = WorkplaceView();
    if (!view) return {0, 0};
    return isCustomer ? view->CustomerPoint() : view->EmployeePoint();
}

bool WorkplaceModel::HasProperty(EquipmentPropertyType type) const { return GetProperty(type) != nullptr; }

void WorkplaceModel::OnPause() {
    if (IWorkplaceView* view = WorkplaceView()) view->OnPause();
}

void WorkplaceModel::OnResume() {
    if (IWorkplaceView* view = WorkplaceView()) view->OnResume();
}

void WorkplaceModel::ModifyCurrentTimer(float modifier) {
    if (IWorkplaceView* view = WorkplaceView()) view->ModifyCurrentTimer(modifier);
}

void WorkplaceModel::ForceStopWork() {
    if (IWorkplaceView* view = WorkplaceView()) view->ForceStopWork();
}

// The view is offered the customer before the employee is told to start; with nobody assigned,
// only that offer happens.
void WorkplaceModel::ProcessCustomer(ICustomer& customer) {
    if (IWorkplaceView* view = WorkplaceView()) view->TryRegisterCustomer(customer);
    if (IWorkplaceEmployee* employee = _assignedEmployee.Value()) employee->StartWork();
}

const IDecorConfig* DecorModel::DecorConfig() const {
    // The flag, not the pointer, marks the lookup as done: an item without a group keeps null and
    // would otherwise search and log again on each call.
    if (!_decorConfigFetched) {
        _decorConfig = EquipmentsConfigs().GetDecorConfig(ID());
        _decorConfigFetched = true;
        if (!_decorConfig) engine::log::Error("Decor {} has no decor config", ID());
    }
    return _decorConfig;
}

bool DecorModel::IsMain() const {
    const IDecorConfig* config = DecorConfig();
    return config && config->MainId() == ID();
}

}  // namespace veloria
