/*
 * Turns formula ids into game numbers. A public method picks or builds an id, binds the variables
 * that formula may use and calls Evaluate, which goes through EvaluateExact to the container's
 * formula; the result then stays a float or is converted to a whole number. A missing formula and
 * a failed evaluation look the same to callers and usually become 0, with -1 for an upgrade cost
 * and 1 for the workplace coefficient. Income, equipment state and player level are read afresh at
 * each call, and no result is stored. Inject must run before any formula is evaluated.
 */
#include "game/startup/formulas/formulas_service.h"

#include "game/startup/formulas/formula.h"
#include "game/startup/formulas/formula_conversions.h"
#include "game/startup/formulas/i_formulas_container.h"
#include "game/startup/player/player_data.h"

#include <fmt/format.h>
#include <boost/describe/enum_to_string.hpp>

#include <cmath>

namespace veloria {

namespace fc = formula_conversions;

namespace {

constexpr float kSecondsPerMinute = 60;
constexpr float kSecondsPerHour = 3600;
constexpr float kSecondsPerDay = 86400;
constexpr float kMinutesPerHour = 60;
constexpr float kMinutesPerDay = 1440;
// SkipPrice rounds down to a multiple of the step, but only when the rounded price reaches the
// smallest stepped price.
constexpr std::int32_t kSkipPriceStep = 5;
constexpr std::int32_t kSmallestSteppedSkipPrice = 10;

// The formulas count levels from one, so a CurrentLevel of 0 is bound as 1.
float PlayerLevelFromOne() { return static_cast<float>(PlayerData::CurrentLevel()) + 1.0f; }

// These two have formulas named after their own id; the callers test for them before they look at
// the equipment's config type.
bool IsReceptionOrCashRegister(const IFormulaEquipment& equipment) {
    return equipment.Id() == "Reception" || equipment.Id() == "CashRegister";
}

}  // namespace

void FormulasService::Inject(IFormulasContainer& formulas, ISalonIncome& salon) {
    _formulasContainer = &formulas;
    _salon = &salon;
}

// Gives nothing both for an unknown id and for a formula that fails, so each caller chooses its
// own fallback. The value keeps the full double precision.
std::optional<double> FormulasService::EvaluateExact(std::string_view formulaId, FormulaVariables variables) {
    IFormula* formula = _formulasContainer->Get(formulaId);
    if (!formula) return std::nullopt;
    const FormulaResult result = formula->Evaluate(variables);
    if (!result.Succeeded()) return std::nullopt;
    return result.Result;
}

// Narrows to float, which holds every whole number only up to 16777216: a result of 16777217 comes
// back as 16777216. Whole-number getters built on this method inherit that rounding; those that
// need the double use EvaluateExact.
std::optional<float> FormulasService::Evaluate(std::string_view formulaId, FormulaVariables variables) {
    const auto exact = EvaluateExact(formulaId, variables);
    if (!exact) return std::nullopt;
    return static_cast<float>(*exact);
}

float FormulasService::IncomePerMinute() const { return _salon->IncomePerMinute(); }

// Binds income per minute as b and nothing else. A result of 0 may mean a missing or failing
// formula as well as a real zero.
float FormulasService::IncomeFormula(std::string_view formulaId) {
    const FormulaVariable b[] = {{"b", IncomePerMinute()}};
    return Evaluate(formulaId, b).value_or(0);
}

std::int64_t FormulasService::IncomeFormulaLong(std::string_view formulaId) {
    return fc::ToLong(IncomeFormula(formulaId));
}

// Evaluates text that belongs to no stored formula by wrapping it in a temporary Formula that the
// container never sees. Only b is bound. The double goes to ToExactLong without passing through
// float, and result is set to 0 on failure.
bool FormulasService::TryEvaluateRawStringAsFormula(std::string_view expression, std::int64_t& result) {
    Formula disposable("disposable", "disposable", std::string(expression));
    const FormulaVariable b[] = {{"b", IncomePerMinute()}};
    const FormulaResult evaluated = disposable.Evaluate(b);
    result = evaluated.Succeeded() ? fc::ToExactLong(evaluated.Result) : 0;
    return evaluated.Succeeded();
}

// The result is written in both cases, 0 on failure, so only the returned flag tells a real zero
// from a missing formula. The value passes through float before it becomes a whole number.
bool FormulasService::TryEvaluate(std::string_view formulaId, std::int64_t& result,
                                  FormulaVariables variables) {
    const auto value = Evaluate(formulaId, variables);
    result = value ? fc::ToLong(*value) : 0;
    return value.has_value();
}

bool FormulasService::TryEvaluate(std::string_view formulaId, float& result, FormulaVariables variables) {
    const auto value = Evaluate(formulaId, variables);
    result = value.value_or(0);
    return value.has_value();
}

// Joins a prefix and the name of the property type: the CustomersFlow property of Reception gives
// "ReceptionCustomersFlow", and Income on a workplace gives "WorkplaceIncome". Renaming an
// enumerator therefore changes which formula is looked up. Equipment of any other kind gets an
// empty id.
std::string FormulasService::PropertyFormulaId(const IFormulaProperty& property) {
    const IFormulaEquipment& equipment = property.Equipment();
    const char* type = boost::describe::enum_to_string(property.Type(), "");
    if (IsReceptionOrCashRegister(equipment)) return equipment.Id() + type;
    if (equipment.ConfigType() == EquipmentType::Workplace) return std::string("Workplace") + type;
    return {};
}

float FormulasService::GetEquipmentPropertyValue(const IFormulaProperty& property, std::int32_t level) {
    const IFormulaEquipment& equipment = property.Equipment();
    // Income is computed from the property's own level and the salon's base values; the level
    // argument plays no part here. GetNextLevelValueDifference treats Income apart for that
    // reason. Equipment that is not a workplace earns 0.
    if (property.Type() == EquipmentPropertyType::Income) {
        if (equipment.ConfigType() != EquipmentType::Workplace) return 0;
        const FormulaVariable variables[] = {
            {"w", _salon->BaseIncome()},
            {"y", _salon->BaseIncomeMultiplier()},
            {"x", equipment.GapBonus()},
            {"z", equipment.OrderMultiplier()},
            {"i", static_cast<float>(property.Level())},
        };
        return Evaluate("WorkplaceIncome", variables).value_or(0);
    }
    // The tips coefficient is itself a formula of the level. It is evaluated first, and its result
    // is bound as u in the property's formula, or 0 if it is missing.
    const FormulaVariable tipsLevel[] = {{"i", static_cast<float>(level)}};
    const FormulaVariable variables[] = {
        {"i", static_cast<float>(level)},
        {"n", equipment.Order()},
        {"m", equipment.AdditionalCoefficient()},
        {"u", Evaluate("TipsAdditionalCoefficient", tipsLevel).value_or(0)},
        {"g", static_cast<float>(equipment.CurrentUpgradeGap())},
    };
    return Evaluate(PropertyFormulaId(property), variables).value_or(0);
}

// The cost formula's id is the property's id plus "Upgrade", as in
// "ReceptionCustomersFlowUpgrade", and it is evaluated at the property's current level. -1 means
// that no cost could be computed, which keeps it distinct from a cost of 0.
std::int64_t FormulasService::GetUpgradePropertyCost(const IFormulaProperty& property,
                                                     std::int32_t /*level*/) {
    const IFormulaEquipment& equipment = property.Equipment();
    const std::string propertyId = PropertyFormulaId(property);
    if (propertyId.empty()) return -1;
    const FormulaVariable variables[] = {
        {"i", static_cast<float>(property.Level())},
        {"n", equipment.Order()},
        {"m", equipment.AdditionalCoefficient()},
        {"g", static_cast<float>(equipment.CurrentUpgradeGap())},
    };
    const auto value = Evaluate(propertyId + "Upgrade", variables);
    return value ? fc::ToLong(*value) : -1;
}

float FormulasService::GetBaseIncome() { return Evaluate("BaseIncome").value_or(0); }
float FormulasService::GetBaseIncomeMultiplier() {
    return Evaluate("BaseIncomeUpgradeMultiplier").value_or(0);
}
float FormulasService::GetBaseIncomeGapModifier() { return Evaluate("UniversalGapModifier").value_or(0); }

// The formula and the property whose level feeds it are chosen together: customers flow for the
// reception, speed for the cash register, income for everything else. Equipment without that
// property is treated as level 0.
float FormulasService::GetCustomersTiredTime(const IFormulaEquipment& equipment) {
    EquipmentPropertyType levelOf = EquipmentPropertyType::Income;
    std::string id = "WorkplaceCustomersTiredTime";
    if (equipment.Id() == "Reception") {
        levelOf = EquipmentPropertyType::CustomersFlow;
        id = "ReceptionCustomersTiredTime";
    } else if (equipment.Id() == "CashRegister") {
        levelOf = EquipmentPropertyType::Speed;
        id = "CashRegisterCustomersTiredTime";
    }
    const FormulaVariable variables[] = {
        {"n", equipment.Order()},
        {"i", static_cast<float>(equipment.PropertyLevel(levelOf).value_or(0))},
    };
    return Evaluate(id, variables).value_or(0);
}

std::int32_t FormulasService::GetFortuneSpinPrice() { return fc::ToInt(IncomeFormula("FortuneSpinPrice")); }

std::int64_t FormulasService::GetShopReward(RewardType type, std::int32_t itemNumber) {
    return IncomeFormulaLong(fmt::format("ShopLot{}{}", RewardTypeName(type), itemNumber));
}

// The sector index goes into the id unchanged, so index 3 reads "FortuneSpinnerSoftReward3"; each
// index in use needs a formula of its own.
std::int64_t FormulasService::GetFortuneSpinnerSoftReward(std::int32_t sectorIndex) {
    return IncomeFormulaLong(fmt::format("FortuneSpinnerSoftReward{}", sectorIndex));
}

std::int32_t FormulasService::GetFortuneSpinnerHardReward(std::int32_t sectorIndex) {
    return fc::ToInt(IncomeFormula(fmt::format("FortuneSpinnerGemsReward{}", sectorIndex)));
}

// The slot id stands in the middle of the formula id here, whereas GetFortuneSpinnerChance puts
// the sector type at the end. The two read different formulas even for the same text.
float FormulasService::GetFortuneSpinnerSlotChance(std::string_view slotId) {
    return IncomeFormula(fmt::format("FortuneSpinner{}Chance", slotId));
}

std::int64_t FormulasService::GetFortuneSpinnerSlotValue(std::string_view slotId) {
    const FormulaVariable variables[] = {{"b", IncomePerMinute()}, {"lvl", PlayerLevelFromOne()}};
    return fc::ToLong(Evaluate(fmt::format("FortuneSpinner{}Reward", slotId), variables).value_or(0));
}

float FormulasService::GetFortuneSpinnerChance(std::string_view sectorType) {
    return IncomeFormula(fmt::format("FortuneSpinnerChance{}", sectorType));
}

// The level is bound exactly as passed, without the one that PlayerLevelFromOne adds elsewhere.
std::int64_t FormulasService::GetLevelUpReward(std::int32_t level) {
    const FormulaVariable variables[] = {{"b", IncomePerMinute()}, {"lvl", static_cast<float>(level)}};
    return fc::ToLong(Evaluate("LevelUpReward", variables).value_or(0));
}

std::int64_t FormulasService::GetQuestReward(std::int32_t tier) {
    return IncomeFormulaLong(fmt::format("QuestReward{}", tier));
}

float FormulasService::GetQuestRewardTypeChance(RewardType type) {
    return IncomeFormula(fmt::format("QuestReward{}Chance", RewardTypeName(type)));
}

std::int32_t FormulasService::GetQuestRewardEventTicketsNum() {
    return fc::ToInt(IncomeFormula("QuestRewardEventTicketsNum"));
}

// The time is bound as t in minutes, the same unit that b is measured in.
std::int64_t FormulasService::GetOfflineReward(float minutes) {
    const FormulaVariable variables[] = {{"b", IncomePerMinute()}, {"t", minutes}};
    return fc::ToLong(Evaluate("OfflineReward", variables).value_or(0));
}

std::int32_t FormulasService::GetOfflineRewardExp(float minutes) {
    const FormulaVariable variables[] = {
        {"b", IncomePerMinute()}, {"t", minutes}, {"lvl", PlayerLevelFromOne()}};
    return fc::ToInt(Evaluate("OfflineRewardExp", variables).value_or(0));
}

std::int64_t FormulasService::GetCleanupReward() { return IncomeFormulaLong("CleanupReward"); }
std::int64_t FormulasService::GetScandalistReward() { return IncomeFormulaLong("ScandalistReward"); }

std::int64_t FormulasService::GetMiniGameReward(std::int32_t index) {
    return IncomeFormulaLong(fmt::format("MiniGameReward{}", index));
}

std::int64_t FormulasService::GetDailyReward(std::int32_t day) {
    return IncomeFormulaLong(fmt::format("DailyRewardDay{}", day));
}

std::int64_t FormulasService::GetWelcomeReward(RewardType type) {
    return IncomeFormulaLong(fmt::format("WelcomeReward{}", RewardTypeName(type)));
}

// Ids are matched letter for letter, so this one must keep its underscores and mixed case.
std::int64_t FormulasService::GetAdsBonus() { return IncomeFormulaLong("Bonus_instantCoins_reward"); }

std::int64_t FormulasService::GetToDoListReward(RewardType type) {
    return IncomeFormulaLong(fmt::format("ToDoListReward{}", RewardTypeName(type)));
}

std::int64_t FormulasService::GetLootboxReward(RewardType type) {
    return IncomeFormulaLong(fmt::format("LootboxReward{}", RewardTypeName(type)));
}

float FormulasService::GetLootboxRewardChance(RewardType type) {
    return IncomeFormula(fmt::format("LootboxReward{}Chance", RewardTypeName(type)));
}

// The flag only selects the formula. The sign of the amount is whatever that formula gives.
std::int64_t FormulasService::GetRandomEventSoft(bool isDebuff) {
    return IncomeFormulaLong(isDebuff ? "RandomEventRemoveSoft" : "RandomEventAddSoft");
}

float FormulasService::GetRandomEventExp() {
    const FormulaVariable variables[] = {{"lvl", PlayerLevelFromOne()}};
    return Evaluate("RandomEventAddExperience", variables).value_or(0);
}

// Returns seconds. A result below the minimum is replaced by the minimum as it stands, without
// rounding to a unit; a missing formula counts as 0 and so ends there too whenever the minimum is
// above 0.
std::int32_t FormulasService::GetConstructionSpeedUpAdvTime(float secondsLeft) {
    const std::int32_t minimum = GetConstructionSpeedUpAdvMinTime();
    const FormulaVariable variables[] = {{"Ts", secondsLeft}};
    const float seconds = Evaluate("ConstructionSpeedUpAdvTime", variables).value_or(0);
    if (seconds < static_cast<float>(minimum)) return minimum;
    // Round the time up to a unit a player reads at a glance: whole minutes, hours or days.
    const double minutes = std::ceil(static_cast<double>(seconds) / kSecondsPerMinute);
    double rounded = 0;
    // The unit is chosen by the minutes already rounded up. 200 s is 4 minutes and gives 240; 3590
    // s rounds up to 60 minutes, so it goes by hours and gives 3600; 4000 s gives 2 hours, 7200;
    // 90000 s is 1500 minutes and gives 2 days, 172800.
    if (minutes < kMinutesPerHour) {
        rounded = minutes * kSecondsPerMinute;
    } else if (minutes >= kMinutesPerDay) {
        rounded = std::ceil(static_cast<double>(seconds) / kSecondsPerDay) * kSecondsPerDay;
    } else {
        rounded = std::ceil(static_cast<double>(seconds) / kSecondsPerHour) * kSecondsPerHour;
    }
    return SaturatingCast<std::int32_t>(RoundHalfToEven(rounded));
}

std::int32_t FormulasService::GetConstructionSpeedUpAdvMinTime() {
    return fc::ToInt(Evaluate("ConstructionSpeedUpAdvMinTime").value_or(0));
}

// Binds the remaining seconds as Ts and prices the skip from the result.
std::int32_t FormulasService::SkipPrice(std::string_view formulaId, float secondsLeft) {
    const FormulaVariable variables[] = {{"Ts", secondsLeft}};
    const float value = Evaluate(formulaId, variables).value_or(0);
    // Prices of ten gems and more go in steps of five; smaller ones are exact.
    const std::int32_t stepped = SaturatingCast<std::int32_t>(
        std::floor(static_cast<double>(value) / kSkipPriceStep) * kSkipPriceStep);
    // The step rounds down: 17.9 becomes 15 and 14 becomes 10. A value of 9 would step down to 5,
    // which is under 10, so the unstepped value is used instead.
    if (stepped >= kSmallestSteppedSkipPrice) return stepped;
    return fc::ToInt(value);
}

std::int32_t FormulasService::GetConstructionSpeedHardCost(float secondsLeft) {
    return SkipPrice("ConstructionSpeedHardCost", secondsLeft);
}

std::int32_t FormulasService::GetNightSpeedHardCost(float secondsLeft) {
    return SkipPrice("NightSpeedHardCost", secondsLeft);
}

std::int32_t FormulasService::GetBaffHUDButtonShowDuration(std::string_view baffType) {
    return fc::ToInt(IncomeFormula(fmt::format("BonusShowInHUDDuration_{}", baffType)));
}

// The value becomes a whole number before it is widened to double, so no fraction is ever
// returned.
double FormulasService::GetRandomEventButtonShowTimer() {
    return static_cast<double>(IncomeFormulaLong("RandomEvents_buttonTimer"));
}

// With isLong set, the double goes directly to the whole-number conversion; otherwise it passes
// through float, and large amounts lose their last digits.
std::int64_t FormulasService::GetValueFromCompositeFormulaId(std::string_view formulaId, bool isLong) {
    if (!isLong) return IncomeFormulaLong(formulaId);
    const FormulaVariable b[] = {{"b", IncomePerMinute()}};
    const auto exact = EvaluateExact(formulaId, b);
    return exact ? fc::ToExactLong(*exact) : 0;
}

std::int32_t FormulasService::GetIntValueFromCompositeFormulaId(std::string_view formulaId) {
    return fc::ToInt(IncomeFormula(formulaId));
}

std::int32_t FormulasService::GetGapInterval() { return fc::ToInt(IncomeFormula("UpgradeGapInterval")); }

float FormulasService::GetGapBonus(const IFormulaEquipment& equipment, bool forDisplay) {
    return GetGapBonus(equipment, equipment.CurrentUpgradeGap(), forDisplay);
}

// Only workplaces have a separate formula for display; for the reception and the cash register
// forDisplay changes nothing. The gap is the caller's, so a bonus can be computed for a gap the
// equipment has not reached.
float FormulasService::GetGapBonus(const IFormulaEquipment& equipment, std::int32_t assignedGap,
                                   bool forDisplay) {
    std::string id;
    if (IsReceptionOrCashRegister(equipment)) {
        id = equipment.Id() + "GapBonus";
    } else if (equipment.ConfigType() == EquipmentType::Workplace) {
        id = forDisplay ? "WorkplaceGapBonusUI" : "WorkplaceGapBonus";
    }
    const FormulaVariable variables[] = {
        {"g", static_cast<float>(assignedGap)},
        {"r", _salon->BaseIncomeGapModifier()},
    };
    return Evaluate(id, variables).value_or(0);
}

// The result is made whole before it is returned as a float. A missing or failing formula gives 1,
// unlike GetOrderMultiplier and GetGapMultiplier, which give 0.
float FormulasService::GetWorkplaceAdditionalCoefficient(const IFormulaEquipment& equipment) {
    const FormulaVariable variables[] = {{"n", equipment.Order()}};
    const auto value = Evaluate("WorkplaceAdditionalCoefficient", variables);
    return value ? static_cast<float>(fc::ToInt(*value)) : 1.0f;
}

float FormulasService::GetOrderMultiplier(const IFormulaEquipment& equipment) {
    const FormulaVariable variables[] = {{"n", equipment.Order()}, {"m", equipment.AdditionalCoefficient()}};
    return Evaluate("WorkplaceOrderMultiplier", variables).value_or(0);
}

float FormulasService::GetGapMultiplier(const IFormulaEquipment& equipment) {
    const FormulaVariable variables[] = {{"g", static_cast<float>(equipment.CurrentUpgradeGap())}};
    return Evaluate("WorkplaceGapMultiplier", variables).value_or(0);
}

// Income grows by the salon's multiplier: a value of 100 with a multiplier of 1.5 gives a
// difference of 50. Other properties are evaluated one level higher, and the current value is
// subtracted.
float FormulasService::GetNextLevelValueDifference(const IFormulaProperty& property) {
    if (property.Type() == EquipmentPropertyType::Income) {
        const float multiplier = _salon->BaseIncomeMultiplier();
        return property.Value() * multiplier - property.Value();
    }
    return GetEquipmentPropertyValue(property, property.Level() + 1) - property.Value();
}

// At level 0 or below the cost is a fixed 1, and the formula is not consulted.
std::int32_t FormulasService::GetInfluencerUpgradeCost(const IFormulaInfluencer& influencer) {
    if (influencer.Level() <= 0) return 1;
    const FormulaVariable variables[] = {{"i", static_cast<float>(influencer.Level())}};
    return fc::ToInt(Evaluate("InfluencersUpgradeCost", variables).value_or(0));
}

float FormulasService::GetInfluencerMultiplier(const IFormulaInfluencer& influencer,
                                               std::int32_t levelChange) {
    // The sum is taken in 64 bits so that a large change cannot overflow. Anything below 2 becomes
    // level 1: level 1 with a change of -3 gives -2 and is evaluated as 1, while level 4 with a
    // change of 1 is evaluated as 5.
    const std::int64_t level = static_cast<std::int64_t>(influencer.Level()) + levelChange;
    return GetInfluencerMultiplierAtLevel(influencer, level < 2 ? 1 : SaturatingCast<std::int32_t>(level));
}

float FormulasService::GetInfluencerMultiplierAtLevel(const IFormulaInfluencer& influencer,
                                                      std::int32_t level) {
    const FormulaVariable variables[] = {{"u", influencer.BaseMultiplier()},
                                         {"i", static_cast<float>(level)}};
    return Evaluate("InfluencersMultiplierProgress", variables).value_or(0);
}

// An influencer at level 0 is weighted as if at level 1, the same floor GetInfluencerMultiplier
// applies.
float FormulasService::GetInfluencerRandomWeight(const IFormulaInfluencer& influencer) {
    const std::int32_t level = influencer.Level() < 2 ? 1 : influencer.Level();
    const FormulaVariable variables[] = {{"rw", influencer.BaseRandomWeight()},
                                         {"i", static_cast<float>(level)}};
    return Evaluate("InfluencersRandomWeight", variables).value_or(0);
}

// The price is written even when the method returns false. A missing formula gives 0, which counts
// as having no price, as does a negative result.
bool FormulasService::TryGetGemPriceForLootBox(std::string_view lootBoxType, std::int32_t& price) {
    price = fc::ToTruncatedInt(Evaluate(fmt::format("{}LootBoxGemPriceTag", lootBoxType)).value_or(0));
    return price > 0;
}

// No variables are bound here or in the four big-event getters that follow, so these formulas are
// given neither income nor player level.
std::int64_t FormulasService::GetPiggieBankSoftReward() {
    return fc::ToLong(Evaluate("PiggieBankSoftReward").value_or(0));
}

std::int32_t FormulasService::GetBigEventAnnouncementDuration() {
    return fc::ToInt(Evaluate("BigEventAnnouncementDuration").value_or(0));
}

std::int32_t FormulasService::GetBigEventDuration() {
    return fc::ToInt(Evaluate("BigEventDuration").value_or(0));
}

std::int32_t FormulasService::GetBigEventMaxTicketsCount() {
    return fc::ToInt(Evaluate("BigEventMaxTicketsCount").value_or(0));
}

std::int32_t FormulasService::GetBigEventTicketTimeInMins() {
    return fc::ToInt(Evaluate("BigEventTicketTime").value_or(0));
}

float FormulasService::GetTipsChance() {
    // Looked up at each call: the reception, and so its property, may be built after the service starts.
    const IFormulaProperty* flow = _customersFlowLookup ? _customersFlowLookup() : nullptr;
    // No lookup set, or no property found yet, means a tips chance of 0 without evaluating the
    // formula.
    if (!flow) return 0;
    const FormulaVariable variables[] = {{"Cf", flow->Value()}};
    return Evaluate("TipsChance", variables).value_or(0);
}

std::int32_t FormulasService::GetMaxTipsCount() { return fc::ToInt(Evaluate("MaxTipsCount").value_or(0)); }

}  // namespace veloria
