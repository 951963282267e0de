#pragma once

#include "engine/core/lifetime.h"
#include "engine/reactive/subject.h"
#include "game/framework/rewards/reward_config.h"
#include "game/startup/save/serialized_shop.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace veloria {

/// The piggy bank: a store product whose content grows by one unit per second of play, up to 2400 (forty
/// minutes). From half full on it can be bought within a countdown of 48 hours; when the countdown runs out
/// first, or when it is bought, it empties and fills again. The first purchase ever sells the "piggy"
/// products, every later one the "piggy2" products; the "_bank50" product below full, "_bank100" when full.
class PiggieBank final : public engine::Owner {
public:
    enum class BankType : std::int32_t { Gems = 0, Exp = 1, Coins = 2 };

    static constexpr float MAX_SECONDS_AMOUNT = 2400.0f;
    static constexpr float EDGE_RATIO = 0.5f;
    static constexpr std::int64_t kCountdownMilliseconds = 48LL * 3600 * 1000;
    static constexpr std::string_view kProductMark = "talvenko.veloria.piggy";

    /// Restores the bank from its record; a countdown whose end has passed counts as none.
    explicit PiggieBank(const SerializablePiggieBank& record);

    /// 1 once full, else the fill over 2400.
    [[nodiscard]] float Progress() const;
    /// The fill over 2400, not capped.
    [[nodiscard]] float CurrentCompletionRatio() const;
    [[nodiscard]] std::string CurrentProductID() const;
    /// Milliseconds left of the countdown; 0 when none runs.
    [[nodiscard]] std::int64_t Counter() const { return _counter; }
    [[nodiscard]] std::int32_t SecondsAmount() const { return _currentSecondsAmount; }
    [[nodiscard]] bool WasEverPurchased() const { return _wasEverPurchased; }
    [[nodiscard]] static BankType CurrentBankType() { return _curBankType; }
    [[nodiscard]] static std::string_view BankTypeName(BankType type);
    void ChangeBankType() { _curBankType = BankType::Gems; }

    /// Real (unscaled) seconds of play since the last call: one unit of fill per whole second, and the
    /// countdown's seconds.
    void Advance(double realSeconds);
    /// A piggy product was bought: empties the bank and starts the filling again.
    void OnPurchased();
    [[nodiscard]] SerializablePiggieBank Serialize() const;

    /// Developer tools: the fill, in seconds of play.
    void CheatSetSeconds(std::int32_t seconds) { _currentSecondsAmount = seconds; }

    /// Each filling step.
    engine::Subject<> OnTick;
    /// Each countdown step, with the milliseconds left.
    engine::Subject<std::int64_t> OnTimerTick;
    /// The countdown ran out or the bank was bought, with the new bank type.
    engine::Subject<BankType> OnTimerDone;

    /// What the bank pays when bought half full or full: gems 500 or 1000; coins 0.65 x or 1 x `softReward`;
    /// experience 0.65 x the level's width (at least 32) or the width (at least 50).
    [[nodiscard]] static RewardConfig Payout(BankType type, bool full, std::int64_t softReward,
                                             std::int32_t levelWidth);
    /// The product is a piggy bank's; `full` tells the "_bank100" ones.
    [[nodiscard]] static bool IsPiggyProduct(std::string_view productId, bool* full = nullptr);

private:
    void FillStep();
    void InitializeTimer();
    void CountdownStep();
    void Reset();

    std::int32_t _currentSecondsAmount = 0;
    std::int64_t _counter = 0;
    bool _wasEverPurchased = false;
    double _fillClock = 0;
    double _timerClock = 0;
    inline static BankType _curBankType = BankType::Gems;
};

}  // namespace veloria
