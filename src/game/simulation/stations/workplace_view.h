#pragma once

#include "engine/reactive/property.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "game/salon/equipment/i_workplace_view.h"
#include "game/salon/views/equipment_view.h"
#include "game/simulation/i_service_station.h"
#include "game/simulation/runtime/i_pausable.h"
#include "game/simulation/units/subscription_set.h"

#include <optional>

namespace veloria {

class IEmployee;
class IWorkplace;
struct StationServices;

/// A placed workplace that serves one customer at a time: it waits until customer and employee are in
/// place, counts the service time down frame by frame on the employee's ring, plays the service's sound and
/// hands the customer on when the time is up. The stations of each service stage it by overriding the steps.
class WorkplaceView : public EquipmentView,
                      public engine::Updatable,
                      public IWorkplaceView,
                      public IServiceStation,
                      public IPausable {
public:
    /// The seconds a service has left once the move-speed buff runs.
    static constexpr float kExtraServiceSpeed = 0.1f;
    /// How close customer and employee must stand to their points for a staged service to begin.
    static constexpr float kNearDistance = 3;
    /// Draw orders of the figures while they are staged.
    static constexpr int kSortUnder = 5;
    static constexpr int kSortDefault = 9;
    static constexpr int kSortOver = 11;
    static constexpr int kSortTop = 12;

    [[nodiscard]] const char* TypeName() const override { return "WorkplaceView"; }

    /// The model as a workplace; null for a preview or a model of another kind.
    [[nodiscard]] IWorkplace* Workplace() const;
    /// The employee the model has; null without a model or employee.
    [[nodiscard]] IEmployee* AssignedEmployee() const;
    [[nodiscard]] bool IsCustomerNear() const;
    [[nodiscard]] bool IsEmployeeOnDuty() const;
    [[nodiscard]] bool IsPaused() const { return _isPaused; }
    [[nodiscard]] double WorkTime() const { return _workTime; }
    [[nodiscard]] float CurrentTimer() const { return _currentTimer; }

    // IEquipmentView
    void Initialize(IEquipment& model) override;
    IWorkplaceView* AsWorkplace() override { return this; }

    // IWorkplaceView
    [[nodiscard]] bool IsBusy() const override { return _isBusy.Value(); }
    [[nodiscard]] bool IsReadyToServe() const override;
    [[nodiscard]] DirtDebuff* GetDirtDebuff() const override { return nullptr; }
    [[nodiscard]] engine::Vec2 CustomerPoint() const override;
    [[nodiscard]] engine::Vec2 EmployeePoint() const override;
    void OnPause() override { _isPaused = true; }
    void OnResume() override { _isPaused = false; }
    void ModifyCurrentTimer(float modifier) override;
    void ForceStopWork() override;
    void TryRegisterCustomer(ICustomer& customer) override;

    // IServiceStation
    [[nodiscard]] WorkType StationWorkType() const override;
    [[nodiscard]] StandPoint CustomerStand() const override { return {CustomerPoint(), 1}; }
    [[nodiscard]] std::optional<StandPoint> CustomerServiceStand() const override;
    [[nodiscard]] StandPoint EmployeeStand() const override { return {EmployeePoint(), 1}; }
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& Busy() const override { return _isBusy; }
    [[nodiscard]] const engine::ReadOnlyProperty<ICustomer*>& CurrentCustomer() const override {
        return _currentCustomer;
    }
    [[nodiscard]] float RigScale() const override { return 1; }

    /// The busy rule, every frame.
    void OnUpdate() override { SetIsBusyCondition(); }

protected:
    void OnDestroy() override;

    virtual void SetIsBusyCondition();
    /// Shows the ring, works out the service time and starts the sound.
    virtual void OnStartService();
    /// Counts one frame of the service down.
    virtual void OnNextFrameService();
    virtual void PlayServiceSound();
    /// The service is over: `own` is false when its customer was taken away meanwhile (the end then only
    /// puts the station at rest).
    virtual void OnEndService(bool own);
    /// One run of the service for the registered customer.
    virtual engine::Task<> Timer(engine::CancellationToken token);
    /// Hands the customer on and frees the station.
    virtual void TryUnregisterCustomer();

    /// The common service run: readiness, start, countdown, end.
    engine::Task<> ServiceTimer(engine::CancellationToken token);
    /// Waits a frame at a time until `ready`; false when cancelled first.
    engine::Task<bool> WaitUntilReady(std::function<bool()> ready, engine::CancellationToken token);

    [[nodiscard]] ICustomer* Customer() const { return _currentCustomer.Value(); }
    [[nodiscard]] const StationServices& Services() const;
    /// The employee's ring full and hidden.
    void RingDone();
    /// Draw order back to the employee's own.
    void ResetEmployeeSorting();
    void StopSound(WorkType workType);
    /// A uniform draw in [0, 1].
    [[nodiscard]] float RandomValue() const;
    /// The optional point of the template, as a stand.
    [[nodiscard]] std::optional<engine::Vec2> OptionalPoint(const char* name) const;

    engine::Property<ICustomer*> _currentCustomer{nullptr};
    engine::Property<bool> _isBusy{false};
    std::optional<engine::CancellationSource> _cts;

private:
    void OnCustomerChanged(ICustomer* customer);
    void OnCustomerLeft(ICustomer* customer);
    void StartTimer();
    void CancelTimer();
    void StopWork();

    bool _isPaused = false;
    double _workTime = 0;
    float _currentTimer = 0;
    bool _initialized = false;
};

}  // namespace veloria
