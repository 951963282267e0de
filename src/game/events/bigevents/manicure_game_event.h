#pragma once

#include "game/events/bigevents/big_event_base.h"

#include <string_view>

namespace veloria {

class IDailyRewardsService;
class IFeaturesAvailabilityService;
class IMiniGamesService;
class IToDoManager;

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

    /// What the festival reads beyond every event's needs.
    struct Services {
        IFeaturesAvailabilityService& features;
        IMiniGamesService& miniGames;
        IToDoManager& toDo;
        IDailyRewardsService& dailyRewards;
    };

    void Construct(const BigEventConfigsHolder& configs, IFormulasService& formulas,
                   INotificationsObserver& notifications,
                   const engine::ReadOnlyProperty<float>& incomePerMinute, engine::Random& random,
                   const Services& services);

    /// Spends a ticket on a round of the manicure game; false, spending nothing, without a ticket or while a
    /// game is already starting or running.
    bool TryStartMiniGame() override;

protected:
    void CreateCheckpoints() override;
    [[nodiscard]] bool CanBeAnnounced() const override;

private:
    IFeaturesAvailabilityService* _featuresAvailabilityService = nullptr;
    IMiniGamesService* _miniGamesService = nullptr;
    IToDoManager* _toDoManager = nullptr;
    IDailyRewardsService* _dailyRewardsService = nullptr;
};

}  // namespace veloria
