/*
 * Adds the manicure game's own conditions to the shared big event logic: when a round may start,
 * which rewards the checkpoints may draw and when the event may be announced. Construct stores the
 * services that the overrides consult and then hands the rest to the base class, so it has to run
 * before any of them.
 */
#include "game/events/bigevents/manicure_game_event.h"

#include "game/events/bigevents/checkpoint.h"
#include "game/events/bigevents/checkpoint_reward.h"
#include "game/framework/seams/i_mini_games_service.h"
#include "game/goals/daily/i_daily_rewards_service.h"
#include "game/goals/i_to_do_manager.h"
#include "game/startup/features/i_features_availability_service.h"

namespace veloria {

ManicureGameEvent::ManicureGameEvent() : BigEventBase(std::string(ID)) {}

ManicureGameEvent::~ManicureGameEvent() { Dispose(); }

void ManicureGameEvent::Construct(const BigEventConfigsHolder& configs, IFormulasService& formulas,
                                  INotificationsObserver& notifications,
                                  const engine::ReadOnlyProperty<float>& incomePerMinute,
                                  engine::Random& random, const Services& services) {
    // The overrides below dereference these pointers, so they are stored before the base class
    // takes control.
    _featuresAvailabilityService = &services.features;
    _miniGamesService = &services.miniGames;
    _toDoManager = &services.toDo;
    _dailyRewardsService = &services.dailyRewards;
    BigEventBase::Construct(configs, formulas, notifications, incomePerMinute, random);
}

bool ManicureGameEvent::TryStartMiniGame() {
    // A round that cannot start now costs nothing.
    if (!_miniGamesService->CanStart()) return false;
    // The base step comes after the CanStart check and before Start, so a refused round leaves the
    // ticket alone and a failed base step starts no game.
    if (!BigEventBase::TryStartMiniGame()) return false;
    _miniGamesService->Start(MiniGameType::Manicure, MiniGameRunSource::FromHud);
    return true;
}

void ManicureGameEvent::CreateCheckpoints() {
    std::vector<RewardType> excluded;
    // Availability is read when the checkpoints are built; a later change does not by itself
    // rebuild them.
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
    // After a first completion the to-do list and daily reward no longer count, just the Completed
    // state.
    if (CompleteCount() > 0) return State().Value() == BigEventState::Completed;
    return _toDoManager->IsToDoListCompleted(TODO_LIST) && _dailyRewardsService->CollectedRewards() > 0;
}

}  // namespace veloria
