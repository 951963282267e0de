/*
 * Keeps the player's balances, experience, level and names in one process-wide PlayerState, and
 * turns payments, rewards and purchases into changes that are announced through its subjects.
 * Experience drives the level: RaiseExperience reaches OnExperienceChanged, which looks the level
 * up again and raises levelChanged. OnReceiveReward passes each reward item through the Apply
 * functions and reports the totals as one analytics event. Inject has to come before Initialize,
 * which publishes the injected services to the shared state and subscribes the listeners;
 * Deserialize then replaces the wallet with a saved one.
 */
#include "game/startup/player/player_data.h"

#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "game/framework/events/analytics_events.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/events/simulation_events.h"
#include "game/framework/helpers/saturating.h"
#include "game/framework/helpers/text_helpers.h"
#include "game/framework/rewards/reward_config.h"
#include "game/framework/rewards/reward_type.h"
#include "game/startup/design/gd_math_helper.h"
#include "game/startup/player/i_bills_data.h"
#include "game/startup/player/wallet_services.h"

#include <boost/describe/enum_to_string.hpp>

#include <cmath>
#include <limits>

namespace veloria {

namespace {

constexpr float kPremiumMultiplier = 2;
constexpr std::int32_t kPremiumIdleMinutes = 720;
// Stands in for a buff's own multiplier while one of the special buffs is active.
constexpr double kForcedBuffFactor = 2;
constexpr double kCoinBuffTolerance = 0.01;

/// Everything the wallet keeps for the whole process.
struct PlayerState {
    // Owns the subscriptions made in Initialize, so they last as long as this state does.
    engine::Lifetime listeners;

    std::int64_t soft = 0;
    std::int32_t hard = 0;
    // Kept with its fraction, so small gains add up; listeners and level lookups get a whole
    // number from TruncatedExperience.
    double experience = 0;
    std::int32_t level = 0;
    std::string name;
    std::string salonName;
    std::string petName;
    std::int32_t avatar = 0;
    std::set<std::int32_t> locations;

    // None of these services is owned here. Each pointer may be null, and the helpers below test
    // for that before use.
    IBillsData* bills = nullptr;
    const LevelsHandler* levels = nullptr;
    IWalletBuffs* buffs = nullptr;
    IBuyablePrices* prices = nullptr;
    IWalletBuffs* sceneBuffs = nullptr;
    IBuyablePrices* scenePrices = nullptr;
    bool initialized = false;

    engine::Subject<std::int64_t> softChanged;
    engine::Subject<std::int32_t> hardChanged;
    engine::Subject<std::int32_t> experienceChanged;
    // Carries the smallest and largest experience of the level, not its number; listeners read
    // that from CurrentLevel.
    engine::Subject<std::int32_t, std::int32_t> levelChanged;
    engine::Subject<std::string> salonNameChanged;
};

PlayerState& State() { return engine::Global<PlayerState>::Get(); }

std::int32_t TruncatedExperience() { return SaturatingCast<std::int32_t>(State().experience); }

void RaiseSoft() { State().softChanged.Raise(State().soft); }
void RaiseHard() { State().hardChanged.Raise(State().hard); }
// More than a notification: OnExperienceChanged listens to this subject, so this call is what lets
// added experience raise the level.
void RaiseExperience() { State().experienceChanged.Raise(TruncatedExperience()); }

// Raises no subject, so callers announce the new values once they are all in place. The avatar and
// the completed locations are kept.
void ClearWallet() {
    auto& state = State();
    state.soft = 0;
    state.hard = 0;
    state.experience = 0;
    state.level = 0;
    state.name.clear();
    state.salonName.clear();
    state.petName.clear();
}

void PushLevelUp(std::int64_t result) { OnAnalyticsEvent::Push("level_up", {{"result", result}}); }

// A service of the current scene goes before the injected one; without either the result is null.
IWalletBuffs* Buffs() { return State().sceneBuffs ? State().sceneBuffs : State().buffs; }
IBuyablePrices* Prices() { return State().scenePrices ? State().scenePrices : State().prices; }

/// Sets the level and raises it, lifting the experience to at least the level's smallest.
void SetLevel(std::int32_t level) {
    auto& state = State();
    // The level is stored before anything is raised, so OnExperienceChanged compares the
    // experience with the new level's top and not the old one's.
    state.level = level;
    const std::int32_t min = state.levels ? state.levels->GetMinForCurrentLevel(level) : 0;
    const std::int32_t max = state.levels ? state.levels->GetMaxForCurrentLevel(level) : 0;
    // With a level that starts at 300, an experience of 250 becomes 300, while 320 stays 320.
    state.experience = std::max(state.experience, static_cast<double>(min));
    state.levelChanged.Raise(min, max);
    RaiseExperience();
}

/// The entitlement's multiplier combined with a buff's factor, as the economy has always combined them: the
/// sum counts only in whole pairs (2 and 2 give 4, 1 and 2 give 1, 1 alone gives 1).
double CombineMultipliers(bool ignoreMultipliers, float entitlement, double buffFactor,
                          bool buffCountsAsOne) {
    if (ignoreMultipliers) return 1;
    double sum = entitlement > 0 ? entitlement : 1;
    // A factor that counts as one is left out of the sum. An entitlement of 2 with a factor of 1
    // therefore stays 2; added, it would make 3 and come out as 1.
    if (!buffCountsAsOne) sum += buffFactor;
    // A sum that is not an exact multiple of 2 loses its fraction and is then halved as an
    // integer: 5 gives 2, and 3.5 gives 1.
    if (std::fmod(sum, 2.0) != 0) sum = static_cast<double>(static_cast<std::int64_t>(sum) / 2);
    // A sum of 1 is halved to 0, which would wipe out the whole grant, so 0 becomes 1.
    return sum == 0 ? 1 : sum;
}

double CoinMultiplier(bool ignoreMultipliers) {
    // Without a buff service the factor stays 0 and adds nothing, which leaves the entitlement
    // alone in the sum.
    double factor = 0;
    if (IWalletBuffs* buffs = Buffs()) {
        const bool forced = buffs->IsActive("SpecialVIP") || buffs->IsActive("SpecialCoinsMultiply");
        factor = forced ? kForcedBuffFactor : buffs->GetMultiplier("MultiplyCoins");
    }
    const float entitlement = State().bills ? State().bills->SoftMultiplier() : 1;
    // Factors within the tolerance of 1, such as 1.005, count as exactly one and stay out of the
    // sum.
    return CombineMultipliers(ignoreMultipliers, entitlement, factor,
                              std::fabs(factor - 1) <= kCoinBuffTolerance);
}

double ExperienceMultiplier(bool ignoreMultipliers) {
    double factor = 0;
    if (IWalletBuffs* buffs = Buffs()) {
        factor = buffs->IsActive("SpecialVIP") ? kForcedBuffFactor : buffs->GetMultiplier("MultiplyExp");
    }
    const float entitlement = State().bills ? State().bills->ExperienceMultiplier() : 1;
    // Here only a factor of exactly 1 is left out of the sum; there is no tolerance as there is
    // for coins.
    return CombineMultipliers(ignoreMultipliers, entitlement, factor, factor == 1);
}

void AddCoins(std::int64_t amount) {
    State().soft = SafeAddition(State().soft, amount, true);
    RaiseSoft();
}

// Returns the coins granted, for the analytics total, and 0 for reward types it does not handle,
// so the caller can pass it every item.
double ApplyCoins(const RewardConfig& reward, bool ignoreMultipliers) {
    const RewardType type = reward.GetRewardType();
    if (type == RewardType::SoftForBuyablePrice) {
        // The price of the named item is paid out as it is, without multipliers. With no price
        // service the grant is 0.
        IBuyablePrices* prices = Prices();
        const std::int64_t price = prices ? prices->GetPriceOfBuyableInSoft(reward.Data()) : 0;
        AddCoins(price);
        return static_cast<double>(price);
    }
    if (type != RewardType::Soft && type != RewardType::SoftForTimePeriod) return 0;
    double amount = 0;
    if (type == RewardType::SoftForTimePeriod) {
        amount = static_cast<double>(GDMathHelper::GetSoftForTimePeriod(reward.NumData()));
    } else {
        // The whole number goes first and the fractional field is used when it is 0 or less;
        // experience rewards below look at them the other way round.
        amount = reward.NumData() > 0 ? static_cast<double>(reward.NumData()) : reward.DoubleData();
    }
    // A reward of 100 with an entitlement of 2 and a forced buff of 2 gives a multiplier of 4, so
    // 400 coins.
    const double granted = amount * CoinMultiplier(ignoreMultipliers);
    AddCoins(SaturatingCast<std::int64_t>(granted));
    return granted;
}

double ApplyExperience(const RewardConfig& reward, bool ignoreMultipliers) {
    auto& state = State();
    const RewardType type = reward.GetRewardType();
    if (type == RewardType::Levels) {
        if (!state.levels) return 0;
        // The table ends at its last level; a grant of more levels stops there.
        const std::int64_t levels =
            std::clamp<std::int64_t>(reward.NumData(), 0, std::max(0, state.levels->Max() - state.level));
        const auto target = static_cast<std::int32_t>(state.level + levels);
        // Worked out before the loop, because SetLevel lifts the experience. With 250 points and a
        // target level that starts at 900, the grant is reported as 650.
        const double granted = state.levels->GetMinForCurrentLevel(target) - state.experience;
        // One level at a time, so levelChanged is raised for each level passed and not just for
        // the last.
        for (std::int64_t i = 0; i < levels; ++i) SetLevel(state.level + 1);
        return granted;
    }
    double amount = 0;
    if (type == RewardType::ExperienceToNextLevel) {
        const auto [min, max] = PlayerData::GetLevelRanges();
        // Grants the full width of the current level, whatever the progress inside it: a range of
        // 200 to 500 gives 300 points. Multipliers do not apply, and without a level table the
        // range is 0 to 0 and the grant is 0.
        amount = static_cast<double>(max) - min;
    } else if (type == RewardType::Experience) {
        const double base =
            reward.DoubleData() > 0 ? reward.DoubleData() : static_cast<double>(reward.NumData());
        amount = base * ExperienceMultiplier(ignoreMultipliers);
    } else {
        return 0;
    }
    state.experience += amount;
    // The raise comes after the addition because OnExperienceChanged reads the stored value, not
    // its argument.
    if (amount > 0) RaiseExperience();
    return amount;
}

std::int64_t ApplyGems(const RewardConfig& reward) {
    if (reward.GetRewardType() != RewardType::Hard) return 0;
    const double amount = reward.NumData() > 0 ? static_cast<double>(reward.NumData()) : reward.DoubleData();
    const auto gems = RoundToInt<std::int32_t>(amount);
    // Added in 64 bits, so a sum beyond the 32-bit range reaches the cast intact and does not
    // overflow first.
    State().hard = SaturatingCast<std::int32_t>(static_cast<std::int64_t>(State().hard) + gems);
    if (gems > 0) RaiseHard();
    return gems;
}

void ApplyPremium(const RewardConfig& reward) {
    if (reward.GetRewardType() != RewardType::VIP) return;
    IBillsData* bills = State().bills;
    // Without the entitlement service a VIP item has no effect.
    if (!bills) return;
    // The bundle adds its entitlements; the tickets the player owns and their switch are theirs to keep.
    SerializedBillInfo premium;
    premium.isAdsFree = true;
    premium.softMultiplier = kPremiumMultiplier;
    premium.maxIdleMinutes = kPremiumIdleMinutes;
    premium.expMultiplier = kPremiumMultiplier;
    premium.isPayer = true;
    premium.adTicketsCount = bills->AdTickets().Value();
    premium.tryUseAdTickets = bills->TryUseAdTickets().Value();
    bills->Deserialize(premium);
    // Of the Apply functions only this one asks for a save itself.
    OnNeedsToSave::Invoke();
}

void ReportGrant(const OnGetReward& reward, double coins, double experience, std::int64_t gems,
                 std::int64_t adTickets) {
    OnResourceAnalyticsEvent event;
    // The event has room for one card, so the first in the grant is reported.
    for (const auto& item : reward.Rewards) {
        if (item.GetRewardType() == RewardType::InfluencerCard) {
            event.InfluencerId = item.Data();
            break;
        }
    }
    // Only the first ticket item is reported; further ones are not added to it.
    for (const auto& item : reward.Rewards) {
        if (item.GetRewardType() == RewardType::EventTickets) {
            event.EventTickets = SaturatingCast<std::int32_t>(item.NumData());
            break;
        }
    }
    event.CoinsAmount = SaturatingCast<std::int64_t>(coins);
    event.ExperienceAmount = experience;
    event.HardAmount = SaturatingCast<std::int32_t>(gems);
    event.AdTickets = SaturatingCast<std::int32_t>(adTickets);
    event.SubSource = reward.SubSource;
    if (reward.Sender.Name() == "LootBoxType") {
        // The sub-source of a loot box is split at its first two '@' signs: "gold@shop@3" gives
        // the source "lootbox_gold" and the sub-source "shop", and "gold@shop" gives the same.
        // Text without the sign falls to the default pair.
        const auto at = reward.SubSource.find('@');
        if (at != std::string::npos) {
            const auto second = reward.SubSource.find('@', at + 1);
            event.Source = "lootbox_" + reward.SubSource.substr(0, at);
            event.SubSource = reward.SubSource.substr(
                at + 1, second == std::string::npos ? std::string::npos : second - at - 1);
        } else {
            event.Source = "lootbox_default";
            event.SubSource = "default";
        }
    } else if (reward.Sender.Empty()) {
        event.Source = "default_Income";
    } else {
        event.Source = GetClearTypeNameString(reward.Sender);
    }
    EventsHolder<OnResourceAnalyticsEvent>::Invoke(event);
}

void OnCustomerPaid(const OnCustomerPaidOff& payment) {
    if (payment.Money <= 0) {
        // Later listeners (the reception's money label) show what was actually paid, so the record itself is
        // corrected; the raiser created it mutable.
        const_cast<OnCustomerPaidOff&>(payment).Money = 1;
    }
    // The coins are added before the experience is raised, so a listener that reads the balance
    // during a level-up already finds the payment in it.
    State().soft = SafeAddition(State().soft, payment.Money, true);
    if (payment.Experience > 0) {
        State().experience += payment.Experience;
        RaiseExperience();
    }
    RaiseSoft();
}

void OnExperienceChanged(std::int32_t /*experience*/) {
    auto& state = State();
    if (!state.levels) return;
    // The usual way out: the current level is not full yet. Experience equal to the top goes on to
    // the lookup.
    if (state.experience < state.levels->GetMaxForCurrentLevel(state.level)) {
        engine::log::Debug("<color=red>NOT ENOUGHT EXPERIENCE</color>");
        return;
    }
    const std::int32_t oldLevel = state.level;
    LevelsHandler::Range range;
    // The lookup works from total experience, so one large gain can pass several levels at once.
    // It also fills the range that is raised below.
    const std::int32_t level = state.levels->GetLevel(TruncatedExperience(), range);
    state.level = level;
    if (level == oldLevel) {
        // The last level: experience stops at its top.
        state.experience = range.second;
        return;
    }
    // Events carry the level plus one. Going from level 0 to 3 pushes 2 and 3 here and 4 after
    // levelChanged, one event for each level gained. The 64-bit counter keeps the addition from
    // overflowing.
    for (std::int64_t gained = static_cast<std::int64_t>(oldLevel) + 2; gained <= level; ++gained)
        PushLevelUp(gained);
    state.levelChanged.Raise(range.first, range.second);
    PushLevelUp(static_cast<std::int64_t>(level) + 1);
}

bool TryPurchaseWith(bool hard, std::int64_t cost, std::string_view sender, std::string_view subId,
                     bool quiteForAnalytics, bool sendEventIfFailed, IReturnableWindow* windowToReturn) {
    auto& state = State();
    const std::int64_t balance = hard ? state.hard : state.soft;
    // A balance equal to the cost is enough. On refusal nothing is changed and no balance is
    // raised.
    if (balance < cost) {
        if (sendEventIfFailed) {
            OnFailedPurchase failed;
            failed.CurrencyType = hard ? CurrencyType::Hard : CurrencyType::Soft;
            failed.PreviousWindow = windowToReturn;
            EventsHolder<OnFailedPurchase>::Invoke(failed);
        }
        return false;
    }
    if (!hard) {
        // The smallest 64-bit value has no positive counterpart, so negating it would overflow;
        // that cost is taken as 0.
        state.soft = SafeAddition(state.soft, cost == std::numeric_limits<std::int64_t>::min() ? 0 : -cost);
        RaiseSoft();
        // Coin purchases end here, so sender, subId and quiteForAnalytics matter only for gems.
        return true;
    }
    state.hard = SaturatingCast<std::int32_t>(static_cast<std::int64_t>(state.hard) - cost);
    RaiseHard();
    if (!quiteForAnalytics) {
        OnAnalyticsEvent::Push("resources_spend", {{"source", sender},
                                                   {"resource", "currency_crystal"},
                                                   {"count", std::to_string(cost)},
                                                   {"sub_source", subId}});
    }
    return true;
}

}  // namespace

// Only pointers are kept, so the services must outlive their use here. The shared state does not
// see them until Initialize runs; the two optional ones may be null.
void PlayerData::Inject(IBillsData& bills, LevelsHandler& levels, engine::Optional<IWalletBuffs> buffs,
                        engine::Optional<IBuyablePrices> prices) {
    _bills = &bills;
    _levels = &levels;
    _buffs = buffs.Get();
    _prices = prices.Get();
}

void PlayerData::Initialize() {
    ClearWallet();
    auto& state = State();
    state.levels = _levels;
    state.bills = _bills;
    state.buffs = _buffs;
    state.prices = _prices;
    // Initialize may run again to reset the wallet, but the listeners are added once. A second
    // subscription would credit each payment and reward twice.
    if (!state.initialized) {
        state.initialized = true;
        EventsHolder<OnCustomerPaidOff>::Subscribe(state.listeners, &OnCustomerPaid);
        EventsHolder<OnGetReward>::Subscribe(state.listeners, &PlayerData::OnReceiveReward);
        state.experienceChanged.Subscribe(state.listeners, &OnExperienceChanged);
    }
    state.level = 0;
    // The emptied values are announced too, so that views bound to the subjects drop what they
    // showed before.
    RaiseSoft();
    RaiseHard();
    RaiseExperience();
    state.levelChanged.Raise(0, _levels->GetMaxForCurrentLevel(0));
    state.salonNameChanged.Raise(state.salonName);
}

// Null hands the role back to the injected service. As bare pointers are stored, a scene has to
// clear them before its services are destroyed.
void PlayerData::UseSceneServices(IWalletBuffs* buffs, IBuyablePrices* prices) {
    State().sceneBuffs = buffs;
    State().scenePrices = prices;
}

std::int64_t PlayerData::SoftMoney() { return State().soft; }
std::int32_t PlayerData::HardMoney() { return State().hard; }
double PlayerData::CurrentExperience() { return State().experience; }
std::int32_t PlayerData::CurrentLevel() { return State().level; }
const std::string& PlayerData::Name() { return State().name; }
const std::string& PlayerData::SalonName() { return State().salonName; }
const std::string& PlayerData::PetName() { return State().petName; }
std::int32_t PlayerData::CurrCharacterAvatar() { return State().avatar; }
const std::set<std::int32_t>& PlayerData::CompletedLocations() { return State().locations; }
IBillsData* PlayerData::BillsInfo() { return State().bills; }

std::int32_t PlayerData::MaxForCurrentLevel() {
    return State().levels ? State().levels->GetMaxForCurrentLevel(State().level) : 0;
}

LevelsHandler::Range PlayerData::GetLevelRanges() {
    LevelsHandler::Range range{0, 0};
    // Looked up from the experience and not from the stored level. Without a table the range stays
    // 0 to 0.
    if (State().levels) State().levels->GetLevel(TruncatedExperience(), range);
    return range;
}

engine::Subject<std::int64_t>& PlayerData::OnSoftMoneyUpdate() { return State().softChanged; }
engine::Subject<std::int32_t>& PlayerData::OnHardMoneyUpdate() { return State().hardChanged; }
engine::Subject<std::int32_t>& PlayerData::OnExperienceUpdate() { return State().experienceChanged; }
engine::Subject<std::int32_t, std::int32_t>& PlayerData::OnLevelUpdate() { return State().levelChanged; }
engine::Subject<std::string>& PlayerData::OnChangeSalonName() { return State().salonNameChanged; }

SerializedPlayer PlayerData::Serialize() {
    const auto& state = State();
    SerializedPlayer record;
    record.CurrentLevel = state.level;
    record.Experience = state.experience;
    record.HardMoney = state.hard;
    record.SoftMoney = state.soft;
    record.Name = state.name;
    record.SalonName = state.salonName;
    record.PetName = state.petName;
    record.CurrentCharacter = state.avatar;
    record.ObtainedLocations.assign(state.locations.begin(), state.locations.end());
    // Before Initialize has set the service, the record keeps its default bill information.
    if (state.bills) record.BillInfo = state.bills->Serialize();
    return record;
}

void PlayerData::Deserialize(const LevelsHandler& levels, const SerializedPlayer* record) {
    ClearWallet();
    const SerializedPlayer empty;
    // A null record loads the default values, as for a new player.
    const SerializedPlayer& saved = record ? *record : empty;
    auto& state = State();
    state.levels = &levels;
    // The entitlements are restored only if Initialize has already set the service.
    if (state.bills) state.bills->Deserialize(saved.BillInfo);
    state.hard = saved.HardMoney;
    state.soft = std::max<std::int64_t>(saved.SoftMoney, 0);
    // A NaN or infinite value would spoil every later sum and comparison, so it counts as 0.
    state.experience = std::isfinite(saved.Experience) ? saved.Experience : 0;
    LevelsHandler::Range range;
    // The level follows from the experience; the saved level only decides which level-up events
    // are still due.
    const std::int32_t level = levels.GetLevel(TruncatedExperience(), range);
    // A level below the first, as a damaged or edited save may hold, counts from the first: every level
    // reached is one level-up event.
    for (std::int64_t reached = std::max<std::int64_t>(saved.CurrentLevel, 0) + 1; reached <= level;
         ++reached) {
        // A saved level of 2 with experience worth level 4 pushes 3 and 4; if the levels agree,
        // nothing is pushed.
        PushLevelUp(reached);
    }
    // Set before RaiseExperience, so OnExperienceChanged does not take the loaded experience for a
    // fresh gain and push the level-up events again.
    state.level = level;
    state.salonName = saved.SalonName;
    state.name = saved.Name;
    state.petName = saved.PetName;
    state.avatar = saved.CurrentCharacter;
    // Adds to the locations already held, since ClearWallet does not empty the set.
    state.locations.insert(saved.ObtainedLocations.begin(), saved.ObtainedLocations.end());
    RaiseSoft();
    RaiseHard();
    RaiseExperience();
    state.levelChanged.Raise(range.first, range.second);
    state.salonNameChanged.Raise(state.salonName);
}

bool PlayerData::TryPurchaseBySoft(std::int64_t cost, std::string_view sender, std::string_view subId,
                                   bool quiteForAnalytics, bool sendEventIfFailed,
                                   IReturnableWindow* windowToReturn) {
    return TryPurchaseWith(false, cost, sender, subId, quiteForAnalytics, sendEventIfFailed, windowToReturn);
}

bool PlayerData::TryPurchaseByHard(std::int64_t cost, std::string_view sender, std::string_view subId,
                                   bool quiteForAnalytics, bool sendEventIfFailed,
                                   IReturnableWindow* windowToReturn) {
    return TryPurchaseWith(true, cost, sender, subId, quiteForAnalytics, sendEventIfFailed, windowToReturn);
}

bool PlayerData::TryPurchase(bool byHard, std::int64_t cost, std::string_view sender, std::string_view subId,
                             bool quiteForAnalytics) {
    // This form fails silently: no OnFailedPurchase event is sent, and the caller has only the
    // result to go by.
    return TryPurchaseWith(byHard, cost, sender, subId, quiteForAnalytics, false, nullptr);
}

void PlayerData::SetName(std::string name) { State().name = std::move(name); }
void PlayerData::SetPetName(std::string name) { State().petName = std::move(name); }

void PlayerData::SetSalonName(std::string name) {
    State().salonName = std::move(name);
    // The salon name has a subject of its own; the two setters above change their names without
    // telling anyone.
    State().salonNameChanged.Raise(State().salonName);
}

void PlayerData::SaveFakeChoiceData(std::int32_t avatar, std::set<std::int32_t> locations) {
    State().avatar = avatar;
    // Replaces the whole set, unlike Deserialize, and raises nothing.
    State().locations = std::move(locations);
}

void PlayerData::SetSoft(std::int64_t coins) {
    State().soft = coins;
    RaiseSoft();
}

void PlayerData::SetHard(std::int32_t gems) {
    State().hard = gems;
    RaiseHard();
}

void PlayerData::SetExp(std::int32_t experience) {
    // Negative input becomes 0. The raise can lift the level, but a lower value leaves the level
    // where it is, because OnExperienceChanged returns early below the current top.
    State().experience = std::max(experience, 0);
    RaiseExperience();
}

void PlayerData::OnReceiveReward(const OnGetReward& reward) {
    if (reward.Rewards.empty()) return;
    // The entitlement service goes first, so a VIP item later in the grant copies a ticket count
    // that already includes this grant's tickets.
    if (IBillsData* bills = State().bills) bills->OnReceiveReward(reward);
    double coins = 0;
    double experience = 0;
    std::int64_t gems = 0;
    std::int64_t adTickets = 0;
    // Each item meets every Apply function, and those that do not handle its type return 0 or do
    // nothing. The sums serve the report; the balances have changed by then.
    for (const auto& item : reward.Rewards) {
        coins += ApplyCoins(item, reward.IgnoreMultipliers);
        experience += ApplyExperience(item, reward.IgnoreMultipliers);
        gems = SafeAddition(gems, ApplyGems(item));
        if (item.GetRewardType() == RewardType::AdTickets) {
            // Counted for the report only; the tickets themselves were handed to the entitlement
            // service above.
            adTickets = SafeAddition(adTickets, SaturatingCast<std::int32_t>(item.NumData()));
        }
        ApplyPremium(item);
    }
    if (!reward.QuiteForAnalytics) ReportGrant(reward, coins, experience, gems, adTickets);
}

}  // namespace veloria
