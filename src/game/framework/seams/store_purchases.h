#pragma once

#include "engine/reactive/subject.h"
#include "platform/store.h"

#include <string>

namespace veloria {

/// A product as the store reports it at the end of a purchase: its catalogue entry and, once bought, the
/// receipt and the text the buyer attached.
struct StoreProduct {
    platform::Product Definition;
    std::string Receipt;
    /// What `InitializePurchase` was given as payload: "offer:<id>", "chain:<slot>" or empty.
    std::string Payload;

    [[nodiscard]] const std::string& Id() const { return Definition.id; }
    [[nodiscard]] bool HasReceipt() const { return !Receipt.empty(); }
};

/// The process-wide purchase events. They live here, below every feature, so that anything that reacts to a
/// purchase (the wheel's premium panel, discount bundles, the shop, offers) may subscribe, also before the
/// purchase manager exists. Listeners run in subscription order; the product service subscribes first.
struct StorePurchaseEvents {
    /// A completed purchase, raised once per unit.
    static engine::Subject<StoreProduct>& Success() {
        static engine::Subject<StoreProduct> subject;
        return subject;
    }
    /// A purchase completed while the save was not ready, granted now that it is. Raised instead of
    /// `Success`, with every effect of a live completion.
    static engine::Subject<StoreProduct>& Delayed() {
        static engine::Subject<StoreProduct> subject;
        return subject;
    }
    /// The store reported a failed or cancelled purchase.
    static engine::Subject<StoreProduct>& Fail() {
        static engine::Subject<StoreProduct> subject;
        return subject;
    }
};

/// The way to start a purchase, for features below the one that owns the store.
class IStorePurchases {
public:
    virtual ~IStorePurchases() = default;
    /// Starts buying `productId` (a full store id). `payload` travels with the purchase and comes back in
    /// `StoreProduct::Payload`, also after a restart. `quantity` units are granted for this product only.
    virtual void InitializePurchase(const std::string& productId, const std::string& source,
                                    std::int32_t quantity = 1, const std::string& payload = {}) = 0;
    /// No purchase is awaited.
    [[nodiscard]] virtual bool IsDone() const = 0;
};

}  // namespace veloria
