#include "game/salon/model/rest_service.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/simulation_events.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace veloria {
namespace {

class Unit final : public IRestable {
public:
    explicit Unit(Kind kind) : _kind(kind) {}
    [[nodiscard]] Kind RestableKind() const override { return _kind; }
    void ForceStopRest() override {}

private:
    Kind _kind;
};

class Seat final : public IRestableEquipment {
public:
    Seat(std::string name, bool employees, std::int32_t places)
        : name(std::move(name)), _employees(employees), _places(places) {}
    [[nodiscard]] const engine::ReadOnlyProperty<ConstructableState>& State() const override { return state; }
    [[nodiscard]] bool Seats(IRestable::Kind kind) const override {
        return kind == IRestable::Kind::Customer || _employees;
    }
    [[nodiscard]] std::int32_t SeatCountTotal() const override { return Placed() ? _places : 0; }
    [[nodiscard]] std::int32_t SeatCountBusy() const override {
        return Placed() ? static_cast<std::int32_t>(_sitting.size()) : 0;
    }
    void ClearTotal() override { _sitting.clear(); }
    bool TryRegister(IRestable& restable, engine::Node*& point) override {
        if (!Placed() || static_cast<std::int32_t>(_sitting.size()) >= _places) return false;
        _sitting.insert(&restable);
        point = nullptr;
        return true;
    }
    void Unregister(IRestable& restable) override { _sitting.erase(&restable); }
    [[nodiscard]] bool Has(IRestable& restable) const { return _sitting.contains(&restable); }

    std::string name;
    engine::Property<ConstructableState> state{ConstructableState::Available};

private:
    [[nodiscard]] bool Placed() const { return state.Value() == ConstructableState::Available; }
    bool _employees;
    std::int32_t _places;
    std::set<IRestable*> _sitting;
};

TEST(RestServiceTest, CustomersTakeTheirOwnSeatsFirstAndEmployeesOnlyTheSofa) {
    Seat sofa("sofa", true, 1), chair("chair", false, 1), bench("bench", false, 1);
    RestService rest({&sofa, &chair, &bench});
    Unit first(IRestable::Kind::Customer), second(IRestable::Kind::Customer),
        third(IRestable::Kind::Customer), fourth(IRestable::Kind::Customer),
        worker(IRestable::Kind::Employee);
    engine::Node* point = nullptr;
    // The customer-only seat given last is offered first, the shared sofa last.
    ASSERT_TRUE(rest.TryRegister(&first, point));
    EXPECT_TRUE(bench.Has(first));
    ASSERT_TRUE(rest.TryRegister(&second, point));
    EXPECT_TRUE(chair.Has(second));
    ASSERT_TRUE(rest.TryRegister(&third, point));
    EXPECT_TRUE(sofa.Has(third));
    EXPECT_FALSE(rest.TryRegister(&fourth, point));
    EXPECT_FALSE(rest.TryRegister(&worker, point));  // the sofa is taken
    EXPECT_FALSE(rest.TryRegister(nullptr, point));

    EventsHolder<OnDoneRest>::Invoke({&third});
    EXPECT_TRUE(rest.TryRegister(&worker, point));
    EXPECT_TRUE(sofa.Has(worker));
}

TEST(RestServiceTest, EveryChangePublishesOccupiedAndAllSeatsCountingSharedSeatsOnce) {
    Seat sofa("sofa", true, 2), chair("chair", false, 1);
    chair.state.Set(ConstructableState::None);
    RestService rest({&sofa, &chair});
    std::vector<std::pair<std::int32_t, std::int32_t>> pushed;
    engine::Owner listener;
    rest.OnSeatCountUpdate().Subscribe(
        listener, [&](const std::pair<std::int32_t, std::int32_t>& counts) { pushed.push_back(counts); });
    Unit customer(IRestable::Kind::Customer);
    engine::Node* point = nullptr;
    ASSERT_TRUE(rest.TryRegister(&customer, point));
    chair.state.Set(ConstructableState::Available);
    rest.Unregister(customer);
    rest.Unregister(customer);  // not seated: still recounted
    using Counts = std::pair<std::int32_t, std::int32_t>;
    EXPECT_EQ(pushed, (std::vector<Counts>{{1, 2}, {1, 3}, {0, 3}, {0, 3}}));
}

}  // namespace
}  // namespace veloria
