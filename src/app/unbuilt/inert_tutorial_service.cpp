/*
 * Keeps the tutorial's save record, switches features on when it is read back and pays the welcome
 * reward. OnSaveReady decides from the record that Deserialize stored, so it has to run after it.
 * The feature switch must be set before Deserialize, which otherwise skips that step.
 */
#include "app/unbuilt/inert_tutorial_service.h"

#include "engine/core/log.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/rewards/reward_config.h"
#include "game/startup/formulas/i_formulas_service.h"
#include "game/startup/player/player_data.h"

namespace veloria {

void InertTutorialService::Deserialize(const std::optional<SerializedTutorialData>& record) {
    // A save without a record resets to the defaults, so no flag from an earlier load stays
    // behind.
    _record = record.value_or(SerializedTutorialData{});
    if (!_switchOn) return;
    for (std::string_view feature : kFinishedTutorialFeatures) _switchOn(feature);
}

void InertTutorialService::OnSaveReady() {
    // A player at level 1 or above gets nothing, even with the flag unset.
    if (_record.IsTutorialRewardGained || PlayerData::CurrentLevel() >= 1) return;
    if (!_formulas) {
        engine::log::Error("The welcome reward needs the formulas service");
        return;
    }
    // Marked before the event goes out, so a repeated call cannot pay twice; the error path above
    // leaves it unmarked.
    _record.IsTutorialRewardGained = true;
    _record.IsRewardedAfterUpdate = true;
    OnGetReward reward;
    for (RewardType type : {RewardType::Soft, RewardType::Hard})
        reward.Rewards.emplace_back(type, std::nullopt, std::nullopt, _formulas->GetWelcomeReward(type), 0.0,
                                    std::nullopt, false);
    reward.Sender = TypeIdentity(std::string(TypeName));
    reward.SubSource = "first_start";
    EventsHolder<OnGetReward>::Invoke(reward);
}

}  // namespace veloria
