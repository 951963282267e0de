#pragma once

#include "engine/core/lifetime.h"
#include "engine/reactive/subject.h"
#include "game/monetisation/piggy/piggie_bank.h"
#include "game/monetisation/shop/i_shop_record_part.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace veloria {

class IFormulasService;
struct SerializableShopData;
struct StoreProduct;

/// Keeps the game's piggy bank: makes it from the shop's saved record, advances it with the real time of
/// every frame, pays a bought bank and empties it. The shop's slot and the HUD button show it.
class PiggieBankService final : public engine::Owner, public IShopRecordPart {
public:
    PiggieBankService();
    ~PiggieBankService() override;
    void Inject(IFormulasService& formulas);
    /// `softReward` and `levelWidth` price a coins or an experience bank.
    void Construct(std::function<std::int64_t()> softReward, std::function<std::int32_t()> levelWidth);

    [[nodiscard]] PiggieBank& Bank() { return *_bank; }
    [[nodiscard]] const PiggieBank& Bank() const { return *_bank; }
    /// A new bank replaced the old one (at load): views bind to it again.
    engine::Subject<PiggieBank&> OnBankReplaced;
    /// A bank was bought, with its type before it emptied.
    engine::Subject<PiggieBank::BankType> OnBought;

    /// The shop's record holds the bank's share.
    void WriteTo(SerializableShopData& shop) const override;
    void ReadFrom(const SerializableShopData& shop) override;

    void Advance(double realSeconds) { _bank->Advance(realSeconds); }
    /// The payout of the bank now, half or full.
    [[nodiscard]] RewardConfig CurrentPayout(bool full) const;
    [[nodiscard]] std::int64_t SoftReward() const { return _softReward ? _softReward() : 0; }
    [[nodiscard]] std::int32_t LevelWidth() const { return _levelWidth ? _levelWidth() : 0; }

private:
    void OnPurchase(const StoreProduct& product);

    std::unique_ptr<PiggieBank> _bank;
    std::function<std::int64_t()> _softReward;
    std::function<std::int32_t()> _levelWidth;
};

}  // namespace veloria
