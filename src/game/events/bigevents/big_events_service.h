#pragma once

#include "engine/core/lifetime.h"
#include "engine/core/random.h"
#include "engine/reactive/property.h"
#include "game/events/bigevents/i_big_events_service.h"

#include <memory>
#include <vector>

namespace veloria {

class BigEventBase;
class BigEventConfigsHolder;
class IDailyRewardsService;
class IFeaturesAvailabilityService;
class IFormulasService;
class IMiniGamesService;
class INotificationsObserver;
class ISalonContainer;
class IToDoManager;

/// How the service brings the event's popups up: through the idle-time queue, so they open once the player
/// is idle in the salon.
class IBigEventPopups {
public:
    virtual ~IBigEventPopups() = default;
    virtual void QueueAnnouncement() = 0;
    virtual void QueueCompleted() = 0;
    [[nodiscard]] virtual bool IsAnnouncementHidden() const = 0;
};

/// Owns the salon's big events: creates them at injection, ticks them every frame, opens their popups when
/// they change state, and keeps their part of the save.
class BigEventsService final : public IBigEventsService, public engine::Owner {
public:
    static constexpr std::string_view TypeName = "BigEventsService";

    /// `random` draws the checkpoints' rewards.
    explicit BigEventsService(engine::Random& random);
    ~BigEventsService() override;
    void Inject(const BigEventConfigsHolder& configs, IFormulasService& formulas,
                INotificationsObserver& notifications, ISalonContainer& salon,
                IFeaturesAvailabilityService& features, IMiniGamesService& miniGames, IToDoManager& toDo,
                IDailyRewardsService& dailyRewards, IBigEventPopups& popups);
    /// Creates the events over the salon's income per minute.
    void Construct(const BigEventConfigsHolder& configs, IFormulasService& formulas,
                   INotificationsObserver& notifications,
                   const engine::ReadOnlyProperty<float>& incomePerMinute,
                   IFeaturesAvailabilityService& features, IMiniGamesService& miniGames, IToDoManager& toDo,
                   IDailyRewardsService& dailyRewards, IBigEventPopups& popups);

    [[nodiscard]] bool HasActiveEvent() const override;
    [[nodiscard]] IBigEvent* GetEvent(std::string_view id) const override;
    [[nodiscard]] IBigEvent* GetEvent(BigEventState state) const override;
    [[nodiscard]] std::span<IBigEvent* const> GetAllEvents() const override { return _eventViews; }
    [[nodiscard]] SerializedBigEvents Serialize() const override;
    void Deserialize(const SerializedBigEvents* part) override;

    /// The frame's work: announces what may be announced, then ticks every event.
    void Tick();
    /// Ends the events and their subscriptions with the scene.
    void Dispose();
    /// The events as the developer panel drives them.
    [[nodiscard]] std::span<const std::unique_ptr<BigEventBase>> Events() const { return _events; }

private:
    void OnEventStateChanged(BigEventState previous, BigEventState current, const IBigEvent& event);

    engine::Random& _random;
    IBigEventPopups* _popups = nullptr;
    std::vector<std::unique_ptr<BigEventBase>> _events;
    std::vector<IBigEvent*> _eventViews;
    bool _deserializationInProgress = false;
};

}  // namespace veloria
