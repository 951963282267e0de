#pragma once

#include "engine/reactive/property.h"
#include "engine/reactive/subject.h"
#include "engine/render/draw_types.h"

#include <boost/describe/enum.hpp>

#include <cstddef>
#include <cstdint>

namespace veloria {

class CustomerQueueContainer;
class ICustomer;
class IWorkplace;

/// What a queue answers the customer at the head of its line.
enum class QueueResponse : std::int32_t { None = 0, Leave = 1, Wait = 2, Process = 3 };
BOOST_DESCRIBE_ENUM(QueueResponse, None, Leave, Wait, Process)

/// A place a queued customer can step to: one of the queue's standing points (0 is the front of the line) or
/// the workplace's customer point.
struct QueueSpot {
    enum class Kind : std::uint8_t { None, Standing, Workplace };
    Kind kind = Kind::None;
    std::size_t index = 0;

    [[nodiscard]] static QueueSpot Standing(std::size_t index) { return {Kind::Standing, index}; }
    [[nodiscard]] static QueueSpot AtWorkplace() { return {Kind::Workplace, 0}; }
    [[nodiscard]] bool IsNone() const { return kind == Kind::None; }
    [[nodiscard]] bool IsStanding() const { return kind == Kind::Standing; }
    [[nodiscard]] bool IsWorkplace() const { return kind == Kind::Workplace; }
    bool operator==(const QueueSpot&) const = default;
};

/// A standing point that changed hands.
struct QueuePointChange {
    std::size_t index = 0;
    ICustomer* previous = nullptr;
    ICustomer* current = nullptr;
};

/// A line of customers in front of one workplace: it gives each a standing point, tells it where to walk,
/// decides whether the head is served now, and names the queue that follows.
class ICustomerQueue {
public:
    virtual ~ICustomerQueue() = default;
    /// Ends when the queue is destroyed, so that customers can hold it weakly (`engine::Ref`).
    [[nodiscard]] virtual engine::Lifetime& GetLifetime() = 0;

    [[nodiscard]] virtual const CustomerQueueContainer& Queue() const = 0;
    [[nodiscard]] virtual int QueueCount() const = 0;
    /// The workplace the line leads to; null when there is none.
    [[nodiscard]] virtual IWorkplace* Workplace() const = 0;
    [[nodiscard]] virtual int QueueLimit() const = 0;
    [[nodiscard]] virtual bool IsQueueFull() const = 0;
    [[nodiscard]] virtual ICustomer* PointHolder(std::size_t index) const = 0;
    [[nodiscard]] virtual engine::Subject<QueuePointChange>& PointChanged() = 0;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<ICustomer*>& ProcessingCustomer() const = 0;

    [[nodiscard]] virtual bool IsFirstInQueue(const ICustomer& customer) const = 0;
    [[nodiscard]] virtual bool IsNextPointFree(const ICustomer& customer) const = 0;
    [[nodiscard]] virtual bool IsPointFree(QueueSpot point) const = 0;
    [[nodiscard]] virtual QueueSpot GetNextPoint(const ICustomer& customer) const = 0;
    /// Where the customer walks now.
    [[nodiscard]] virtual engine::Vec2 ApplyWaypoint(const ICustomer& customer) const = 0;
    virtual void ApplyCustomerToNewPoint(QueueSpot point, ICustomer& customer) = 0;
    virtual bool TryAddCustomerToQueue(ICustomer& customer) = 0;
    virtual void RemoveCustomer(ICustomer& customer) = 0;
    virtual QueueResponse ProcessCustomer(ICustomer& customer) = 0;
    [[nodiscard]] virtual bool IsAbleToRegister(const ICustomer& customer) const = 0;
    /// The first standing point the customer holds.
    [[nodiscard]] virtual QueueSpot GetCustomerQueuePos(const ICustomer& customer) const = 0;
    /// The facing at a spot.
    [[nodiscard]] virtual float SpotScaleX(QueueSpot spot) const = 0;
    /// The queue that follows for this customer, or null.
    virtual ICustomerQueue* TryGetNextQueue(ICustomer& customer) = 0;
    virtual void Initialize() = 0;
    virtual void CleanQueue() = 0;
    /// A customer that went back to the pool is no longer being served here.
    virtual void ReleaseIfProcessing(const ICustomer& customer) = 0;
    /// The salon sends home a customer whose road ends in this line: whatever it owes is paid now. Only the
    /// pay-off line takes payments.
    virtual void SettleBeforeLeaving(ICustomer&) {}
};

}  // namespace veloria
