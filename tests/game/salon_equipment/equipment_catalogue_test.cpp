/*
 * Exercises the equipment catalogue, construction prices, view templates and model factory on the
 * fixture's small design, in which some entries are incomplete. Lookups go straight to the design
 * objects; the factory then joins config, price and template into one model per id, and models
 * answer for points and seats once placed in a slot. Refusals are mostly seen as a null result
 * plus a logged error, so many tests take the error count first and compare the difference.
 */
#include "equipment_fixture.h"

#include "engine/core/log.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/events/simulation_events.h"
#include "game/framework/rewards/reward_config.h"
#include "game/salon/equipment/equipment_models.h"

#include <map>

namespace equipment_test {
namespace {

using Ids = std::vector<std::string>;

TEST_F(EquipmentTest, ActualIdsLeaveOutDraftsAndKindlessItems) {
    // Being listed here does not mean an item can be built: Unpriced has a config and passes, yet
    // the factory refuses it for want of a construction entry. The comparison covers the order of
    // the ids as well.
    EXPECT_EQ(design.Configs.GetActualEquipmentsIds(),
              (Ids{"Reception", "ManicureTable", "CashRegister", "TipsTumba", "RestSofa", "Vase",
                   "Vase_WhiteGold", "Unpriced"}));
    const EquipmentType decor[] = {EquipmentType::Decor, EquipmentType::WorkplaceDecor};
    EXPECT_EQ(design.Configs.GetActualEquipmentsIds(decor), (Ids{"Vase", "Vase_WhiteGold", "Unpriced"}));
}

TEST_F(EquipmentTest, CatalogueLookups) {
    const IEquipmentsConfigs& c = design.Configs;
    // None means no filter, so the ids allowed in the area come back as they are, even Ghost,
    // which has no config. Filtering by a kind needs the config to read the kind from, and so
    // drops it.
    EXPECT_EQ(
        c.GetPossibleEquipmentInArea("MainArea", EquipmentType::None),
        (Ids{"Reception", "ManicureTable", "RestSofa", "TipsTumba", "Vase", "Vase_WhiteGold", "Ghost"}));
    EXPECT_EQ(c.GetPossibleEquipmentInArea("MainArea", EquipmentType::Decor), (Ids{"Vase", "Vase_WhiteGold"}))
        << "an id without a config is dropped when a kind is asked for";
    EXPECT_EQ(c.GetEmployeeWorkplace("Jane"), "ManicureTable");
    // An unknown employee gives an empty string, so a caller has to test for that before using the
    // result as an id.
    EXPECT_EQ(c.GetEmployeeWorkplace("Nobody"), "");
    EXPECT_EQ(c.GetEmployeeWorkType("Jane"), WorkType::Manicure);
    EXPECT_EQ(c.GetEquipmentWorkType("Reception"), WorkType::None);
    EXPECT_EQ(c.GetRequiredEquipmentIds("ManicureTable"), Ids{"Reception"});
    EXPECT_TRUE(c.GetRequiredEquipmentIds("Reception").empty());
    EXPECT_TRUE(c.IsPermanentlyPlaced("Reception"));
    EXPECT_FALSE(c.IsPermanentlyPlaced("ManicureTable"));
    EXPECT_EQ(c.GetSlotsForEquipment("ManicureTable").size(), 2U);
    EXPECT_EQ(c.GetDecorConfig("Vase")->MainId(), "Vase");
    // A skin variant is an item with its own id whose MainId leads back to the plain one. For the
    // plain item both ids are the same.
    EXPECT_EQ(c.GetDecorConfig("Vase_WhiteGold")->MainId(), "Vase");
    EXPECT_EQ(c.GetDecorConfig("Reception"), nullptr);
    EXPECT_EQ(c.MaxProgressIteration(), 7);
}

TEST_F(EquipmentTest, SlotConfigFallsBackFromIndexToTypeToArea) {
    struct Case {
        SlotKey slot;
        std::int32_t index;
        const char* area;
    };
    // Index 2 exists and answers for itself. Index 5 falls back to index 0 in the same area, and
    // an unknown area still ends at a MainArea slot. The returned config can thus carry another
    // index or area than the key, and a caller must not assume they match.
    const Case cases[] = {
        {{"MainArea", EquipmentType::Workplace, 2}, 2, "MainArea"},
        {{"MainArea", EquipmentType::Workplace, 5}, 0, "MainArea"},
        {{"MainArea", EquipmentType::WorkplaceDecor, 5}, 0, "MainArea"},
        {{"Elsewhere", EquipmentType::Decor, 9}, 0, "MainArea"},
        {{"RestArea", EquipmentType::Decor, 1}, 0, "RestArea"},
    };
    for (const Case& c : cases) {
        const IEquipmentSlotConfig* config = design.Configs.GetSlotConfig(c.slot);
        ASSERT_NE(config, nullptr);
        EXPECT_EQ(config->Index(), c.index) << c.slot.Area << " " << c.slot.Index;
        EXPECT_EQ(config->Area(), c.area);
    }
    // Only a catalogue without slots has nothing to fall back to and gives null.
    EXPECT_EQ(EquipmentsConfigs().GetSlotConfig({"MainArea", EquipmentType::Workplace, 0}), nullptr);
}

TEST_F(EquipmentTest, ConstructionEntries) {
    const IConstructionConfig& c = design.Construction;
    // The error count is shared by the whole process, so only its growth since this point says
    // anything about the lookups below.
    const auto errors = engine::log::ErrorCount();
    ASSERT_NE(c.GetConstructionConfig("RestArea"), nullptr);
    EXPECT_EQ(c.GetConstructionConfig("RestArea")->SoftCost(), 900);
    // Both this id and Unpriced further down give null; the log alone tells them apart, staying
    // silent here and growing by one there.
    EXPECT_EQ(c.GetConstructionConfig("AdditionalZoneArea"), nullptr);
    EXPECT_EQ(engine::log::ErrorCount(), errors) << "areas are looked up silently";
    EXPECT_EQ(c.GetConstructionConfig("Unpriced"), nullptr);
    EXPECT_EQ(engine::log::ErrorCount(), errors + 1);
    EXPECT_EQ(c.GetSkinCost("MainArea", SkinType::WhiteGold), 50);
    // An absent price reads as 0, so the result does not tell a free skin from one without an
    // entry.
    EXPECT_EQ(c.GetSkinCost("MainArea", SkinType::Pomella), 0) << "no entry: free";
    EXPECT_EQ(c.GetSkinCost("RestArea", SkinType::WhiteGold), 0);
    EXPECT_EQ(c.GetActualAreasIds(), (Ids{"MainArea", "RestArea"}));
}

TEST_F(EquipmentTest, FactoryPicksTheClassNamedLikeTheIdElseTheKind) {
    EXPECT_NE(dynamic_cast<CashRegister*>(factory.Create("CashRegister")), nullptr);
    EXPECT_NE(dynamic_cast<TipsTumba*>(factory.Create("TipsTumba")), nullptr);
    EXPECT_NE(dynamic_cast<RestSofa*>(factory.Create("RestSofa")), nullptr);
    IEquipment* vase = factory.Create("Vase");
    // The exact type is compared, since a dynamic_cast would also accept a class derived from
    // DecorModel. Vase has no class named after it and gets the one for its kind.
    EXPECT_EQ(typeid(*vase), typeid(DecorModel));
    // The same pointer comes back, so callers share one model and its state and must not treat
    // Create as making a fresh copy.
    EXPECT_EQ(factory.Create("Vase"), vase) << "one model per id";
    EXPECT_TRUE(dynamic_cast<DecorModel&>(*vase).IsMain());
    EXPECT_FALSE(dynamic_cast<DecorModel&>(*factory.Create("Vase_WhiteGold")).IsMain());
}

TEST_F(EquipmentTest, IncompleteDesignDataGetsNoModel) {
    const auto errors = engine::log::ErrorCount();
    EXPECT_EQ(factory.Create("Broken"), nullptr) << "kind None and no class of its own";
    EXPECT_EQ(factory.Create("Unpriced"), nullptr) << "no construction entry";
    EXPECT_EQ(factory.Create("Ghost"), nullptr) << "no config";
    // Each refusal logs exactly one error, which makes three for the three ids.
    EXPECT_EQ(engine::log::ErrorCount(), errors + 3);
}

TEST_F(EquipmentTest, WorkplaceQueries) {
    auto& table = dynamic_cast<WorkplaceModel&>(*factory.Create("ManicureTable"));
    auto& register_ = dynamic_cast<WorkplaceModel&>(*factory.Create("CashRegister"));
    EXPECT_TRUE(table.HasProperty(EquipmentPropertyType::Income));
    EXPECT_FALSE(table.HasProperty(EquipmentPropertyType::Tips));
    EXPECT_TRUE(register_.HasProperty(EquipmentPropertyType::Tips));
    EXPECT_FALSE(register_.HasProperty(EquipmentPropertyType::Income));
    EXPECT_EQ(table.WorkType(), WorkType::Manicure);
    EXPECT_FALSE(table.IsEmployerAndVisitorPlaced());
    // Before PlaceAt the workplace has no view to take its points from. Placing it is what makes
    // IsEmployerAndVisitorPlaced true and gives CustomerPoint a position.
    Slot slot("MainArea", 2);
    ASSERT_TRUE(table.PlaceAt(slot));
    EXPECT_TRUE(table.IsEmployerAndVisitorPlaced());
    EXPECT_EQ(table.CustomerPoint(), engine::Vec2(1, 2));
    EXPECT_EQ(factory.FindNamedProperty(EquipmentPropertyType::Tips),
              register_.GetProperty(EquipmentPropertyType::Tips));
    // Carrying a property is not enough to be found here: the table has Income, yet the search by
    // kind alone returns null, while Tips leads to the register.
    EXPECT_EQ(factory.FindNamedProperty(EquipmentPropertyType::Income), nullptr);
}

TEST_F(EquipmentTest, SeatsAnswerNothingUntilPlaced) {
    auto& sofa = dynamic_cast<RestSofa&>(*factory.Create("RestSofa"));
    // A null record means nothing was saved for this item.
    sofa.Deserialize(nullptr);
    // The test views never look at who sits down, so any object stands in for a customer.
    alignas(std::max_align_t) char occupant[64]{};
    IRestable& someone = *reinterpret_cast<IRestable*>(occupant);
    // The seat starts out filled, so the check after the refusal proves that TryRegister clears it
    // instead of leaving the old value behind.
    std::optional<engine::Vec2> seat = engine::Vec2(9, 9);
    EXPECT_EQ(sofa.SeatCountTotal(), 0);
    EXPECT_FALSE(sofa.TryRegister(someone, seat));
    EXPECT_FALSE(seat.has_value());
    Slot slot("MainArea", 3, EquipmentType::FunctionalEquipment);
    ASSERT_TRUE(sofa.PlaceAt(slot));
    // The view only exists after PlaceAt, so the flag cannot be set sooner. The seat count asked
    // for next already follows it.
    slot.LastView()->restable = true;
    EXPECT_EQ(sofa.SeatCountTotal(), 2);
    EXPECT_TRUE(sofa.TryRegister(someone, seat));
    EXPECT_EQ(seat, engine::Vec2(5, 6));
}

// View templates.

TEST_F(EquipmentTest, TemplateChoiceByPlaceThenAreaThenFirst) {
    EquipmentPrefabsContainer& prefabs = design.Prefabs;
    // A template is recognised by the area of its first allowed place, so the templates looked at
    // here need at least one place.
    const auto placeOf = [](const EquipmentViewTemplate* view) {
        return view->AllowedPlaces().front()._area;
    };
    // Index 2 has its own place. Index 7 has none and falls back to a template for the same area.
    // Without an area the first template wins, which is the one for RestArea.
    EXPECT_EQ(placeOf(prefabs.GetPrefab("ManicureTable", "MainArea", 2)), "MainArea");
    EXPECT_EQ(placeOf(prefabs.GetPrefab("ManicureTable", "MainArea", 7)), "MainArea");
    EXPECT_EQ(placeOf(prefabs.GetPrefab("ManicureTable", "", 0)), "RestArea");
    const auto errors = engine::log::ErrorCount();
    EXPECT_EQ(prefabs.GetPrefab("Nothing", "MainArea", 0), nullptr);
    EXPECT_FALSE(prefabs.Exists("Nothing", "MainArea", 0));
    // Exists logs an error just as GetPrefab does, so two calls make two errors; it is no silent
    // probe.
    EXPECT_EQ(engine::log::ErrorCount(), errors + 2);
    EXPECT_EQ(prefabs.GetPreview("ManicureTable"), "ManicureTable/default");
}

TEST_F(EquipmentTest, MissingTemplatesAreDroppedOnceWithAnErrorEach) {
    const auto errors = engine::log::ErrorCount();
    // The first lookup removes the entries that have no template and logs two errors. The second
    // finds the list already reduced and logs nothing, so the lookup changes the container it
    // reads.
    const EquipmentViewTemplate* vase = design.Prefabs.GetPrefab("Vase", "", 0);
    ASSERT_NE(vase, nullptr);
    EXPECT_EQ(vase->ViewClass(), "VaseView");
    EXPECT_EQ(engine::log::ErrorCount(), errors + 2);
    (void)design.Prefabs.GetPrefab("Vase", "", 0);
    EXPECT_EQ(engine::log::ErrorCount(), errors + 2);
    for (const auto& variants : design.Prefabs.Variants())
        if (variants._id == "Vase") EXPECT_EQ(variants._prefabs.size(), 1U);
}

// The tips cabinet.

TEST_F(EquipmentTest, TipsCabinetSavedTipsRead) {
    struct Case {
        const char* text;
        std::int64_t collected;
        std::int64_t limit;
    };
    // The text is collected@limit, with exactly one separator and a whole number on either side.
    // One bad half discards both, so 5@x gives 0 and 0 rather than 5 and 0. A sign is accepted and
    // not clamped.
    const Case cases[] = {{"75@100", 75, 100}, {"0@0", 0, 0}, {"abc", 0, 0},   {"5", 0, 0},
                          {"5@x", 0, 0},       {"@", 0, 0},   {"1@2@3", 0, 0}, {"-4@9", -4, 9}};
    for (const Case& c : cases) {
        EXPECT_EQ(TipsTumba::ParseAdditionalInfo(c.text), std::make_pair(c.collected, c.limit)) << c.text;
    }
}

TEST_F(EquipmentTest, TipsCabinetGrantsWhatItHoldsAndSavesIt) {
    auto& cabinet = dynamic_cast<TipsTumba&>(*factory.Create("TipsTumba"));
    std::vector<std::int64_t> granted;
    EventsHolder<OnGetReward>::Subscribe(lifetime, [&](const OnGetReward& reward) {
        for (const RewardConfig& r : reward.Rewards) granted.push_back(r.NumData());
    });
    // The event carries a factor for the tips. With nothing collected no reward is sent at all,
    // not even one of zero.
    EventsHolder<OnTipsObtained>::Invoke({2});
    EXPECT_TRUE(granted.empty()) << "nothing collected";

    SerializedEquipment record{.ID = "TipsTumba", .AdditionalInfo = "75@100"};
    cabinet.Deserialize(&record);
    EXPECT_EQ(cabinet.CollectedTips().Value(), 75);
    EXPECT_EQ(cabinet.Serialize().AdditionalInfo, "75@100");
    // 75 collected times 2 gives a single reward of 150. Granting empties the cabinet and clears
    // the limit too, so a second event would find nothing.
    EventsHolder<OnTipsObtained>::Invoke({2});
    EXPECT_EQ(granted, std::vector<std::int64_t>{150});
    EXPECT_EQ(cabinet.CollectedTips().Value(), 0);
    EXPECT_EQ(cabinet.TipsLimit().Value(), 0);

    SerializedEquipment broken{.ID = "TipsTumba", .AdditionalInfo = "lots"};
    cabinet.Deserialize(&broken);
    EXPECT_EQ(cabinet.CollectedTips().Value(), 0);
}

}  // namespace
}  // namespace equipment_test

namespace equipment_test {
namespace {

TEST(EquipmentDesignTools, SortingAllowedEquipmentByPosition) {
    EquipmentSlotConfig slot;
    slot._allowedEquipments = {"a", "b", "c", "d"};
    const std::map<std::string, int> positions{{"a", 5}, {"b", 1}, {"c", 2}, {"d", -1}};
    // A negative position goes to the end, not to the front: a plain ascending sort would give d,
    // b, c, a.
    slot.SortAllowedEquipment([&](const std::string& id) { return positions.at(id); });
    // a goes first (the list is empty), b before it, c between them, d at the end.
    EXPECT_EQ(slot.AllowedEquipments(), (std::vector<std::string>{"b", "c", "a", "d"}));
}

TEST_F(EquipmentTest, CombiningPairsUnstaffedWorkplacesWithTheirService) {
    design.Configs.CombineEmployeesAndWorkplaces();
    std::map<std::string, std::string> pairs;
    // Keyed by workplace, so the size below counts different workplaces. One without a matching
    // employee still gets an entry, with an empty name.
    for (const EmployeeWorkplace& e : design.Configs.EmployeesWorkplaces()) pairs[e._workplace] = e._employee;
    EXPECT_EQ(pairs.at("ManicureTable"), "Jane");
    EXPECT_EQ(pairs.at("Reception"), "") << "no employee serves its service";
    EXPECT_EQ(pairs.size(), 3U);
}

}  // namespace
}  // namespace equipment_test
