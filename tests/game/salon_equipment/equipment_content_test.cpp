/*
 * Cross-checks the shipped content: design data, floor plan, baked sprite sheets, formulas and
 * texts have to agree with each other and with the ids the factory knows. The fixture loads design
 * and plan before each test, while sprites, formulas and texts are read by the tests that need
 * them. Most loops run over the factory's id list, so an id added there also needs a config, a
 * price, a template, art, a slot and texts before these tests pass. The art comes from the build
 * folder and must be baked beforehand.
 */
#include "equipment_fixture.h"

#include "game/framework/localization/localization_container.h"
#include "game/salon/views/salon_plan.h"
#include "game/startup/design/design_asset_file.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>

namespace equipment_test {
namespace {

// Design, scenes and texts are read from the source tree but the art from the build tree, so a
// change to the art counts only after baking again.
const std::filesystem::path kContent = std::filesystem::path(VELORIA_SOURCE_DIR) / "content";
const std::filesystem::path kBakedArt = std::filesystem::path(VELORIA_BINARY_DIR) / "content/art";

// The list comes from the factory rather than from the catalogue, so an item absent from the
// design data fails a test instead of being passed over.
const std::vector<std::string> kIds(EquipmentFactory::EquipmentTypes.begin(),
                                    EquipmentFactory::EquipmentTypes.end());

/// Every sprite of the baked sheets, as "sheet:name".
std::set<std::string> BakedSprites() {
    std::set<std::string> sprites;
    // A folder that does not exist makes the iterator throw. A folder without sheets gives an
    // empty set, which the caller checks for.
    for (const auto& entry : std::filesystem::directory_iterator(kBakedArt)) {
        if (entry.path().extension() != ".atlas") continue;
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            constexpr std::string_view kPrefix = "sprite name=";
            if (!line.starts_with(kPrefix)) continue;
            // In a sheet room.atlas the line "sprite name=sofa x=1" has its name from position 12
            // to the blank at 16, which gives "room:sofa". Without a blank the name runs to the
            // end of the line, as substr cuts an overlong count.
            const auto end = line.find(' ', kPrefix.size());
            sprites.insert(entry.path().stem().string() + ":" +
                           line.substr(kPrefix.size(), end - kPrefix.size()));
        }
    }
    return sprites;
}

std::string Lower(std::string text) {
    // The parameter is an unsigned char because tolower is undefined for the negative values a
    // plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

/// The shipped design data, the shipped formulas and the floor plan.
class EquipmentContent : public ::testing::Test {
protected:
    EquipmentDesign design;
    SalonPlan plan;

    void SetUp() override {
        std::string error;
        // A failed ASSERT in SetUp keeps the test body from running, so the tests may rely on
        // design and plan being loaded.
        ASSERT_TRUE(design.Load(kContent / "design", &error)) << error;
        const auto planText = ReadDesignFile(kContent / "scenes/salon_plan.json", &error);
        ASSERT_TRUE(planText) << error;
        auto parsed = SalonPlan::Parse(*planText, &error);
        ASSERT_TRUE(parsed) << error;
        plan = std::move(*parsed);
    }
    // State kept for the whole process would otherwise carry over into the next test.
    void TearDown() override { engine::ProcessState::ResetAll(); }
};

TEST_F(EquipmentContent, EveryItemHasConfigEntryTemplateAndArt) {
    const std::set<std::string> sprites = BakedSprites();
    ASSERT_FALSE(sprites.empty()) << "bake the content first";
    const std::vector<std::string> actual = design.Configs.GetActualEquipmentsIds();
    for (const std::string& id : kIds) {
        SCOPED_TRACE(id);
        EXPECT_NE(std::find(actual.begin(), actual.end(), id), actual.end());
        const IEquipmentConfig* config = design.Configs.GetEquipmentConfig(id);
        ASSERT_NE(config, nullptr);
        const ConstructableConfig* entry = design.Construction.GetConstructionConfig(id);
        ASSERT_NE(entry, nullptr);
        EXPECT_LT(entry->Order(), 50);
        EXPECT_GT(entry->SoftCost(), 0);
        // The first rule ignores case, so both "Area" and "area" are refused anywhere in an id.
        // The second matches the ending exactly.
        EXPECT_EQ(Lower(id).find("area"), std::string::npos);
        EXPECT_FALSE(id.ends_with("Upgrade"));

        // Without an area this yields the first template of the item, so the checks below cover
        // that one. Templates chosen for a particular place are looked up in the slot test.
        const EquipmentViewTemplate* view = design.Prefabs.GetPrefab(id, {}, 0);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->ViewClass(), id + "View");
        EXPECT_FALSE(view->SpawnWipe().empty());
        // Every baked name contains a colon, so an empty floor patch fails here just like an
        // unknown one.
        for (const std::string& sprite : {view->SpawnWipe(), view->FloorPatch()})
            EXPECT_TRUE(sprites.contains(sprite)) << sprite;
        // An ornament appears once the upgrade progress passes its index, so index 8 needs a
        // progress of 9.
        for (const EquipmentOrnament& ornament : view->Ornaments()) EXPECT_LE(ornament._index, 8);
        if (config->Type() == EquipmentType::Workplace) {
            for (const char* point : {"CustomerPoint", "EmployeePoint"})
                EXPECT_NE(view->FindPoint(point), nullptr) << point;
            // Only the stations that move their customer for the service have a spot for it; at the others
            // the customer is served where it stands.
            const bool moves = id == "Pilling" || id == "Solarium";
            // The comparison works both ways: a station that moves its customer needs the spot,
            // and any other workplace must not have one.
            EXPECT_EQ(view->FindPoint("CustomerOverrideServicePos") != nullptr, moves) << id;
        }
        if (id == "CashRegister") EXPECT_NE(view->FindPoint("PayoffQueue0"), nullptr);
        static const std::set<std::string> kSeats = {"RestSofa", "SecondFloorSofa", "VisitorsSofa",
                                                     "VisitorsChair", "RestChair"};
        if (kSeats.contains(id)) EXPECT_NE(view->FindPoint("Seat0"), nullptr);

        const auto& looks = view->Skins();
        ASSERT_FALSE(looks.empty());
        EXPECT_LE(looks.size(), 6U);
        EXPECT_EQ(looks.front().Id(), "default");
        std::set<SkinType> types;
        for (const Skin& skin : looks) {
            EXPECT_TRUE(types.insert(skin.Type()).second) << "one look per skin type";
            // No skin id may lie inside another one: "gold" next to "rosegold" would fail. Each
            // skin takes both roles in turn, and the addresses are compared so that a skin is not
            // held against itself.
            for (const Skin& other : looks)
                if (&other != &skin) EXPECT_EQ(other.Id().find(skin.Id()), std::string::npos) << skin.Id();
            EXPECT_TRUE(sprites.contains(skin.Preview())) << skin.Preview();
            ASSERT_NE(skin.GetContent("base"), nullptr);
            for (const SkinRendererContent& content : skin.Contents())
                EXPECT_TRUE(sprites.contains(content.Sprite())) << content.Sprite();
        }
    }
}

TEST_F(EquipmentContent, SlotsMatchTheFloorPlanAndEachItemFitsItsSlots) {
    // The loop uses one index for both lists, so their lengths have to agree first. The order of
    // the slots is part of the match, not just their contents.
    ASSERT_EQ(design.Configs.Slots().size(), plan.slots.size());
    for (std::size_t i = 0; i < plan.slots.size(); ++i) {
        const auto& slot = plan.slots[i];
        const EquipmentSlotConfig& config = design.Configs.Slots()[i];
        EXPECT_EQ(config.Area(), slot.area);
        EXPECT_EQ(config.Index(), slot.index);
        EXPECT_EQ(config.AllowedEquipments(), slot.allowed);
        for (const std::string& id : slot.allowed) {
            const EquipmentViewTemplate* view = design.Prefabs.GetPrefab(id, slot.area, slot.index);
            ASSERT_NE(view, nullptr) << id;
            // A template alone proves nothing, because GetPrefab falls back to another place or to
            // the first template. Only CanBePlacedAt shows that the one found is meant for this
            // slot.
            EXPECT_TRUE(view->CanBePlacedAt(slot.area, slot.index)) << id << " at " << slot.area;
        }
    }
    for (const std::string& id : kIds) EXPECT_FALSE(design.Configs.GetSlotsForEquipment(id).empty()) << id;
}

TEST_F(EquipmentContent, CatalogueRules) {
    const EquipmentsConfigs& c = design.Configs;
    EXPECT_TRUE(c.IsPermanentlyPlaced("Reception"));
    EXPECT_TRUE(c.IsPermanentlyPlaced("CashRegister"));
    EXPECT_FALSE(c.GetObservableEquipmentIds().empty());
    for (const EquipmentConfig& config : c.Equipments())
        EXPECT_EQ(c.GetRequiredEquipmentIds(config.Id()), config.RequiredEquipment()) << config.Id();

    // Every workplace has its employee, and the employee's service is the workplace's.
    const char* employees[] = {"Alejandro", "Billy", "Courtney", "Dita",   "Gretta", "Jane",  "Kamilla",
                               "Katherine", "Matti", "Michel",   "Monica", "Rouse",  "Tamara"};
    // Inserting a workplace twice fails, and the last loop demands that every configured workplace
    // is in the set. Together they make employees and workplaces pair off one to one.
    std::set<std::string> staffed;
    for (const char* employee : employees) {
        const std::string workplace = c.GetEmployeeWorkplace(employee);
        // This has to be fatal, since the next line reads through the pointer.
        ASSERT_NE(c.GetEquipmentConfig(workplace), nullptr) << employee;
        EXPECT_EQ(c.GetEmployeeWorkType(employee), c.GetEquipmentConfig(workplace)->WorkType()) << employee;
        EXPECT_TRUE(staffed.insert(workplace).second) << workplace << " has two employees";
    }
    EXPECT_EQ(c.GetEmployeeWorkplace("Tamara"), "Reception");
    EXPECT_EQ(c.GetEmployeeWorkplace("Monica"), "CashRegister");
    for (const EquipmentConfig& config : c.Equipments())
        if (config.Type() == EquipmentType::Workplace)
            EXPECT_TRUE(staffed.contains(config.Id())) << config.Id();
}

TEST_F(EquipmentContent, AreaSkinPricesComeBeforeEquipmentAndStartIsAffordable) {
    const auto& entries = design.Construction.Constructables();
    // Everything from the first known equipment id onwards counts as the equipment part of the
    // list.
    const auto firstEquipment =
        std::find_if(entries.begin(), entries.end(), [](const ConstructableConfig& e) {
            return std::find(kIds.begin(), kIds.end(), e.Id()) != kIds.end();
        });
    // No id in that part may contain the name of a skin type in any case. An entry like
    // MainArea_WhiteGold placed after Reception would fail, and so would an equipment id with
    // "default" in it.
    for (auto it = firstEquipment; it != entries.end(); ++it)
        for (const char* type : {"Default", "Recolor", "WhiteGold", "Pomella"})
            EXPECT_EQ(Lower(it->Id()).find(Lower(type)), std::string::npos) << it->Id();
    for (const auto& area : plan.areas) {
        SCOPED_TRACE(area.id);
        ASSERT_NE(design.Construction.GetConstructionConfig(area.id), nullptr);
        // A skin without an entry costs 0, so asking for more than 0 also catches a forgotten
        // price.
        EXPECT_GT(design.Construction.GetSkinCost(area.id, SkinType::Pomella), 0);
    }
    EXPECT_EQ(design.Construction.GetConstructionConfig("MainArea")->SoftCost(), 0);

    FormulasContainer formulas;
    ASSERT_TRUE(LoadDesignAsset(kContent / "design/FormulasContainer.json", formulas));
    // The reward is evaluated without arguments. The three prices summed below may use it up
    // exactly but not exceed it; raising any of them or lowering the reward can break the start of
    // the game.
    const double welcome = formulas.Get("WelcomeRewardSoft")->Evaluate({}).Result;
    std::int64_t start = 0;
    for (const char* id : {"Reception", "ManicureTable", "CashRegister"}) {
        const ConstructableConfig* entry = design.Construction.GetConstructionConfig(id);
        start += entry->SoftCost();
        EXPECT_LT(entry->DurationInSeconds(), 60) << id << " builds in seconds";
    }
    EXPECT_LE(start, welcome);
}

TEST_F(EquipmentContent, EveryPlacedWorkplaceHasPositiveFiguresAndAnUpgradePrice) {
    FormulasContainer formulas;
    ASSERT_TRUE(LoadDesignAsset(kContent / "design/FormulasContainer.json", formulas));
    Host host(design.Construction);
    FormulasService service;
    service.Inject(formulas, host);
    ManualTime time;
    EquipmentFactory factory;
    factory.Inject(design.Configs, design.Construction, design.Prefabs, host, time, {}, service, {}, {});
    // The slots are held by pointer so that each keeps its address while the vector grows; models
    // placed in earlier rounds are not left with a slot that has moved.
    std::vector<std::unique_ptr<Slot>> slots;
    for (const std::string& id : kIds) {
        SCOPED_TRACE(id);
        IEquipment* model = factory.Create(id);
        ASSERT_NE(model, nullptr);
        model->Deserialize(nullptr);
        // Taking the front needs at least one slot for the id, a rule the slot test checks for the
        // same list.
        const IEquipmentSlotConfig& place = *design.Configs.GetSlotsForEquipment(id).front();
        slots.push_back(std::make_unique<Slot>(place.Area(), place.Index(), place.Type()));
        ASSERT_TRUE(model->PlaceAt(*slots.back()));
        for (IEquipmentProperty* property : model->Properties()) {
            EXPECT_GT(property->Value(), 0) << property->Id();
            // Plenty of money is set before each query, so lack of funds cannot be the reason for
            // an upgrade error.
            PlayerData::SetSoft(1'000'000'000);
            const EquipmentPropertyUpgradeInfo info = property->GetUpgradeInfo();
            EXPECT_EQ(info.Error, PropertyUpgradeError::None) << property->Id();
            EXPECT_GT(info.Cost, 0) << property->Id();
        }
        // Both sides are compared as truth values: a workplace must have properties, and an item
        // of any other kind must have none.
        EXPECT_EQ(model->Properties().empty(), model->Config().Type() != EquipmentType::Workplace);
    }
}

TEST_F(EquipmentContent, EveryItemAndPropertyHasItsTexts) {
    std::vector<std::string> problems;
    auto container = LocalizationContainer::LoadFolder(kContent / "text", &problems);
    // The message is only evaluated when the check fails, so front is never called on an empty
    // list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    std::set<std::string> keys;
    for (const LocalizationToken& token : container.GetTokens(TextScope::General)) keys.insert(token.Key());
    // Only the key asked for is turned to upper case, so property_Speed is looked up as
    // PROPERTY_SPEED. A token stored with lower-case letters would not be found.
    const auto has = [&](const std::string& key) {
        std::string upper = key;
        std::transform(upper.begin(), upper.end(), upper.begin(),
                       [](unsigned char c) { return std::toupper(c); });
        return keys.contains(upper);
    };
    for (const std::string& id : kIds) {
        EXPECT_TRUE(has(id)) << id;
        EXPECT_TRUE(has(id + "_DESCRIPTION")) << id;
    }
    for (const char* key :
         {"property_CustomersFlow", "property_Speed", "property_Income", "property_Tips", "skin_Default",
          "skin_Recolor", "skin_WhiteGold", "skin_Pomella", "SKIN_PREMIUM", "SKIN_POSTFIX_WHITEGOLD",
          "SKIN_POSTFIX_POMELLA", "customersFlow_suffix", "seconds_suffix"})
        EXPECT_TRUE(has(key)) << key;
    // The names come from the design data here, so an employee added there needs both a name and a
    // specialist text.
    for (const auto& pair : design.Configs.EmployeesWorkplaces()) {
        EXPECT_TRUE(has(pair._employee)) << pair._employee;
        EXPECT_TRUE(has("Specialist_" + pair._employee)) << pair._employee;
    }
}

}  // namespace
}  // namespace equipment_test
