#pragma once

#include "engine/core/ref.h"
#include "game/tutorial/core/tutorial_state_base.h"

namespace engine {
class Node;
}

namespace veloria {

class Customer;
class CustomersFabric;
class ICustomersPool;
class Employee;
class IApplicationStateMachine;
class ICustomerQueue;
class IFeaturesAvailabilityService;
class IInputController;
class ISalonContainer;
class IToDoManager;
class RuntimeManager;
class TutorialCamera;
class TutorialPointer;

/// `CustomerCycle`: the first customer steps in at the entrance, quicker than the others and paused, and the
/// camera flies to her.
class SetTutorialCustomerTutorialState final : public TutorialStateBase, public IDayTimeOnly {
public:
    void Inject(IInputController& input, ICustomersPool& pool, RuntimeManager& runtime);

    [[nodiscard]] std::string_view StateName() const override { return "SetTutorialCustomerTutorialState"; }
    [[nodiscard]] std::span<const TutorialNodeType> ServedTypes() const override;
    void Update(const TutorialEvent& event) override;
    void FinishNode() override;
    void OnChangeDayTime(bool isDay) override;

protected:
    void Execute(const TutorialNode& node) override;
    void OnDisposeAction() override;

private:
    IInputController* _inputController = nullptr;
    ICustomersPool* _pool = nullptr;
    RuntimeManager* _runtimeManager = nullptr;
    engine::Ref<Customer> _customer;
};

/// `WatchCustomer`: the camera follows the first customer from the line she stands in to where it sends
/// her; the node ends when that line lets her go, or when she pays.
class WatchCustomerTutorialState final : public TutorialStateBase, public IDayTimeOnly {
public:
    void Inject(TutorialCamera& camera, IInputController& input, ICustomersPool& pool,
                RuntimeManager& runtime, ISalonContainer& salon);

    [[nodiscard]] std::string_view StateName() const override { return "WatchCustomerTutorialState"; }
    [[nodiscard]] std::span<const TutorialNodeType> ServedTypes() const override;
    void Update(const TutorialEvent& event) override;
    void FinishNode() override;
    void OnChangeDayTime(bool isDay) override;

protected:
    void Execute(const TutorialNode& node) override;
    void OnDisposeAction() override;

private:
    void FollowCustomer();

    TutorialCamera* _camera = nullptr;
    IInputController* _inputController = nullptr;
    ICustomersPool* _pool = nullptr;
    RuntimeManager* _runtimeManager = nullptr;
    ISalonContainer* _salon = nullptr;
    engine::Ref<Customer> _customer;
    engine::Ref<ICustomerQueue> _queue;
    engine::Ref<engine::Node> _reception;
    engine::Ref<engine::Node> _cashRegister;
};

/// `RestCustomer`: a tired customer waits by the entrance with her rest button; the node ends when the player
/// presses it.
class RestCustomerTutorialState final : public TutorialStateBase, public IDayTimeOnly {
public:
    /// Where the tired customer stands, on the walkway before the entrance.
    static constexpr float kSpotX = -15;
    static constexpr float kSpotY = -25;

    void Inject(ICustomersPool& pool, TutorialCamera& camera, IApplicationStateMachine& stateMachine);

    [[nodiscard]] std::string_view StateName() const override { return "RestCustomerTutorialState"; }
    [[nodiscard]] std::span<const TutorialNodeType> ServedTypes() const override;
    void Update(const TutorialEvent& event) override;
    void FinishNode() override;
    void OnChangeDayTime(bool isDay) override;

protected:
    void Execute(const TutorialNode& node) override;
    void OnDisposeAction() override;

private:
    engine::Task<> AwaitForSpawn();
    void WatchAtCustomer();
    [[nodiscard]] Customer* GetTheEnqueuingCustomer() const;

    ICustomersPool* _pool = nullptr;
    TutorialCamera* _camera = nullptr;
    IApplicationStateMachine* _stateMachine = nullptr;
    engine::Ref<TutorialPointer> _pointer;
    engine::Ref<Customer> _customer;
};

/// `RestEmployee`: an employee tires at once; the hand leads from her tired marker to the rest window's
/// button, and the node ends when her rest is over.
class RestEmployeeTutorialState final : public TutorialStateBase, public IDayTimeOnly, public INeedEmployees {
public:
    void Inject(TutorialCamera& camera, IApplicationStateMachine& stateMachine, ISalonContainer& salon);

    [[nodiscard]] std::string_view StateName() const override { return "RestEmployeeTutorialState"; }
    [[nodiscard]] std::span<const TutorialNodeType> ServedTypes() const override;
    void Update(const TutorialEvent& event) override;
    void FinishNode() override;
    void OnChangeDayTime(bool isDay) override;

protected:
    void Execute(const TutorialNode& node) override;
    void OnDisposeAction() override;

private:
    engine::Task<> GetAnEmployee();
    void WatchAtEmployee(Employee& employee);
    engine::Task<> PointAtIconStep();
    void ShowPointerOnPopup();
    engine::Task<> PointAtView();
    void OnSent();

    TutorialCamera* _camera = nullptr;
    IApplicationStateMachine* _stateMachine = nullptr;
    ISalonContainer* _salonContainer = nullptr;
    engine::Ref<TutorialPointer> _pointer;
    engine::Ref<Employee> _employee;
    bool _hasRested = false;
};

/// `CalmScandalist`: a customer makes a scene inside the salon; the advisor explains, and the node ends when
/// she is calmed or ignored.
class ScandalistTutorialState final : public TutorialStateBase, public IDayTimeOnly {
public:
    void Inject(ICustomersPool& pool, TutorialCamera& camera, IApplicationStateMachine& stateMachine,
                IFeaturesAvailabilityService& features, IToDoManager& todo, IInputController& input);

    [[nodiscard]] std::string_view StateName() const override { return "ScandalistTutorialState"; }
    [[nodiscard]] std::span<const TutorialNodeType> ServedTypes() const override;
    void Update(const TutorialEvent& event) override;
    void FinishNode() override;
    void OnChangeDayTime(bool isDay) override;

protected:
    void Execute(const TutorialNode& node) override;
    void OnDisposeAction() override;

private:
    engine::Task<> WatchAtCustomer();
    void OnScandalStarted(Customer& customer);
    void SetPointerAtCustomer();

    ICustomersPool* _pool = nullptr;
    TutorialCamera* _camera = nullptr;
    IApplicationStateMachine* _stateMachine = nullptr;
    IFeaturesAvailabilityService* _featuresAvailabilityService = nullptr;
    IToDoManager* _toDoManager = nullptr;
    IInputController* _inputController = nullptr;
    engine::Ref<TutorialPointer> _pointer;
    engine::Ref<Customer> _customer;
};

/// `CollectTips`: every tip waiting in the salon is collected at once.
class TipsTutorialState final : public TutorialStateBase {
public:
    [[nodiscard]] std::string_view StateName() const override { return "TipsTutorialState"; }
    [[nodiscard]] std::span<const TutorialNodeType> ServedTypes() const override;
    void Update(const TutorialEvent&) override {}
    void FinishNode() override { ReportFinished(); }

protected:
    void Execute(const TutorialNode& node) override;
};

}  // namespace veloria
