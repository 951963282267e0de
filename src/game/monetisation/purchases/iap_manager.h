#pragma once

#include "engine/scene/component.h"
#include "game/framework/seams/store_purchases.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class IStore;
struct Purchase;
struct PurchaseResult;
}  // namespace platform

namespace veloria {

class DelayedPurchasesFile;
class GrantedReceipts;
class ICredentials;
class InGameToastMessage;

/// What a purchase needs of the saved game: whether the loaded save has been handed to the services, one
/// save after the grant that holds back every save asked for meanwhile, and what the cloud has taken.
class IPurchaseSaves {
public:
    virtual ~IPurchaseSaves() = default;
    [[nodiscard]] virtual bool IsReady() const = 0;
    /// Saves asked for from now on wait for `SaveHeld`.
    virtual void HoldSaves() = 0;
    /// Saves once, lets the held saves go, and calls `written` with whether the save reached the disk.
    virtual void SaveHeld(std::function<void(bool written)> written) = 0;
    /// The save the cloud holds already lists `receipt` among the granted ones.
    [[nodiscard]] virtual bool LoadedSaveHolds(const std::string& receipt) const = 0;
};

/// The one way the game buys from the store. It pauses the game and shows the wait overlay while the store
/// works, grants each completed purchase exactly once (also one the store delivers again after a restart, or
/// one that completed before the save was ready), saves once after every listener has granted, and only then
/// tells the store the purchase is done.
class IAPManager final : public engine::Component, public engine::Updatable, public IStorePurchases {
public:
    static constexpr std::string_view kProductPrefix = "talvenko.veloria.";

    /// The live manager, or none before it is created.
    [[nodiscard]] static IAPManager* Instance();
    [[nodiscard]] static engine::Subject<StoreProduct>& OnSuccessPurchase() {
        return StorePurchaseEvents::Success();
    }
    [[nodiscard]] static engine::Subject<StoreProduct>& OnDelayedPurchase() {
        return StorePurchaseEvents::Delayed();
    }
    [[nodiscard]] static engine::Subject<StoreProduct>& OnPurchaseFail() {
        return StorePurchaseEvents::Fail();
    }

    /// `toast` is optional: without it a full disk is only logged.
    void Inject(platform::IStore& store, IPurchaseSaves& saves, GrantedReceipts& receipts,
                DelayedPurchasesFile& delayed, ICredentials& credentials, InGameToastMessage* toast);

    void InitializePurchase(const std::string& productId, const std::string& source,
                            std::int32_t quantity = 1, const std::string& payload = {}) override;
    [[nodiscard]] bool IsDone() const override { return !_awaitingResponse; }

    /// The main scene has finished its start-up modules: replays the purchases held until now.
    void OnSavesReady();

    /// The store's answer to the purchase in flight.
    void OnPurchaseResult(const platform::PurchaseResult& result);
    /// A purchase of an earlier run that the store delivers again.
    void OnUnconfirmedPurchase(const platform::Purchase& purchase);

    [[nodiscard]] const char* TypeName() const override { return "IAPManager"; }
    void OnUpdate() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    struct Awaited {
        std::string productId;
        std::string source;
        std::int32_t quantity = 1;
        std::string payload;
    };

    struct Held {
        platform::Purchase purchase;
        std::int32_t units = 1;
    };

    void Complete(const platform::Purchase& purchase, std::int32_t units, const std::string& source,
                  bool delayed);
    void Hold(const platform::Purchase& purchase, std::int32_t units);
    void Grant(const StoreProduct& product, std::int32_t units, const std::string& source, bool delayed);
    /// Saves the grant of `receipt`; once written, its delayed line goes and the store may be told.
    void SaveGrant(const std::string& receipt);
    void ForgetDelayed(const std::string& receipt);
    void EndWaiting();
    void ConfirmGranted();
    void ReportToAnalytics(const StoreProduct& product, const std::string& source) const;
    [[nodiscard]] bool CanGrant() const;
    [[nodiscard]] StoreProduct ProductOf(const platform::Purchase& purchase) const;

    platform::IStore* _store = nullptr;
    IPurchaseSaves* _saves = nullptr;
    GrantedReceipts* _receipts = nullptr;
    DelayedPurchasesFile* _delayed = nullptr;
    ICredentials* _credentials = nullptr;
    InGameToastMessage* _toast = nullptr;

    bool _awaitingResponse = false;
    std::optional<Awaited> _awaited;
    /// The main scene has finished its start-up modules since the save was last taken away.
    bool _savesReady = false;
    /// Completions that came while the save was not ready, in order.
    std::vector<Held> _held;
    /// Receipts granted in this run whose save is being written (true) or failed (false).
    std::map<std::string, bool> _saving;
    /// Granted and saved, waiting for the cloud to hold them before the store is told.
    std::vector<std::string> _toConfirm;
};

}  // namespace veloria
