/*
 * Connects the piggy bank to the store, the shop's save record and the reward events. It owns the
 * single bank and replaces it whole on load, telling listeners through OnBankReplaced. A purchase
 * event is turned into a reward, then the bank is emptied, then a save is requested. The payout
 * sources are stored as functions, so each payout uses the values of that moment.
 */
#include "game/monetisation/piggy/piggie_bank_service.h"

#include "engine/core/log.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/seams/store_purchases.h"
#include "game/startup/formulas/i_formulas_service.h"
#include "game/startup/player/player_data.h"
#include "game/startup/save/serialized_shop.h"

namespace veloria {

// Starts with a bank from an empty record, so Bank() has something to return before any save is
// read.
PiggieBankService::PiggieBankService() : _bank(std::make_unique<PiggieBank>(SerializablePiggieBank{})) {
    // A purchase granted after a restart, or while the save was not ready, arrives as a delayed one.
    StorePurchaseEvents::Success().Subscribe(*this,
                                             [this](const StoreProduct& product) { OnPurchase(product); });
    StorePurchaseEvents::Delayed().Subscribe(*this,
                                             [this](const StoreProduct& product) { OnPurchase(product); });
}

PiggieBankService::~PiggieBankService() = default;

void PiggieBankService::Inject(IFormulasService& formulas) {
    // `formulas` is captured by reference and has to outlive this service.
    Construct([&formulas] { return formulas.GetPiggieBankSoftReward(); },
              [] {
                  const auto [lower, upper] = PlayerData::GetLevelRanges();
                  return upper - lower;
              });
}

void PiggieBankService::Construct(std::function<std::int64_t()> softReward,
                                  std::function<std::int32_t()> levelWidth) {
    _softReward = std::move(softReward);
    _levelWidth = std::move(levelWidth);
}

void PiggieBankService::WriteTo(SerializableShopData& shop) const { shop.PiggieBank = _bank->Serialize(); }

void PiggieBankService::ReadFrom(const SerializableShopData& shop) {
    // The old bank is destroyed by this assignment, before the event, so listeners must take the
    // new one from the argument.
    _bank = std::make_unique<PiggieBank>(shop.PiggieBank);
    OnBankReplaced.Raise(*_bank);
}

RewardConfig PiggieBankService::CurrentPayout(bool full) const {
    return PiggieBank::Payout(PiggieBank::CurrentBankType(), full, SoftReward(), LevelWidth());
}

void PiggieBankService::OnPurchase(const StoreProduct& product) {
    bool full = false;
    if (!PiggieBank::IsPiggyProduct(product.Id(), &full)) return;
    // The payout by the bank's type as it was before the purchase empties it.
    OnGetReward grant;
    // The size comes from the product id and not from the present fill: a "_bank50" purchase pays
    // the half amount even if the bank has filled up before the store answers.
    grant.Rewards.push_back(CurrentPayout(full));
    grant.IgnoreMultipliers = true;
    grant.Sender = TypeIdentity(std::string("PiggieBank"));
    EventsHolder<OnGetReward>::Invoke(grant);
    engine::log::Info("The piggy bank was bought ({}): it empties", product.Id());
    OnBought.Raise(PiggieBank::CurrentBankType());
    _bank->OnPurchased();
    // Requested last, so that the save holds the emptied bank and the purchase mark.
    OnNeedsToSave::Invoke();
}

}  // namespace veloria
