/*
 * Holds the behaviour shared by all buffs, the effects of the instant ones, and the factory that
 * picks a class for a kind. Settings are looked up by way of collection through Entry. Instant
 * buffs act in OnCollectBaff on the services injected beforehand, and pass over a service that is
 * absent.
 */
#include "game/boosts/buffs/baff.h"

#include "engine/tasks/scheduler.h"
#include "game/boosts/buffs/baff_kinds.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/helpers/saturating.h"
#include "game/framework/helpers/short_numbers.h"
#include "game/framework/helpers/small_utilities.h"
#include "game/framework/inject/static_dependencies_resolver.h"
#include "game/framework/rewards/reward_config.h"
#include "game/hud/flights/currencies_animations_controller.h"
#include "game/hud/popups/daynight/i_night_skip.h"
#include "game/simulation/runtime/i_customers_fabric.h"
#include "game/startup/formulas/i_formulas_service.h"
#include "game/startup/player/i_bills_data.h"
#include "game/startup/player/player_data.h"

#include <boost/describe/enum_to_string.hpp>

#include <chrono>

namespace veloria {

namespace {

constexpr int kGiftThreshold = 10000;
constexpr int kGiftParticles = 5;
constexpr float kGiftDelay = 0.3f;
constexpr float kGiftFlight = 0.5f;
constexpr auto kVisitorsGap = std::chrono::seconds(1);

}  // namespace

std::string BaffTypeName(BaffType type) { return boost::describe::enum_to_string(type, ""); }

// A linear search in which the first match wins, so a second entry for the same way has no effect.
// A null result also covers settings without any list.
const BaffCollectTypeConfig* Baff::Entry(BaffCollectType type) const {
    if (!_data.AvailableCollectTypes) return nullptr;
    for (const auto& entry : *_data.AvailableCollectTypes)
        if (entry.CollectType == type) return &entry;
    return nullptr;
}

std::int32_t Baff::GetDurationMinutesByCollectType(BaffCollectType type) const {
    const auto* entry = Entry(type);
    return entry ? entry->DurationInMinutes : 0;
}

std::int64_t Baff::GetLongValue(BaffCollectType type) const {
    const auto* entry = Entry(type);
    return entry ? entry->BaffValue : 0;
}

std::int32_t Baff::GetIntValue(BaffCollectType type) const {
    // A value beyond 32 bits is held at the nearest limit: 3000000000 reads as 2147483647.
    return SaturatingCast<std::int32_t>(GetLongValue(type));
}

void Baff::ApplyBaffData(const BaffData& data) {
    // The object's class was chosen from its kind, so the kind is put back after the overwrite.
    // Otherwise lookups by kind would find a buff of another class.
    const BaffType own = _data.BaffType;
    _data = data;
    _data.BaffType = own;
}

// ---- the kinds that act when collected
// -----------------------------------------------------------------------------------------------------

std::int64_t InstantCoinsBaff::GetCoins() const {
    // The configured buff shown in the offer window was never injected: it asks the scene's container.
    IFormulasService* formulas = Services().formulas;
    if (!formulas) formulas = StaticDependenciesResolver::Resolve<IFormulasService>();
    // Without a formulas service the gift is worth 0 coins, both in the displayed text and in the
    // grant.
    return formulas ? formulas->GetAdsBonus() : 0;
}

std::string InstantCoinsBaff::GetBaffValueAsString() const {
    IBillsData* bills = PlayerData::BillsInfo();
    // The coin multiplier is only written behind the amount here; the number itself is the plain
    // GetCoins value, and 1.0 stands in when there is no bills data.
    return AddMultiplierPostFix("<sprite=1> " + GetShortNumber(GetCoins(), kGiftThreshold),
                                bills ? bills->SoftMultiplier() : 1.0);
}

void InstantCoinsBaff::OnCollectBaff(BaffCollectType type) {
    // Any other way of collecting grants nothing and plays no animation.
    if (type != BaffCollectType::Ads) return;
    OnGetReward grant;
    grant.Rewards.emplace_back(RewardType::Soft, std::string(), std::string(), GetCoins(), 0.0, std::string(),
                               false);
    grant.Sender = TypeIdentity("BonusPopupWindow");
    // The reward goes out as an event before the flight starts, so the grant does not depend on an
    // animation controller being present.
    EventsHolder<OnGetReward>::Invoke(grant);
    if (auto* flights = CurrenciesAnimationsController::Instance()) {
        const engine::Vec2 from = Services().giftOrigin ? Services().giftOrigin() : engine::Vec2{};
        flights->Play(CurrencyType::Soft, from, false, 1, kGiftParticles, kGiftDelay, kGiftFlight, false);
    }
}

void InstantVisitorsBaff::OnCollectBaff(BaffCollectType type) {
    // A random event brings 5 customers, any other way 3.
    const int count = type == BaffCollectType::RandomEvent ? kRandomEventVisitors : kCommonVisitors;
    if (Services().customers && Services().startTask)
        Services().startTask(SpawnVisitors(Services().customers, count));
}

// Static and given its customers by argument, so the running task does not need the buff, which is
// not kept after collection. The wait comes before each customer: a count of 3 brings them after
// about 1, 2 and 3 seconds.
engine::Task<> InstantVisitorsBaff::SpawnVisitors(ICustomersFabric* customers, int count) {
    for (; count > 0; --count) {
        co_await engine::Delay(kVisitorsGap);
        customers->Get();
    }
}

void StartNewDayBaff::OnCollectBaff(BaffCollectType /*type*/) {
    if (Services().dayNight) Services().dayNight->TryForceStartDay();
}

// Kinds without a case, and numbers outside the enumeration, give null, so callers have to test
// the result. A new buff class needs its case here to be created from settings.
std::unique_ptr<Baff> MakeBaff(BaffData data) {
    switch (data.BaffType) {
        case BaffType::MultiplyCoins:
            return std::make_unique<MultiplyCoinsBaff>(std::move(data));
        case BaffType::IncreaseEmployersWorkSpeed:
            return std::make_unique<IncreaseEmployersWorkSpeedBaff>(std::move(data));
        case BaffType::IncreaseAllMoveSpeed:
            return std::make_unique<IncreaseAllMoveSpeedBaff>(std::move(data));
        case BaffType::IncreaseClientsAmount:
            return std::make_unique<IncreaseClientsAmountBaff>(std::move(data));
        case BaffType::MultiplyExp:
            return std::make_unique<MultiplyExpBaff>(std::move(data));
        case BaffType::InstantVisitors:
            return std::make_unique<InstantVisitorsBaff>(std::move(data));
        case BaffType::SpecialVIP:
            return std::make_unique<SpecialVIPBaff>(std::move(data));
        case BaffType::InstantCoins:
            return std::make_unique<InstantCoinsBaff>(std::move(data));
        case BaffType::StartNewDay:
            return std::make_unique<StartNewDayBaff>(std::move(data));
        default:
            return nullptr;
    }
}

}  // namespace veloria
