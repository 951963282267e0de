/*
 * Declares the service that answers the game's questions about prices, rewards, chances and
 * durations by evaluating named formulas. The public methods differ mainly in the formula id they
 * use, the variables they bind and the number type they return; the private helpers do the shared
 * lookup, evaluation and fallback. Set-up comes in two steps: Inject is required before any
 * evaluation, while the customers-flow lookup is optional and matters only to GetTipsChance. The
 * service holds references to its sources but no computed values.
 */
#pragma once

#include "game/startup/formulas/i_formulas_service.h"

#include <functional>
#include <optional>
#include <string>

namespace veloria {

class IFormulasContainer;

/// Computes the economy's numbers from the formula container: binds each formula's variables from the salon,
/// the equipment and the player's level, and converts the results (see IFormulasService).
class FormulasService final : public IFormulasService {
public:
    /// Finds the reception's customers-flow property, which exists only once the reception is built.
    using PropertyLookup = std::function<const IFormulaProperty*()>;

    // Keeps the addresses of both objects without owning them, so they must outlive the service or
    // be replaced by another call.
    void Inject(IFormulasContainer& formulas, ISalonIncome& salon);
    // The lookup is kept and called anew by each GetTipsChance, so whatever it captures must stay
    // alive as long as the service may use it. It may return null.
    void SetCustomersFlowLookup(PropertyLookup lookup) { _customersFlowLookup = std::move(lookup); }

    // For expressions that have no id in the container; the only variable they can use is b, the
    // income per minute.
    bool TryEvaluateRawStringAsFormula(std::string_view expression, std::int64_t& result) override;
    bool TryEvaluate(std::string_view formulaId, std::int64_t& result, FormulaVariables variables) override;
    bool TryEvaluate(std::string_view formulaId, float& result, FormulaVariables variables) override;
    // The level argument applies to properties other than Income, which is evaluated at the
    // property's own level.
    float GetEquipmentPropertyValue(const IFormulaProperty& property, std::int32_t level) override;
    // Returns -1 when there is no cost formula for the property or it fails. The level argument is
    // unused; the property's current level counts.
    std::int64_t GetUpgradePropertyCost(const IFormulaProperty& property, std::int32_t level) override;
    float GetBaseIncome() override;
    float GetBaseIncomeMultiplier() override;
    float GetBaseIncomeGapModifier() override;
    float GetCustomersTiredTime(const IFormulaEquipment& equipment) override;
    std::int32_t GetFortuneSpinPrice() override;
    std::int64_t GetShopReward(RewardType type, std::int32_t itemNumber) override;
    std::int64_t GetFortuneSpinnerSoftReward(std::int32_t sectorIndex) override;
    std::int32_t GetFortuneSpinnerHardReward(std::int32_t sectorIndex) override;
    float GetFortuneSpinnerSlotChance(std::string_view slotId) override;
    std::int64_t GetFortuneSpinnerSlotValue(std::string_view slotId) override;
    float GetFortuneSpinnerChance(std::string_view sectorType) override;
    std::int64_t GetLevelUpReward(std::int32_t level) override;
    std::int64_t GetQuestReward(std::int32_t tier) override;
    float GetQuestRewardTypeChance(RewardType type) override;
    std::int32_t GetQuestRewardEventTicketsNum() override;
    std::int64_t GetOfflineReward(float minutes) override;
    std::int32_t GetOfflineRewardExp(float minutes) override;
    std::int64_t GetCleanupReward() override;
    std::int64_t GetScandalistReward() override;
    std::int64_t GetMiniGameReward(std::int32_t index) override;
    std::int64_t GetDailyReward(std::int32_t day) override;
    std::int64_t GetWelcomeReward(RewardType type) override;
    std::int64_t GetAdsBonus() override;
    std::int64_t GetToDoListReward(RewardType type) override;
    std::int64_t GetLootboxReward(RewardType type) override;
    float GetLootboxRewardChance(RewardType type) override;
    std::int64_t GetRandomEventSoft(bool isDebuff) override;
    float GetRandomEventExp() override;
    // Takes and returns seconds; the result is never below GetConstructionSpeedUpAdvMinTime.
    std::int32_t GetConstructionSpeedUpAdvTime(float secondsLeft) override;
    std::int32_t GetConstructionSpeedUpAdvMinTime() override;
    // This price and the night one share the rounding in SkipPrice and differ only in their
    // formula.
    std::int32_t GetConstructionSpeedHardCost(float secondsLeft) override;
    std::int32_t GetNightSpeedHardCost(float secondsLeft) override;
    std::int32_t GetBaffHUDButtonShowDuration(std::string_view baffType) override;
    double GetRandomEventButtonShowTimer() override;
    // Set isLong for amounts too large for a float to hold exactly.
    std::int64_t GetValueFromCompositeFormulaId(std::string_view formulaId, bool isLong) override;
    std::int32_t GetIntValueFromCompositeFormulaId(std::string_view formulaId) override;
    std::int32_t GetGapInterval() override;
    float GetGapBonus(const IFormulaEquipment& equipment, bool forDisplay) override;
    // Takes the gap from the caller; the overload above passes the equipment's current one.
    float GetGapBonus(const IFormulaEquipment& equipment, std::int32_t assignedGap, bool forDisplay) override;
    float GetWorkplaceAdditionalCoefficient(const IFormulaEquipment& equipment) override;
    float GetOrderMultiplier(const IFormulaEquipment& equipment) override;
    float GetGapMultiplier(const IFormulaEquipment& equipment) override;
    float GetNextLevelValueDifference(const IFormulaProperty& property) override;
    std::int32_t GetInfluencerUpgradeCost(const IFormulaInfluencer& influencer) override;
    // Adds levelChange to the influencer's level and never evaluates below level 1.
    // GetInfluencerMultiplierAtLevel uses its level as given, with no such floor.
    float GetInfluencerMultiplier(const IFormulaInfluencer& influencer, std::int32_t levelChange) override;
    float GetInfluencerMultiplierAtLevel(const IFormulaInfluencer& influencer, std::int32_t level) override;
    float GetInfluencerRandomWeight(const IFormulaInfluencer& influencer) override;
    // True only for a price above 0.
    bool TryGetGemPriceForLootBox(std::string_view lootBoxType, std::int32_t& price) override;
    std::int64_t GetPiggieBankSoftReward() override;
    std::int32_t GetBigEventAnnouncementDuration() override;
    std::int32_t GetBigEventDuration() override;
    std::int32_t GetBigEventMaxTicketsCount() override;
    std::int32_t GetBigEventTicketTimeInMins() override;
    float GetTipsChance() override;
    std::int32_t GetMaxTipsCount() override;

private:
    // Both pointers are null until Inject and are used without ownership.
    IFormulasContainer* _formulasContainer = nullptr;
    ISalonIncome* _salon = nullptr;
    PropertyLookup _customersFlowLookup;

    /// The float result of a formula, or nothing when it is missing or fails.
    std::optional<float> Evaluate(std::string_view formulaId, FormulaVariables variables = {});
    // The same lookup before the narrowing to float, for callers that convert large amounts to
    // whole numbers.
    std::optional<double> EvaluateExact(std::string_view formulaId, FormulaVariables variables = {});
    [[nodiscard]] float IncomePerMinute() const;
    // Evaluates with b bound to the income per minute and falls back to 0; IncomeFormulaLong
    // converts that same float.
    float IncomeFormula(std::string_view formulaId);
    std::int64_t IncomeFormulaLong(std::string_view formulaId);
    // Shared pricing for skipping a wait, with larger prices rounded down to steps.
    std::int32_t SkipPrice(std::string_view formulaId, float secondsLeft);
    // Empty when the equipment is neither the reception, the cash register nor a workplace.
    [[nodiscard]] static std::string PropertyFormulaId(const IFormulaProperty& property);
};

}  // namespace veloria
