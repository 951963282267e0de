/*
 * Runs the piggy bank's two clocks, the fill and the purchase countdown, and works out its product
 * ids and payouts. Advance turns frame time into whole-second steps: FillStep grows the bank and
 * starts the countdown from half full, and CountdownStep empties the bank when time runs out. A
 * purchase ends in the same Reset, so both ways lead back to an empty bank with no countdown. The
 * bank type is static and thus shared by all banks, while the rest of the state belongs to one
 * bank.
 */
#include "game/monetisation/piggy/piggie_bank.h"

#include "game/startup/driver/game_clock.h"

#include <algorithm>

namespace veloria {

namespace {

constexpr std::int32_t kMaxFill = static_cast<std::int32_t>(PiggieBank::MAX_SECONDS_AMOUNT);

}  // namespace

// A negative saved fill is raised to 0. The countdown is restored from its absolute end, so it
// also runs while the game is closed, unlike the fill: with an hour left at the save, a return ten
// minutes later finds 3000000 milliseconds.
PiggieBank::PiggieBank(const SerializablePiggieBank& record)
    : _currentSecondsAmount(std::max(record.CurrentSecondsAmount, 0)),
      _wasEverPurchased(record.WasEverPurchased) {
    if (record.ExpiresAt > 0)
        _counter = std::max<std::int64_t>(record.ExpiresAt - GameClock::DateTimeNow(), 0);
    // The saved type is not read back: every bank starts as a gems bank.
    _curBankType = BankType::Gems;
}

float PiggieBank::Progress() const { return std::min(CurrentCompletionRatio(), 1.0f); }

float PiggieBank::CurrentCompletionRatio() const {
    return static_cast<float>(_currentSecondsAmount) / MAX_SECONDS_AMOUNT;
}

// At 1200 units the ratio is exactly 0.5 and gives "_bank50", which holds up to 2399; 2400 gives
// "_bank100".
std::string PiggieBank::CurrentProductID() const {
    std::string id(_wasEverPurchased ? "talvenko.veloria.piggy2" : "talvenko.veloria.piggy");
    id += CurrentCompletionRatio() < 1.0f ? "_bank50" : "_bank100";
    return id;
}

std::string_view PiggieBank::BankTypeName(BankType type) {
    switch (type) {
        case BankType::Exp:
            return "Exp";
        case BankType::Coins:
            return "Coins";
        case BankType::Gems:
            break;
    }
    return "Gems";
}

// Fractions of a second are carried over: 2.5 seconds on an empty clock make two steps and leave
// 0.5 for the next call.
void PiggieBank::Advance(double realSeconds) {
    // The filling stops one past full; the countdown runs on its own clock, from the step after its start.
    const bool counting = _counter > 0;
    if (_currentSecondsAmount <= kMaxFill) {
        _fillClock += realSeconds;
        while (_fillClock >= 1.0 && _currentSecondsAmount <= kMaxFill) {
            _fillClock -= 1.0;
            FillStep();
        }
    } else {
        _fillClock = 0;
        // No fill steps come any more at this point, so a bank without a countdown gets one here.
        InitializeTimer();
    }
    if (_counter > 0 && counting) {
        _timerClock += realSeconds;
        while (_timerClock >= 1.0 && _counter > 0) {
            _timerClock -= 1.0;
            CountdownStep();
        }
    } else if (_counter <= 0) {
        _timerClock = 0;
    }
}

void PiggieBank::FillStep() {
    ++_currentSecondsAmount;
    OnTick.Raise();
    if (CurrentCompletionRatio() >= EDGE_RATIO) InitializeTimer();
}

void PiggieBank::InitializeTimer() {
    // FillStep calls this on every step from half full on; without this check each step would put
    // the countdown back to 48 hours.
    if (_counter > 0) return;
    _counter = kCountdownMilliseconds;
    _timerClock = 0;
}

void PiggieBank::CountdownStep() {
    // A restored countdown need not be a whole number of seconds: 1500 goes to 500, then to -500,
    // which ends it and is reported as 0.
    _counter -= 1000;
    if (_counter > 0) {
        OnTimerTick.Raise(_counter);
        return;
    }
    // Not bought in time: the bank empties and fills again.
    _counter = 0;
    OnTimerTick.Raise(0);
    _curBankType = BankType::Gems;
    Reset();
    OnTimerDone.Raise(_curBankType);
}

void PiggieBank::Reset() {
    _currentSecondsAmount = 0;
    _counter = 0;
    _fillClock = 0;
    _timerClock = 0;
    _curBankType = BankType::Gems;
    OnTick.Raise();
}

void PiggieBank::OnPurchased() {
    Reset();
    // Set before OnTimerDone, so its listeners already get the "piggy2" product id.
    _wasEverPurchased = true;
    OnTimerDone.Raise(_curBankType);
}

SerializablePiggieBank PiggieBank::Serialize() const {
    SerializablePiggieBank record;
    record.ExpiresAt = _counter > 0 ? GameClock::DateTimeNow() + _counter : 0;
    record.CurrentSecondsAmount = _currentSecondsAmount;
    record.WasEverPurchased = _wasEverPurchased;
    record.CurrentBankType = static_cast<std::int32_t>(_curBankType);
    return record;
}

RewardConfig PiggieBank::Payout(BankType type, bool full, std::int64_t softReward, std::int32_t levelWidth) {
    switch (type) {
        case BankType::Coins: {
            const auto coins =
                full ? softReward : static_cast<std::int64_t>(0.65 * static_cast<double>(softReward));
            return RewardConfig(RewardType::Soft, "", "", coins, 0, "", false);
        }
        case BankType::Exp: {
            // The minimum depends on the size: a width of 10 pays 50 when full, but 32 x 0.65 =
            // 20.8, cut to 20, when half full.
            const auto experience =
                full ? std::max(levelWidth, 50)
                     : static_cast<std::int32_t>(0.65f * static_cast<float>(std::max(levelWidth, 32)));
            return RewardConfig(RewardType::Experience, "", "", experience, 0, "", false);
        }
        case BankType::Gems:
            break;
    }
    return RewardConfig(RewardType::Hard, "", "", full ? 1000 : 500, 0, "", false);
}

// The mark also matches the "piggy2" ids, since it is their beginning. `full` is written only for
// a piggy product and may be null.
bool PiggieBank::IsPiggyProduct(std::string_view productId, bool* full) {
    if (productId.find(kProductMark) == std::string_view::npos) return false;
    if (full) *full = productId.ends_with("_bank100");
    return true;
}

}  // namespace veloria
