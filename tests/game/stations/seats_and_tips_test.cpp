// The seat books of sofas and the visitors' chair, and the tips cabinet's popup figures.
#include "stations_fixture.h"

#include "game/salon/model/rest_service.h"
#include "game/simulation/stations/seat_views.h"
#include "game/simulation/stations/tips_views.h"

namespace stations_test {
namespace {

// Checks how sofas and the visitors' chair hand out seats, and how the tips view words its amount
// and scales with the zoom. A sitter asks a view for a seat, receives the position through an
// output argument, and holds the seat until it unregisters or the view releases its occupants.
// Releasing calls back into the sitter, which counts the stops and may run a hook that changes the
// view's book in turn.
class Sitter final : public IRestable {
public:
    explicit Sitter(Kind kind = Kind::Customer) : kind(kind) {}
    Kind kind;
    std::function<void()> onStop;
    int stops = 0;
    [[nodiscard]] Kind RestableKind() const override { return kind; }
    void ForceStopRest() override {
        ++stops;
        if (onStop) onStop();
    }
};

// Starts with a comma because it continues the list of nodes in the stand's text. The positions
// all differ, so comparing positions tells which seat was given.
constexpr const char* kThreeSeats =
    R"(, {"_name": "Seat0", "_x": 2, "_y": 1}, {"_name": "Seat1", "_x": 0, "_y": 0},
    {"_name": "Seat2", "_x": -2, "_y": -1})";

TEST_F(StationTest, ASofaGivesTheFirstFreeSeatKeepsEachSittersSeatAndEmptiesWhenRemoved) {
    TestWorkplace& model = Model("RestSofa", WorkType::None);
    auto& sofa = Stand<RestSofaView>("RestSofaView", model, kThreeSeats);
    Sitter a;
    Sitter b;
    Sitter c(IRestable::Kind::Employee);
    Sitter d;
    engine::Vec2 seat;
    ASSERT_TRUE(sofa.TryRegister(a, seat));
    ASSERT_TRUE(sofa.TryRegister(b, seat));
    ASSERT_TRUE(sofa.TryRegister(c, seat));
    // Frees the middle seat while both neighbours stay taken, so the next sitter has to get the
    // gap.
    sofa.Unregister(b);
    ASSERT_TRUE(sofa.TryRegister(d, seat));
    EXPECT_EQ(seat, *sofa.Point("Seat1")) << "the freed middle seat";
    // All three seats are taken again, yet this succeeds because the sitter is already in the
    // book. The same call for a sitter without a seat fails below.
    ASSERT_TRUE(sofa.TryRegister(a, seat));
    EXPECT_EQ(seat, *sofa.Point("Seat0")) << "a sitter asking again keeps its seat";
    EXPECT_FALSE(sofa.TryRegister(b, seat)) << "full";
    EXPECT_EQ(sofa.SeatCountTotal(), 3);
    EXPECT_EQ(sofa.SeatCountBusy(), 3);

    model.SetPlaced(false);
    EXPECT_EQ(sofa.SeatCountTotal(), 0) << "a sofa that does not stand has no seats";
    EXPECT_EQ(sofa.SeatCountBusy(), 0);
    model.SetPlaced(true);

    // Ending a rest takes the sitter out of the book while the book is being emptied.
    for (Sitter* sitter : {&a, &c, &d}) sitter->onStop = [&sofa, sitter] { sofa.Unregister(*sitter); };
    sofa.ReleaseOccupants();
    EXPECT_EQ(a.stops + c.stops + d.stops, 3);
    EXPECT_EQ(sofa.SeatCountBusy(), 0);
    EXPECT_FALSE(sofa.GetRestablePosition(a));
}

TEST_F(StationTest, VisitorsSeatsAreForCustomersAndTheChairTakesOneAtATime) {
    TestWorkplace& sofaModel = Model("VisitorsSofa", WorkType::None);
    auto& sofa = Stand<VisitorsSofaView>("VisitorsSofaView", sofaModel, kThreeSeats);
    Sitter employee(IRestable::Kind::Employee);
    engine::Vec2 seat;
    // Refused with all three seats free, so the reason is the kind of sitter; the rest sofa above
    // accepts an employee.
    EXPECT_FALSE(sofa.TryRegister(employee, seat));

    TestWorkplace& chairModel = Model("VisitorsChair", WorkType::None);
    auto& chair = Stand<VisitorsChairView>("VisitorsChairView", chairModel,
                                           R"(, {"_name": "Seat0", "_x": 0, "_y": 0.3})");
    Sitter first;
    Sitter second;
    ASSERT_TRUE(chair.TryRegister(first, seat));
    // Differs from the sofa, where a sitter asking again gets true and the same seat.
    EXPECT_FALSE(chair.TryRegister(first, seat)) << "not even its own holder twice";
    EXPECT_FALSE(chair.TryRegister(second, seat));
    // Unregistering someone who does not hold the chair must leave its holder seated.
    chair.Unregister(second);
    EXPECT_TRUE(chair.IsRegistered(first));
    std::vector<IRestable*> done;
    engine::Lifetime life;
    EventsHolder<OnDoneRest>::Subscribe(life, [&](const OnDoneRest& r) { done.push_back(r.Restable); });
    // This sitter has no hook and never unregisters, so the chair has to clear its own seat as
    // well as stop the rest and raise the event.
    chair.ReleaseOccupants();
    EXPECT_EQ(first.stops, 1);
    EXPECT_EQ(done, std::vector<IRestable*>{&first});
    EXPECT_EQ(chair.SeatCountBusy(), 0);
}

TEST(TipsView, TheAmountAndTheZoomScaleReadAsThePlayerSeesThem) {
    EXPECT_EQ(TipsView::AmountText(1234, 1), "<sprite=1>+1.23K");
    EXPECT_NE(TipsView::AmountText(1234, 2), TipsView::AmountText(1234, 1)) << "the premium note";
    struct Case {
        float size;
        float scale;
        bool arrow;
    };
    // The scale is the size divided by 20, kept between 1 and 3: 27 gives 1.35, 10 is raised from
    // 0.5 to 1, and 90 is cut from 4.5 to 3. The arrow shows at 1.35 and is hidden at 2, so the
    // threshold lies between them or at 2.
    for (const Case& c : {Case{10, 1, true}, Case{27, 1.35f, true}, Case{40, 2, false}, Case{60, 3, false},
                          Case{90, 3, false}}) {
        EXPECT_FLOAT_EQ(TipsView::ZoomScale(c.size), c.scale) << c.size;
        EXPECT_EQ(TipsView::ZoomScale(c.size) < TipsView::kArrowHiddenFrom, c.arrow) << c.size;
    }
}

}  // namespace
}  // namespace stations_test
