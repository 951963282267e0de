/*
 * Turns granted UpdateService rewards into higher service levels. The constructor subscribes to
 * OnGetReward, and each matching reward is looked up by id in the dispatcher and written back
 * through the service's own Deserialize, which keeps the level within its bounds.
 */
#include "game/salon/rewards/services_reward_handler.h"

#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/rewards/reward_config.h"
#include "game/salon/services/i_customers_services_dispatcher.h"
#include "game/salon/services/service_data.h"

#include <algorithm>
#include <limits>

namespace veloria {

ServicesRewardHandler::ServicesRewardHandler(ICustomersServicesDispatcher& services) : _services(services) {
    EventsHolder<OnGetReward>::Subscribe(*this, &ServicesRewardHandler::OnReceiveReward);
}

void ServicesRewardHandler::OnReceiveReward(const OnGetReward& grant) {
    for (const RewardConfig& reward : grant.Rewards) {
        // A grant may mix reward types, so other types are passed over, as are rewards with no id
        // or a non-positive amount.
        if (reward.GetRewardType() != RewardType::UpdateService) continue;
        if (reward.Data().empty() || reward.NumData() <= 0) continue;
        ServiceData* service = _services.FindService(reward.Data());
        if (!service) continue;
        // Added in 64 bits before the level's own bounds apply, so a huge grant cannot wrap below zero.
        const std::int64_t level = std::min<std::int64_t>(service->CurrentLevel() + reward.NumData(),
                                                          std::numeric_limits<std::int32_t>::max());
        // Only the level changes: a service at level 3 granted 2 goes to 5, and an unbought one
        // stays unbought.
        service->Deserialize({service->ID(), static_cast<std::int32_t>(level)});
    }
}

}  // namespace veloria
