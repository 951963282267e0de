#pragma once

#include "engine/reactive/property.h"
#include "engine/render/draw_types.h"
#include "engine/scene/component.h"
#include "game/simulation/customers/customer.h"
#include "game/simulation/customers/customer_cloth_data.h"
#include "game/simulation/runtime/i_pausable.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Node;
}

namespace veloria {

class MainCustomersQueue;
class Reception;
struct OnRandomEventHappened;

/// Creates, hands out and takes back the salon's customers. A pool of inactive customers, made once from a
/// male and a female template, spawns each at a street point or at a fixed point inside, with a random look;
/// customers that walk out come back to it. It removes them all at night, hides them around a presentation,
/// stops drawing their figures while the salon is being built, and forwards the simulation's pause.
class CustomersFabric final : public engine::Component, public IPausable {
public:
    /// A start-up spawn point: used once the reception's flow reaches `skillRequired`.
    struct StartSpawn {
        float skillRequired = 0;
        engine::Vec2 position{0, 0};
        SpawnPoint spawnType = SpawnPoint::None;
    };
    struct Settings {
        int poolSize = 12;
        engine::Vec2 pointToStart{0, 0};  ///< the west street point
        engine::Vec2 altExit{0, 0};       ///< the east street point
        engine::Vec2 entrancePosition{-20.4f, -23.2f};
        engine::Vec2 salonPosition{10.5f, -18.4f};
        std::vector<StartSpawn> spawnPoints;
        bool isNearReception = false;
    };
    /// Builds one customer object from a template; the fabric sets it up.
    using Factory = std::function<Customer*(engine::Node& parent, bool isMale)>;

    [[nodiscard]] const char* TypeName() const override { return "CustomersFabric"; }

    void Setup(Settings settings, Factory factory, const CustomerServices& services, CustomerClothData male,
               CustomerClothData female, MainCustomersQueue* queue);
    /// The looks customers are dressed from, for the developer tools.
    [[nodiscard]] const CustomerClothData& ClothData(bool male) const {
        return male ? _clothDataMale : _clothDataFemale;
    }
    /// Builds the pool the first time; later calls keep the customers already made and those in the salon.
    void Initialize();
    /// Spawns one customer at a random street point (or the point forced for this spawn).
    Customer* Get();
    Customer* Get(const StartSpawn& point);
    Customer* GetNearReception();
    Customer* GetInSalon();
    /// The start-up spawns for the reception's current flow.
    void SpawnInitialCustomers(float customersFlow);
    void Pool(Customer& customer);
    /// Before the salon closes: a served customer on the way to the register or in its line pays now, as one
    /// at the counter does, so that nobody who was served leaves unpaid and nobody pays twice.
    void SettleServedCustomers();
    void RemoveAllCustomers();
    void HideAllVisitors(const Customer* keep);
    void ShowVisitors();
    [[nodiscard]] Customer* GetFirstVisitorOnScene() const;
    void OnPause() override;
    void OnResume() override;
    /// Whether customers' figures are drawn (not while the salon is being built or cleaned).
    void SetSkeletonsEnabled(bool enabled) { _skeletonsEnabled.Set(enabled); }
    /// A random event that makes every customer in the salon tip.
    void OnTipsEvent();

    [[nodiscard]] bool IsCustomersOnScene() const { return !_openList.empty(); }
    [[nodiscard]] const std::vector<Customer*>& ActiveCustomers() const { return _openList; }
    [[nodiscard]] const std::vector<Customer*>& PooledCustomers() const { return _closedList; }
    /// Every customer object the fabric ever made.
    [[nodiscard]] std::size_t CreatedCount() const { return _created; }
    [[nodiscard]] engine::Vec2 PointExit() const {
        return _isAltSpawnOrExit ? _settings.altExit : _settings.pointToStart;
    }

protected:
    void OnCreate() override;

private:
    Customer* Create(bool isMale);
    Customer* Acquire();
    void SetSpawnPoint(Customer& customer);
    Customer* Finalize(Customer& customer);
    void OnGet(Customer& customer);
    void RemoveCustomer(Customer& customer);
    void ApplySkeletons(bool enabled);

    Settings _settings;
    Factory _factory;
    std::unique_ptr<CustomerServices> _services;
    CustomerClothData _clothDataMale;
    CustomerClothData _clothDataFemale;
    MainCustomersQueue* _queue = nullptr;
    std::vector<Customer*> _closedList;
    std::vector<Customer*> _openList;
    std::size_t _created = 0;
    bool _initialized = false;
    bool _isAltSpawnOrExit = false;
    SpawnPoint _prescriptedSpawn = SpawnPoint::None;
    engine::Property<bool> _skeletonsEnabled{true};
};

}  // namespace veloria
