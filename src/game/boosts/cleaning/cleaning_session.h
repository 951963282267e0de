#pragma once

#include "game/hud/popups/cleaning/i_cleaning_session.h"

namespace veloria {

class IApplicationStateMachine;
class IBaffMultipliers;
class IBillsData;
class IFormulasService;
class ILootboxService;
class ITutorialService;

/// What the cleaning reward popup asks of the rest of the game, answered from the formulas, the entitlements,
/// the buffs, the lootboxes, the tutorial and the application's mode.
class CleaningSession final : public ICleaningSession {
public:
    void Inject(IFormulasService& formulas, IBillsData& bills, IBaffMultipliers& baffs,
                ILootboxService& lootboxes, ITutorialService& tutorial,
                IApplicationStateMachine& stateMachine);

    [[nodiscard]] std::int64_t CleanupReward() const override;
    [[nodiscard]] float SoftMultiplier() const override;
    [[nodiscard]] float CoinBuffMultiplier() const override;
    [[nodiscard]] bool IsAbleToOpenShop() const override;
    void AddRegularLootbox() override;
    void FinishCleaningMode() override;

private:
    IFormulasService* _formulas = nullptr;
    IBillsData* _bills = nullptr;
    IBaffMultipliers* _baffs = nullptr;
    ILootboxService* _lootboxes = nullptr;
    ITutorialService* _tutorial = nullptr;
    IApplicationStateMachine* _stateMachine = nullptr;
};

}  // namespace veloria
