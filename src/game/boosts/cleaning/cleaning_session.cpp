/*
 * Answers the reward popup by passing each question to the service that knows, keeping no state of
 * its own beyond the injected pointers, which have to be set before the first call.
 */
#include "game/boosts/cleaning/cleaning_session.h"

#include "engine/core/log.h"
#include "game/boosts/i_lootbox_service.h"
#include "game/framework/seams/i_tutorial_service.h"
#include "game/framework/states/i_application_state_machine.h"
#include "game/framework/states/mode_states.h"
#include "game/startup/formulas/i_formulas_service.h"
#include "game/startup/modifiers/modifier_inputs.h"
#include "game/startup/player/i_bills_data.h"
#include "game/startup/player/player_data.h"

#include <array>

namespace veloria {

void CleaningSession::Inject(IFormulasService& formulas, IBillsData& bills, IBaffMultipliers& baffs,
                             ILootboxService& lootboxes, ITutorialService& tutorial,
                             IApplicationStateMachine& stateMachine) {
    _formulas = &formulas;
    _bills = &bills;
    _baffs = &baffs;
    _lootboxes = &lootboxes;
    _tutorial = &tutorial;
    _stateMachine = &stateMachine;
}

std::int64_t CleaningSession::CleanupReward() const { return _formulas->GetCleanupReward(); }

float CleaningSession::SoftMultiplier() const {
    // Zero or a negative multiplier becomes 1, so a reward multiplied by it is neither wiped out
    // nor turned negative.
    const float multiplier = _bills->SoftMultiplier();
    return multiplier > 0 ? multiplier : 1;
}

float CleaningSession::CoinBuffMultiplier() const {
    // Only the coin kind is asked for, so the result leaves other kinds of buff out.
    static constexpr std::array kinds{baff_kinds::MultiplyCoins};
    return _baffs->GetBaffMultiplier(kinds);
}

bool CleaningSession::IsAbleToOpenShop() const { return !_tutorial->HasActiveStep(); }

void CleaningSession::AddRegularLootbox() {
    _lootboxes->Add(LootBoxType::Regular, TypeIdentity("CleanRewardPopup"));
}

void CleaningSession::FinishCleaningMode() {
    // In any other mode the cast gives null and the call does nothing.
    if (auto* cleaning = _stateMachine->CurrentStateAs<CleaningApplicationState>()) cleaning->Finish();
}

}  // namespace veloria
