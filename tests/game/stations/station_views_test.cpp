// How each station stages its service: draw orders, figures hidden in cabins, the variants and their sounds,
// and what a forced stop leaves behind.
#include "engine/data/template_instantiator.h"
#include "stations_fixture.h"

#include "game/simulation/stations/station_views.h"

namespace stations_test {
namespace {

// Runs real station views through whole services and reads what they do to the figures, the node
// tree and the recorded sounds. A test builds a model, stands a view for it, puts employee and
// customer at their points, registers the customer and steps the runtime; the model has to exist
// before the view, and the figures have to be in place before the service can begin. With services
// of 1 s, a run of 0.1 s lands inside the service and a further second passes its end.
// ShownWhileServedTest also offers a template instantiator to the runtime, so its views get
// animated parts that the plain fixture does not supply.
TEST_F(StationTest, SeatedServicesDrawTheCustomerAtTheirOrderAndTheForcedStopEndsTheirSound) {
    struct Case {
        const char* id;
        const char* view;
        WorkType work;
        int serviceOrder;
    };
    for (const Case& c : {Case{"PedicureTable", "PedicureTableView", WorkType::Pedicure, 11},
                          Case{"MassageTable", "MassageTableView", WorkType::Massage, 11}}) {
        // Both cases share the lines below, so a failure needs the view's name to tell them apart.
        SCOPED_TRACE(c.view);
        TestWorkplace& model = Model(c.id, c.work, 1);
        auto& view = Stand(c.view, model);
        Customer customer;
        customer.wish = c.work;
        Arrive(view, customer);
        view.TryRegisterCustomer(customer);
        Run(0.1);
        EXPECT_EQ(customer.sorting, c.serviceOrder);
        // 0.1 s and 1.1 s make 1.2 s, past the 1 s service, so the customer must be back at the
        // default order.
        Run(1.1);
        EXPECT_EQ(customer.sorting, WorkplaceView::kSortDefault);

        // The first service ran out by itself; a forced stop needs one that is still running,
        // hence another customer.
        Customer second;
        second.wish = c.work;
        Arrive(view, second);
        view.TryRegisterCustomer(second);
        Run(0.2);
        // Without this the check after the stop would also pass if the sound had not begun.
        ASSERT_TRUE(sounds.IsPlaying(c.work));
        view.ForceStopWork();
        EXPECT_FALSE(sounds.IsPlaying(c.work));
        // The employee's sorting is 0 both untouched and after a reset, so the counter is what
        // shows that a reset took place.
        EXPECT_GT(employee.resets, 0);
        // Both cases stand in the same slot, so this station is taken down before the next one is
        // spawned there.
        view.GetNode().Destroy();
        Run(0.1);
    }
}

TEST_F(StationTest, TheSaunaHidesItsCustomerBehindTheOpenDoorAndShowsItAgainWhenStopped) {
    TestWorkplace& model = Model("Sauna", WorkType::Sauna, 1);
    auto& view = Stand<SaunaView>("SaunaView", model);
    // The door is the node named "door" that the fixture's painter adds to the look. The test
    // stops here if it is not found, since the pointer is used below.
    ASSERT_NE(view.Door(), nullptr);
    Customer customer;
    customer.wish = WorkType::Sauna;
    Arrive(view, customer);
    view.TryRegisterCustomer(customer);
    Run(0.1);
    EXPECT_FALSE(customer.visible);
    // Door node and customer switch together: both are off during the service and both are back
    // after it.
    EXPECT_FALSE(view.Door()->ActiveSelf());
    Run(1);
    EXPECT_TRUE(customer.visible);
    EXPECT_TRUE(view.Door()->ActiveSelf());

    // A forced stop leaves the service before its countdown is over, so hiding has to be undone on
    // that way out too.
    Customer stopped;
    stopped.wish = WorkType::Sauna;
    Arrive(view, stopped);
    view.TryRegisterCustomer(stopped);
    Run(0.1);
    ASSERT_FALSE(stopped.visible);
    view.ForceStopWork();
    EXPECT_TRUE(stopped.visible) << "nobody stays hidden in a stopped sauna";
    EXPECT_TRUE(view.Door()->ActiveSelf());
}

/// Builds the stations' animated parts as their templates would: the sauna's wrappers, one node per look
/// named by its skin id, and the bath's foam over the bather.
struct StationTemplates final : engine::ITemplateInstantiator {
    // Returns the root of the parts built under parent, or null for a name it does not know. The
    // nodes belong to the tree and not to this object.
    engine::Node* Instantiate(std::string_view templateName, engine::Node& parent) override {
        if (templateName == "salon/stations/hydromassage_bath") {
            engine::Node& root = parent.CreateChild("BathRigs");
            root.CreateChild("Body");
            return &root;
        }
        if (templateName != "salon/stations/sauna") return nullptr;
        engine::Node& root = parent.CreateChild("SaunaRigs");
        // The order matters: white_gold comes first, so a look with no wrapper of its own, such as
        // "recolor", falls back to white_gold and can be told from "default", the look the models
        // really have.
        for (const char* id : {"white_gold", "default"}) root.CreateChild(id).CreateChild("Steam");
        return &root;
    }
};

/// Stations with parts that show only while someone is served: built from the templates above.
class ShownWhileServedTest : public StationTest {
protected:
    // The base sets up its services first; the templates are then in place before a test body
    // stands its view.
    void SetUp() override {
        StationTest::SetUp();
        runtime.Provide<engine::ITemplateInstantiator>(templates);
    }
    // The templates are a member of this class and the runtime one of the base, so the templates
    // are destroyed first. They are withdrawn here so that the runtime does not keep hold of them.
    void TearDown() override {
        runtime.Withdraw<engine::ITemplateInstantiator>();
        StationTest::TearDown();
    }
    /// Brings a customer wishing `work` to the view and lets the service begin.
    void Begin(WorkplaceView& view, Customer& customer, WorkType work) {
        customer.wish = work;
        Arrive(view, customer);
        view.TryRegisterCustomer(customer);
        // Six frames let the service begin and leave most of the callers' 1 s services still to
        // run.
        Run(0.1);
    }
    /// `part` shows during a service and goes at its end and at a forced stop.
    void ExpectShownOnlyWhileServed(WorkplaceView& view, const engine::Node& part, WorkType work) {
        // The view must be idle on entry, with its part hidden, and its model must serve for about
        // 1 s: the waits here are 0.1 s into the service and 1 s more to pass its end.
        EXPECT_FALSE(part.ActiveSelf()) << "nothing shows before a customer comes";
        Customer served;
        Begin(view, served, work);
        EXPECT_TRUE(part.ActiveSelf());
        Run(1);
        EXPECT_FALSE(part.ActiveSelf()) << "it goes with the customer";
        Customer stopped;
        Begin(view, stopped, work);
        // The part has to show again for the second customer, otherwise its absence after the stop
        // would prove nothing.
        ASSERT_TRUE(part.ActiveSelf());
        view.ForceStopWork();
        EXPECT_FALSE(part.ActiveSelf()) << "and with a forced stop";
    }

    StationTemplates templates;
};

TEST_F(ShownWhileServedTest, TheBathersFoamShowsOnlyWhileSheSoaks) {
    TestWorkplace& model = Model("HydromassageBath", WorkType::Hydromassage, 1);
    auto& view = Stand<HydromassageBathView>("HydromassageBathView", model);
    // Body is the node that the bath's template put under BathRigs; it is dereferenced on the next
    // line.
    ASSERT_NE(view.Body(), nullptr);
    ExpectShownOnlyWhileServed(view, *view.Body(), WorkType::Hydromassage);
}

TEST_F(ShownWhileServedTest, TheSaunaSteamsInTheWrapperOfItsLookOnlyWhileSomeoneIsInside) {
    TestWorkplace& model = Model("Sauna", WorkType::Sauna, 1);
    auto& view = Stand<SaunaView>("SaunaView", model);
    // The fixture gives a model the single look "default", so this is the wrapper that should
    // steam.
    engine::Node* own = view.FindSkinSkeletons("default");
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->Name(), "default");
    EXPECT_EQ(view.FindSkinSkeletons("recolor")->Name(), "white_gold")
        << "a look without a wrapper takes the first";
    ExpectShownOnlyWhileServed(view, *own, WorkType::Sauna);
    EXPECT_EQ(view.CurrentSkinSkeletons(), own);
    EXPECT_FALSE(view.FindSkinSkeletons("white_gold")->ActiveSelf()) << "only the look's own wrapper steams";
}

TEST_F(StationTest, AboutHalfTheDepilationsAreTheWaxingWithItsSoundWhichComesBackIfCut) {
    // A fixed seed makes the draw of variants the same from run to run, so the share counted below
    // does not waver.
    runtime.GetRandom().Seed(11);
    // Services of 0.2 s keep two hundred of them short; the 0.3 s run below outlasts one.
    TestWorkplace& model = Model("DepilationChair", WorkType::Depilation, 0.2f);
    auto& view = Stand<DepilationChairView>("DepilationChairView", model);
    int waxing = 0;
    constexpr int kServices = 200;
    for (int i = 0; i < kServices; ++i) {
        Customer customer;
        customer.wish = WorkType::Depilation;
        Arrive(view, customer);
        view.TryRegisterCustomer(customer);
        Run(kFrame);
        EXPECT_EQ(employee.sorting, DepilationChairView::kEmployeeServiceOrder);
        if (view.IsDepilation()) {
            ++waxing;
            EXPECT_TRUE(sounds.IsPlaying(WorkType::Depilation));
            // The sound is cut from outside the view, while the service goes on. The view has to
            // notice that and play it again.
            sounds.Stop(WorkType::Depilation);
            Run(kFrame);
            EXPECT_TRUE(sounds.IsPlaying(WorkType::Depilation)) << "restarted on the next frame";
        } else {
            EXPECT_FALSE(sounds.IsPlaying(WorkType::Depilation));
        }
        Run(0.3);
        // The customer is a local of this turn of the loop, so the view must have let go of it
        // before the turn ends.
        ASSERT_EQ(view.CurrentCustomer().Value(), nullptr);
        EXPECT_EQ(employee.sorting, 0) << "back to the employee's own order";
        // Each service is judged by its own sound, so the record starts empty for the next one.
        sounds.playing.clear();
    }
    // With 200 services the bounds are 80 and 120, both excluded: 81 to 119 waxings pass.
    EXPECT_GT(waxing, kServices * 4 / 10);
    EXPECT_LT(waxing, kServices * 6 / 10);
}

TEST_F(StationTest, TheManagersTableCarriesOnThroughAForcedStop) {
    // It subscribes when constructed, so it has to exist before the stop whose payment it would
    // record.
    Payments payments;
    TestWorkplace& model = Model("ManagerTable", WorkType::None, 1);
    auto& view = Stand("ManagerTableView", model);
    Customer customer;
    Arrive(view, customer);
    view.TryRegisterCustomer(customer);
    Run(0.2);
    view.ForceStopWork();
    // At this station the stop neither frees the customer nor pays. The service then runs out its
    // 1 s, and the employee reports it done.
    EXPECT_EQ(view.CurrentCustomer().Value(), &customer);
    EXPECT_TRUE(payments.records.empty());
    Run(1);
    EXPECT_EQ(employee.done.size(), 1u);
}

TEST_F(StationTest, TheWrapsRustleWithEachRoundOfTheAnimationOnlyDuringTheService) {
    TestWorkplace& model = Model("CouchForWraps", WorkType::Wrapping, 1);
    auto& view = Stand("CouchForWrapsView", model);
    Customer customer;
    customer.wish = WorkType::Wrapping;
    // Far from the service spot, so the customer is registered but the service cannot begin yet.
    customer.position = {40, 40};
    view.TryRegisterCustomer(customer);
    ASSERT_TRUE(customer.cycle);
    // The number of Play calls is compared and not IsPlaying, because a repeated rustle leaves
    // that answer unchanged.
    const int before = sounds.plays;
    customer.cycle();
    EXPECT_EQ(sounds.plays, before) << "not ready yet: nothing sounds";
    Arrive(view, customer);
    Run(0.1);
    EXPECT_EQ(employee.sorting, WorkplaceView::kSortTop);
    // Counted anew, since the start of the service may have played a sound itself; one round must
    // then add exactly one.
    const int started = sounds.plays;
    customer.cycle();
    EXPECT_EQ(sounds.plays, started + 1);
    Run(1);
    EXPECT_FALSE(customer.cycle) << "unhooked at the end";

    // A customer taken out of the salon keeps its hook; the couch taken down after it must not answer.
    Customer left;
    left.wish = WorkType::Wrapping;
    Arrive(view, left);
    view.TryRegisterCustomer(left);
    EventsHolder<OnCustomerLeft>::Invoke(OnCustomerLeft{&left});
    ASSERT_TRUE(left.cycle);
    view.GetNode().Destroy();
    Run(kFrame);
    const int beforeGone = sounds.plays;
    left.cycle();
    EXPECT_EQ(sounds.plays, beforeGone);
}

TEST_F(StationTest, APillingCustomerInTheBodyPoseLiesInTheBathMirrored) {
    TestWorkplace& model = Model("Pilling", WorkType::Pilling, 1);
    // The extra point goes into the middle of a JSON array, which is why its text starts with a
    // comma.
    auto& view =
        Stand<PillingView>("PillingView", model, R"(, {"_name": "BathPoint", "_x": 1.5, "_y": 0.5})");
    engine::Node& body = view.GetNode().CreateChild("PoolRigs").CreateChild("Body");
    // Hidden beforehand, so that it is the service that must turn it on.
    body.SetActive(false);
    Customer customer;
    customer.wish = WorkType::Pilling;
    // The pose the customer comes in decides the kind of service; the leg pose further down gives
    // the other kind.
    customer.animation = std::string(PillingView::kBodyPose);
    Arrive(view, customer);
    view.TryRegisterCustomer(customer);
    Run(0.1);
    EXPECT_TRUE(view.IsBodyService());
    // The view has moved the customer from where Arrive put it to BathPoint, 1.5 to the right of
    // the station.
    EXPECT_NEAR(customer.position.x, view.GetNode().WorldPosition().x + 1.5f, 1e-4);
    EXPECT_EQ(customer.scaleX, -1);
    EXPECT_TRUE(body.ActiveSelf());
    EXPECT_EQ(customer.sorting, WorkplaceView::kSortTop);
    Run(1);
    EXPECT_FALSE(body.ActiveSelf());
    EXPECT_EQ(customer.sorting, WorkplaceView::kSortDefault);

    Customer feet;
    feet.wish = WorkType::Pilling;
    feet.animation = "sw_guest_fish_piling_legs";
    Arrive(view, feet);
    view.TryRegisterCustomer(feet);
    Run(0.1);
    EXPECT_FALSE(view.IsBodyService());
    EXPECT_FALSE(body.ActiveSelf());
    // Lets the service end while its customer, a local, still exists.
    Run(1);
}

TEST_F(StationTest, TheSolariumHidesItsTannerAndPicksHisSkinByPose) {
    // The pose is drawn at random; the fixed seed makes the forty draws repeatable, and the last
    // check needs both poses among them.
    runtime.GetRandom().Seed(3);
    TestWorkplace& model = Model("Solarium", WorkType::Solarium, 1);
    auto& view = Stand<SolariumView>("SolariumView", model);
    bool horizontal = false;
    bool vertical = false;
    for (int i = 0; i < 40; ++i) {
        Customer customer;
        customer.male = true;
        customer.wish = WorkType::Solarium;
        Arrive(view, customer);
        view.TryRegisterCustomer(customer);
        Run(0.1);
        EXPECT_FALSE(customer.visible);
        EXPECT_EQ(view.ServiceSkin(), view.IsHorizontal() ? "man_horizontal" : "man_vertical");
        (view.IsHorizontal() ? horizontal : vertical) = true;
        // The 1 s service ends within this run, before the customer goes out of scope with the
        // turn of the loop.
        Run(1);
        EXPECT_TRUE(customer.visible);
    }
    EXPECT_TRUE(horizontal && vertical);
}

}  // namespace
}  // namespace stations_test
