/*
 * Runs a whole salon on test parts: a catalogue of items and prices, a layout of areas and places,
 * a factory that makes the models, and a clock moved by hand. Most tests change the catalogue or
 * layout if they need to, then call Start, open the hall, place items and read the salon's
 * answers. Tests about saving build a second salon with a factory of its own and restore the first
 * one's record into it. Player money and the event holders are shared by everything in the
 * process, not owned by a salon.
 */
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/salon_events.h"
#include "salon_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace veloria {
namespace {

using namespace veloria::testing;

// Makes an area that opens from a given player level and after the named areas are open. Its price
// does not belong here: that comes from the catalogue.
AreaSettings Area(std::string id, std::string kind, std::int32_t level,
                  std::vector<std::string> requires_ = {}) {
    AreaSettings settings;
    settings.id = std::move(id);
    settings.kind = std::move(kind);
    settings.dependency.levelRequire = level;
    settings.dependency.areaRequires = std::move(requires_);
    return settings;
}

/// A small salon: an open hall with reception, register, manicure table, sofa and a vase, and a closed
/// side room with a hair table.
class SalonTest : public ::testing::Test, protected SalonParts<> {
protected:
    void SetUp() override {
        // Enough money that prices do not get in the way. A test that checks an exact balance sets
        // its own.
        PlayerData::SetSoft(1'000'000);
        PlayerData::SetHard(1000);
        // The last list holds an item's looks. The table has two, the lamp one and the vase none,
        // and the skin tests depend on exactly these numbers.
        catalogue.items = {
            {"Reception"},
            {"CashRegister"},
            {"ManicureTable", EquipmentType::Workplace, WorkType::Manicure, {"default", "gold"}},
            {"HairdressTable", EquipmentType::Workplace, WorkType::Haircut},
            {"RestSofa", EquipmentType::FunctionalEquipment},
            {"Vase", EquipmentType::Decor, WorkType::None, {}},
            {"Lamp", EquipmentType::Decor, WorkType::None, {"default"}}};
        // Place numbers run through an area and do not start again for each type, so the hall's
        // decor sits at 4 and 5. The id names the item meant for the place.
        const std::vector<std::tuple<std::string, EquipmentType, int, std::string>> places = {
            {"MainArea", EquipmentType::Workplace, 0, "Reception"},
            {"MainArea", EquipmentType::Workplace, 1, "CashRegister"},
            {"MainArea", EquipmentType::Workplace, 2, "ManicureTable"},
            {"MainArea", EquipmentType::FunctionalEquipment, 3, "RestSofa"},
            {"MainArea", EquipmentType::Decor, 4, "Vase"},
            {"MainArea", EquipmentType::Decor, 5, "Lamp"},
            {"SideArea", EquipmentType::Workplace, 0, "HairdressTable"}};
        for (const auto& [area, type, index, id] : places) AddPlace(area, type, index, {id});
        // The side room costs 500 coins and takes 60 seconds to build. The hall has no entry, and
        // its price reads as 0.
        catalogue.entries = {{"SideArea", "area", VeloriaClass::None, 0, 500, 0, 60}};
        layout.areas = {Area("MainArea", "MainArea", 0),
                        Area("SideArea", "AdditionalZoneArea", 3, {"MainArea"})};
    }

    void Start() { ASSERT_TRUE(StartSalon()); }

    // Throws for an id the factory made no model for, so a wrong id ends the test at once.
    TestEquipment& Model(const std::string& id) { return *factory.models.at(id); }
    void OpenMain() { salon.Buy("MainArea"); }
    void Place(const std::string& id) { salon.BuyEquipment(Model(id), true); }
};

// ---- start-up and incomplete data

TEST_F(SalonTest, IncompleteDesignDataLeavesOutWhatItCannotServe) {
    // The refused model and the cleared prices are both set before Start, so the salon is built
    // from the incomplete data.
    factory.refused = {"HairdressTable"};
    catalogue.entries.clear();  // the side room has no price now
    Start();
    EXPECT_EQ(salon.GetEquipment("HairdressTable"), nullptr);
    EXPECT_NE(salon.GetEquipment("ManicureTable"), nullptr);
    BaseArea* side = salon.FindArea("SideArea");
    ASSERT_NE(side, nullptr);
    // With the hall open, the side room's required area is met, so a closed hall cannot be what
    // makes the purchase fail.
    OpenMain();
    EXPECT_FALSE(side->CanBePurchased());
    // A refused purchase must leave both the area's state and the money as they were.
    const std::int64_t coins = PlayerData::SoftMoney();
    EXPECT_FALSE(side->TryBuy(nullptr));
    EXPECT_EQ(side->State().Value(), ConstructableState::None);
    EXPECT_EQ(PlayerData::SoftMoney(), coins);
}

TEST_F(SalonTest, WithoutReceptionOrRegisterIncomeIsZero) {
    factory.refused = {"Reception"};
    Start();
    OpenMain();
    // A placed table alone earns nothing, because income needs the reception to exist in the
    // salon.
    Place("ManicureTable");
    salon.RecalculateIncomePerMinute();
    EXPECT_EQ(salon.IncomePerMinute(), 0.0f);
}

TEST_F(SalonTest, LookupsFollowTheirRules) {
    Start();
    // An ending "Upgrade" is cut off whatever its case, but what remains must match the id
    // exactly. "ManicureTableUPGRADE" is found and "manicuretableUpgrade" is not.
    EXPECT_EQ(salon.GetEquipment("ManicureTableUpgrade"), &Model("ManicureTable"));
    EXPECT_EQ(salon.GetEquipment("ManicureTableUPGRADE"), &Model("ManicureTable"));
    EXPECT_EQ(salon.GetEquipment("manicuretableUpgrade"), nullptr);
    // An empty list gives opposite answers: no required equipment counts as met, while no named
    // area counts as not available.
    EXPECT_TRUE(salon.HasGainedEquipment({}));
    EXPECT_FALSE(salon.IsAreaAvailable({}));
    // The second argument picks open or closed areas. Without it the state does not matter, as the
    // three checks after opening show.
    EXPECT_NE(salon.FindArea("MainArea", false), nullptr);
    OpenMain();
    EXPECT_EQ(salon.FindArea("MainArea", false), nullptr);
    EXPECT_NE(salon.FindArea("MainArea", true), nullptr);
    EXPECT_NE(salon.FindArea("MainArea"), nullptr);
    // Index -1 asks for no place in particular and gives the first one of that type.
    EXPECT_EQ(salon.GetEquipmentSlot("MainArea", EquipmentType::Workplace, -1)->Index(), 0);
    EXPECT_EQ(salon.GetPriceOfBuyableInSoft("MainArea"), 0);
    EXPECT_EQ(salon.GetPriceOfBuyableInSoft("SideArea"), 500);
}

// ---- buying and placing

TEST_F(SalonTest, PlacingTracksWorkplacesAndFlags) {
    Start();
    OpenMain();
    Place("Reception");
    Place("CashRegister");
    // Reception and register count as workplaces but do not serve customers, so there is still
    // nowhere to send one. The manicure table changes that and brings the count to 3.
    EXPECT_FALSE(salon.HasPlaces());
    Place("ManicureTable");
    EXPECT_TRUE(salon.HasPlaces());
    EXPECT_TRUE(salon.HasWorkType(WorkType::Manicure));
    EXPECT_EQ(salon.PlacedWorkPlaces().Count(), 3u);

    // Tiring depends on having somewhere to rest, so the answer follows the sofa as it is placed
    // and removed.
    EXPECT_FALSE(salon.IsAbleToTire(true).Value());
    Place("RestSofa");
    EXPECT_TRUE(salon.IsAbleToTire(true).Value());
    EXPECT_TRUE(salon.IsAbleToTire(false).Value());
    salon.DeconstructEquipment(Model("RestSofa"));
    EXPECT_FALSE(salon.IsAbleToTire(true).Value());
    EXPECT_FALSE(Model("RestSofa").IsGained());
}

TEST_F(SalonTest, AnItemWithoutAViewChangesNothing) {
    Start();
    OpenMain();
    Place("Vase");
    // Set after the vase is placed, so only the lamp's placement runs into it.
    catalogue.withoutView = {"Lamp"};
    EquipmentSlot* vaseSlot = salon.GetEquipmentSlot("MainArea", EquipmentType::Decor, 4);
    int placed = 0;
    auto subscription = EventsHolder<OnEquipmentPlaced>::Subscribe(
        salon, std::function<void(const OnEquipmentPlaced&)>([&](const OnEquipmentPlaced&) { ++placed; }));
    // The missing view has to be noticed before the occupant is cleared away. Otherwise the vase
    // would be gone and its place left empty.
    salon.PlaceEquipment(*vaseSlot, Model("Lamp"));
    EXPECT_EQ(vaseSlot->CurrentEquipment(), &Model("Vase"));
    EXPECT_TRUE(Model("Vase").IsAvailable());
    EXPECT_FALSE(Model("Lamp").IsGained());
    EXPECT_EQ(placed, 0);
}

TEST_F(SalonTest, PlacingOverAnOccupantRemovesItAndMovingRaisesBothEvents) {
    Start();
    OpenMain();
    Place("Vase");
    EquipmentSlot* vaseSlot = salon.GetEquipmentSlot("MainArea", EquipmentType::Decor, 4);
    EquipmentSlot* lampSlot = salon.GetEquipmentSlot("MainArea", EquipmentType::Decor, 5);
    // The place is listed for the vase but takes the lamp all the same. The vase is not moved
    // elsewhere: it stops being owned.
    salon.PlaceEquipment(*vaseSlot, Model("Lamp"));
    EXPECT_EQ(vaseSlot->CurrentEquipment(), &Model("Lamp"));
    EXPECT_FALSE(Model("Vase").IsGained());

    std::vector<std::string> events;
    // Subscribed after the first placement, so the list holds only the events of the move that
    // follows.
    auto removed = EventsHolder<OnEquipmentDeconstructed>::Subscribe(
        salon, std::function<void(const OnEquipmentDeconstructed&)>(
                   [&](const OnEquipmentDeconstructed&) { events.push_back("removed"); }));
    auto placed = EventsHolder<OnEquipmentPlaced>::Subscribe(
        salon, std::function<void(const OnEquipmentPlaced&)>(
                   [&](const OnEquipmentPlaced&) { events.push_back("placed"); }));
    salon.PlaceEquipment(*lampSlot, Model("Lamp"));
    // The removal comes first, so listeners can let go of the old place before they hear of the
    // new one. The model is told of one move.
    EXPECT_EQ(events, (std::vector<std::string>{"removed", "placed"}));
    EXPECT_EQ(Model("Lamp").moves, 1);
    EXPECT_FALSE(vaseSlot->IsOccupied());
}

TEST_F(SalonTest, BuyingPlacesInTheFirstFreeOpenSlotOnly) {
    Start();
    // The failed attempt must not block the same purchase once the hall is open.
    Place("ManicureTable");  // the hall is still closed
    EXPECT_FALSE(Model("ManicureTable").IsAvailable());
    OpenMain();
    Place("ManicureTable");
    EXPECT_TRUE(Model("ManicureTable").IsAvailable());
    Place("HairdressTable");  // its room is closed
    EXPECT_FALSE(Model("HairdressTable").IsAvailable());
}

TEST_F(SalonTest, StartUpAndConstructionModeAnnounceABoughtItemWithoutPlacingIt) {
    Start();
    OpenMain();
    int gained = 0;
    auto subscription = EventsHolder<OnEquipmentGained>::Subscribe(
        salon, std::function<void(const OnEquipmentGained&)>([&](const OnEquipmentGained&) { ++gained; }));
    // In these two states a purchase announces the item as gained but does not put it in a place.
    // The same table is bought once in each, which makes the two announcements counted below.
    for (const char* mode : {"MainInitializationApplicationState", "ConstructionApplicationState"}) {
        NamedState state(mode);
        states.current.Set(&state);
        Place("ManicureTable");
        EXPECT_FALSE(Model("ManicureTable").IsAvailable()) << mode;
        // The state lives only for this pass of the loop, so the pointer to it is cleared before
        // it goes out of scope.
        states.current.Set(nullptr);
    }
    EXPECT_EQ(gained, 2);
    // In a normal playing state the same call does place the table, so the state name is what made
    // the difference.
    NamedState playing("MainApplicationState");
    states.current.Set(&playing);
    Place("ManicureTable");
    EXPECT_TRUE(Model("ManicureTable").IsAvailable());
    states.current.Set(nullptr);
}

TEST_F(SalonTest, EmployeesFollowTheirPlacedWorkplacesAndTheirTips) {
    TestEmployee jane("Jane");
    // The employees are handed over in Inject, so the set-up steps are written out here in place
    // of Start.
    salon.Inject(catalogue, factory, layout, scheduler, time, &catalogue, &catalogue, nullptr, nullptr,
                 {&jane}, nullptr);
    salon.InitializeSystem();
    for (const auto& slot : salon.OwnSlots()) slot->SetPresenter(&presenter);
    auto* table = dynamic_cast<IWorkplace*>(&Model("ManicureTable"));
    // Jane is tied to the table before the save is read, because restoring looks for the employee
    // of a placed workplace.
    jane.workplace = table;

    // A save that had her table placed and her tips: restoring seats her there, tips and all.
    SerializedSalon saved;
    // The area comes with the record, so the hall does not have to be opened by hand.
    saved.AreaList.push_back({3, 0, "MainArea", {}, {}});
    SerializedEquipment record;
    record.ID = "ManicureTable";
    // The state the item is restored into. With 3 it stands in its place at once.
    record.State = 3;
    record.PlacedArea = "MainArea";
    record.PlacedIndex = 2;
    saved.EquipmentList.push_back(record);
    // The 7 is her tips, which must come back along with her seat.
    saved.EmployeeList.push_back({"Jane", 0, 0, 7, {}});
    EXPECT_FALSE(salon.HasTipsToCollect().Value());
    salon.Deserialize(&saved);
    EXPECT_EQ(salon.FindEmployee("Jane"), &jane);
    EXPECT_EQ(jane.tips.Value(), 7);
    EXPECT_EQ(salon.FindWorkplace(WorkType::Manicure, true), table);
    EXPECT_EQ(salon.GetRandomAvailableWorkPlace(), table);
    EXPECT_EQ(salon.Serialize().EmployeeList.size(), 1u);

    EXPECT_TRUE(salon.HasTipsToCollect().Value()) << "her restored tips wait to be collected";
    // The flag follows her tips as they change and needs no further call on the salon.
    jane.tips.Set(0);
    EXPECT_FALSE(salon.HasTipsToCollect().Value());

    // Without her table she is no longer counted as an employee of the salon, and no workplace is
    // left to pick.
    salon.DeconstructEquipment(Model("ManicureTable"));
    EXPECT_EQ(salon.FindEmployee("Jane"), nullptr);
    EXPECT_EQ(salon.GetRandomAvailableWorkPlace(), nullptr);
}

// ---- timers and speed-ups

TEST_F(SalonTest, AnAreaIsBuiltOnItsTimerAndOpensOnConfirmation) {
    Start();
    OpenMain();
    // Leaves 100 coins after the price of 500.
    PlayerData::SetSoft(600);
    BaseArea& side = *salon.FindArea("SideArea");
    ASSERT_TRUE(side.TryBuy(nullptr));
    EXPECT_EQ(PlayerData::SoftMoney(), 100);
    salon.UpdateStateTimers();
    EXPECT_EQ(side.StateLeftTime().Value(), 60);
    // Leaves 500 of the 60,000 milliseconds. Rounding down would show 0 while the room is still
    // being built.
    time.nowMs += 59'500;
    salon.UpdateStateTimers();
    EXPECT_EQ(side.StateLeftTime().Value(), 1);  // half a second left rounds up
    // The last half second brings the timer to its end. The area is then complete but not yet
    // open: that takes the player's confirmation.
    time.nowMs += 500;
    salon.UpdateStateTimers();
    EXPECT_EQ(side.State().Value(), ConstructableState::Complete);
    side.OnCompletedPressed();
    EXPECT_TRUE(side.IsAvailable());
    EXPECT_TRUE(salon.IsAreaAvailable(std::vector<std::string>{"MainArea", "SideArea"}));
}

TEST_F(SalonTest, SpeedupsOnlyShortenARunningTimer) {
    Start();
    OpenMain();
    BaseArea& side = *salon.FindArea("SideArea");
    ASSERT_TRUE(side.TryBuy(nullptr));
    salon.UpdateStateTimers();
    bool succeeded = false;
    // The true asks for the speed-up paid with gems. It ends the timer at once and calls the
    // success callback.
    salon.TrySpeedup(side, true, [&] { succeeded = true; }, {});
    EXPECT_TRUE(succeeded);
    EXPECT_EQ(side.State().Value(), ConstructableState::Complete);
    // Kept to show that the later calls do not move the end time of a finished construction.
    const std::int64_t endTime = side.StateEndTime();

    // An advert that outlasted the timer, or a second gem tap, finds nothing to speed up.
    bool again = false, failed = false;
    // Empty callbacks are allowed. On a finished area neither the success nor the failure callback
    // runs, since there was nothing to attempt.
    salon.TrySpeedup(side, false, {}, {});
    salon.TrySpeedup(side, true, [&] { again = true; }, [&] { failed = true; });
    side.Speedup(100);
    EXPECT_FALSE(again);
    EXPECT_FALSE(failed);
    EXPECT_EQ(side.StateEndTime(), endTime);
    EXPECT_EQ(side.State().Value(), ConstructableState::Complete);
}

// ---- income and purchase queries

struct IncomeCase {
    const char* name;
    // Flow is customers per minute and the speeds are seconds per customer, so a speed of 12 lets
    // 60 / 12 = 5 through in a minute.
    float flow, receptionSpeed, registerSpeed;
    std::vector<std::pair<float, float>> workplaces;  // income, speed
    float expected;
};

TEST_F(SalonTest, IncomePerMinuteIsTheAverageOfWhatEachWorkplaceLetsThrough) {
    // A workplace serves the smallest of flow, reception, register and its own rate. Second case:
    // min(3, 2, 6, 5) = 2, times 50 is 100. Third: 1 x 100 and 3 x 300 average to 500. Fourth: the
    // register allows 2, times 10 is 20.
    const std::vector<IncomeCase> cases = {
        {"no service workplace", 3, 30, 10, {}, 0},
        {"reception speed limits", 3, 30, 10, {{50, 12}}, 100},
        {"each its own limit", 10, 6, 6, {{100, 60}, {300, 20}}, 500},
        {"register limits", 100, 1, 30, {{10, 1}}, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own catalogue, factory and salon, so tables from one case do not
        // enter the average of the next.
        TestCatalogue cat;
        cat.items = {{"Reception"}, {"CashRegister"}};
        SalonLayout lay;
        lay.areas = {Area("MainArea", "MainArea", 0)};
        for (std::size_t i = 0; i < c.workplaces.size(); ++i) {
            const std::string id = "Table" + std::to_string(i);
            cat.items.push_back({id, EquipmentType::Workplace, WorkType::Manicure});
            // A place has to be in both the catalogue and the layout, with the same index and id.
            cat.slots.push_back(SlotConfig("MainArea", EquipmentType::Workplace, static_cast<int>(i), {id}));
            lay.slots.push_back({"MainArea", EquipmentType::Workplace, static_cast<int>(i), {id}});
        }
        TestFactory models(cat, time);
        SalonContainer s;
        s.Inject(cat, models, lay, scheduler, time, &cat, &cat, nullptr, nullptr, {}, nullptr);
        s.InitializeSystem();
        for (const auto& slot : s.OwnSlots()) slot->SetPresenter(&presenter);
        s.Buy("MainArea");
        // Reception and register get their numbers but are not bought here. Their models are
        // enough for the income sum, while the tables must be placed to count.
        models.models["Reception"]->AddProperty(EquipmentPropertyType::CustomersFlow, c.flow);
        models.models["Reception"]->AddProperty(EquipmentPropertyType::Speed, c.receptionSpeed);
        models.models["CashRegister"]->AddProperty(EquipmentPropertyType::Speed, c.registerSpeed);
        for (std::size_t i = 0; i < c.workplaces.size(); ++i) {
            TestEquipment& table = *models.models["Table" + std::to_string(i)];
            table.AddProperty(EquipmentPropertyType::Income, c.workplaces[i].first);
            table.AddProperty(EquipmentPropertyType::Speed, c.workplaces[i].second);
            s.BuyEquipment(table, true);
        }
        s.RecalculateIncomePerMinute();
        EXPECT_FLOAT_EQ(s.IncomePerMinute(), c.expected);
    }
}

TEST_F(SalonTest, TheIncomeLoopRecomputesEveryFiveSecondsAndEndsWithTheSalon) {
    // Held by pointer so that the test can end the salon while the scheduler goes on running.
    auto salonOwned = std::make_unique<SalonContainer>();
    salonOwned->Inject(catalogue, factory, layout, scheduler, time, &catalogue, &catalogue, nullptr, nullptr,
                       {}, nullptr);
    salonOwned->InitializeSystem();
    for (const auto& slot : salonOwned->OwnSlots()) slot->SetPresenter(&presenter);
    salonOwned->Buy("MainArea");
    Model("Reception").AddProperty(EquipmentPropertyType::CustomersFlow, 3);
    Model("Reception").AddProperty(EquipmentPropertyType::Speed, 30);
    Model("CashRegister").AddProperty(EquipmentPropertyType::Speed, 10);
    Model("ManicureTable").AddProperty(EquipmentPropertyType::Income, 50);
    Model("ManicureTable").AddProperty(EquipmentPropertyType::Speed, 12);
    salonOwned->BuyEquipment(Model("ManicureTable"), true);
    // Placing a table does not update the income by itself: the figure waits for the next turn of
    // the loop.
    EXPECT_EQ(salonOwned->IncomePerMinute(), 0.0f);
    // 60 frames of 0.1 seconds make 6 seconds, enough to pass the five-second mark once. The
    // result is 50 times the 2 customers a minute that the reception lets through.
    for (int frame = 0; frame < 60; ++frame) {
        clock.Advance(engine::Seconds(0.1));
        scheduler.Update();
    }
    EXPECT_FLOAT_EQ(salonOwned->IncomePerMinute(), 100.0f);
    EXPECT_GT(scheduler.RunningTasks(), 0u);
    salonOwned.reset();
    // The scheduler needs one more update past the loop's next due time. The task must then end
    // without touching the salon that is gone.
    clock.Advance(engine::Seconds(6));
    scheduler.Update();
    EXPECT_EQ(scheduler.RunningTasks(), 0u);
}

TEST_F(SalonTest, EquipmentForPurchaseFallsBackToTheNearestClosedArea) {
    Start();
    OpenMain();
    // Starts with a leftover value to show that the call clears it when no area has to be bought
    // first.
    std::string dependsOn = "stale";
    auto offered = salon.GetAvailableEquipmentForPurchase(EquipmentType::Workplace, &dependsOn);
    EXPECT_EQ(offered.size(), 3u);
    EXPECT_EQ(dependsOn, "");
    // With the hall's three workplaces owned, the next thing to offer is the hair table. It stands
    // in a closed room, so the area to buy first is named with it.
    for (const char* id : {"Reception", "CashRegister", "ManicureTable"}) Place(id);
    offered = salon.GetAvailableEquipmentForPurchase(EquipmentType::Workplace, &dependsOn);
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0]->ID(), "HairdressTable");
    EXPECT_EQ(dependsOn, "SideArea");

    // Each tab's type gets its own area: decor of the open hall is offered with no area to buy.
    offered = salon.GetAvailableEquipmentForPurchase(EquipmentType::Decor, &dependsOn);
    EXPECT_EQ(offered.size(), 2u);
    EXPECT_EQ(dependsOn, "");
}

TEST_F(SalonTest, ClosedAreasBeyondTheMarginAreNotOffered) {
    // Set before Start, so the salon sees the high level from the beginning. At level 3 the same
    // room is offered, as the test above shows, and at 125 it is too far off.
    layout.areas[1].dependency.levelRequire = 125;
    Start();
    OpenMain();
    for (const char* id : {"Reception", "CashRegister", "ManicureTable"}) Place(id);
    std::string dependsOn;
    EXPECT_TRUE(salon.GetAvailableEquipmentForPurchase(EquipmentType::Workplace, &dependsOn).empty());
    EXPECT_EQ(dependsOn, "");
}

TEST_F(SalonTest, TheCheapestUpgradeSkipsMaxedProperties) {
    Start();
    OpenMain();
    // A price of -1 means that the property is at its top level. Taken as a number it would win as
    // the cheapest, so it has to be skipped.
    Model("Reception").AddProperty(EquipmentPropertyType::Speed, 1, -1);
    IEquipmentProperty& cheap = Model("ManicureTable").AddProperty(EquipmentPropertyType::Income, 1, 40);
    // Same price as the table's property. The tie has to go to the table, which is placed before
    // the register.
    Model("CashRegister").AddProperty(EquipmentPropertyType::Speed, 1, 40);
    for (const char* id : {"Reception", "ManicureTable", "CashRegister"}) Place(id);
    EXPECT_EQ(salon.GetTheCheapestPropertyForUpgrade(), &cheap);
}

TEST_F(SalonTest, SkinOffersLeaveOutDecorWithoutLooks) {
    Start();
    // The hall is open and the lamp not yet bought, so the lamp can be offered with the look it
    // would come with.
    OpenMain();
    Place("ManicureTable");
    const auto offers = salon.GetAvailableSkinsForPurchase();
    std::vector<std::string> ids;
    for (const auto& [model, skin] : offers) ids.push_back(model->ID() + ":" + skin->Id());
    // The table's second look, and the lamp through its first; the vase has no look to offer.
    EXPECT_EQ(ids, (std::vector<std::string>{"ManicureTable:gold", "Lamp:default"}));
}

TEST_F(SalonTest, RandomSkinsNeedEnoughCandidates) {
    Start();
    OpenMain();
    Place("ManicureTable");  // two candidates: the table's gold and the lamp
    // Asking for 0 fails as well as asking for more than the two there are. A shortage gives no
    // partial reward.
    const std::vector<std::pair<std::int32_t, bool>> cases = {{0, false}, {1, true}, {2, true}, {3, false}};
    for (const auto& [number, expected] : cases) {
        std::vector<RewardConfig> rewards;
        EXPECT_EQ(salon.TryGetRandomSkinsForReward(number, rewards), expected) << number;
        if (expected) {
            EXPECT_EQ(rewards.size(), static_cast<std::size_t>(number));
            for (const auto& reward : rewards) EXPECT_EQ(reward.GetRewardType(), RewardType::Skin);
        }
    }
}

// ---- save and restore

TEST_F(SalonTest, ASalonWithoutOpenAreasSavesNoLists) {
    Start();
    // Progress exists, so the empty list below comes from no area being open and not from there
    // being nothing to save.
    Model("Vase").SetLevel(3);
    const SerializedSalon data = salon.Serialize();
    EXPECT_TRUE(data.AreaList.empty());
    EXPECT_TRUE(data.EquipmentList.empty());
}

TEST_F(SalonTest, SaveRestoreSaveGivesTheSameDocument) {
    Start();
    OpenMain();
    for (const char* id : {"Reception", "CashRegister", "ManicureTable", "Lamp"}) Place(id);
    Model("ManicureTable").SetLevel(7);
    Model("ManicureTable").Skins().SetSkinAsAvailable("gold");
    Model("ManicureTable").Skins().SetCurrentSkin("gold");
    // The vase was removed but kept its level: it must survive as progress, not as owned.
    Model("Vase").SetLevel(4);
    // Puts a running construction into the save, next to the finished hall.
    ASSERT_TRUE(salon.FindArea("SideArea")->TryBuy(nullptr));
    salon.UpdateStateTimers();
    const SerializedSalon first = salon.Serialize();

    // New models from the same catalogue, so whatever they show after the restore came from the
    // record.
    TestFactory models(catalogue, time);
    SalonContainer restored;
    restored.Inject(catalogue, models, layout, scheduler, time, &catalogue, &catalogue, nullptr, nullptr, {},
                    nullptr);
    restored.InitializeSystem();
    for (const auto& slot : restored.OwnSlots()) slot->SetPresenter(&presenter);
    int gained = 0;
    // Subscribed before the restore, because the gains are announced while the record is read.
    auto subscription = EventsHolder<OnEquipmentGained>::Subscribe(
        restored, std::function<void(const OnEquipmentGained&)>([&](const OnEquipmentGained&) { ++gained; }));
    restored.Deserialize(&first);
    EXPECT_TRUE(restored.IsDeserialized().Value());
    // Reception, register, table and lamp are announced, one each.
    EXPECT_EQ(gained, 4);  // the vase's record carries progress only
    EXPECT_FALSE(models.models["Vase"]->IsGained());
    EXPECT_EQ(models.models["Vase"]->Level().Value(), 4);
    EXPECT_TRUE(models.models["Lamp"]->IsAvailable());
    EXPECT_EQ(restored.FindArea("SideArea")->State().Value(), ConstructableState::Construction);

    const SerializedSalon second = restored.Serialize();
    // Comparing the whole text also catches a field that is lost, added or written in another
    // order.
    EXPECT_EQ(engine::ToJsonText(second), engine::ToJsonText(first));
}

TEST_F(SalonTest, AConstructionThatEndedWhileClosedIsCompleteAfterRestore) {
    Start();
    OpenMain();
    ASSERT_TRUE(salon.FindArea("SideArea")->TryBuy(nullptr));
    const SerializedSalon saved = salon.Serialize();
    // An hour passes, far more than the 60 seconds the room needs.
    time.nowMs += 3'600'000;
    TestFactory models(catalogue, time);
    TestStates loading;
    // Marks the game as still loading while the save is restored.
    loading.loading = true;
    SalonContainer restored;
    restored.Inject(catalogue, models, layout, scheduler, time, &catalogue, &catalogue, &loading, nullptr, {},
                    nullptr);
    restored.InitializeSystem();
    int saves = 0;
    auto subscription = EventsHolder<OnNeedsToSave>::Subscribe(
        restored, std::function<void(const OnNeedsToSave&)>([&](const OnNeedsToSave&) { ++saves; }));
    restored.Deserialize(&saved);
    // The room is finished but waits for confirmation, just as when the timer ends during play.
    EXPECT_EQ(restored.FindArea("SideArea")->State().Value(), ConstructableState::Complete);
    EXPECT_TRUE(restored.FindArea("MainArea")->IsAvailable());
    // The change to complete happens inside the restore and must not set off a save of
    // half-restored data.
    EXPECT_EQ(saves, 0) << "restoring asks for no save";
}

TEST_F(SalonTest, AnItemWhoseSavedPlaceIsGoneStandsInItsNextPlace) {
    Start();
    SerializedSalon saved;
    saved.AreaList.push_back({3, 0, "MainArea", {}, {}});
    SerializedEquipment table;
    table.ID = "ManicureTable";
    table.State = 3;
    table.PlacedArea = "MainArea";
    // The hall's places end at 5. The table is not lost but goes to place 2, the one made for it.
    table.PlacedIndex = 9;  // the plan no longer has this place
    saved.EquipmentList.push_back(table);
    SerializedEquipment elsewhere;
    elsewhere.ID = "HairdressTable";
    elsewhere.State = 3;
    // The side room is missing from the saved areas and so stays closed, yet the item is put back
    // in its place there. Restoring does not apply the rule that stops a purchase for a closed
    // room.
    elsewhere.PlacedArea = "SideArea";  // a closed room's slot exists before the save is read
    elsewhere.PlacedIndex = 0;
    saved.EquipmentList.push_back(elsewhere);
    salon.Deserialize(&saved);
    EXPECT_TRUE(Model("ManicureTable").IsAvailable());
    EXPECT_EQ(Model("ManicureTable").PlacedSlot().Index(), 2);
    EXPECT_TRUE(Model("HairdressTable").IsAvailable());
}

}  // namespace
}  // namespace veloria
