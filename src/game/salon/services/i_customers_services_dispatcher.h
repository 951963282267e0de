#pragma once

#include "game/startup/design/work_type.h"
#include "game/startup/save/serialized_salon.h"

#include <span>
#include <string_view>
#include <vector>

namespace veloria {

class ServiceData;

/// The salon's service catalogue: every variant, which ones are bought and at which level.
class ICustomersServicesDispatcher {
public:
    virtual ~ICustomersServicesDispatcher() = default;
    /// In buying order.
    [[nodiscard]] virtual const std::vector<ServiceData*>& BoughtServices() const = 0;
    /// The variant just before it in its work type's chain; null for the first or a stranger.
    [[nodiscard]] virtual ServiceData* FindDependency(const ServiceData& service) const = 0;
    /// Buys a variant (or upgrades a bought one) for coins or gems; false when refused or unpaid.
    virtual bool TryPurchaseService(ServiceData& service, bool isHard) = 0;
    [[nodiscard]] virtual ServiceData* FindService(std::string_view id) const = 0;
    [[nodiscard]] virtual ServiceData* GetTheCheapestUpgradeService() const = 0;
    [[nodiscard]] virtual ServiceData* GetTheCheapestUnobtainedService(bool mustBeAvailable) const = 0;
    [[nodiscard]] virtual std::vector<SerializedServiceData> Serialize() const = 0;
    /// An empty list means a new game: the default variants, at level 0.
    virtual void Deserialize(std::span<const SerializedServiceData> saved) = 0;
    [[nodiscard]] virtual ServiceData* GetMaxLevelService() const = 0;
    [[nodiscard]] virtual ServiceData* GetMaxExpProfitService() const = 0;
    [[nodiscard]] virtual std::vector<ServiceData*> GetServicesUnlocksAt(std::int32_t level) const = 0;
    /// Sorted by required level; empty for `None` or a work type without variants.
    [[nodiscard]] virtual std::vector<ServiceData*> GetServicesByType(WorkType workType) const = 0;
    [[nodiscard]] virtual std::vector<ServiceData*> GetAllServices() const = 0;
};

}  // namespace veloria
