#pragma once

#include "game/events/bigevents/big_event_base.h"

#include <string_view>

namespace veloria {

class IDailyRewardsService;
class IFeaturesAvailabilityService;
class IMiniGamesService;
class IToDoManager;
struct OnGetReward;

/// The nail-art festival: its tickets buy rounds of the manicure mini game, whose stars fill its
/// checkpoints. First announced once the player has finished the fifth to-do list and collected a daily
/// reward; announced again right after each completion.
class ManicureGameEvent final : public BigEventBase {
public:
    static constexpr std::string_view ID = "Duzuzovuvude";
    static constexpr std::string_view TODO_LIST = "TODOLIST_5";
    static constexpr std::string_view TypeName = "ManicureGameEvent";

    ManicureGameEvent();
    ~ManicureGameEvent() override;

    void Inject(const BigEventConfigsHolder& configs, IFormulasService& formulas,
                INotificationsObserver& notifications, ISalonContainer& salon, engine::Random& random,
                IFeaturesAvailabilityService& features, IMiniGamesService& miniGames, IToDoManager& toDo,
                IDailyRewardsService& dailyRewards);

    /// Spends a ticket on a round of the manicure game; false, spending nothing, without a ticket or while a
    /// game is already starting or running.
    bool TryStartMiniGame() override;

protected:
    void CreateCheckpoints() override;
    [[nodiscard]] bool CanBeAnnounced() const override;

private:
    void OnReward(const OnGetReward& record);
    void UnlockReachedCheckpoints(std::int32_t stars);

    IFeaturesAvailabilityService* _featuresAvailabilityService = nullptr;
    IMiniGamesService* _miniGamesService = nullptr;
    IToDoManager* _toDoManager = nullptr;
    IDailyRewardsService* _dailyRewardsService = nullptr;
};

}  // namespace veloria
