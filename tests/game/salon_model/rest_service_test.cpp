#include "game/salon/model/rest_service.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/simulation_events.h"
#include "salon_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace veloria {
namespace {

// The least a unit needs to be seated: its kind, which decides the seats it may use. Seats know it
// by address, so it must stay in place while registered.
class Unit final : public IRestable {
public:
    explicit Unit(Kind kind) : _kind(kind) {}
    [[nodiscard]] Kind RestableKind() const override { return _kind; }
    void ForceStopRest() override {}

private:
    Kind _kind;
};

/// A seat of the salon: an equipment item that seats up to a number of units while it stands.
class Seat final : public testing::TestEquipment, public IRestableEquipment {
public:
    Seat(const std::string& id, std::int32_t places, const ITimeService& time)
        : TestEquipment(EquipmentConfig(id, id, id, EquipmentType::FunctionalEquipment), time, {}),
          _places(places) {}
    void Stand(bool placed) { SetPlaced(placed); }

    [[nodiscard]] ConstructableState SeatState() const override { return State().Value(); }
    // A seat that is not placed counts for nothing, so the totals change when it is put up or
    // taken away.
    [[nodiscard]] int SeatCountTotal() const override { return IsAvailable() ? _places : 0; }
    [[nodiscard]] int SeatCountBusy() const override {
        return IsAvailable() ? static_cast<int>(_sitting.size()) : 0;
    }
    void ClearTotal() override { _sitting.clear(); }
    bool TryRegister(IRestable& restable, std::optional<engine::Vec2>& seat) override {
        // Cleared before the checks, so a refused unit does not keep a point from an earlier call.
        seat.reset();
        // Refuses when not placed or full. With one place, the first unit gets in at size 0 and
        // the second is turned away at size 1.
        if (!IsAvailable() || static_cast<std::int32_t>(_sitting.size()) >= _places) return false;
        _sitting.insert(&restable);
        seat = engine::Vec2{0, 0};
        return true;
    }
    void Unregister(IRestable& restable) override { _sitting.erase(&restable); }
    [[nodiscard]] bool IsRegistered(const IRestable& restable) const override {
        // The set holds non-const pointers, so the cast is needed for the lookup. The unit itself
        // is not changed.
        return _sitting.contains(const_cast<IRestable*>(&restable));
    }
    [[nodiscard]] std::optional<engine::Vec2> GetRestablePosition(const IRestable&) const override {
        return std::nullopt;
    }
    [[nodiscard]] bool Has(IRestable& restable) const { return _sitting.contains(&restable); }

private:
    std::int32_t _places;
    std::set<IRestable*> _sitting;
};

TEST(RestServiceTest, CustomersTakeTheirOwnSeatsFirstAndEmployeesOnlyTheSofa) {
    testing::TestTime time;
    Seat sofa("RestSofa", 1, time), chair("VisitorsChair", 1, time), bench("VisitorsSofa", 1, time);
    for (Seat* seat : {&sofa, &chair, &bench}) seat->Stand(true);
    RestService rest;
    // The order given here is part of the test, because the order in which seats are offered
    // depends on it.
    rest.Inject({&sofa, &chair, &bench});
    Unit first(IRestable::Kind::Customer), second(IRestable::Kind::Customer),
        third(IRestable::Kind::Customer), fourth(IRestable::Kind::Customer),
        worker(IRestable::Kind::Employee);
    std::optional<engine::Vec2> point;
    // The customer-only seat given last is offered first, the shared sofa last.
    ASSERT_TRUE(rest.TryRegister(&first, point));
    EXPECT_TRUE(bench.Has(first));
    ASSERT_TRUE(rest.TryRegister(&second, point));
    EXPECT_TRUE(chair.Has(second));
    ASSERT_TRUE(rest.TryRegister(&third, point));
    EXPECT_TRUE(sofa.Has(third));
    // Bench, chair and sofa have one place each and are now full, so a fourth customer is refused.
    EXPECT_FALSE(rest.TryRegister(&fourth, point));
    EXPECT_FALSE(rest.TryRegister(&worker, point));  // the sofa is taken
    EXPECT_FALSE(rest.TryRegister(nullptr, point));

    // Finishing a rest is announced as an event. It frees the sofa, held by the third customer,
    // and the worker can then take it.
    EventsHolder<OnDoneRest>::Invoke({&third});
    EXPECT_TRUE(rest.TryRegister(&worker, point));
    EXPECT_TRUE(sofa.Has(worker));
}

TEST(RestServiceTest, EveryChangePublishesOccupiedAndAllSeatsCountingSharedSeatsOnce) {
    testing::TestTime time;
    // The sofa has two places and stands from the start. The chair is injected while not placed,
    // so its one place is missing from the first total.
    Seat sofa("RestSofa", 2, time), chair("VisitorsChair", 1, time);
    sofa.Stand(true);
    RestService rest;
    rest.Inject({&sofa, &chair});
    std::vector<std::pair<std::int32_t, std::int32_t>> pushed;
    engine::Owner listener;
    rest.OnSeatCountUpdate().Subscribe(
        listener, [&](const std::pair<std::int32_t, std::int32_t>& counts) { pushed.push_back(counts); });
    Unit customer(IRestable::Kind::Customer);
    std::optional<engine::Vec2> point;
    ASSERT_TRUE(rest.TryRegister(&customer, point));
    chair.Stand(true);
    rest.Unregister(customer);
    rest.Unregister(customer);  // not seated: still recounted
    using Counts = std::pair<std::int32_t, std::int32_t>;
    // Pairs are occupied, then total. Seating gives 1 of 2, the chair going up makes it 1 of 3,
    // leaving gives 0 of 3, and the repeated leave publishes 0 of 3 again. Counting the shared
    // sofa once for customers and once for employees would give 4 at the start.
    EXPECT_EQ(pushed, (std::vector<Counts>{{1, 2}, {1, 3}, {0, 3}, {0, 3}}));
}

}  // namespace
}  // namespace veloria
