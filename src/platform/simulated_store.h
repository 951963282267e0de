#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "platform/delayed_calls.h"
#include "platform/purchase_dialog.h"
#include "platform/store.h"

namespace platform {

class FileWriter;

/// The desktop's store. It sells the products of a catalogue file through a buy-or-cancel dialog and
/// records every purchase in a ledger file in the data folder. It is a simulation: it moves no money and
/// sends nothing off the machine.
class SimulatedStore : public IStore {
public:
    struct Options {
        std::filesystem::path catalogueFile;
        std::filesystem::path ledgerFile;
        /// How long a purchase may take, the player's choice included.
        std::chrono::milliseconds purchaseLimit = std::chrono::minutes(5);
    };

    SimulatedStore(engine::Dispatcher& dispatcher, FileWriter& writer, const engine::Clock& clock,
                   Options options);

    /// The view that asks the player; without one every purchase fails. It must outlive the store, or be
    /// replaced first.
    void SetDialog(IPurchaseDialog* dialog) { _dialog = dialog; }

    void Initialize(std::function<void(const StoreStart&)> done) override;
    [[nodiscard]] bool IsInitialized() const override { return _initialized; }
    [[nodiscard]] const std::vector<Product>& Products() const override { return _products; }
    [[nodiscard]] const Product* FindProduct(const std::string& id) const override;
    void Buy(const std::string& productId, std::string payload,
             std::function<void(const PurchaseResult&)> done) override;
    void Confirm(const std::string& receipt, std::function<void(const CallResult&)> done = {}) override;
    [[nodiscard]] std::optional<std::string> PayloadOf(const std::string& receipt) const override;
    [[nodiscard]] bool IsSubscriptionActive(const std::string& productId) const override;
    [[nodiscard]] bool Owns(const std::string& productId) const override;

private:
    struct InFlight {
        std::uint64_t serial = 0;
        std::string productId;
        std::string payload;
        std::function<void(const PurchaseResult&)> done;
        DelayedCalls::Id deadline = 0;
    };

    void Answer(bool buy);
    void TimeOut(std::uint64_t serial);
    /// Ends the purchase in flight with `result`, in a later frame.
    void Finish(PurchaseResult result);
    void Fail(std::function<void(const PurchaseResult&)> done, PurchaseFailure failure, std::string error);
    [[nodiscard]] std::string LedgerText() const;
    [[nodiscard]] Purchase* FindPurchase(const std::string& receipt);

    FileWriter& _writer;
    const engine::Clock& _clock;
    Options _options;
    DelayedCalls _calls;
    IPurchaseDialog* _dialog = nullptr;
    bool _initialized = false;
    std::vector<Product> _products;
    std::vector<Purchase> _ledger;
    std::optional<InFlight> _inFlight;
    std::uint64_t _serial = 0;
    /// Ledger writes finish after the store may be gone; they check this first.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace platform
