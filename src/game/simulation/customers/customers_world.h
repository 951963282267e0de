/*
 * Holds the customers' queues, paths, floor view and settings in one struct and offers them to the
 * runtime as a loadable module, a spawner and a pool. Whoever creates it fills in the plain
 * pointers before InitializeSystem, which builds the owned members from them. The queues and the
 * fabric keep references into this struct, so it must not be destroyed before them, and the order
 * of its members matters.
 */
#pragma once

#include "engine/reactive/property.h"
#include "game/framework/states/dynamic_modules.h"
#include "game/salon/model/salon_container.h"
#include "game/simulation/customers/common_game_config.h"
#include "game/simulation/customers/i_customers_pool.h"
#include "game/simulation/navigation/customers_plan.h"
#include "game/simulation/navigation/paths_controller.h"
#include "game/simulation/queues/main_customers_queue.h"
#include "game/simulation/queues/payoff_queue.h"
#include "game/simulation/queues/workplace_queue.h"
#include "game/simulation/runtime/i_customers_fabric.h"
#include "game/simulation/simulation_services.h"
#include "game/simulation/units/subscription_set.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Application;
struct BuildContext;
class Camera;
class Container;
class Node;
class Runtime;
}  // namespace engine

namespace veloria {

class Customer;
class CustomersFabric;
class EquipmentSlot;
class IApplicationStateMachine;
class IBillsData;
class IFormulasService;
class IInputController;

/// The salon as the customers' states ask about it.
class SalonFloor final : public ISalonFloor {
public:
    // Keeps a reference, so the salon has to outlive this view; answers come from its present
    // state, not from a snapshot.
    explicit SalonFloor(SalonContainer& salon) : _salon(salon) {}
    [[nodiscard]] bool HasPlacedEquipment(std::span<const std::string> ids) const override {
        return _salon.HasPlacedEquipment(ids);
    }
    [[nodiscard]] const engine::ReactiveCollection<IEquipment*>& PlacedWorkPlaces() const override {
        return _salon.PlacedWorkPlaces();
    }
    [[nodiscard]] bool IsAreaOpened(std::string_view areaId) const override {
        return _salon.FindArea(areaId, true) != nullptr;
    }

private:
    SalonContainer& _salon;
};

/// Everything the customers need, owned together so it goes together with the scene.
struct CustomersWorld final : public IDynamicLoadableModule, public ICustomersFabric, public ICustomersPool {
    // None of these pointers is owned. `salon`, `customersRoot`, `runtime` and `context` are used
    // without a check during setup; `container`, `stateMachine`, `camera`, `application`, `isDay`
    // and `scandalsSwitch` may stay null.
    SalonContainer* salon = nullptr;
    engine::Node* customersRoot = nullptr;
    engine::Runtime* runtime = nullptr;
    std::filesystem::path contentDir;
    engine::BuildContext* context = nullptr;
    std::string templateName;
    // Overrides the default of 12 in the fabric's own settings.
    int poolSize = 16;
    const engine::Container* container = nullptr;
    IApplicationStateMachine* stateMachine = nullptr;
    IInputController* input = nullptr;
    IFormulasService* formulas = nullptr;
    const IBillsData* bills = nullptr;
    engine::Camera* camera = nullptr;
    engine::Application* application = nullptr;
    const engine::ReadOnlyProperty<bool>* isDay = nullptr;
    const engine::ReadOnlyProperty<bool>* scandalsSwitch = nullptr;
    /// The guided first customer's step: absent where the scene has no tutorial.
    ICustomerTutorial* tutorial = nullptr;

    // Stands in when no `isDay` is given. It is a member because the queues are handed a reference
    // to it.
    engine::Property<bool> alwaysDay{true};
    engine::Property<bool> scandalistsEnabled{true};
    ScandalService scandals;
    CommonGameConfig commonConfig;
    PathsController paths;
    std::unique_ptr<SalonFloor> floor;
    // Declared before `mainQueue`, which gets plain pointers to these queues: members are
    // destroyed in reverse order, so the main queue goes first.
    std::vector<std::unique_ptr<WorkPlaceQueue>> workplaceQueues;
    std::unique_ptr<MainCustomersQueue> mainQueue;
    std::unique_ptr<PayoffQueue> payoffQueue;
    // Owned by its node under `customersRoot`; null until BuildFabric has run.
    CustomersFabric* fabric = nullptr;
    std::optional<CustomersPlan> plan;
    // One counter for both sexes, raised before use: an alternating pool gives CustomerMale1,
    // CustomerFemale2, CustomerMale3.
    int builtCount = 0;
    // The last member, so it is destroyed before the objects its callbacks touch.
    SubscriptionSet subscriptions;

    [[nodiscard]] std::int32_t PriorityOrder() const override { return 1; }
    [[nodiscard]] std::string_view ModuleName() const override { return "Customers"; }

    void RebuildFloor();

    [[nodiscard]] EquipmentSlot* FindSlot(const std::string& area, const std::string& type, int index) const;

    bool InitializeSystem() override;

    void BuildQueues();

    std::optional<engine::Vec2> WorldToInterface(engine::Vec2 world) const;

    Customer* BuildCustomer(engine::Node& parent, bool isMale);

    void BuildFabric();

    // ICustomersFabric: the runtime manager paces the pool once it exists.
    void Initialize() override;
    void SpawnInitialCustomers() override;
    void Get() override;
    void GetNearReception() override;
    void RemoveAllCustomers() override;
    void SettleServedCustomers() override;

    // ICustomersPool.
    [[nodiscard]] CustomersFabric* Fabric() const override { return fabric; }

    void Dispose() override;
};

}  // namespace veloria
