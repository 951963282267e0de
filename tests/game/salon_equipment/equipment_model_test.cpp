/*
 * Checks one equipment model at a time through its life: unowned, building, complete, placed and
 * removed, together with the record it saves. A test gets a model from the fixture's factory,
 * brings it to a state by buying, placing or loading a record, and then reads its figures and the
 * traces left in the fakes. Builds advance in two steps, first the clock and then UpdateStateTime.
 * Round trips load a saved record into a model from a second factory and compare both records as
 * JSON text.
 */
#include "equipment_fixture.h"

#include "engine/core/log.h"
#include "game/framework/events/analytics_events.h"
#include "game/framework/helpers/stamps.h"
#include "game/salon/equipment/equipment_property.h"

namespace equipment_test {
namespace {

// Level starts at 0 but the gap starts at 1. View and PlacedSlot throw while nothing is placed
// instead of returning null, so callers have to check the state first.
TEST_F(EquipmentTest, NewModelStartsUnownedAtTheFirstGap) {
    EquipmentModel& table = Model("ManicureTable");
    EXPECT_EQ(table.Level().Value(), 0);
    EXPECT_EQ(table.CurrentUpgradeGap(), 1);
    EXPECT_EQ(table.ProgressIteration(), 0);
    EXPECT_EQ(table.StateLeftTime().Value(), 0);
    EXPECT_FALSE(table.IsGained());
    EXPECT_THROW((void)table.View(), std::logic_error);
    EXPECT_THROW((void)table.PlacedSlot(), std::logic_error);
}

// One row of the gap table: the interval formula to install, the level to load and the gap
// expected from them.
struct GapCase {
    const char* interval;  // the formula's text; null for no formula
    std::int32_t level;
    std::int32_t gap;
};

class GapTest : public EquipmentTest, public ::testing::WithParamInterface<GapCase> {};

// Gap g ends at interval * g * (g + 1) / 2. With interval 10 that is 10, 30, 60 and 100, so level
// 29 is still gap 2 and level 30 already opens gap 3.
TEST_P(GapTest, GapFollowsTheTriangularThresholds) {
    const GapCase c = GetParam();
    auto list = StandardFormulas();
    // The standard entry goes first, so the list holds at most one interval. Otherwise the null
    // case would still find 10.
    std::erase_if(list, [](const Formula& f) { return f.Id() == "UpgradeGapInterval"; });
    if (c.interval) list.emplace_back("UpgradeGapInterval", "", c.interval);
    UseFormulas(list);
    EquipmentModel& table = Model("ManicureTable");
    SerializedEquipment record;
    record.ID = "ManicureTable";
    record.Level = c.level;
    // Loading a record sets the level directly, which reaches two billion without that many
    // upgrades.
    table.Deserialize(&record);
    EXPECT_EQ(table.CurrentUpgradeGap(), c.gap);
}

// Rows sit on both sides of each threshold. The fallback step of 1 puts thresholds at 1, 3 and 6,
// so level 2 is gap 2 and level 3 is gap 3. In the last row gap 63246 begins at 63245 * 63246 / 2
// = 1,999,996,635 and ends at 2,000,059,881, which also shows that the search copes with levels
// near the 32-bit limit.
INSTANTIATE_TEST_SUITE_P(Levels, GapTest,
                         ::testing::Values(GapCase{"10", 0, 1}, GapCase{"10", 9, 1}, GapCase{"10", 10, 2},
                                           GapCase{"10", 29, 2}, GapCase{"10", 30, 3}, GapCase{"10", 59, 3},
                                           GapCase{"10", 60, 4}, GapCase{"10", 99, 4},
                                           // Without a usable interval the search still ends: 1 per step.
                                           GapCase{nullptr, 0, 1}, GapCase{nullptr, 1, 2}, GapCase{"0", 2, 2},
                                           GapCase{"-5", 3, 3}, GapCase{"1", 2'000'000'000, 63246}));

// The figures that depend on the gap must change together with it. Going from level 9 to 10 enters
// gap 2, so the multiplier becomes 2 * 10 and the bonus 1 + (2 - 1) * 0.5, with 0.5 taken from the
// host.
TEST_F(EquipmentTest, CrossingAGapRefreshesItsFiguresOnce) {
    EquipmentModel& table = Model("ManicureTable");
    SerializedEquipment record{.ID = "ManicureTable", .Level = 9};
    table.Deserialize(&record);
    EXPECT_EQ(table.CurrentUpgradeGap(), 1);
    EXPECT_FLOAT_EQ(table.GapMultiplier(), 10);
    EXPECT_FLOAT_EQ(table.GapBonus(), 1);
    table.IncreaseLevelByPropertyUpgrade();
    EXPECT_EQ(table.CurrentUpgradeGap(), 2);
    EXPECT_FLOAT_EQ(table.GapMultiplier(), 20);
    EXPECT_FLOAT_EQ(table.GapBonus(), 1.5f);
    // The bounds of gap 2: its first level is 10, and 30 is where gap 3 begins.
    EXPECT_EQ(table.MinLevelRelativeToProgressIteration(), 10);
    EXPECT_EQ(table.MaxLevelRelativeToProgressIteration(), 30);
}

// An interval of 0 means not found yet and must not be kept as the final answer. Level 15 tells
// the two apart: with interval 10 it lies in gap 2, while the fallback step of 1 would put it in
// gap 6.
TEST_F(EquipmentTest, AMissingIntervalIsFetchedAgainOnceItExists) {
    auto list = StandardFormulas();
    std::erase_if(list, [](const Formula& f) { return f.Id() == "UpgradeGapInterval"; });
    UseFormulas(list);
    EquipmentModel& table = Model("ManicureTable");
    table.UpdateCurrentUpgradeGap();
    EXPECT_EQ(table.GapInterval(), 0);
    list.emplace_back("UpgradeGapInterval", "", "10");
    UseFormulas(list);
    SerializedEquipment record{.ID = "ManicureTable", .Level = 15};
    table.Deserialize(&record);
    EXPECT_EQ(table.GapInterval(), 10);
    EXPECT_EQ(table.CurrentUpgradeGap(), 2);
}

// The price is taken when the build starts: 500 - 120 = 380. The end moment itself counts as
// finished, since 12 + 18 seconds is exactly the duration of 30.
TEST_F(EquipmentTest, BuyingRunsTheTimerAndAZeroDurationCompletesAtOnce) {
    PlayerData::SetSoft(500);
    EquipmentModel& table = Model("ManicureTable");
    ASSERT_TRUE(table.TryBuy(nullptr));
    EXPECT_EQ(PlayerData::SoftMoney(), 380);
    EXPECT_TRUE(table.IsConstructing());
    EXPECT_EQ(table.StateLeftTime().Value(), 30);
    time.Advance(12);
    table.UpdateStateTime();
    EXPECT_EQ(table.StateLeftTime().Value(), 18);
    time.Advance(18);
    table.UpdateStateTime();
    EXPECT_TRUE(table.IsComplete());
    // A finished build shows -1, which differs from the 0 of an item that was never bought.
    EXPECT_EQ(table.StateLeftTime().Value(), -1);

    EquipmentModel& reception = Model("Reception");
    // Needs neither a clock step nor UpdateStateTime: with 0 seconds the purchase itself ends in
    // the complete state.
    ASSERT_TRUE(reception.TryBuy(nullptr));
    EXPECT_TRUE(reception.IsComplete());
}

// A refused purchase must leave both state and coins alone. 100 is less than the table's 120 but
// covers the Reception's 60, and the second attempt leaves the remaining 40 untouched.
TEST_F(EquipmentTest, BuyingWithoutCoinsOrTwiceChargesNothing) {
    PlayerData::SetSoft(100);
    EquipmentModel& table = Model("ManicureTable");
    EXPECT_FALSE(table.TryBuy(nullptr));
    EXPECT_FALSE(table.IsGained());
    EXPECT_EQ(PlayerData::SoftMoney(), 100);

    EquipmentModel& reception = Model("Reception");
    ASSERT_TRUE(reception.TryBuy(nullptr));
    EXPECT_FALSE(reception.TryBuy(nullptr));
    EXPECT_EQ(PlayerData::SoftMoney(), 40);
}

TEST_F(EquipmentTest, SpeedupMovesOnlyARunningTimer) {
    PlayerData::SetSoft(500);
    EquipmentModel& table = Model("ManicureTable");
    // Nothing is being built yet, so the call must not start or finish anything.
    table.Speedup(10);
    EXPECT_FALSE(table.IsGained());
    ASSERT_TRUE(table.TryBuy(nullptr));
    table.Speedup(25);
    EXPECT_EQ(table.StateLeftTime().Value(), 5);
    // Longer than the 5 seconds left. The build completes inside the call, without a clock step or
    // UpdateStateTime.
    table.Speedup(10);
    ASSERT_TRUE(table.IsComplete());
    // An advert that ends after the timer must not push the end before the smallest date.
    table.Speedup(600);
    EXPECT_TRUE(table.IsComplete());
    // A completed build holds the smallest date as its end, and subtracting from that would leave
    // the valid range. The record writes the same case as 0.
    EXPECT_EQ(table.StateEndTime(), DateTime::Min());
    EXPECT_EQ(table.Serialize().StateEndTime, 0);
}

// The button leads from the model to the host's Buy, which places the item and so spawns the view,
// and then the reveal plays on that view. Pressed before the build is done, it must not reach the
// host at all.
TEST_F(EquipmentTest, CompletingPlacesThroughTheSalonAndPlaysTheReveal) {
    PlayerData::SetSoft(500);
    Slot slot("MainArea", 2);
    // Without a slot here the host would only note the purchase, and the model would not become
    // available.
    host.placeIn = &slot;
    EquipmentModel& table = Model("ManicureTable");
    table.OnCompletedPressed();
    EXPECT_TRUE(host.bought.empty()) << "only a finished build is confirmed";
    ASSERT_TRUE(table.TryBuy(nullptr));
    time.Advance(30);
    table.UpdateStateTime();
    table.OnCompletedPressed();
    ASSERT_TRUE(table.IsAvailable());
    EXPECT_EQ(slot.LastView()->spawnAnimations, 1);
}

// PlaceAt needs no purchase first, which is also how a saved item returns to its slot. Area and
// index matter: MainArea 2 is allowed by the table's second template, not its first. Slot, model
// and view must all end up pointing at each other.
TEST_F(EquipmentTest, PlacingSpawnsTheViewOfTheSlotsTemplate) {
    EquipmentModel& table = Model("ManicureTable");
    Slot slot("MainArea", 2);
    ASSERT_TRUE(table.PlaceAt(slot));
    EXPECT_TRUE(table.IsAvailable());
    EXPECT_EQ(slot.current, &table);
    EXPECT_EQ(&table.PlacedSlot(), &slot);
    View* view = slot.LastView();
    EXPECT_EQ(&table.View(), view);
    EXPECT_EQ(view->model, &table);
    EXPECT_EQ(view->area, "MainArea");
    EXPECT_GT(table.OrderMultiplier(), 0);
}

// Both refusals come before any change: an occupied slot keeps its occupant, and a missing
// template leaves the slot free and the item unowned.
TEST_F(EquipmentTest, PlacingFailsWithoutChangingAnything) {
    EquipmentModel& register_ = Model("CashRegister");
    Slot taken("MainArea", 1);
    EquipmentModel& reception = Model("Reception");
    taken.current = &reception;
    // Errors are compared with a starting count, since earlier steps may have logged some already.
    const auto errors = engine::log::ErrorCount();
    EXPECT_FALSE(register_.PlaceAt(taken));
    EXPECT_EQ(taken.current, &reception);

    // An id without view templates: the slot stays free and the model unowned.
    EquipmentModel& sofa = Model("RestSofa");
    // Emptied after the model exists. The template is looked up at placement, so the model finds
    // none even though there was one when it was created.
    design.Prefabs = EquipmentPrefabsContainer();
    Slot free("MainArea", 3);
    EXPECT_FALSE(sofa.PlaceAt(free));
    EXPECT_EQ(free.current, nullptr);
    EXPECT_FALSE(sofa.IsGained());
    EXPECT_TRUE(free.views.empty());
    EXPECT_EQ(engine::log::ErrorCount(), errors + 3) << "occupied, no template and its lookup";
}

TEST_F(EquipmentTest, DeconstructingReleasesTheSlotAndTheView) {
    EquipmentModel& sofa = Model("RestSofa");
    Slot slot("MainArea", 3);
    ASSERT_TRUE(sofa.PlaceAt(slot));
    View* view = slot.LastView();
    // Lets the one view answer as workplace and restable, so removal has to both stop the work and
    // release the occupants.
    view->restable = true;
    // The view pointer stays readable after this because the test slot owns the view.
    sofa.Deconstruct();
    EXPECT_FALSE(sofa.IsGained());
    EXPECT_EQ(slot.current, nullptr);
    EXPECT_TRUE(view->destroyed);
    EXPECT_EQ(view->released, 1);
    EXPECT_EQ(view->stops, 1);
    EXPECT_THROW((void)sofa.View(), std::logic_error);
}

// Slots come from the class in the construction entry, which Reception lacks. Slot 1 is open from
// the start. The record's 7 names no existing slot and is dropped, while 1 is kept although the
// record omits it, giving 1 and 2.
TEST_F(EquipmentTest, InfluencerSlotsOnlyForAClassedEntry) {
    EquipmentModel& reception = Model("Reception");
    EXPECT_TRUE(reception.GetInfluencersSlots().empty());
    EXPECT_TRUE(reception.Serialize().AvailableSlots.empty());

    EquipmentModel& table = Model("ManicureTable");
    ASSERT_EQ(table.GetInfluencersSlots().size(), 2U);
    EXPECT_EQ(table.Serialize().AvailableSlots, std::vector<std::int32_t>{1});
    SerializedEquipment record{.ID = "ManicureTable", .AvailableSlots = {2, 7}};
    table.Deserialize(&record);
    EXPECT_EQ(table.Serialize().AvailableSlots, (std::vector<std::int32_t>{1, 2}));
    EXPECT_TRUE(table.HasProgress()) << "an unlocked second slot is worth keeping";
}

// A badge id joins the item id and the skin id with an underscore. Marking the other two looks as
// seen clears the tab, so the default look, which loading grants, raises no badge of its own.
TEST_F(EquipmentTest, SkinBadgesOnlyOnTheSkinsTab) {
    EquipmentModel& table = Model("ManicureTable");
    table.Deserialize(nullptr);
    EXPECT_FALSE(table.HasNotifications(EquipmentInfoTab::Properties));
    EXPECT_FALSE(table.HasNotifications(EquipmentInfoTab::Influencers));
    EXPECT_TRUE(table.HasNotifications(EquipmentInfoTab::Skins));
    seen.seen = {"ManicureTable_recolor", "ManicureTable_white_gold"};
    EXPECT_FALSE(table.HasNotifications(EquipmentInfoTab::Skins));
}

// A null record means an item without a save. The default look granted this way does not count as
// progress, otherwise every untouched item would have to be saved.
TEST_F(EquipmentTest, LoadingGivesTheFirstLookAndThePreview) {
    EquipmentModel& table = Model("ManicureTable");
    table.Deserialize(nullptr);
    ASSERT_NE(table.Skins().CurrentSkin().Value(), nullptr);
    EXPECT_EQ(table.Skins().CurrentSkin().Value()->Id(), "default");
    EXPECT_EQ(table.Sprite(), "ManicureTable/default");
    EXPECT_FALSE(table.HasProgress());
}

TEST_F(EquipmentTest, PriceIsShortenedAndShownShort) {
    EquipmentModel& table = Model("ManicureTable");
    // The text stays empty until Cost has been asked for, so the order of these lines matters.
    EXPECT_EQ(table.CostString(), "");
    EXPECT_EQ(table.Cost(), 120);
    EXPECT_EQ(table.CostString(), "120");
    EXPECT_EQ(table.HardCost(), 5);
    // The construction entry does give Vase a gem price of 7, so the 0 comes from its kind and not
    // from missing data.
    EXPECT_EQ(Model("Vase").HardCost(), 0) << "decor has no gem price";
}

// Saving and loading.

std::string Json(const SerializedEquipment& record) { return engine::ToJsonText(record); }

// The record stores the moment the build ends, not the time left, so time spent with the game
// closed counts too. After 10 of 30 seconds that moment is 20,000 milliseconds ahead.
TEST_F(EquipmentTest, ARunningBuildSurvivesARestart) {
    PlayerData::SetSoft(500);
    EquipmentModel& table = Model("ManicureTable");
    table.Deserialize(nullptr);
    ASSERT_TRUE(table.TryBuy(nullptr));
    time.Advance(10);
    table.UpdateStateTime();
    const SerializedEquipment saved = table.Serialize();
    EXPECT_EQ(saved.State, 1);
    EXPECT_EQ(saved.StateEndTime, ToUnixDate(time.now) + 20'000);

    auto restarted = Restarted(nullptr);
    auto& again = dynamic_cast<EquipmentModel&>(*restarted->Create("ManicureTable"));
    // Matches a real start, where records are restored while the application is still loading.
    stateMachine.loading = true;
    again.Deserialize(&saved);
    EXPECT_TRUE(again.IsConstructing());
    EXPECT_EQ(again.StateLeftTime().Value(), 20);
    EXPECT_EQ(Json(again.Serialize()), Json(saved));
}

// The end lies one second in the past, so loading alone must finish the build, with no
// UpdateStateTime. The state change happens during loading and must not ask for a save.
TEST_F(EquipmentTest, ABuildThatEndedWhileClosedCompletesDuringLoadingWithoutSaving) {
    EquipmentModel& table = Model("ManicureTable");
    SerializedEquipment record{
        .ID = "ManicureTable", .State = 1, .StateEndTime = ToUnixDate(time.now) - 1000};
    stateMachine.loading = true;
    saveRequests = 0;
    table.Deserialize(&record);
    EXPECT_TRUE(table.IsComplete());
    EXPECT_EQ(saveRequests, 0);
    EXPECT_EQ(table.Serialize().StateEndTime, 0) << "a complete item has no timer";
}

// Each property upgrade also raises the item's level by one, so two upgrades give level 2. A
// property starts at level 1 and stands at 2 after a single upgrade. The coins are there to pay
// for both.
TEST_F(EquipmentTest, APlacedItemRoundTripsWithLevelsSkinsAndSlot) {
    PlayerData::SetSoft(1'000'000);
    EquipmentModel& table = Model("ManicureTable");
    table.Deserialize(nullptr);
    Slot slot("MainArea", 2);
    ASSERT_TRUE(table.PlaceAt(slot));
    ASSERT_TRUE(table.GetProperty(EquipmentPropertyType::Income)->TryUpgrade());
    ASSERT_TRUE(table.GetProperty(EquipmentPropertyType::Speed)->TryUpgrade());
    table.Skins().SetSkinAsAvailable("recolor");
    table.Skins().SetCurrentSkin("recolor");
    const SerializedEquipment saved = table.Serialize();
    EXPECT_EQ(saved.State, 3);
    EXPECT_EQ(saved.PlacedArea, "MainArea");
    EXPECT_EQ(saved.PlacedIndex, 2);
    EXPECT_EQ(saved.Level, 2);
    EXPECT_EQ(saved.CurrentSkin, "recolor");
    EXPECT_EQ(saved.AvailableSkins, (std::vector<std::string>{"default", "recolor"}));
    ASSERT_EQ(saved.Properties.size(), 2U);
    EXPECT_EQ(saved.Properties[0].Type, 3);
    EXPECT_EQ(saved.Properties[0].Level, 2);

    auto restarted = Restarted(nullptr);
    auto& again = dynamic_cast<EquipmentModel&>(*restarted->Create("ManicureTable"));
    stateMachine.loading = true;
    // The record says placed, but the model has no slot to attach to yet. It takes back its levels
    // and looks and stays unowned until PlaceAt is called.
    again.Deserialize(&saved);
    EXPECT_FALSE(again.IsGained()) << "the salon places it in its recorded slot";
    // Has to repeat the area and index of the first slot, because both are part of the records
    // compared below.
    Slot same("MainArea", 2);
    ASSERT_TRUE(again.PlaceAt(same));
    EXPECT_EQ(Json(again.Serialize()), Json(saved));
    EXPECT_EQ(again.GetProperty(EquipmentPropertyType::Income)->Level(), 2);
}

// Removal clears state and place but keeps the level, so an item that is no longer owned can still
// need saving. Only ResetProgress drops that.
TEST_F(EquipmentTest, ARemovedItemKeepsItsProgressForTheSave) {
    EquipmentModel& table = Model("ManicureTable");
    table.Deserialize(nullptr);
    Slot slot("MainArea", 2);
    ASSERT_TRUE(table.PlaceAt(slot));
    table.IncreaseLevelByPropertyUpgrade();
    // The level gain is shown on the slot, so it has to happen while the item is still placed.
    EXPECT_EQ(slot.upgradeAnimations, 1);
    table.Deconstruct();
    EXPECT_TRUE(table.HasProgress());
    const SerializedEquipment saved = table.Serialize();
    EXPECT_EQ(saved.State, 0);
    EXPECT_EQ(saved.PlacedArea, "");
    EXPECT_EQ(saved.Level, 1);
    table.ResetProgress();
    EXPECT_FALSE(table.HasProgress());
}

}  // namespace
}  // namespace equipment_test

namespace equipment_test {
namespace {

// Assigning a new catalogue destroys the old entries. The model must not refer into those lists,
// and the id, work type and required items are read afterwards to show that they remain intact.
TEST_F(EquipmentTest, AModelKeepsItsConfigWhenTheCatalogueIsReplaced) {
    EquipmentModel& table = Model("ManicureTable");
    // A balance snapshot that is applied again replaces the catalogue's lists.
    design.Configs = EquipmentsConfigs();
    EXPECT_EQ(table.Config().Id(), "ManicureTable");
    EXPECT_EQ(table.Config().WorkType(), WorkType::Manicure);
    EXPECT_EQ(table.Config().RequiredEquipment(), std::vector<std::string>{"Reception"});
}

}  // namespace
}  // namespace equipment_test

namespace equipment_test {
namespace {

// Reports and saves are counted separately. The zero-second Reception passes through construction
// and completion within one purchase, so both appear in the list before placement adds the third.
TEST_F(EquipmentTest, EveryStateChangeSavesAndIsReported) {
    std::vector<std::string> results;
    EventsHolder<OnAnalyticsEvent>::Subscribe(lifetime, [&](const OnAnalyticsEvent& e) {
        // The event channel is shared, so other analytics events are skipped before their values
        // are read; they need not have these keys.
        if (e.id != "construction") return;
        EXPECT_EQ(std::get<std::string>(e.values.at("via").Get()), "equipment");
        results.push_back(std::get<std::string>(e.values.at("result").Get()));
    });
    PlayerData::SetSoft(500);
    EquipmentModel& reception = Model("Reception");
    // Cleared after the coins and the model are set up, so only the purchase and later steps
    // count.
    saveRequests = 0;
    ASSERT_TRUE(reception.TryBuy(nullptr));
    Slot slot("MainArea", 0);
    ASSERT_TRUE(reception.PlaceAt(slot));
    reception.Deconstruct();
    EXPECT_EQ(results, (std::vector<std::string>{"Construction", "Complete", "Available"}));
    // Four saves against three reports: Deconstruct adds no entry to the list.
    EXPECT_EQ(saveRequests, 4);

    // While loading, states are restored without asking for a save, but still reported.
    stateMachine.loading = true;
    // State 2 is a completed build. The save count has to stay at 4 while the report is still
    // added.
    SerializedEquipment record{.ID = "Reception", .State = 2};
    reception.Deserialize(&record);
    EXPECT_EQ(saveRequests, 4);
    EXPECT_EQ(results.back(), "Complete");
}

}  // namespace
}  // namespace equipment_test
