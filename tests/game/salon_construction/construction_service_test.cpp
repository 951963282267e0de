/*
 * Runs the construction service through whole visits: opening a target, picking an action,
 * performing it and going back. The first tests build actions directly and check their buttons and
 * prices, and the later ones drive the service and compare its state, its lists, the purse and the
 * doubles of the fixture. Events are caught by a recorder that has to exist before the call under
 * test. Expected lists are compared in order, because tests pick actions by index. Amounts start
 * from the 1'000 of each currency that the fixture sets.
 */
#include "construction_fixture.h"
#include "engine/data/json_describe.h"
#include "game/framework/events/analytics_events.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/events/window_events.h"
#include "game/salon/construction/construction_action_view.h"
#include "game/salon/construction/permanent_equipment_handler.h"
#include "game/salon/equipment/equipment_configs.h"
#include "game/startup/features/i_features_availability_service.h"

#include <gtest/gtest.h>

namespace veloria {
namespace {

using namespace veloria::testing;
using Type = ConstructionActionType;
using Buttons = std::vector<ConstructionActionType>;

/// An item with the prices a case needs.
class PricedEquipment final : public TestEquipment {
public:
    // The item is made here and not by the factory, so it belongs to no catalogue and nobody owns
    // it. Only the type and the two prices differ between cases.
    PricedEquipment(EquipmentType type, std::int64_t cost, std::int64_t hardCost, const ITimeService& time)
        : TestEquipment(EquipmentConfig("Item", "Item", "Item", type), time, {"default"}),
          _cost(cost),
          _hardCost(hardCost) {}
    [[nodiscard]] std::int64_t Cost() override { return _cost; }
    [[nodiscard]] std::int64_t HardCost() const override { return _hardCost; }

private:
    std::int64_t _cost, _hardCost;
};

/// Everything the service raises on the event bus while a test runs.
struct Recorder : engine::Owner {
    // The handlers capture this object, so it has to stay where it was created. It hears only what
    // is raised after its construction, which is why tests declare it first.
    Recorder() {
        EventsHolder<OnNeedsToSave>::Subscribe(
            *this, std::function<void(const OnNeedsToSave&)>([this](const OnNeedsToSave&) { ++saves; }));
        EventsHolder<OnFailedPurchase>::Subscribe(
            *this, std::function<void(const OnFailedPurchase&)>(
                       [this](const OnFailedPurchase& record) { failures.push_back(record.CurrencyType); }));
        EventsHolder<OnAnalyticsEvent>::Subscribe(
            *this, std::function<void(const OnAnalyticsEvent&)>(
                       [this](const OnAnalyticsEvent& record) { analytics.push_back(record); }));
    }
    int saves = 0;
    // Holds the currency that fell short, one entry for each failed purchase.
    std::vector<CurrencyType> failures;
    std::vector<OnAnalyticsEvent> analytics;
};

// ---- actions

TEST_F(ConstructionTest, EquipmentActionsOfferButtonsByPriceKindAndSlot) {
    // A price of zero means different things by type: decor without a price gets no button, while
    // furniture without one can still be bought with soft money. With both prices set, the soft
    // button comes first.
    struct Case {
        const char* name;
        EquipmentType type;
        std::int64_t cost, hardCost;
        Buttons expected;
    } const cases[] = {
        {"free decor", EquipmentType::Decor, 0, 0, {}},
        {"free furniture", EquipmentType::Workplace, 0, 0, {Type::BuySoft}},
        {"paid decor", EquipmentType::Decor, 40, 0, {Type::BuySoft}},
        {"gem-only decor", EquipmentType::Decor, 0, 15, {Type::BuyHard}},
        {"coins and gems", EquipmentType::Workplace, 100, 20, {Type::BuySoft, Type::BuyHard}},
    };
    // One empty slot serves all cases, so a difference in buttons can come only from the item.
    EquipmentSlot& empty = Slot("MainArea", 1);
    for (const Case& c : cases) {
        PricedEquipment item(c.type, c.cost, c.hardCost, time);
        EXPECT_EQ(BuyEquipmentAction(empty, item).Buttons(), c.expected) << c.name;
    }

    // The button follows from whether the slot is occupied: slot 1 is empty and gives Place, slot
    // 0 holds the reception and gives Replace. Slot 0 does not list the manicure table, and the
    // action does not mind.
    EXPECT_EQ(PlaceEquipmentAction(empty, Model("ManicureTable")).Buttons(), Buttons{Type::Place});
    EXPECT_EQ(PlaceEquipmentAction(Slot("MainArea", 0), Model("ManicureTable")).Buttons(),
              Buttons{Type::Replace});
    // A removal takes its id from whatever stands in the slot, so it names the reception here and
    // has an empty id for an empty slot.
    DeconstructEquipmentAction removal(Slot("MainArea", 0));
    EXPECT_EQ(removal.InteractionTargetId(), "Reception");
    EXPECT_TRUE(removal.IsCurrent());
    EXPECT_EQ(DeconstructEquipmentAction(empty).InteractionTargetId(), "");
    EXPECT_EQ(BuyAreaAction(Area("SideArea")).Buttons(), Buttons{Type::BuySoft});
}

TEST_F(ConstructionTest, SkinActionsApplyOwnedLooksAndSellTheOthersForGems) {
    TestPart& wall = *world.walls["MainArea"];
    ISkinsController& skins = wall.Controller();
    // The recolor becomes owned but is not put on, which gives the table a look that can be
    // applied without paying.
    skins.SetSkinAsAvailable("MainArea_wall_recolor");
    struct Case {
        std::size_t skin;
        Buttons expected;
        bool current;
        std::int64_t hardCost;
    } const cases[] = {
        {0, {}, true, 0},                  // the look in use: nothing to do
        {1, {Type::Apply}, false, 0},      // owned
        {2, {Type::BuyHard}, false, 250},  // white gold
        {3, {Type::BuyHard}, false, 250},  // pomella
    };
    for (const Case& c : cases) {
        // The wall is passed twice because it is both the area part and its own skins view.
        AreaPartSkinAction action(wall, *skins.AllSkins()[c.skin], wall);
        EXPECT_EQ(action.Buttons(), c.expected) << c.skin;
        EXPECT_EQ(action.IsCurrent(), c.current) << c.skin;
        EXPECT_EQ(action.HardCost(), c.hardCost) << c.skin;
        EXPECT_EQ(action.Cost(), 0);
    }
    // The sender comes from the kind of part, so walls and floors report different names for the
    // same sort of action.
    EXPECT_EQ(AreaPartSkinAction(wall, *skins.AllSkins()[0], wall).Sender(), "buy_walls_skin");
    TestPart& floor = *world.floors["MainArea"];
    EXPECT_EQ(AreaPartSkinAction(floor, *floor.Controller().AllSkins()[0], floor).Sender(), "buy_floor_skin");
}

TEST_F(ConstructionTest, PermanentItemsAreOfferedNowhereOnceTheyStand) {
    EquipmentsConfigs configs;
    std::string error;
    // The list of permanent items is filled from JSON text, and a parse error is printed with the
    // failure.
    ASSERT_TRUE(
        engine::OverwriteFromJsonText(R"({"_permanentlyPlacedEquipment": ["Reception"]})", configs, &error))
        << error;
    PermanentEquipmentHandler handler;
    handler.Inject(configs);
    // The handler refuses an item only while two things hold: it is on the list and it stands. The
    // manicure table is not on the list, and the reception passes again once it is deconstructed.
    EXPECT_FALSE(handler.IsPassed(Model("Reception"), Slot("MainArea", 0)));
    EXPECT_TRUE(handler.IsPassed(Model("ManicureTable"), Slot("MainArea", 1)));
    Model("Reception").Deconstruct();
    EXPECT_TRUE(handler.IsPassed(Model("Reception"), Slot("MainArea", 0)));
    // The reception is put back because the second half needs it standing to make the handler
    // refuse its slot.
    salon.PlaceEquipment(Slot("MainArea", 0), Model("Reception"));

    // Bound to the service, the reception's slot is no target: it offers nothing.
    service.Inject(salon, catalogue, scheduler, &modes, nullptr, nullptr, &world, {&handler});
    service.Open(&Slot("MainArea", 1));
    // Slot 0 drops out of the workplace targets though it is in an open area. The side room's slot
    // is absent for another reason, as that room is closed.
    const auto& targets = service.AvailableTargets().Items();
    EXPECT_EQ(targets, (std::vector<ConstructionTarget>{&Slot("MainArea", 1), &Slot("MainArea", 2)}));
    EXPECT_FALSE(service.IsSlotAvailable(Slot("MainArea", 0)));
}

// ---- entering, leaving and switching

TEST_F(ConstructionTest, OpeningWithoutATargetEntersTheModeToChooseOne) {
    // Declared before the owner, so the subscription that writes to this counter ends before the
    // counter does.
    int shown = 0;
    engine::Owner owner;
    service.OnViewInitialized().Subscribe(owner, [&] { ++shown; });
    // The empty alternative means that no target is chosen. The mode and the window still open,
    // but there is nothing to offer yet.
    service.Open(std::monostate{});
    EXPECT_EQ(modes.runs, std::vector<std::string>{"ConstructionApplicationState"});
    EXPECT_EQ(window.opens, 1);
    EXPECT_EQ(State(), ConstructionState::SelectingSlot);
    EXPECT_TRUE(service.AvailableTargets().Empty());
    EXPECT_TRUE(service.AvailableActions().Empty());
    EXPECT_EQ(shown, 1);

    // Back from choosing leaves the mode.
    service.ReturnToPreviousState();
    EXPECT_EQ(State(), ConstructionState::None);
    EXPECT_EQ(modes.current.Value(), &modes.main);
    EXPECT_EQ(window.hides, 1);
    // The mode has already been left, so there is nothing more to exit and the answer is false.
    EXPECT_FALSE(service.TryExitConstructionMode());
}

TEST_F(ConstructionTest, BackFromASlotChoosesAgainAndAnotherWindowLeavesTheMode) {
    service.Open(&Slot("MainArea", 1));
    EXPECT_EQ(State(), ConstructionState::EditingSlot);
    // Back goes up one level at a time: from editing to choosing with the target cleared, and only
    // from there out of the mode.
    service.ReturnToPreviousState();
    EXPECT_EQ(State(), ConstructionState::SelectingSlot);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(service.CurrentTarget().Value()));

    service.Open(&Slot("MainArea", 2));
    // The service listens for windows opened elsewhere. This one ends the visit outright from the
    // editing state, without stopping at the choice of a slot.
    EventsHolder<OnOpenWindow>::Invoke({nullptr, "shop"});
    EXPECT_EQ(State(), ConstructionState::None);
    EXPECT_TRUE(service.AvailableActions().Empty());
    EXPECT_EQ(service.CurrentAction().Value(), nullptr);
    EXPECT_TRUE(window.hidden);
}

// The list runs in slot order 0, 1, 2 and the walk starts in the middle, so both ends are crossed:
// next goes 1, 2, 0, then previous goes back over the start to 2 and on to 1.
TEST_F(ConstructionTest, SwitchingWrapsAroundTheTargetsOfOneKind) {
    EquipmentSlot* first = &Slot("MainArea", 0);
    EquipmentSlot* second = &Slot("MainArea", 1);
    EquipmentSlot* last = &Slot("MainArea", 2);
    service.Open(second);
    ASSERT_EQ(service.AvailableTargets().Count(), 3U);  // the side room's slot is closed
    // Each step rebuilds the list for the new slot, its occupant's removal current where there is one.
    struct Step {
        bool next;
        EquipmentSlot* expected;
        const char* current;
    } const steps[] = {{true, last, "PedicureTable"},
                       {true, first, "Reception"},
                       {false, last, "PedicureTable"},
                       {false, second, "ManicureTable"}};
    for (const Step& step : steps) {
        // Only slot 0 is occupied, so its current action is the reception's removal. The empty
        // slots start on the first item they list, which is the pedicure table for slot 2.
        service.SwitchTarget(step.next);
        EXPECT_EQ(TargetAs<EquipmentSlot>(service.CurrentTarget().Value()), step.expected);
        EXPECT_EQ(State(), ConstructionState::EditingSlot);
        EXPECT_EQ(CurrentId(), step.current);
    }

    // From a target outside the list: next opens the first, previous the last.
    service.Open(&Slot("MainArea", 3));
    // Targets are grouped by kind, and the hall has a single decor slot. Opening a workplace slot
    // next brings back the list of three, so next from slot 1 is slot 2 again.
    ASSERT_EQ(service.AvailableTargets().Count(), 1U);
    service.Open(second);
    service.SwitchTarget(true);
    EXPECT_EQ(TargetAs<EquipmentSlot>(service.CurrentTarget().Value()), last);
}

// ---- performing

TEST_F(ConstructionTest, BuyingAnItemPaysPlacesItAndGoesBackToChoosing) {
    Recorder events;
    EquipmentSlot& slot = Slot("MainArea", 1);
    service.Open(&slot);
    EXPECT_EQ(ActionIds(), (std::vector<std::string>{"ManicureTable", "PedicureTable"}));
    // With no occupant the first offer becomes current, and it is previewed in the slot without a
    // further call.
    EXPECT_EQ(CurrentId(), "ManicureTable");
    EXPECT_EQ(world.previews[&slot], "ManicureTable");

    // Index 1 is the pedicure table. Making it current swaps the preview but does not touch the
    // purse.
    service.SetCurrentAction(service.AvailableActions()[1]);
    EXPECT_EQ(world.previews[&slot], "PedicureTable");
    service.PerformCurrentAction(Type::BuySoft);
    // The table costs 100 in soft money, which leaves 900 of 1'000.
    EXPECT_EQ(PlayerData::SoftMoney(), 900);
    EXPECT_EQ(slot.CurrentEquipment(), &Model("PedicureTable"));
    EXPECT_EQ(State(), ConstructionState::SelectingSlot);
    // The preview must be gone once the real item stands there, or the slot would show both.
    EXPECT_FALSE(world.previews.contains(&slot));
    EXPECT_EQ(world.effects, 1);
    EXPECT_EQ(events.saves, 1);
    ASSERT_FALSE(events.analytics.empty());
    // Only the last record is checked, so other analytics raised on the way do not matter.
    EXPECT_EQ(events.analytics.back().values.at("result"), AnalyticsValue("place_object"));
    EXPECT_EQ(events.analytics.back().values.at("id"), AnalyticsValue("PedicureTable"));
}

TEST_F(ConstructionTest, AFailedPaymentChangesNothing) {
    Recorder events;
    // The table costs 100, so a purse of 50 cannot pay for it.
    PlayerData::SetSoft(50);
    EquipmentSlot& slot = Slot("MainArea", 1);
    service.Open(&slot);
    ConstructionAction* chosen = service.CurrentAction().Value();
    service.PerformCurrentAction(Type::BuySoft);
    EXPECT_EQ(PlayerData::SoftMoney(), 50);
    EXPECT_FALSE(slot.IsOccupied());
    // The same pointer as before shows that the offers were not rebuilt, so the player's choice
    // survives the refusal.
    EXPECT_EQ(service.CurrentAction().Value(), chosen);
    EXPECT_EQ(events.failures, std::vector<CurrencyType>{CurrencyType::Soft});
    EXPECT_EQ(events.saves, 0);
}

TEST_F(ConstructionTest, TheOccupantsRemovalIsCurrentAndRemovingOffersItAgain) {
    Recorder events;
    EquipmentSlot& slot = Slot("MainArea", 1);
    // The table is placed through the salon, which charges nothing and leaves the slot occupied
    // before the service opens it.
    salon.PlaceEquipment(slot, Model("PedicureTable"));
    service.Open(&slot);
    EXPECT_EQ(ActionIds(), (std::vector<std::string>{"ManicureTable", "PedicureTable"}));
    // The removal carries the id of the occupant it would remove, so the list of ids looks the
    // same as for an empty slot. Only the type of the action tells the two apart.
    ASSERT_NE(dynamic_cast<DeconstructEquipmentAction*>(service.CurrentAction().Value()), nullptr);
    EXPECT_EQ(CurrentId(), "PedicureTable");

    service.PerformCurrentAction(Type::Deconstruct);
    EXPECT_FALSE(slot.IsOccupied());
    // Unlike buying, removing stays on the slot, so another item can be chosen for it right away.
    EXPECT_EQ(State(), ConstructionState::EditingSlot);
    EXPECT_EQ(TargetAs<EquipmentSlot>(service.CurrentTarget().Value()), &slot);
    ASSERT_EQ(service.AvailableActions().Count(), 2U);
    // A removed item is not kept in store: the entry that was a removal is now a purchase, at the
    // price of a new one.
    EXPECT_NE(dynamic_cast<BuyEquipmentAction*>(service.AvailableActions()[1]), nullptr);
    EXPECT_EQ(events.analytics.back().values.at("result"), AnalyticsValue("delete"));
    EXPECT_EQ(events.saves, 1);
}

TEST_F(ConstructionTest, ReplacingMovesAnOwnedItemAndReportsTheChange) {
    Recorder events;
    EquipmentSlot& slot = Slot("MainArea", 1);
    salon.PlaceEquipment(slot, Model("ManicureTable"));
    // The pedicure table stands in slot 2 and is therefore already owned. That is why slot 1
    // offers it as a replacement and not for sale.
    salon.PlaceEquipment(Slot("MainArea", 2), Model("PedicureTable"));
    service.Open(&slot);
    service.SetCurrentAction(service.AvailableActions()[1]);
    EXPECT_EQ(service.CurrentAction().Value()->Buttons(), Buttons{Type::Replace});
    service.PerformCurrentAction(Type::Replace);
    EXPECT_EQ(slot.CurrentEquipment(), &Model("PedicureTable"));
    // The item that gave way is no longer gained, so having it back means buying it, while the
    // move itself left the purse at 1'000.
    EXPECT_FALSE(Model("ManicureTable").IsGained());
    EXPECT_EQ(PlayerData::SoftMoney(), 1'000);
    // The reference points into the recorder's list, so nothing that adds a record may run while
    // it is in use.
    const auto& values = events.analytics.back().values;
    EXPECT_EQ(values.at("result"), AnalyticsValue("change"));
    // The sub source names the item that left and the id names the one that came.
    EXPECT_EQ(values.at("sub_source"), AnalyticsValue("ManicureTable"));
    EXPECT_EQ(values.at("id"), AnalyticsValue("PedicureTable"));
}

TEST_F(ConstructionTest, BuyingAnAreaOpensItAndReturnsToChoosing) {
    Recorder events;
    service.Open(&Area("SideArea"));
    EXPECT_EQ(State(), ConstructionState::EditingArea);
    EXPECT_EQ(ActionIds(), std::vector<std::string>{"SideArea"});
    // The hall is already open, so the side room is the one area left to buy.
    EXPECT_EQ(service.AvailableTargets().Items(), std::vector<ConstructionTarget>{&Area("SideArea")});
    service.PerformCurrentAction(Type::BuySoft);
    // The scheduler is run for a few frames before the results are checked, as the room may not
    // have opened when the call returns.
    Tick();
    EXPECT_TRUE(Area("SideArea").IsAvailable());
    // The room's price of 500 is taken from 1'000.
    EXPECT_EQ(PlayerData::SoftMoney(), 500);
    EXPECT_EQ(State(), ConstructionState::SelectingSlot);
    EXPECT_GE(events.saves, 1);  // the salon asks for one of its own as the room opens

    // The new room's slot is now among the workplace targets.
    service.Open(&Slot("MainArea", 1));
    EXPECT_TRUE(service.AvailableTargets().Contains(&Slot("SideArea", 0)));
}

TEST_F(ConstructionTest, BuyingALookOwnsItAppliesItAndKeepsItSelected) {
    Recorder events;
    TestPart& wall = *world.walls["MainArea"];
    service.Open(&wall);
    EXPECT_EQ(State(), ConstructionState::EditingAreaPart);
    // The floor of the same hall is not among the targets, so switching stays within one kind of
    // part.
    EXPECT_EQ(service.AvailableTargets().Items(), std::vector<ConstructionTarget>{&wall});
    ASSERT_EQ(service.AvailableActions().Count(), 4U);

    // Index 3 is the pomella look, the last in the table of TestPart. Choosing it only previews it
    // on the wall.
    service.SetCurrentAction(service.AvailableActions()[3]);
    EXPECT_EQ(wall.preview, "MainArea_wall_pomella");
    service.PerformCurrentAction(Type::BuyHard);
    // Looks of this kind cost 250 in hard money, which leaves 750 of 1'000.
    EXPECT_EQ(PlayerData::HardMoney(), 750);
    EXPECT_EQ(wall.Controller().CurrentSkin().Value()->Id(), "MainArea_wall_pomella");
    // The visit stays on the wall after the purchase, and the look just bought is current. It is
    // now the one in use, so it offers no button.
    EXPECT_EQ(CurrentId(), "MainArea_wall_pomella");
    EXPECT_TRUE(service.CurrentAction().Value()->Buttons().empty());
    EXPECT_EQ(events.saves, 1);

    // An owned look is applied for nothing.
    service.SetCurrentAction(service.AvailableActions()[0]);
    service.PerformCurrentAction(Type::Apply);
    EXPECT_EQ(wall.Controller().CurrentSkin().Value()->Id(), "MainArea_wall_default");
    // The second 750 shows that going back to the default look charged nothing.
    EXPECT_EQ(PlayerData::HardMoney(), 750);
}

TEST_F(ConstructionTest, TileLabelsNameTheItemOrTheLook) {
    // Takes the place of the translations and puts the key it was asked for in brackets, so the
    // labels below reveal which key was looked up.
    const auto text = [](std::string_view key) { return "<" + std::string(key) + ">"; };
    TestPart& wall = *world.walls["MainArea"];
    const auto& skins = wall.Controller().AllSkins();
    struct Case {
        std::unique_ptr<ConstructionAction> action;
        std::string expected;
    };
    // A plain array is filled in place, while a vector made from a braced list would have to copy
    // the unique pointers. Item and area ids become upper-case keys, and a look's key comes from
    // its kind: MainArea_wall_pomella gives SKIN_POMELLA. The space at the end is part of the
    // label.
    Case cases[4] = {
        {std::make_unique<PlaceEquipmentAction>(Slot("MainArea", 1), Model("ManicureTable")),
         "<MANICURETABLE> "},
        {std::make_unique<BuyAreaAction>(Area("SideArea")), "<SIDEAREA> "},
        {std::make_unique<AreaPartSkinAction>(wall, *skins[0], wall), "<SKIN_DEFAULT> "},
        {std::make_unique<AreaPartSkinAction>(wall, *skins[3], wall), "<SKIN_POMELLA> "},
    };
    for (const Case& c : cases) EXPECT_EQ(ConstructionActionView::Label(*c.action, text), c.expected);
    // A look without a known kind in its id shows a blank label rather than its raw id.
    EXPECT_EQ(ConstructionActionView::Label(AreaPartSkinAction(wall, *skins[1], wall), text), " ");
}

/// Construction switched off or on, as the features' flags are.
class Features final : public IFeaturesAvailabilityService {
public:
    // One flag answers for every feature asked about. It is returned by reference, so the service
    // sees later changes to it.
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& IsAvailable(FeatureType) override { return flag; }
    void AffectAvailability(FeatureType, bool value) override { flag.Set(value); }
    [[nodiscard]] SerializedFeatures Serialize() const override { return {}; }
    void Deserialize(const SerializedFeatures*) override {}
    engine::Property<bool> flag{false};
};

TEST_F(ConstructionTest, WithTheFeatureOffNothingOpens) {
    Features features;
    // The fixture binds no feature service, and construction opens without one. The restriction
    // applies only once a service is bound and its flag is off, as it is here.
    service.Inject(salon, catalogue, scheduler, &modes, nullptr, &features, &world, {});
    service.Open(&Slot("MainArea", 1));
    EXPECT_EQ(State(), ConstructionState::None);
    // The refusal comes before any side effect: no mode is run and no window is opened.
    EXPECT_TRUE(modes.runs.empty());
    EXPECT_EQ(window.opens, 0);
    // The service is not bound again after the flag changes, so the flag's value at the time of
    // Open is what counts.
    features.flag.Set(true);
    service.Open(&Slot("MainArea", 1));
    EXPECT_EQ(State(), ConstructionState::EditingSlot);
}

}  // namespace
}  // namespace veloria
