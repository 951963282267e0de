#pragma once

#include "engine/core/lifetime.h"
#include "engine/core/random.h"
#include "engine/reactive/subscription.h"
#include "game/events/bigevents/i_big_event.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace veloria {

class BigEventConfigsHolder;
class Checkpoint;
class IFormulasService;
class INotificationsObserver;
struct OnGetReward;

/// What every big event shares: its states with absolute end times on the game clock, its stars and the
/// checkpoints they reach, its tickets and their refill timer, and its save record. A concrete event says
/// when it may be announced, builds its checkpoints and starts its game.
class BigEventBase : public IBigEvent, public engine::Owner {
public:
    /// The badge raised when the ticket stock fills.
    static constexpr std::string_view MAX_TICKETS = "maxTickets";
    static constexpr std::string_view TypeName = "BigEventBase";

    explicit BigEventBase(std::string id);
    ~BigEventBase() override;

    // IBigEvent
    [[nodiscard]] const std::string& Id() const override { return _id; }
    [[nodiscard]] const engine::ReadOnlyProperty<BigEventState>& State() const override { return _state; }
    [[nodiscard]] const engine::ReadOnlyProperty<std::int32_t>& LeftStateTime() const override {
        return _leftStateTime;
    }
    [[nodiscard]] std::int64_t StateEndTime() const override { return _stateEndTime; }
    [[nodiscard]] bool StateHasDuration() const override { return _stateEndTime != 0; }
    [[nodiscard]] std::int32_t CompleteCount() const override { return _completeCount; }
    [[nodiscard]] const engine::ReadOnlyProperty<std::int32_t>& NextTicketLeftTime() const override {
        return _nextTicketLeftTime;
    }
    [[nodiscard]] const engine::ReadOnlyProperty<std::int32_t>& Stars() const override { return _stars; }
    [[nodiscard]] const engine::ReadOnlyProperty<std::int32_t>& Tickets() const override { return _tickets; }
    [[nodiscard]] std::span<ICheckpoint* const> Checkpoints() const override { return _checkpointViews; }
    [[nodiscard]] const IBigEventConfig* Config() const override { return _config; }
    [[nodiscard]] std::int32_t MaxStars() const override;
    [[nodiscard]] std::int32_t MaxTickets() const override;
    [[nodiscard]] std::vector<std::unique_ptr<CheckpointReward>> GetNotObtainedRewards() const override;
    bool TryStartMiniGame() override;
    bool TryAnnounce(bool force) override;
    bool TryStart() override;
    bool TryComplete() override;
    [[nodiscard]] SerializedBigEvent Serialize() const override;
    void Deserialize(const SerializedBigEvent* record) override;

    /// The frame's work: refills tickets and ends a state whose time is over.
    void Tick();
    void AddStars(std::int32_t amount);
    void AddTickets(std::int32_t amount);
    /// Moves to a state, starting its timer when it has one.
    void SetState(BigEventState state);
    /// Income-based rewards follow the salon's income per minute.
    void SubscribeCheckpointsRewards();
    /// For the developer panel: the state ends `secondsLeft` from now.
    void DevSkipStateTime(std::int32_t secondsLeft);
    /// For the developer panel: the state after the current one.
    void DevSetNextState();
    /// Ends the event's subscriptions.
    virtual void Dispose();

protected:
    /// The design, the formulas, the badges and the salon's income per minute; then builds the checkpoints.
    void Construct(const BigEventConfigsHolder& configs, IFormulasService& formulas,
                   INotificationsObserver& notifications,
                   const engine::ReadOnlyProperty<float>& incomePerMinute, engine::Random& random);
    /// Builds the checkpoints anew, drawing their rewards.
    virtual void CreateCheckpoints() = 0;
    [[nodiscard]] virtual bool CanBeAnnounced() const = 0;
    /// Replaces the checkpoints.
    void SetCheckpoints(std::vector<std::unique_ptr<Checkpoint>> checkpoints);
    [[nodiscard]] engine::Random& GetRandom() const { return *_random; }
    [[nodiscard]] bool IsConstructed() const { return _random != nullptr; }

private:
    /// Takes the stars named for this event (or for no event) and every ticket of a grant.
    void OnReward(const OnGetReward& record);
    void UnlockReachedCheckpoints(std::int32_t stars);
    void UpdateTickets();
    void SetTickets(std::int32_t tickets);

    const BigEventConfigsHolder* _configsHolder = nullptr;
    IFormulasService* _formulasService = nullptr;
    INotificationsObserver* _notificationsObserver = nullptr;
    const engine::ReadOnlyProperty<float>* _incomePerMinute = nullptr;
    engine::Random* _random = nullptr;

    std::string _id;
    const IBigEventConfig* _config = nullptr;
    engine::Property<BigEventState> _state{BigEventState::Waiting};
    engine::Property<std::int32_t> _leftStateTime{-1};
    engine::Property<std::int32_t> _stars{0};
    engine::Property<std::int32_t> _tickets{0};
    /// Unix milliseconds; 0 while no ticket is on its way.
    std::int64_t _nextTicketTime = 0;
    engine::Property<std::int32_t> _nextTicketLeftTime{-1};
    std::vector<std::unique_ptr<Checkpoint>> _checkpoints;
    std::vector<ICheckpoint*> _checkpointViews;
    /// Unix milliseconds; 0 while the state has no end.
    std::int64_t _stateEndTime = 0;
    std::int32_t _completeCount = 0;
    engine::Subscription _ticketsWatch;
};

}  // namespace veloria
