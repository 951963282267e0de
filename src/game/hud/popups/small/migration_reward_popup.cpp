/*
 * Shows the migrated soft and hard amounts when an OnMigrationRewarded event arrives, and pays
 * them out when the continue button is pressed. The event subscription lasts from OnCreate to
 * OnDestroy. Each event opens the window, fills the labels and gives the button a new action that
 * leads to Collect, which raises the reward and save events and closes the popup.
 */
#include "game/hud/popups/small/migration_reward_popup.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/helpers/short_numbers.h"
#include "game/framework/localization/localize.h"
#include "game/framework/rewards/reward_config.h"
#include "game/framework/windows/button_action.h"
#include "game/framework/windows/deferred_windows_service_interface.h"

namespace veloria {

VELORIA_COMPONENT(MigrationRewardPopup);

void MigrationRewardPopup::OnCreate() {
    DeferredWindow::OnCreate();
    EventsHolder<OnMigrationRewarded>::Subscribe(*this, &MigrationRewardPopup::OnMigrationReward);
}

void MigrationRewardPopup::OnDestroy() {
    EventsHolder<OnMigrationRewarded>::Unsubscribe(*this, &MigrationRewardPopup::OnMigrationReward);
    DeferredWindow::OnDestroy();
}

void MigrationRewardPopup::OnMigrationReward(const OnMigrationRewarded& record) {
    Open("");
    if (_continueButton) {
        if (auto* label = _continueButton->GetNode().GetComponentInChildren<engine::Label>(true))
            label->SetText(Localize("CONTINUE"));
    }
    if (_text) _text->SetText(Localize("MIGRATE_MSG"));
    // The shortened number is for display only; Collect pays the full value from the record.
    if (_softReward) _softReward->SetText(GetShortNumber(record.Soft, 1000));
    if (_hardReward) _hardReward->SetText(GetShortNumber(record.Hard, 1000));
    // The flag starts as true, so Collect pays nothing until a record has arrived; clearing it
    // here allows one payout for this record.
    _collected = false;
    if (_continueButton) {
        // The amounts and the callback are captured by value, because the press comes long after
        // the reference to the record has gone.
        ButtonAction::Set(*_continueButton,
                          [this, soft = record.Soft, hard = record.Hard, callback = record.CollectCallback] {
                              Collect(soft, hard, callback);
                          });
    }
}

void MigrationRewardPopup::Collect(std::int64_t soft, std::int64_t hard,
                                   const std::function<void()>& callback) {
    // Granted once, however often the button is pressed while the popup scales out.
    if (std::exchange(_collected, true)) return;
    auto coins = RewardConfig(RewardType::Soft, std::nullopt, std::nullopt, soft, 0, std::nullopt, false);
    auto gems = RewardConfig(RewardType::Hard, std::nullopt, std::nullopt, hard, 0, std::nullopt, false);
    // The order matters: the reward is raised before the save request, and the caller's callback
    // runs last, after Hide.
    EventsHolder<OnGetReward>::Invoke({.Rewards = {coins, gems},
                                       .IgnoreMultipliers = true,
                                       .Sender = TypeIdentity(std::string(TypeIdName))});
    EventsHolder<OnNeedsToSave>::Invoke({});
    Hide();
    if (callback) callback();
}

}  // namespace veloria
