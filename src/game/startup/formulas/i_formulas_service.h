/*
 * Declares the one interface through which game code asks for economy figures, so callers can
 * depend on typed operations rather than on formula ids. Two kinds of call work side by side: the
 * Try calls report success in a bool and hand the number back through a reference, while the Get
 * calls return the number directly and fold failure into a default. Pick a Try call where a
 * genuine 0 must be told apart from a missing formula. No operation is const, so callers need a
 * non-const reference to the service.
 */
#pragma once

#include "game/framework/rewards/reward_type.h"
#include "game/startup/formulas/formula_inputs.h"
#include "game/startup/formulas/formula_variables.h"

#include <cstdint>
#include <string_view>

namespace veloria {

/// Every number of the economy, computed from the named formulas of the design data. An operation names a
/// formula id, binds the variables the formula may use and converts the result; a missing formula or an
/// evaluation error gives the operation's default (0 unless stated) and is never an error.
/// Enumerations that belong to other features (buff, lootbox and wheel sector types) are passed by name.
class IFormulasService {
public:
    virtual ~IFormulasService() = default;

    virtual bool TryEvaluateRawStringAsFormula(std::string_view expression, std::int64_t& result) = 0;
    // The type of result picks the overload: a std::int64_t variable lands here and a float in the
    // one below. A std::int32_t variable binds to neither reference, so read into one of these
    // types and convert afterwards.
    virtual bool TryEvaluate(std::string_view formulaId, std::int64_t& result,
                             FormulaVariables variables) = 0;
    virtual bool TryEvaluate(std::string_view formulaId, float& result, FormulaVariables variables) = 0;
    virtual float GetEquipmentPropertyValue(const IFormulaProperty& property, std::int32_t level) = 0;
    /// -1 when there is no formula: the property is at its highest level.
    virtual std::int64_t GetUpgradePropertyCost(const IFormulaProperty& property, std::int32_t level) = 0;
    virtual float GetBaseIncome() = 0;
    virtual float GetBaseIncomeMultiplier() = 0;
    virtual float GetBaseIncomeGapModifier() = 0;
    virtual float GetCustomersTiredTime(const IFormulaEquipment& equipment) = 0;
    virtual std::int32_t GetFortuneSpinPrice() = 0;
    virtual std::int64_t GetShopReward(RewardType type, std::int32_t itemNumber) = 0;
    virtual std::int64_t GetFortuneSpinnerSoftReward(std::int32_t sectorIndex) = 0;
    virtual std::int32_t GetFortuneSpinnerHardReward(std::int32_t sectorIndex) = 0;
    virtual float GetFortuneSpinnerSlotChance(std::string_view slotId) = 0;
    virtual std::int64_t GetFortuneSpinnerSlotValue(std::string_view slotId) = 0;
    virtual float GetFortuneSpinnerChance(std::string_view sectorType) = 0;
    virtual std::int64_t GetLevelUpReward(std::int32_t level) = 0;
    virtual std::int64_t GetQuestReward(std::int32_t tier) = 0;
    virtual float GetQuestRewardTypeChance(RewardType type) = 0;
    virtual std::int32_t GetQuestRewardEventTicketsNum() = 0;
    // Takes minutes, while the speed-up operations further down take seconds: a span of 90 seconds
    // is 1.5 here and 90 there.
    virtual std::int64_t GetOfflineReward(float minutes) = 0;
    virtual std::int32_t GetOfflineRewardExp(float minutes) = 0;
    virtual std::int64_t GetCleanupReward() = 0;
    virtual std::int64_t GetScandalistReward() = 0;
    virtual std::int64_t GetMiniGameReward(std::int32_t index) = 0;
    virtual std::int64_t GetDailyReward(std::int32_t day) = 0;
    virtual std::int64_t GetWelcomeReward(RewardType type) = 0;
    virtual std::int64_t GetAdsBonus() = 0;
    virtual std::int64_t GetToDoListReward(RewardType type) = 0;
    virtual std::int64_t GetLootboxReward(RewardType type) = 0;
    virtual float GetLootboxRewardChance(RewardType type) = 0;
    virtual std::int64_t GetRandomEventSoft(bool isDebuff) = 0;
    virtual float GetRandomEventExp() = 0;
    virtual std::int32_t GetConstructionSpeedUpAdvTime(float secondsLeft) = 0;
    virtual std::int32_t GetConstructionSpeedUpAdvMinTime() = 0;
    virtual std::int32_t GetConstructionSpeedHardCost(float secondsLeft) = 0;
    virtual std::int32_t GetNightSpeedHardCost(float secondsLeft) = 0;
    virtual std::int32_t GetBaffHUDButtonShowDuration(std::string_view baffType) = 0;
    virtual double GetRandomEventButtonShowTimer() = 0;
    virtual std::int64_t GetValueFromCompositeFormulaId(std::string_view formulaId, bool isLong) = 0;
    virtual std::int32_t GetIntValueFromCompositeFormulaId(std::string_view formulaId) = 0;
    virtual std::int32_t GetGapInterval() = 0;
    virtual float GetGapBonus(const IFormulaEquipment& equipment, bool forDisplay) = 0;
    // The caller gives the gap here. It takes all three arguments to reach this overload:
    // GetGapBonus(equipment, 3) still compiles, but 3 converts to true and runs the shorter one
    // with forDisplay set.
    virtual float GetGapBonus(const IFormulaEquipment& equipment, std::int32_t assignedGap,
                              bool forDisplay) = 0;
    /// 1 when there is no formula.
    virtual float GetWorkplaceAdditionalCoefficient(const IFormulaEquipment& equipment) = 0;
    // The default here is 0, not the 1 of the coefficient above, so a caller that multiplies 250
    // by the result of a missing formula gets 0.
    virtual float GetOrderMultiplier(const IFormulaEquipment& equipment) = 0;
    virtual float GetGapMultiplier(const IFormulaEquipment& equipment) = 0;
    virtual float GetNextLevelValueDifference(const IFormulaProperty& property) = 0;
    // No formula gives 0 here, whereas GetUpgradePropertyCost marks that case with -1, so a test
    // for -1 does not carry over.
    virtual std::int32_t GetInfluencerUpgradeCost(const IFormulaInfluencer& influencer) = 0;
    virtual float GetInfluencerMultiplier(const IFormulaInfluencer& influencer, std::int32_t levelChange) = 0;
    // Takes the level itself, where the operation above takes a change of level; both are
    // std::int32_t, so the compiler cannot catch a mix-up.
    virtual float GetInfluencerMultiplierAtLevel(const IFormulaInfluencer& influencer,
                                                 std::int32_t level) = 0;
    virtual float GetInfluencerRandomWeight(const IFormulaInfluencer& influencer) = 0;
    // The bool separates a price of 0 from no price; read price only after true.
    virtual bool TryGetGemPriceForLootBox(std::string_view lootBoxType, std::int32_t& price) = 0;
    virtual std::int64_t GetPiggieBankSoftReward() = 0;
    virtual std::int32_t GetBigEventAnnouncementDuration() = 0;
    virtual std::int32_t GetBigEventDuration() = 0;
    virtual std::int32_t GetBigEventMaxTicketsCount() = 0;
    virtual std::int32_t GetBigEventTicketTimeInMins() = 0;
    /// 0 while no customers-flow property exists (before the reception is built).
    virtual float GetTipsChance() = 0;
    virtual std::int32_t GetMaxTipsCount() = 0;
};

}  // namespace veloria
