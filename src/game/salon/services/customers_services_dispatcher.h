#pragma once

#include "engine/core/lifetime.h"
#include "game/salon/services/i_customers_services_dispatcher.h"
#include "game/salon/services/service_data.h"

#include <deque>
#include <map>
#include <set>
#include <string>

namespace veloria {

class ISalonContainer;
struct OnEquipmentGained;

/// The service catalogue over the design data's variants. Gaining the first workplace of a work type buys
/// that type's cheapest variant (two for hair cutting).
class CustomersServicesDispatcher final : public ICustomersServicesDispatcher, public engine::Owner {
public:
    /// `salon` tells which work types have a placed workplace; without it none has.
    CustomersServicesDispatcher(ISalonContainer* salon, const CustomerServicesHandler& handler);
    ~CustomersServicesDispatcher() override;

    [[nodiscard]] const std::vector<ServiceData*>& BoughtServices() const override { return _boughtServices; }
    [[nodiscard]] ServiceData* FindDependency(const ServiceData& service) const override;
    bool TryPurchaseService(ServiceData& service, bool isHard) override;
    [[nodiscard]] ServiceData* FindService(std::string_view id) const override;
    [[nodiscard]] ServiceData* GetTheCheapestUpgradeService() const override;
    [[nodiscard]] ServiceData* GetTheCheapestUnobtainedService(bool mustBeAvailable) const override;
    [[nodiscard]] std::vector<SerializedServiceData> Serialize() const override;
    void Deserialize(std::span<const SerializedServiceData> saved) override;
    [[nodiscard]] ServiceData* GetMaxLevelService() const override;
    [[nodiscard]] ServiceData* GetMaxExpProfitService() const override;
    [[nodiscard]] std::vector<ServiceData*> GetServicesUnlocksAt(std::int32_t level) const override;
    [[nodiscard]] std::vector<ServiceData*> GetServicesByType(WorkType workType) const override;
    [[nodiscard]] std::vector<ServiceData*> GetAllServices() const override;

    /// The variants a new game owns.
    static const std::vector<SerializedServiceData>& DefaultServices();

private:
    void SetupServices(const CustomerServicesHandler& handler);
    void OnWorkPlaceBought(const OnEquipmentGained& event);
    void BuyService(ServiceData* service);
    [[nodiscard]] bool IsBought(const ServiceData& service) const;
    [[nodiscard]] bool HasPlacedWorkplace(WorkType workType) const;

    ISalonContainer* _salon;
    /// Copies of the design data, whose levels change; their addresses stay put.
    mutable std::deque<ServiceData> _allServices;
    std::vector<ServiceData*> _boughtServices;
    std::map<std::string, ServiceData*, std::less<>> _nameSortedServices;
    std::map<WorkType, std::vector<ServiceData*>> _typeSorted;
    mutable std::set<WorkType> _reportedMissing;
};

}  // namespace veloria
