/*
 * Buys from the store one purchase at a time and takes each completion through grant, save and
 * confirmation. Complete passes it to Grant, or to Hold while the save is not ready, and
 * OnSavesReady replays what was held. Once the save is written, the receipt queues in _toConfirm
 * until OnUpdate finds it in the loaded save and tells the store. The receipt is the key that ties
 * the held list, the delayed file, the running saves and the granted list together. Inject must
 * come before the first purchase, since only the toast is checked for null.
 */
#include "game/monetisation/purchases/iap_manager.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "game/framework/events/analytics_events.h"
#include "game/framework/expressions/expressions_holder.h"
#include "game/framework/seams/i_credentials.h"
#include "game/framework/windows/async_operation_indicator.h"
#include "game/framework/windows/in_game_toast_message.h"
#include "game/monetisation/purchases/delayed_purchases_file.h"
#include "game/monetisation/purchases/granted_receipts.h"
#include "platform/atomic_file.h"
#include "platform/store.h"

#include <algorithm>

namespace veloria {

namespace {

IAPManager*& LiveInstance() {
    static IAPManager* instance = nullptr;
    return instance;
}

}  // namespace

IAPManager* IAPManager::Instance() { return LiveInstance(); }

void IAPManager::Inject(platform::IStore& store, IPurchaseSaves& saves, GrantedReceipts& receipts,
                        DelayedPurchasesFile& delayed, ICredentials& credentials, InGameToastMessage* toast) {
    _store = &store;
    _saves = &saves;
    _receipts = &receipts;
    _delayed = &delayed;
    _credentials = &credentials;
    _toast = toast;
}

void IAPManager::OnCreate() {
    // A second manager destroys its own node and leaves the first one registered.
    if (LiveInstance() && LiveInstance() != this) {
        GetNode().Destroy();
        return;
    }
    LiveInstance() = this;
}

void IAPManager::OnDestroy() {
    // The check keeps the end of a duplicate from clearing the pointer to the live manager.
    if (LiveInstance() == this) LiveInstance() = nullptr;
}

// A call refused by one of the checks below only writes a log line: no wait starts and no fail
// event is raised.
void IAPManager::InitializePurchase(const std::string& productId, const std::string& source,
                                    std::int32_t quantity, const std::string& payload) {
    if (productId.empty()) {
        engine::log::Error("Product id is null!");
        return;
    }
    if (_awaitingResponse) {
        engine::log::Warning("A purchase of {} is awaited; {} is not started",
                             _awaited ? _awaited->productId : std::string(), productId);
        return;
    }
    if (_credentials->UserID().empty()) {
        engine::log::Error("User is not authorized!");
        return;
    }
    // The wait is set before the store is asked, so an answer that comes at once ends it.
    _awaitingResponse = true;
    // The store is asked once whatever the quantity; the quantity only sets how often the success
    // event is raised. A quantity of 0 or less counts as 1.
    _awaited = Awaited{productId, source, std::max(quantity, 1), payload};
    AsyncOperationIndicator::ShowLoading(AsyncOperationIndicator::Condition([this] { return IsDone(); }));
    ExpressionsHolder::InvokeFunction("PauseTheGame");
    _store->Buy(productId, payload,
                [this, life = GetLifetime().Weak()](const platform::PurchaseResult& result) {
                    if (life) OnPurchaseResult(result);
                });
}

void IAPManager::OnPurchaseResult(const platform::PurchaseResult& result) {
    // The wait is cleared before any event goes out, so a listener that starts the next purchase
    // from its handler is not refused, and its new wait is not wiped afterwards.
    const std::optional<Awaited> awaited = std::exchange(_awaited, std::nullopt);
    EndWaiting();
    // A completed outcome that carries no purchase is handled as a failure below.
    if (result.outcome == platform::PurchaseOutcome::Completed && result.purchase) {
        // The quantity and source belong to the product asked for; any other completion is one unit.
        const bool asked = awaited && awaited->productId == result.purchase->productId;
        Complete(*result.purchase, asked ? awaited->quantity : 1, asked ? awaited->source : std::string(),
                 false);
        return;
    }
    StoreProduct failed;
    failed.Definition.id = awaited ? awaited->productId : std::string();
    // The buyer tells its own failure from others' by the payload it gave.
    if (awaited) failed.Payload = awaited->payload;
    // This copies the whole store entry, so listeners also get price and currency; a product the
    // store does not know keeps just the id.
    if (const platform::Product* known = _store->FindProduct(failed.Definition.id))
        failed.Definition = *known;
    engine::log::Info("The purchase of {} did not complete: {}", failed.Id(),
                      result.error.empty() ? std::string("cancelled") : result.error);
    // The player is told why nothing was bought: cancelled, no room on the disk, or the store failed.
    if (_toast) {
        using Message = InGameToastMessage::MessageType;
        const Message message =
            result.outcome == platform::PurchaseOutcome::Cancelled  ? Message::PurchaseCancelled
            : result.failure == platform::PurchaseFailure::DiskFull ? Message::DiskIsFull
                                                                    : Message::PurchaseFailed;
        _toast->ShowMessage(message, engine::Seconds(3));
    }
    OnPurchaseFail().Raise(failed);
}

void IAPManager::OnUnconfirmedPurchase(const platform::Purchase& purchase) {
    Complete(purchase, 1, {}, true);
}

void IAPManager::EndWaiting() {
    // The game is unpaused only if a wait was running, so an answer nobody waited for does not
    // lift a pause set for another reason.
    if (!std::exchange(_awaitingResponse, false)) return;
    ExpressionsHolder::InvokeFunction("UnpauseTheGame");
}

bool IAPManager::CanGrant() const { return _savesReady && _saves->IsReady(); }

void IAPManager::Complete(const platform::Purchase& purchase, std::int32_t units, const std::string& source,
                          bool delayed) {
    // The source is not kept for a held purchase: it is replayed later as a delayed one with an
    // empty source.
    if (!CanGrant()) {
        Hold(purchase, units);
        return;
    }
    Grant(ProductOf(purchase), units, source, delayed);
}

void IAPManager::Hold(const platform::Purchase& purchase, std::int32_t units) {
    // The same purchase can be delivered again while it waits. The first entry stays, with its
    // units.
    const bool known = std::ranges::any_of(
        _held, [&](const Held& held) { return held.purchase.receipt == purchase.receipt; });
    if (known) return;
    // The entry in memory keeps the units and the whole purchase, while the file line keeps only
    // product id and receipt but outlives this run.
    _held.push_back(Held{purchase, units});
    _delayed->Add(DelayedPurchase{purchase.productId, purchase.receipt},
                  [this, life = GetLifetime().Weak()](const platform::FileResult& result) {
                      if (!life || result.Ok()) return;
                      // The purchase still waits in memory; the store delivers it again at the next start
                      // while it is not confirmed.
                      if (result.status == platform::FileStatus::DiskFull && _toast)
                          _toast->ShowMessage(InGameToastMessage::MessageType::DiskIsFull,
                                              engine::Seconds(3));
                  });
}

void IAPManager::OnSavesReady() {
    _savesReady = true;
    if (!_saves->IsReady()) return;
    // The list is emptied before the first grant, so a purchase held while listeners run goes into
    // a fresh list and not into the one being walked.
    std::vector<Held> held = std::exchange(_held, {});
    for (const Held& one : held) Grant(ProductOf(one.purchase), one.units, {}, true);
    // The file comes after the held list because the held entries know their units. The line of a
    // purchase granted just above meets its receipt in Grant and raises no second event.
    for (const DelayedPurchase& line : _delayed->Read()) {
        platform::Purchase purchase;
        purchase.productId = line.ProductId;
        purchase.receipt = line.Receipt;
        Grant(ProductOf(purchase), 1, {}, true);
    }
}

void IAPManager::Grant(const StoreProduct& product, std::int32_t units, const std::string& source,
                       bool delayed) {
    const std::string receipt = product.Receipt;
    // The receipt is the only guard against granting twice, so a purchase without one cannot be
    // granted.
    if (receipt.empty()) {
        engine::log::Error("The purchase of {} came without a receipt; nothing is granted", product.Id());
        return;
    }
    // A known receipt never raises the event again. Its entry in _saving decides the rest: true
    // leaves the running save alone, false starts another save, and no entry means the grant is
    // already written.
    if (_receipts->Contains(receipt)) {
        if (const auto saving = _saving.find(receipt); saving != _saving.end()) {
            // Granted in this run: its save is on the way, or failed and is tried again now.
            if (!saving->second) {
                _saves->HoldSaves();
                SaveGrant(receipt);
            }
            return;
        }
        // Granted by an earlier run whose save holds it: only the store and the file are left to tidy.
        ForgetDelayed(receipt);
        return;
    }
    // The receipt is added and saves are held before the event is raised. A save asked for by a
    // listener then waits, and the single save in SaveGrant holds the receipt together with all
    // the rewards. Without the hold, the disk could get the receipt with only part of them.
    _receipts->Add(receipt);
    _saves->HoldSaves();
    auto& event = delayed ? OnDelayedPurchase() : OnSuccessPurchase();
    // Listeners grant one unit per event, so 3 units raise it three times.
    for (std::int32_t unit = 0; unit < std::max(units, 1); ++unit) event.Raise(product);
    SaveGrant(receipt);
    ReportToAnalytics(product, source);
}

void IAPManager::SaveGrant(const std::string& receipt) {
    // Marked before the save is asked for, because the answer may come at once and erase the
    // entry; a mark set afterwards would stay for good.
    _saving[receipt] = true;
    _saves->SaveHeld([this, receipt, life = GetLifetime().Weak()](bool written) {
        if (!life) return;
        if (!written) {
            // Neither the grant nor the receipt reached the disk: the file and the store keep the purchase.
            engine::log::Error(
                "The save after the purchase {} was not written; it is kept for the next start", receipt);
            // The receipt stays in the granted list, so the next delivery in this run retries the
            // save without paying the rewards again.
            _saving[receipt] = false;
            return;
        }
        _saving.erase(receipt);
        ForgetDelayed(receipt);
    });
}

void IAPManager::ForgetDelayed(const std::string& receipt) {
    _delayed->Remove(receipt);
    // Each receipt is queued once, so one pass does not ask the store twice about it.
    if (std::ranges::find(_toConfirm, receipt) == _toConfirm.end()) _toConfirm.push_back(receipt);
}

void IAPManager::OnUpdate() {
    // When the save is taken away, grants stop until OnSavesReady is called again, even if IsReady
    // turns true earlier.
    if (_savesReady && !_saves->IsReady()) _savesReady = false;
    ConfirmGranted();
}

void IAPManager::ConfirmGranted() {
    if (_toConfirm.empty() || !_saves->IsReady()) return;
    std::vector<std::string> waiting;
    // The queue is moved out before the loop, because a confirmation that fails at once pushes its
    // receipt back into _toConfirm, and growing the vector being walked would break the loop.
    for (const std::string& receipt : std::exchange(_toConfirm, {})) {
        if (!_saves->LoadedSaveHolds(receipt)) {
            waiting.push_back(receipt);
            continue;
        }
        _store->Confirm(receipt,
                        [this, receipt, life = GetLifetime().Weak()](const platform::CallResult& result) {
                            if (!life) return;
                            if (!result.Ok()) {
                                _toConfirm.push_back(receipt);  // asked again in a later frame
                                return;
                            }
                            // The receipt is dropped only when the file has no line for it. If
                            // removing the line failed, the next replay would read it, and without
                            // the receipt Grant would pay it a second time.
                            if (!_delayed->Holds(receipt)) _receipts->Remove(receipt);
                        });
    }
    _toConfirm.insert(_toConfirm.end(), waiting.begin(), waiting.end());
}

StoreProduct IAPManager::ProductOf(const platform::Purchase& purchase) const {
    StoreProduct product;
    if (const platform::Product* known = _store->FindProduct(purchase.productId)) product.Definition = *known;
    // Set after the copy, so a product the store does not know still carries its id.
    product.Definition.id = purchase.productId;
    product.Receipt = purchase.receipt;
    // Purchases rebuilt from the file have no payload, so the store is asked for it by receipt.
    // Listeners need it: ProductService treats a purchase with a payload as paid by another
    // feature.
    product.Payload =
        purchase.payload.empty() ? _store->PayloadOf(purchase.receipt).value_or("") : purchase.payload;
    return product;
}

void IAPManager::ReportToAnalytics(const StoreProduct& product, const std::string& source) const {
    std::string revenue = product.Definition.price;
    // A decimal comma becomes a point, so "4,99" is reported as "4.99". The report goes out once
    // per purchase, not once per unit.
    std::ranges::replace(revenue, ',', '.');
    OnAnalyticsEvent::Push("purchase", {{"id", product.Id()},
                                        {"via", source},
                                        {"revenue", revenue},
                                        {"event_revenue_currency", product.Definition.currency}});
}

}  // namespace veloria
