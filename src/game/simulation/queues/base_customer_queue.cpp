/*
 * Runs a line on two records: the container keeps the order of customers, and _holders keeps who
 * has each standing point. TryAddCustomerToQueue adds a customer, and the Added handler gives it a
 * point; it then steps forward with ApplyCustomerToNewPoint until StartProcessing takes it out of
 * the line. The records can differ for a while, as a customer moves up in order at once but keeps
 * its old point until it steps.
 */
#include "game/simulation/queues/base_customer_queue.h"

#include "game/framework/events/analytics_events.h"
#include "game/salon/equipment/workplace_model.h"
#include "game/simulation/i_customer.h"

#include <cmath>

namespace veloria {

namespace {

constexpr float kBehindLastCustomer = 2.5f;

}  // namespace

BaseCustomerQueue::BaseCustomerQueue(std::vector<StandPoint> points,
                                     const engine::ReadOnlyProperty<bool>& isDay)
    : _points(std::move(points)), _holders(_points.size(), nullptr) {
    auto& line = _queue.CustomersQueue();
    line.Added.Subscribe(*this, [this](const auto& change) {
        // TryAddCustomerToQueue has checked that the back point is free, so this spot has no
        // holder yet.
        const QueueSpot spot = LastFreePoint();
        if (spot.IsStanding()) SetHolder(spot.index, change.item);
        if (QueueCount() == QueueLimit()) {
            const IWorkplace* workplace = Workplace();
            OnAnalyticsEvent::Push("full_queue", {{"source", workplace ? workplace->ID() : std::string()}});
        }
    });
    line.Removed.Subscribe(*this, [this](const auto& change) { FreePointsOf(*change.item); });
    isDay.SubscribeChanges(*this, [this](bool day) {
        // CleanQueue is virtual, so a subclass that clears more than its own line does so here
        // too.
        if (!day) CleanQueue();
    });
}

ICustomer* BaseCustomerQueue::PointHolder(std::size_t index) const {
    return index < _holders.size() ? _holders[index] : nullptr;
}

bool BaseCustomerQueue::IsFirstInQueue(const ICustomer& customer) const {
    return _queue.FirstCustomer() == &customer;
}

bool BaseCustomerQueue::IsNextPointFree(const ICustomer& customer) const {
    // The head steps to the workplace, so the customer being served decides, not a standing point.
    if (IsFirstInQueue(customer)) return _processingCustomer.Value() == nullptr;
    const QueueSpot next = GetNextPoint(customer);
    return next.IsStanding() && _holders[next.index] == nullptr;
}

bool BaseCustomerQueue::IsPointFree(QueueSpot point) const {
    switch (point.kind) {
        case QueueSpot::Kind::None:
            return false;
        case QueueSpot::Kind::Workplace: {
            // A station that is gone is no place to step to; the customer notices and leaves.
            const IServiceStation* station = FindStation(Workplace());
            return station != nullptr && !station->Busy().Value();
        }
        case QueueSpot::Kind::Standing:
            return point.index < _holders.size() && _holders[point.index] == nullptr;
    }
    return false;
}

// Finds the front end of the free run at the back and passes over gaps further ahead: with points
// 0 and 2 held out of 5 it gives 3, not 1. When the back point is held it returns that held point,
// so callers must check the holder.
QueueSpot BaseCustomerQueue::LastFreePoint() const {
    if (_holders.empty()) return {};
    std::size_t index = _holders.size() - 1;
    if (_holders[index] != nullptr) return QueueSpot::Standing(index);
    while (index > 0 && _holders[index - 1] == nullptr) --index;
    return QueueSpot::Standing(index);
}

QueueSpot BaseCustomerQueue::GetNextPoint(const ICustomer& customer) const {
    if (!_queue.HasCustomerInQueue(customer) && QueueCount() > 0) return LastFreePoint();
    const QueueSpot held = GetCustomerQueuePos(customer);
    if (!held.IsStanding()) return {};
    return held.index == 0 ? QueueSpot::AtWorkplace() : QueueSpot::Standing(held.index - 1);
}

engine::Vec2 BaseCustomerQueue::PositionOf(QueueSpot spot) const {
    if (spot.IsStanding()) return _points[spot.index].position;
    return WorkplacePosition();
}

engine::Vec2 BaseCustomerQueue::ApplyWaypoint(const ICustomer& customer) const {
    if (_processingCustomer.Value() == &customer) return WorkplacePosition();
    if (QueueCount() > 0) {
        if (!_queue.HasCustomerInQueue(customer)) {
            const QueueSpot spot = LastFreePoint();
            if (!spot.IsNone()) return PositionOf(spot);
            const engine::Vec2 last = _queue.LastCustomer()->Position();
            const engine::Vec2 walker = customer.Position();
            const float dx = walker.x - last.x;
            const float dy = walker.y - last.y;
            const float length = std::sqrt(dx * dx + dy * dy);
            // The result lies 2.5 units from the last customer towards the walker: last (0, 0) and
            // walker (3, 4) give length 5 and (1.5, 2). Nearly equal positions would divide by
            // about zero.
            if (length < 1e-5f) return last;
            return {last.x + dx / length * kBehindLastCustomer, last.y + dy / length * kBehindLastCustomer};
        }
        if (const QueueSpot next = GetNextPoint(customer); !next.IsNone()) return PositionOf(next);
    }
    // Reached with an empty line or no next point: wait at the front while someone is served,
    // otherwise go straight to the workplace.
    if (_processingCustomer.Value() != nullptr && !_points.empty()) return _points.front().position;
    return WorkplacePosition();
}

void BaseCustomerQueue::ApplyCustomerToNewPoint(QueueSpot point, ICustomer& customer) {
    if (point.IsNone()) return;
    if (point.IsStanding()) {
        if (point.index >= _holders.size()) return;
        SetHolder(point.index, &customer);
    }
    // The new point is taken before the old one is freed. After a step from 2 to 1 the lowest
    // point held is 1, so behind is 2; a step to the workplace leaves behind at 0, the front. Only
    // this one point is freed, so steps must go one point at a time.
    std::size_t behind = 0;
    if (point.IsStanding()) {
        const QueueSpot first = GetCustomerQueuePos(customer);
        behind = first.index + 1;
    }
    if (behind < _holders.size() && _holders[behind] == &customer) SetHolder(behind, nullptr);
}

bool BaseCustomerQueue::TryAddCustomerToQueue(ICustomer& customer) {
    // A count below the limit does not mean room at the back: once the head of a full line of 3 is
    // served, points 1 and 2 stay held until the others step up. The empty check must come before
    // back(), which is undefined on an empty vector.
    if (!IsAbleToRegister(customer) || _points.empty() || IsQueueFull() || _holders.back() != nullptr) {
        return false;
    }
    _queue.AddToQueue(customer);
    return true;
}

void BaseCustomerQueue::RemoveCustomer(ICustomer& customer) {
    // Freed here as well as in the Removed handler, since a customer outside the line may still
    // hold a point.
    FreePointsOf(customer);
    _queue.Remove(customer);
}

QueueSpot BaseCustomerQueue::GetCustomerQueuePos(const ICustomer& customer) const {
    for (std::size_t i = 0; i < _holders.size(); ++i) {
        if (_holders[i] == &customer) return QueueSpot::Standing(i);
    }
    return {};
}

float BaseCustomerQueue::SpotScaleX(QueueSpot spot) const {
    return spot.IsStanding() && spot.index < _points.size() ? _points[spot.index].scaleX : 1.0f;
}

void BaseCustomerQueue::ReleaseIfProcessing(const ICustomer& customer) {
    if (_processingCustomer.Value() == &customer) SetProcessingCustomer(nullptr);
}

engine::Vec2 BaseCustomerQueue::WorkplacePosition() const {
    const IServiceStation* station = FindStation(Workplace());
    return station ? station->CustomerStand().position : engine::Vec2{0, 0};
}

QueueResponse BaseCustomerQueue::StartProcessing(ICustomer& customer) {
    // Set before the removal, so the new head already finds the workplace taken when it asks
    // IsNextPointFree.
    SetProcessingCustomer(&customer);
    RemoveCustomer(customer);
    return QueueResponse::Process;
}

void BaseCustomerQueue::FollowStationCustomer(IServiceStation& station, SubscriptionSet& set,
                                              std::function<void(ICustomer&)> onReleased) {
    auto previous = std::make_shared<ICustomer*>(nullptr);
    station.CurrentCustomer().Subscribe(set, [this, previous, onReleased](ICustomer* current) {
        // The exchange yields the customer seen at the last change. It counts as released only if
        // this queue is still processing it, so other customers at the station are ignored.
        ICustomer* released = std::exchange(*previous, current);
        if (released != nullptr && released != current && released == _processingCustomer.Value()) {
            onReleased(*released);
        }
    });
}

void BaseCustomerQueue::SetHolder(std::size_t index, ICustomer* customer) {
    ICustomer* previous = std::exchange(_holders[index], customer);
    // Writing the same holder again raises nothing.
    if (previous != customer) _pointChanged.Raise(QueuePointChange{index, previous, customer});
}

void BaseCustomerQueue::FreePointsOf(const ICustomer& customer) {
    // There is no early exit, as a customer holds two points midway through a step.
    for (std::size_t i = 0; i < _holders.size(); ++i) {
        if (_holders[i] == &customer) SetHolder(i, nullptr);
    }
}

}  // namespace veloria
