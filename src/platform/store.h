#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/cloud_types.h"

namespace platform {

/// The store's kinds of product, numbered as the game's product table stores them.
enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

/// A product of the store's catalogue.
struct Product {
    std::string id;
    ProductType type = ProductType::Consumable;
    /// The price as decimal text with a full stop, exactly as the catalogue gives it, such as "4.99".
    std::string price;
    /// The same price in millionths, for sums and comparisons.
    std::int64_t priceMicros = 0;
    /// ISO 4217 code, such as "USD".
    std::string currency;
    /// How long a bought subscription lasts; 0 for other products.
    std::int64_t subscriptionDays = 0;
};

/// A purchase as the store recorded it.
struct Purchase {
    std::string productId;
    std::string receipt;
    /// The text the game attached when it started the purchase.
    std::string payload;
    std::int64_t purchasedAtMs = 0;
    /// Subscriptions only: UTC milliseconds at which it runs out.
    std::int64_t expiresAtMs = 0;
    /// The game has granted it.
    bool confirmed = false;
};

enum class PurchaseOutcome { Completed, Cancelled, Failed };

enum class PurchaseFailure {
    None,
    NotInitialized,
    UnknownProduct,
    AlreadyOwned,
    PurchaseInProgress,
    NoDialog,
    TimedOut,
    LedgerNotWritten,
    DiskFull,
};

/// The one answer to a purchase request.
struct PurchaseResult {
    PurchaseOutcome outcome = PurchaseOutcome::Failed;
    PurchaseFailure failure = PurchaseFailure::None;
    std::string error;
    /// Set when the purchase completed.
    std::optional<Purchase> purchase;
};

/// What the store knows once it has started.
struct StoreStart {
    CallResult result;
    /// Purchases of earlier runs that the game has not confirmed yet; they come again at every start until
    /// confirmed.
    std::vector<Purchase> unconfirmed;
};

/// The store: its catalogue, buying, and the record of what was bought.
class IStore {
public:
    virtual ~IStore() = default;
    virtual void Initialize(std::function<void(const StoreStart&)> done) = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    [[nodiscard]] virtual const std::vector<Product>& Products() const = 0;
    [[nodiscard]] virtual const Product* FindProduct(const std::string& id) const = 0;
    /// Asks the player to buy `productId`; `done` runs exactly once. A completed purchase is on disk before
    /// it is reported, and stays unconfirmed until `Confirm`.
    virtual void Buy(const std::string& productId, std::string payload,
                     std::function<void(const PurchaseResult&)> done) = 0;
    /// The game has granted the purchase of `receipt`, so it is not delivered again.
    virtual void Confirm(const std::string& receipt, std::function<void(const CallResult&)> done = {}) = 0;
    [[nodiscard]] virtual std::optional<std::string> PayloadOf(const std::string& receipt) const = 0;
    [[nodiscard]] virtual bool IsSubscriptionActive(const std::string& productId) const = 0;
    /// A permanent product bought at any time, or a subscription that is running.
    [[nodiscard]] virtual bool Owns(const std::string& productId) const = 0;
};

}  // namespace platform
