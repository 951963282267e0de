#pragma once

#include "engine/core/lifetime.h"
#include "game/simulation/i_service_station.h"
#include "game/simulation/queues/customer_queue_container.h"
#include "game/simulation/queues/i_customer_queue.h"
#include "game/simulation/units/subscription_set.h"

#include <vector>

namespace veloria {

/// The part every queue shares: the line, its standing points and who holds them, where each customer walks
/// and the processing customer. Subclasses decide who is served, who may join and what follows.
class BaseCustomerQueue : public ICustomerQueue, public engine::Owner {
public:
    /// `points` run from the front of the line (next to the workplace) to the back. Every queue clears its
    /// line when the day ends.
    BaseCustomerQueue(std::vector<StandPoint> points, const engine::ReadOnlyProperty<bool>& isDay);

    [[nodiscard]] engine::Lifetime& GetLifetime() override { return engine::Owner::GetLifetime(); }
    [[nodiscard]] const CustomerQueueContainer& Queue() const override { return _queue; }
    [[nodiscard]] int QueueCount() const override { return _queue.QueueCount(); }
    [[nodiscard]] int QueueLimit() const override { return static_cast<int>(_points.size()); }
    [[nodiscard]] bool IsQueueFull() const override { return QueueCount() >= QueueLimit(); }
    [[nodiscard]] ICustomer* PointHolder(std::size_t index) const override;
    [[nodiscard]] engine::Subject<QueuePointChange>& PointChanged() override { return _pointChanged; }
    [[nodiscard]] const engine::ReadOnlyProperty<ICustomer*>& ProcessingCustomer() const override {
        return _processingCustomer;
    }

    [[nodiscard]] bool IsFirstInQueue(const ICustomer& customer) const override;
    [[nodiscard]] bool IsNextPointFree(const ICustomer& customer) const override;
    [[nodiscard]] bool IsPointFree(QueueSpot point) const override;
    [[nodiscard]] QueueSpot GetNextPoint(const ICustomer& customer) const override;
    [[nodiscard]] engine::Vec2 ApplyWaypoint(const ICustomer& customer) const override;
    void ApplyCustomerToNewPoint(QueueSpot point, ICustomer& customer) override;
    bool TryAddCustomerToQueue(ICustomer& customer) override;
    void RemoveCustomer(ICustomer& customer) override;
    [[nodiscard]] QueueSpot GetCustomerQueuePos(const ICustomer& customer) const override;
    [[nodiscard]] float SpotScaleX(QueueSpot spot) const override;
    void CleanQueue() override { _queue.ClearAll(); }
    void ReleaseIfProcessing(const ICustomer& customer) override;

    /// Where the workplace's customer stands; (0, 0) without a placed workplace.
    [[nodiscard]] engine::Vec2 WorkplacePosition() const;
    [[nodiscard]] bool IsPaused() const { return _isPaused; }
    virtual void OnPause() { _isPaused = true; }
    virtual void OnResume() { _isPaused = false; }

protected:
    /// Takes the customer out of the line as the one being served.
    QueueResponse StartProcessing(ICustomer& customer);
    void SetProcessingCustomer(ICustomer* customer) { _processingCustomer.Set(customer); }
    /// Follows the station's customer in service and calls `onReleased` whenever the customer this queue is
    /// processing leaves it.
    void FollowStationCustomer(IServiceStation& station, SubscriptionSet& set,
                               std::function<void(ICustomer&)> onReleased);

private:
    [[nodiscard]] QueueSpot LastFreePoint() const;
    void SetHolder(std::size_t index, ICustomer* customer);
    void FreePointsOf(const ICustomer& customer);
    [[nodiscard]] engine::Vec2 PositionOf(QueueSpot spot) const;

    std::vector<StandPoint> _points;
    std::vector<ICustomer*> _holders;
    engine::Subject<QueuePointChange> _pointChanged;
    CustomerQueueContainer _queue;
    engine::Property<ICustomer*> _processingCustomer{nullptr};
    bool _isPaused = false;
};

}  // namespace veloria
