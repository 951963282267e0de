#pragma once

#include "engine/core/ref.h"
#include "game/simulation/queues/i_customer_queue.h"
#include "game/simulation/units/base_customer_state.h"

namespace veloria {

/// Walks in from the street along the path of the spawn point, then queues.
class CustomerGoingToSalonState final : public BaseCustomerState {
public:
    using BaseCustomerState::BaseCustomerState;
    void Execute() override;
    void ForceStopState() override { _isDone = false; }

protected:
    void OnDoneMovement(ICustomer& customer) override;
};

/// Stands in the current queue's line, steps up as places free, loses patience and asks to be served at the
/// head. A tired customer may turn into a scandalist.
class CustomerQueueState final : public BaseCustomerState {
public:
    using BaseCustomerState::BaseCustomerState;
    void Execute() override;
    void ForceStopState() override;

protected:
    void OnDoneMovement(ICustomer& customer) override;

private:
    void Refresh();
    void AskToProcess();
    void StayIdle();
    void LeaveSad();
    /// One frame of waiting; returns whether the wait must end after it.
    bool PassTime(bool& tried);
    engine::Task<> Wait(engine::CancellationToken token);
    [[nodiscard]] bool IsWorkplaceGone() const;

    engine::Ref<ICustomerQueue> _queue;
    QueueSpot _nextPoint;
};

/// Walks to the workplace, is served there, and moves on to the next queue once the workplace releases it.
class CustomerServiceState final : public BaseCustomerState {
public:
    using BaseCustomerState::BaseCustomerState;
    void Execute() override;
    void ForceStopState() override;
    void OnPause() override {}

protected:
    void OnDoneMovement(ICustomer& customer) override;

private:
    void OnReleased();
    void WaitForCashRegister();
    void LeavePaid();
    void LeaveSad();

    IWorkplace* _targetWorkplace = nullptr;
    engine::Ref<ICustomerQueue> _previousQueue;
    bool _isProcessing = false;
};

/// Walks to a free spot, makes a scene and waits to be calmed down or ignored.
class CustomerScandalistState final : public BaseCustomerState {
public:
    using BaseCustomerState::BaseCustomerState;
    void Execute() override;
    void ForceStopState() override;
    void OnPause() override {}

protected:
    void OnDoneMovement(ICustomer& customer) override;

private:
    void Finish(MovingState leaving);
};

/// Walks out along the street path that suits how the visit ended, then goes back to the pool.
class CustomerLeftState final : public BaseCustomerState {
public:
    using BaseCustomerState::BaseCustomerState;
    void Execute() override;
    void ForceStopState() override;
    void OnPause() override {}
    void OnResume() override {}

protected:
    void OnDoneMovement(ICustomer& customer) override;
};

}  // namespace veloria
