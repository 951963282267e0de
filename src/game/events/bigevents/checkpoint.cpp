/*
 * Holds one checkpoint's reward pool, draws the rewards on offer and pays them once. The
 * constructor filters the design into _availableRewards and draws from it; Unlock and Obtain then
 * move the status from Locked through Reached to Obtained. Both reward lists borrow pointers from
 * _config, which must keep its rewards as long as the checkpoint lives.
 */
#include "game/events/bigevents/checkpoint.h"

#include "game/events/bigevents/checkpoint_reward.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"

#include <algorithm>
#include <utility>

namespace veloria {

Checkpoint::Checkpoint(CheckpointConfig config, std::span<const RewardType> excluded, engine::Random& random)
    : _config(std::move(config)), _random(random) {
    for (const auto& reward : _config.Rewards) {
        if (!reward || std::ranges::find(excluded, reward->Type) != excluded.end()) continue;
        const bool kindTaken = std::ranges::any_of(
            _availableRewards, [&](const CheckpointReward* taken) { return taken->Type == reward->Type; });
        // The first reward of a kind wins. A design listing kinds A, B, A with B excluded leaves a
        // pool of just the first A.
        if (!kindTaken) _availableRewards.push_back(reward.get());
    }
    RandomizeRewards();
}

void Checkpoint::RandomizeRewards() {
    if (_availableRewards.empty()) return;
    std::vector<CheckpointReward*> order = _availableRewards;
    std::ranges::shuffle(order, _random.Engine());
    // A negative SlotNum draws nothing, and one above the pool's size draws the whole pool. With
    // SlotNum 2 and pool A, B, C shuffled to C, A, B, the cut keeps C and A, which are then listed
    // as A, C.
    const auto count =
        std::clamp<std::size_t>(static_cast<std::size_t>(std::max(_config.SlotNum, 0)), 0, order.size());
    order.resize(count);
    // The drawn rewards keep the pool's order, as a restored checkpoint lists them, so a save read back
    // writes the same record.
    _rewards.clear();
    for (CheckpointReward* reward : _availableRewards)
        if (std::ranges::find(order, reward) != order.end()) _rewards.push_back(reward);
}

void Checkpoint::Unlock() {
    // Unlocking again has no effect, so an obtained checkpoint cannot become claimable a second
    // time.
    if (_status.Value() == CheckpointStatus::Locked) _status.Set(CheckpointStatus::Reached);
}

void Checkpoint::Obtain() {
    // Only a reached checkpoint pays, so a second claim (a repeated tap, a late callback) pays nothing.
    if (_status.Value() != CheckpointStatus::Reached) return;
    // The status changes before the grant is sent, so a listener that calls Obtain again is turned
    // away by the check above.
    _status.Set(CheckpointStatus::Obtained);
    OnGetReward grant;
    for (CheckpointReward* reward : _rewards) grant.Rewards.push_back(reward->ToRewardConfig());
    grant.Sender = TypeIdentity::Of<Checkpoint>();
    EventsHolder<OnGetReward>::Invoke(grant);
    // The claim and what it paid reach the disk together.
    OnNeedsToSave::Invoke();
}

SerializedCheckpoint Checkpoint::Serialize() const {
    SerializedCheckpoint record;
    record.Status = static_cast<std::int32_t>(_status.Value());
    for (const CheckpointReward* reward : _rewards)
        record.Rewards.push_back(static_cast<std::int32_t>(reward->Type));
    return record;
}

void Checkpoint::Deserialize(const SerializedCheckpoint* record) {
    if (!record) return;
    // Numbers outside the known range are pulled to its nearest end, so one past Obtained counts
    // as Obtained.
    const auto status = std::clamp(record->Status, static_cast<std::int32_t>(CheckpointStatus::Locked),
                                   static_cast<std::int32_t>(CheckpointStatus::Obtained));
    _status.Set(static_cast<CheckpointStatus>(status));
    _rewards.clear();
    // Only kinds are saved, so the rewards themselves come from the current design. A saved kind
    // that is no longer in the pool is dropped, and no replacement is drawn.
    for (CheckpointReward* reward : _availableRewards)
        if (std::ranges::find(record->Rewards, static_cast<std::int32_t>(reward->Type)) !=
            record->Rewards.end())
            _rewards.push_back(reward);
}

}  // namespace veloria
