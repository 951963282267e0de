#include "game/events/bigevents/manicure_game_event.h"

#include "engine/core/log.h"
#include "game/events/bigevents/checkpoint.h"
#include "game/events/bigevents/checkpoint_reward.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/helpers/text_helpers.h"
#include "game/framework/seams/i_mini_games_service.h"
#include "game/goals/daily/i_daily_rewards_service.h"
#include "game/goals/i_to_do_manager.h"
#include "game/startup/features/i_features_availability_service.h"

#include <limits>

namespace veloria {

namespace {

std::int32_t ToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

ManicureGameEvent::ManicureGameEvent() : BigEventBase(std::string(ID)) {
    Stars().SubscribeChanges(*this, [this](const std::int32_t& stars) { UnlockReachedCheckpoints(stars); });
    EventsHolder<OnGetReward>::Subscribe(*this, &ManicureGameEvent::OnReward);
}

ManicureGameEvent::~ManicureGameEvent() { Dispose(); }

void ManicureGameEvent::Inject(const BigEventConfigsHolder& configs, IFormulasService& formulas,
                               INotificationsObserver& notifications, ISalonContainer& salon,
                               engine::Random& random, IFeaturesAvailabilityService& features,
                               IMiniGamesService& miniGames, IToDoManager& toDo,
                               IDailyRewardsService& dailyRewards) {
    _featuresAvailabilityService = &features;
    _miniGamesService = &miniGames;
    _toDoManager = &toDo;
    _dailyRewardsService = &dailyRewards;
    Construct(configs, formulas, notifications, salon, random);
}

bool ManicureGameEvent::TryStartMiniGame() {
    // A round that cannot start now costs nothing.
    if (!_miniGamesService->CanStart()) return false;
    if (!BigEventBase::TryStartMiniGame()) return false;
    _miniGamesService->Start(MiniGameType::Manicure, MiniGameRunSource::FromHud);
    return true;
}

void ManicureGameEvent::CreateCheckpoints() {
    std::vector<RewardType> excluded;
    if (!_featuresAvailabilityService->IsAvailable(FeatureType::Influencers).Value())
        excluded = {RewardType::InfluencerCard, RewardType::Lootbox};
    std::vector<std::unique_ptr<Checkpoint>> checkpoints;
    if (const IBigEventConfig* config = Config())
        for (const CheckpointConfig& checkpoint : config->Checkpoints())
            checkpoints.push_back(std::make_unique<Checkpoint>(checkpoint, excluded, GetRandom()));
    SetCheckpoints(std::move(checkpoints));
}

bool ManicureGameEvent::CanBeAnnounced() const {
    if (!Config()) return false;
    if (CompleteCount() > 0) return State().Value() == BigEventState::Completed;
    return _toDoManager->IsToDoListCompleted(TODO_LIST) && _dailyRewardsService->CollectedRewards() > 0;
}

void ManicureGameEvent::OnReward(const OnGetReward& record) {
    if (!IsConstructed()) return;
    for (const RewardConfig& reward : record.Rewards) {
        if (reward.GetRewardType() != RewardType::EventStars) continue;
        engine::log::Info("{}: {} stars for \"{}\"", TypeName, reward.NumData(), reward.Data());
        if (reward.Data().empty() || SafeEquals(reward.Data(), ID)) AddStars(ToInt32(reward.NumData()));
    }
    for (const RewardConfig& reward : record.Rewards) {
        if (reward.GetRewardType() != RewardType::EventTickets) continue;
        engine::log::Info("{}: {} tickets", TypeName, reward.NumData());
        AddTickets(ToInt32(reward.NumData()));
    }
}

void ManicureGameEvent::UnlockReachedCheckpoints(std::int32_t stars) {
    std::int64_t threshold = 0;
    for (ICheckpoint* checkpoint : Checkpoints()) {
        threshold += checkpoint->Stars();
        if (stars >= threshold && checkpoint->Status().Value() == CheckpointStatus::Locked) checkpoint->Unlock();
    }
}

}  // namespace veloria
