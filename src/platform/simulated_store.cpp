/*
 * Runs a small shop on local files: products come from a catalogue, and purchases are held in
 * memory and rewritten as one JSON ledger whenever one is bought or confirmed. Nothing can be
 * bought until Initialize has accepted both the catalogue and the ledger. Buy then keeps one
 * purchase in flight, which ends through the player's answer or through the deadline, and both
 * paths meet in Finish. Outcomes are handed to `_calls` to run later, except that a Confirm which
 * had to write answers from the writer's callback.
 */
#include "platform/simulated_store.h"

#include <nlohmann/json.hpp>

#include "backend/bounded_json.h"
#include "backend/secrets.h"
#include "engine/core/log.h"
#include "platform/file_writer.h"
#include "platform/store_catalogue.h"

namespace platform {
namespace {

using nlohmann::json;

constexpr int kLedgerVersion = 1;
constexpr std::int64_t kMillisecondsPerDay = 24LL * 60 * 60 * 1000;

// One bad entry rejects the whole text. If it were skipped instead, the store would start without
// it and the next ledger write would erase it from the file.
std::optional<std::vector<Purchase>> ParseLedger(const std::string& text) {
    json root = backend::ParseBoundedJson(text);
    if (!root.is_object() || !root.contains("purchases") || !root["purchases"].is_array())
        return std::nullopt;
    std::vector<Purchase> ledger;
    for (const auto& entry : root["purchases"]) {
        if (!entry.is_object() || !entry.contains("receipt") || !entry["receipt"].is_string() ||
            !entry.contains("product") || !entry["product"].is_string()) {
            return std::nullopt;
        }
        Purchase purchase;
        purchase.receipt = entry["receipt"].get<std::string>();
        purchase.productId = entry["product"].get<std::string>();
        // Absent fields take the defaults given here, which matches LedgerText leaving out a zero
        // `expiresAt`. `value` throws when a field is present but cannot be converted.
        try {
            purchase.payload = entry.value("payload", "");
            purchase.purchasedAtMs = entry.value("purchasedAt", std::int64_t{0});
            purchase.expiresAtMs = entry.value("expiresAt", std::int64_t{0});
            purchase.confirmed = entry.value("confirmed", false);
        } catch (const json::exception&) {
            return std::nullopt;  // a field of the wrong kind: the ledger is unreadable, not a crash
        }
        ledger.push_back(std::move(purchase));
    }
    return ledger;
}

}  // namespace

SimulatedStore::SimulatedStore(engine::Dispatcher& dispatcher, FileWriter& writer, const engine::Clock& clock,
                               Options options)
    : _writer(writer), _clock(clock), _options(std::move(options)), _calls(dispatcher) {}

void SimulatedStore::Initialize(std::function<void(const StoreStart&)> done) {
    StoreStart start;
    auto catalogue = LoadStoreCatalogue(_options.catalogueFile);
    // Starts as an empty list, not as none: a Read that returns nothing gives a store without
    // purchases, while none is left to mean that there was text and it did not parse.
    std::optional<std::vector<Purchase>> ledger = std::vector<Purchase>{};
    if (auto text = _writer.Read(_options.ledgerFile)) ledger = ParseLedger(*text);
    if (!catalogue.Ok()) {
        start.result = {Outcome::Failed, catalogue.error};
    } else if (!ledger) {
        // The ledger is left as it is: writing over it would lose the record of what was paid for.
        start.result = {Outcome::Failed,
                        "the purchase ledger " + _options.ledgerFile.string() + " is unreadable"};
    } else {
        // The members change only once both files are accepted, so a failed start leaves them as
        // they were.
        _products = std::move(catalogue.products);
        _ledger = std::move(*ledger);
        _initialized = true;
        start.result = {Outcome::Done, {}};
        for (const auto& purchase : _ledger) {
            if (!purchase.confirmed) start.unconfirmed.push_back(purchase);
        }
    }
    if (!start.result.Ok()) engine::log::Error("Store: {}", start.result.error);
    _calls.After({}, [done = std::move(done), start = std::move(start)] { done(start); });
}

// The pointer leads into `_products`, so it must not be kept across an Initialize, which replaces
// the list.
const Product* SimulatedStore::FindProduct(const std::string& id) const {
    for (const auto& product : _products) {
        if (product.id == id) return &product;
    }
    return nullptr;
}

// Answers a request that never became the purchase in flight. Finish cannot be used for that: it
// would end and answer whichever other purchase is running.
void SimulatedStore::Fail(std::function<void(const PurchaseResult&)> done, PurchaseFailure failure,
                          std::string error) {
    engine::log::Warning("Store: {}", error);
    PurchaseResult result{PurchaseOutcome::Failed, failure, std::move(error), std::nullopt};
    _calls.After({}, [done = std::move(done), result = std::move(result)] { done(result); });
}

void SimulatedStore::Buy(const std::string& productId, std::string payload,
                         std::function<void(const PurchaseResult&)> done) {
    if (!_initialized)
        return Fail(std::move(done), PurchaseFailure::NotInitialized, "the store has not started");
    const Product* product = FindProduct(productId);
    if (!product) return Fail(std::move(done), PurchaseFailure::UnknownProduct, "no product " + productId);
    // A subscription can be bought again once it has run out, because Owns looks at its expiry; a
    // permanent product is refused for as long as the ledger holds it.
    if (product->type != ProductType::Consumable && Owns(productId))
        return Fail(std::move(done), PurchaseFailure::AlreadyOwned, productId + " is already owned");
    if (_inFlight)
        return Fail(std::move(done), PurchaseFailure::PurchaseInProgress, "another purchase is in progress");
    if (!_dialog) return Fail(std::move(done), PurchaseFailure::NoDialog, "there is no purchase dialog");

    // The serial ties both callbacks below to this purchase. If purchase 1 times out and purchase
    // 2 is then opened, a late answer from the first dialog still carries 1 and is ignored.
    std::uint64_t serial = ++_serial;
    _inFlight = InFlight{serial, productId, std::move(payload), std::move(done), 0};
    _inFlight->deadline = _calls.Deadline(_options.purchaseLimit, [this, serial] { TimeOut(serial); });
    // Opened last, so that even an answer given from within Open finds the purchase and its
    // deadline in place.
    _dialog->Open(*product, [this, serial](bool buy) {
        // A late or second answer belongs to a purchase that has already ended.
        if (_inFlight && _inFlight->serial == serial && _inFlight->deadline != 0) Answer(buy);
    });
}

// Needs a purchase in flight whose deadline is still pending; the callback in Buy checks both.
void SimulatedStore::Answer(bool buy) {
    _calls.Cancel(_inFlight->deadline);
    // Zero marks the purchase as answered, so a second answer is dropped. With the deadline
    // cancelled as well, TimeOut cannot report a failure while the ledger write may still succeed.
    _inFlight->deadline = 0;
    if (!buy) return Finish({PurchaseOutcome::Cancelled, PurchaseFailure::None, "cancelled", std::nullopt});

    const Product& product = *FindProduct(_inFlight->productId);
    Purchase purchase;
    purchase.productId = product.id;
    purchase.receipt = "VLR-" + backend::NewSecret(16);
    purchase.payload = _inFlight->payload;
    purchase.purchasedAtMs = _clock.UtcMilliseconds();
    if (product.type == ProductType::Subscription) {
        // For example, 30 days add 30 * 86,400,000 = 2,592,000,000 ms, which is more than a signed
        // 32-bit integer holds.
        purchase.expiresAtMs = purchase.purchasedAtMs + product.subscriptionDays * kMillisecondsPerDay;
    }
    // Added before the write because LedgerText serialises `_ledger`. `_inFlight` stays set until
    // the writer answers, so another Buy is refused in the meantime.
    _ledger.push_back(purchase);
    // Completion is reported only once the ledger holding the purchase is on disk.
    std::weak_ptr<bool> alive = _alive;
    _writer.Write(_options.ledgerFile, LedgerText(), [this, alive, purchase](const FileResult& written) {
        if (!alive.lock()) return;
        if (written.Ok()) {
            engine::log::Info("Store: bought {} (simulated, no money moved)", purchase.productId);
            return Finish({PurchaseOutcome::Completed, PurchaseFailure::None, {}, purchase});
        }
        // The purchase is not on disk, so memory must drop it too. Otherwise Owns would count it,
        // and the next ledger write would save a purchase that was reported as failed.
        std::erase_if(_ledger, [&](const Purchase& p) { return p.receipt == purchase.receipt; });
        auto failure = written.status == FileStatus::DiskFull ? PurchaseFailure::DiskFull
                                                              : PurchaseFailure::LedgerNotWritten;
        Finish({PurchaseOutcome::Failed, failure, written.error, std::nullopt});
    });
}

void SimulatedStore::TimeOut(std::uint64_t serial) {
    if (!_inFlight || _inFlight->serial != serial) return;
    // Zeroed before Close, so that an answer the dialog might give while closing is ignored by the
    // callback in Buy.
    _inFlight->deadline = 0;
    if (_dialog) _dialog->Close();
    Finish({PurchaseOutcome::Failed, PurchaseFailure::TimedOut, "the purchase timed out", std::nullopt});
}

void SimulatedStore::Finish(PurchaseResult result) {
    // The callback is taken out before the slot is emptied, and the slot is emptied before `done`
    // runs, so `done` can itself start the next purchase.
    auto done = std::move(_inFlight->done);
    _inFlight.reset();
    _calls.After({}, [done = std::move(done), result = std::move(result)] { done(result); });
}

void SimulatedStore::Confirm(const std::string& receipt, std::function<void(const CallResult&)> done) {
    Purchase* purchase = FindPurchase(receipt);
    if (!purchase) {
        if (done) _calls.After({}, [done = std::move(done)] { done({Outcome::Failed, "no such receipt"}); });
        return;
    }
    // Confirming twice is harmless: the repeat reports success without another write.
    if (purchase->confirmed) {
        if (done) _calls.After({}, [done = std::move(done)] { done({Outcome::Done, {}}); });
        return;
    }
    purchase->confirmed = true;
    // The callback captures only `done` and nothing of the store, so unlike the one in Answer it
    // needs no `_alive` check.
    _writer.Write(_options.ledgerFile, LedgerText(), [done = std::move(done)](const FileResult& written) {
        // Left unconfirmed on disk, the purchase is simply delivered again at the next start.
        if (done)
            done(written.Ok() ? CallResult{Outcome::Done, {}} : CallResult{Outcome::Failed, written.error});
    });
}

std::optional<std::string> SimulatedStore::PayloadOf(const std::string& receipt) const {
    for (const auto& purchase : _ledger) {
        if (purchase.receipt == receipt) return purchase.payload;
    }
    return std::nullopt;
}

bool SimulatedStore::IsSubscriptionActive(const std::string& productId) const {
    const Product* product = FindProduct(productId);
    if (!product || product->type != ProductType::Subscription) return false;
    auto now = _clock.UtcMilliseconds();
    for (const auto& purchase : _ledger) {
        // The end is exclusive: a subscription that expires at 5,000 is active at 4,999 and over
        // at 5,000. One running purchase is enough, however many expired ones the ledger holds.
        if (purchase.productId == productId && purchase.expiresAtMs > now) return true;
    }
    return false;
}

// Needs the catalogue as well as the ledger: an id that has left the catalogue is not owned, even
// if it was bought. Confirmation plays no part, so a purchase counts before the game has granted
// it.
bool SimulatedStore::Owns(const std::string& productId) const {
    const Product* product = FindProduct(productId);
    if (!product) return false;
    if (product->type == ProductType::Subscription) return IsSubscriptionActive(productId);
    if (product->type == ProductType::Consumable) return false;
    for (const auto& purchase : _ledger) {
        if (purchase.productId == productId) return true;
    }
    return false;
}

// The pointer leads into `_ledger` and is valid only until a purchase is added or removed, so use
// it at once.
Purchase* SimulatedStore::FindPurchase(const std::string& receipt) {
    for (auto& purchase : _ledger) {
        if (purchase.receipt == receipt) return &purchase;
    }
    return nullptr;
}

std::string SimulatedStore::LedgerText() const {
    json purchases = json::array();
    for (const auto& purchase : _ledger) {
        json entry = {{"receipt", purchase.receipt},
                      {"product", purchase.productId},
                      {"payload", purchase.payload},
                      {"purchasedAt", purchase.purchasedAtMs},
                      {"confirmed", purchase.confirmed}};
        // Left out when zero; ParseLedger reads the missing field back as 0.
        if (purchase.expiresAtMs != 0) entry["expiresAt"] = purchase.expiresAtMs;
        purchases.push_back(std::move(entry));
    }
    return json{{"version", kLedgerVersion}, {"purchases", std::move(purchases)}}.dump(2);
}

}  // namespace platform
