/*
 * Computes how long a service takes, what it pays and what experience it brings, and turns random
 * events and level jumps into reward grants. The calculations multiply workplace figures by buff
 * and entitlement factors, reading the injected sources at each call and storing no results.
 * Inject comes first, though most sources have a neutral fallback while unset. Grants leave as
 * OnGetReward events, so nothing here changes the wallet directly.
 */
#include "game/startup/modifiers/modifiers_service.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "game/framework/events/boost_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/helpers/saturating.h"
#include "game/framework/rewards/reward_config.h"
#include "game/startup/design/levels_handler.h"
#include "game/startup/formulas/i_formulas_service.h"
#include "game/startup/modifiers/result_events.h"
#include "game/startup/player/i_bills_data.h"
#include "game/startup/player/player_data.h"

#include <algorithm>
#include <array>

namespace veloria {

VELORIA_COMPONENT(ModifiersService);

namespace {

// Whole amounts such as gems travel in `number`, and experience travels in `decimal`; a caller
// passes 0 for the one it does not use.
RewardConfig Grant(RewardType type, std::int64_t number, double decimal) {
    return RewardConfig(type, std::string(), std::string(), number, decimal, std::string(), false);
}

}  // namespace

// Keeps plain pointers and takes no ownership, so the injected objects must outlive their use
// here. The bought services may stay null.
void ModifiersService::Inject(IBaffMultipliers& baffs, LevelsHandler& levels,
                              engine::Optional<IBoughtServices> services, IFormulasService& formulas,
                              IBillsData& bills) {
    _baffs = &baffs;
    _levels = &levels;
    _services = services.Get();
    _formulas = &formulas;
    _bills = &bills;
}

bool ModifiersService::InitializeSystem() {
    EventsHolder<veloria::OnRandomEventHappened>::Subscribe(*this, &ModifiersService::OnRandomEventHappened);
    return true;
}

void ModifiersService::Dispose() {
    // A reloaded main scene brings a new service; the old one must not grant random events a second time.
    EventsHolder<veloria::OnRandomEventHappened>::Unsubscribe(*this,
                                                              &ModifiersService::OnRandomEventHappened);
}

// Asks for one kind through the list interface. Without a buff source the factor is 1, which
// leaves a product unchanged.
float ModifiersService::Multiplier(BaffType kind) const {
    if (_baffs == nullptr) return 1;
    const std::array kinds{kind};
    return _baffs->GetBaffMultiplier(kinds);
}

// All factors multiply the time, so a factor below 1 makes the work faster. With base 4, employee
// 0.5 and buffs 0.5 the time is 1; at a flow of exactly 20 the employee already counts as tired
// and it becomes 2. A workplace without a Speed property has base 0 and ends at the 0.1 floor.
double ModifiersService::CalculateWorkTime(const IModifiedWorkplace& workplace) const {
    double buffs = 1;
    if (_baffs != nullptr) {
        const std::array kinds{baff_kinds::IncreaseAllMoveSpeed, baff_kinds::IncreaseEmployersWorkSpeed};
        buffs = _baffs->GetBaffMultiplier(kinds);
    }
    const double base = workplace.PropertyValue(EquipmentPropertyType::Speed).value_or(0);
    const IModifiedEmployee* employee = workplace.Employee();
    double time = (employee ? employee->SpeedMultiplier() : 1.0) * buffs * base;
    if (employee != nullptr && employee->CurrentFlow() <= kTiredFlow) time *= 2;
    return std::max(time, static_cast<double>(kMinWorkTime));
}

// With an income of 50, a coin factor of 1.5 and VIP active, the factor rises to 2 and the pay is
// 100; a buffed customer makes it 500, and a dirt factor of 0.5 brings it to 250. A coin factor of
// 3 stays 3. Without an Income property the pay is 0.
std::int64_t ModifiersService::CalculatePay(const IModifiedCustomer& customer,
                                            const IModifiedWorkplace& workplace) const {
    double factor = Multiplier(baff_kinds::MultiplyCoins);
    if (_baffs != nullptr) {
        // Either special buff lifts a weaker coin buff to 2; they do not stack.
        if (factor < 2 && _baffs->IsUnderSpecialBaff(baff_kinds::SpecialCoinsMultiply)) factor = 2;
        if (factor < 2 && _baffs->IsUnderSpecialBaff(baff_kinds::SpecialVIP)) factor = 2;
    }
    const double income = workplace.PropertyValue(EquipmentPropertyType::Income).value_or(0);
    const double entitlement = _bills && _bills->SoftMultiplier() > 0 ? _bills->SoftMultiplier() : 1.0;
    double pay = factor * income * entitlement;
    if (customer.IsUnderBaff()) pay *= 5;
    if (const IModifiedEmployee* employee = workplace.Employee(); employee && employee->IsUnderBaff()) {
        pay *= static_cast<float>(employee->MoneyMultiplier());
    }
    if (workplace.IsAvailable()) {
        if (const auto dirt = workplace.DirtRevenueFactor()) pay *= *dirt;
    }
    return SaturatingCast<std::int64_t>(pay);
}

double ModifiersService::CalculateExp(const IModifiedCustomer& /*customer*/,
                                      const IModifiedWorkplace& /*workplace*/) const {
    double experience = Multiplier(baff_kinds::MultiplyExp);
    // A zero or negative buff product counts as no buff, so it cannot wipe out the experience. The
    // entitlement below is likewise skipped unless positive: 2 with an entitlement of 1.5 gives 3.
    if (experience <= 0) experience = 1;
    if (_bills != nullptr && _bills->ExperienceMultiplier() > 0) experience *= _bills->ExperienceMultiplier();
    return experience;
}

std::int64_t ModifiersService::GetMaxProfitFromServices() const {
    const auto services = _services ? _services->BoughtServices() : std::vector<BoughtServiceFigures>{};
    if (services.empty()) return 100;
    // Starts from a real entry instead of 0, so when all profits are negative the result is still
    // one of them.
    std::int64_t best = services.front().CurrentProfit;
    for (const auto& service : services) best = std::max(best, service.CurrentProfit);
    return best;
}

std::int32_t ModifiersService::GetMaxExpFromAllServices() const {
    if (_services == nullptr) return 0;
    std::int32_t best = 0;
    bool any = false;
    for (const auto& service : _services->BoughtServices()) {
        // The first entry replaces the initial 0 unconditionally: -5 and -3 give -3, while 0 is
        // left for an empty list.
        best = any ? std::max(best, service.ExperienceRevenue) : service.ExperienceRevenue;
        any = true;
    }
    return best;
}

std::int64_t ModifiersService::GetRandomEventSoftReward(bool isDebaff) const {
    return _formulas ? _formulas->GetRandomEventSoft(isDebaff) : 0;
}

float ModifiersService::GetRandomEventExp() const { return _formulas ? _formulas->GetRandomEventExp() : 0; }

// Sends one grant per rewarding entry, so an outcome with two such entries raises OnGetReward
// twice. Other effect types leave the list empty and are skipped here.
void ModifiersService::OnRandomEventHappened(const veloria::OnRandomEventHappened& record) {
    if (record.Results == nullptr) return;
    for (const EventData& entry : record.Results->Events) {
        std::vector<RewardConfig> rewards;
        switch (entry.EventResultType) {
            case EventType::AddHardMoney:
                rewards.push_back(Grant(RewardType::Hard, kRandomEventGems, 0));
                break;
            case EventType::AddExperience:
                rewards.push_back(Grant(RewardType::Soft, 0, 0));
                rewards.push_back(Grant(RewardType::Experience, 0, GetRandomEventExp()));
                break;
            case EventType::AddSoftMoney: {
                const std::int64_t coins = GetRandomEventSoftReward(entry.IsDebaff);
                // A loss is carried in both fields, a gain in the whole number alone: -300 gives
                // -300 and -300.0, while 300 gives 300 and 0.
                rewards.push_back(Grant(RewardType::Soft, coins, coins < 0 ? static_cast<double>(coins) : 0));
                rewards.push_back(Grant(RewardType::Experience, 0, 0));
                break;
            }
            default:
                break;
        }
        if (rewards.empty()) continue;
        OnGetReward grant;
        grant.Rewards = std::move(rewards);
        grant.Sender = TypeIdentity("OnRandomEventHappened");
        EventsHolder<OnGetReward>::Invoke(grant);
    }
}

// Grants the gap between the level's threshold and the current experience: 500 against 420 gives
// 80. Multipliers are switched off because the gap is exact; doubling it would overshoot to 580.
// Without level data the threshold is 0.
void ModifiersService::SetCertainHigherLevel(std::int32_t level) const {
    const double wanted = _levels ? _levels->GetMinForCurrentLevel(level) : 0;
    const double missing = wanted - PlayerData::CurrentExperience();
    if (missing > 0) {
        OnGetReward grant;
        grant.IgnoreMultipliers = true;
        grant.Rewards.push_back(Grant(RewardType::Experience, 0, missing));
        EventsHolder<OnGetReward>::Invoke(grant);
        return;
    }
    engine::log::Info("ModifiersService: Cannot add exp. Level {0} has already been reached!", level);
}

}  // namespace veloria
