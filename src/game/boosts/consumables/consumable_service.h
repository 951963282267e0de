#pragma once

#include "engine/core/lifetime.h"
#include "engine/inject/container.h"
#include "engine/reactive/collection.h"
#include "engine/reactive/property.h"
#include "game/boosts/consumables/discount_bundle.h"
#include "game/startup/save/serialized_boosts.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace veloria {

class ServiceData;
struct OnGetReward;

/// The consumables that rewards grant: tickets that pay for buying or upgrading one service, and discount
/// bundles that swap store products for cheaper ones until one of them is bought.
class IConsumableService {
public:
    virtual ~IConsumableService() = default;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<std::int32_t>& UpgradeServiceTickets() const = 0;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<std::int32_t>& BuyServiceTickets() const = 0;
    [[nodiscard]] virtual const engine::ReactiveCollection<std::shared_ptr<DiscountBundle>>& Bundles()
        const = 0;
    [[nodiscard]] virtual std::int32_t UpgradeServiceTicketsUsed() const = 0;
    [[nodiscard]] virtual std::int32_t BuyServiceTicketsUsed() const = 0;
    [[nodiscard]] virtual SerializedConsumableManager Serialize() const = 0;
    virtual void Deserialize(const SerializedConsumableManager& part) = 0;
    /// Spends a buy ticket on a service; false without one or without a service.
    virtual bool TryPurchase(const ServiceData* service) = 0;
    virtual bool TryUpgrade(const ServiceData* service) = 0;
    /// The first held, unused bundle with a swap for that full-price product.
    [[nodiscard]] virtual DiscountBundle* GetDiscountBundleForProduct(std::string_view productId) const = 0;
    /// The first held bundle's swap for that full-price product, used bundles included.
    [[nodiscard]] virtual std::optional<DiscountTransformation> TryGetDiscountByOriginalId(
        std::string_view productId) const = 0;
};

/// Holds the tickets and bundles for the whole run: the reward kinds that grant them, the purchases that use
/// bundles up, and their part of the save. It applies rewards only once its part has been read.
class ConsumableService final : public engine::Owner, public IConsumableService, public engine::Disposable {
public:
    /// The bundle definitions live in the main scene, which comes and goes: they are looked up when needed.
    using HolderLookup = std::function<const IDiscountBundleHolder*()>;
    ConsumableService();
    explicit ConsumableService(HolderLookup holder);
    ~ConsumableService() override;

    [[nodiscard]] const engine::ReadOnlyProperty<std::int32_t>& UpgradeServiceTickets() const override {
        return _upgradeServiceTickets;
    }
    [[nodiscard]] const engine::ReadOnlyProperty<std::int32_t>& BuyServiceTickets() const override {
        return _buyServiceTickets;
    }
    [[nodiscard]] const engine::ReactiveCollection<std::shared_ptr<DiscountBundle>>& Bundles()
        const override {
        return _bundles;
    }
    [[nodiscard]] std::int32_t UpgradeServiceTicketsUsed() const override {
        return _upgradeServiceTicketsUsed;
    }
    [[nodiscard]] std::int32_t BuyServiceTicketsUsed() const override { return _buyServiceTicketsUsed; }

    [[nodiscard]] SerializedConsumableManager Serialize() const override;
    void Deserialize(const SerializedConsumableManager& part) override;
    bool TryPurchase(const ServiceData* service) override;
    bool TryUpgrade(const ServiceData* service) override;
    [[nodiscard]] DiscountBundle* GetDiscountBundleForProduct(std::string_view productId) const override;
    [[nodiscard]] std::optional<DiscountTransformation> TryGetDiscountByOriginalId(
        std::string_view productId) const override;

    void OnReceiveReward(const OnGetReward& reward);
    /// A store purchase went through: every held bundle with that full-price product is used up.
    void OnSuccessPurchase(std::string_view storeSpecificId);
    void Dispose() override;

private:
    [[nodiscard]] const IDiscountBundleHolder* Holder() const { return _holder ? _holder() : nullptr; }
    void AddBundle(std::string_view id);

    HolderLookup _holder;
    engine::Property<std::int32_t> _upgradeServiceTickets{0};
    engine::Property<std::int32_t> _buyServiceTickets{0};
    std::int32_t _upgradeServiceTicketsUsed = 0;
    std::int32_t _buyServiceTicketsUsed = 0;
    engine::ReactiveCollection<std::shared_ptr<DiscountBundle>> _bundles;
    engine::Lifetime _listeners;
    bool _listening = false;
};

}  // namespace veloria
