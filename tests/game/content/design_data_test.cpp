#include "engine/core/process_state.h"
#include "game/devtools/balance/balance_parser.h"
#include "game/framework/widgets/button_colors.h"
#include "game/goals/todo/to_do_lists_collection.h"
#include "game/goals/todo/to_do_milestones.h"
#include "game/startup/design/areas_costs_handler.h"
#include "game/startup/design/design_asset_file.h"
#include "game/startup/design/employee_progress_handler.h"
#include "game/startup/design/equipment_prices_handler.h"
#include "game/startup/design/equipment_property_handler.h"
#include "game/startup/design/equipment_resolver.h"
#include "game/startup/design/levels_handler.h"
#include "game/startup/formulas/formulas_container.h"
#include "game/startup/holders/colors_holder_file.h"

#include <gtest/gtest.h>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {

using namespace veloria;

const std::filesystem::path kSource = VELORIA_SOURCE_DIR;
const std::filesystem::path kDesign = kSource / "content/design";

class DesignData : public ::testing::Test {
protected:
    void TearDown() override { engine::ProcessState::ResetAll(); }
};

/// Every formula id that the code asks for by a literal name, with the file that asks.
std::map<std::string, std::string> FormulaIdsInCode() {
    // The formulas service's own lookups and the public calls that take a formula id.
    const std::regex call(
        R"(\b(Evaluate|TryEvaluate|IncomeFormula|IncomeFormulaLong|SkipPrice|GetValueFromCompositeFormulaId|GetIntValueFromCompositeFormulaId)\(\s*"([A-Za-z_][A-Za-z0-9_]*)\")");
    std::map<std::string, std::string> ids;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kSource / "src")) {
        const auto extension = entry.path().extension();
        if (extension != ".cpp" && extension != ".h") continue;
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        const std::string code = text.str();
        for (std::sregex_iterator it(code.begin(), code.end(), call), end; it != end; ++it) {
            ids.emplace((*it)[2], entry.path().filename().string());
        }
    }
    return ids;
}

TEST_F(DesignData, EveryFormulaTheCodeNamesExists) {
    FormulasContainer formulas;
    std::string error;
    ASSERT_TRUE(LoadDesignAsset(kDesign / "FormulasContainer.json", formulas, &error)) << error;
    const auto ids = FormulaIdsInCode();
    ASSERT_GT(ids.size(), 20u) << "the scan should find the formulas service's lookups";
    for (const auto& [id, file] : ids)
        EXPECT_NE(formulas.Get(id), nullptr) << id << " (asked for in " << file << ")";
}

TEST_F(DesignData, EmployeeSkillsCoverEveryKind) {
    EmployeeProgressHandler employees;
    std::string error;
    ASSERT_TRUE(LoadDesignAsset(kDesign / "EmployeeProgressHandler.json", employees, &error)) << error;
    std::set<ProgressType> kinds;
    for (const auto& skill : employees.Skills()) {
        kinds.insert(skill.Type);
        EXPECT_GT(skill.GetCost(1), skill.GetCost(0)) << "upgrades cost more as they go";
        EXPECT_GT(skill.GetMultiplier(50), skill.GetMultiplier(1)) << "a skill grows with its level";
        EXPECT_FALSE(skill.Borders().empty());
    }
    EXPECT_EQ(kinds.size(), 3u);
}

TEST_F(DesignData, EquipmentTablesLoad) {
    std::string error;
    EquipmentPropertyHandler properties;
    ASSERT_TRUE(LoadDesignAsset(kDesign / "EquipmentPropertyHandler.json", properties, &error)) << error;
    const auto listed = properties.GetCurrentAvailableProperties();
    ASSERT_FALSE(listed.empty());
    std::set<std::string> ids;
    for (const auto* property : listed) {
        EXPECT_TRUE(ids.insert(property->ID).second) << property->ID << " is listed twice";
        EXPECT_GT(property->GetCost(1), 0) << property->ID;
    }
    for (const auto* property : listed) {
        if (!property->RequireProperty.empty()) EXPECT_TRUE(ids.contains(property->RequireProperty));
    }

    EquipmentPricesHandler prices;
    AreasCostsHandler areas;
    ASSERT_TRUE(LoadDesignAsset(kDesign / "EquipmentPricesHandler.json", prices, &error)) << error;
    ASSERT_TRUE(LoadDesignAsset(kDesign / "AreasCostsHandler.json", areas, &error)) << error;

    EquipmentResolver resolver;
    ASSERT_TRUE(LoadDesignAsset(kDesign / "EquipmentResolver.json", resolver, &error)) << error;
    const auto all = resolver.GetAvailableEquipmentForCurrentLevel(1000);
    const std::set<std::string> classes = {
        "Reception",       "HairdressTable",   "ManicureTable", "PedicureTable", "CouchForWraps",
        "DepilationChair", "HydromassageBath", "MassageTable",  "Pilling",       "Sauna",
        "Solarium",        "VisagisteTable",   "AdsBanner",     "CatBed",        "RestChair",
        "RestSofa",        "SecondFloorSofa",  "VisitorsChair", "VisitorsSofa",  "TipsTumba",
        "CashRegister"};
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()), classes);
    const auto first = resolver.GetAvailableEquipmentForCurrentLevel(0);
    for (const char* start : {"Reception", "CashRegister", "ManicureTable"}) {
        EXPECT_NE(std::find(first.begin(), first.end(), start), first.end())
            << start << " opens at the start";
    }
}

TEST_F(DesignData, ColourPresetsCoverEveryButtonAndSlotState) {
    ColorsHolder colors;
    std::string error;
    ASSERT_TRUE(LoadColorsHolder(kDesign / "ColorsHolder.json", colors, &error)) << error;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Colors>>(
        [&](auto e) { EXPECT_EQ(colors.GetColors(e.value)->ColorName, e.value) << e.name; });
    for (const char* tag : {"Active", "Inactive", "Completed"}) EXPECT_EQ(colors.GetColors(tag)->Tag, tag);
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<MainWidowName>>(
        [&](auto e) { EXPECT_EQ(colors.GetColors(e.value)->Name, e.value) << e.name; });
}

TEST_F(DesignData, BrokenColourFilesKeepThePresets) {
    const auto folder = std::filesystem::temp_directory_path() / "veloria-colours-test";
    std::filesystem::create_directories(folder);
    ColorsHolder colors = ColorsHolder::Default();
    for (const char* text : {"", "{\"_buttonsColor\": 3}",
                             "{\"_buttonsColor\": [{\"ColorName\": \"Red\", \"MainColor\": \"red\"}]}"}) {
        std::ofstream(folder / "ColorsHolder.json") << text;
        std::string error;
        EXPECT_FALSE(LoadColorsHolder(folder / "ColorsHolder.json", colors, &error)) << text;
        EXPECT_EQ(colors.Colors.size(), 10u) << text;
    }
    std::filesystem::remove_all(folder);
}

TEST_F(DesignData, ImportSettingsLoad) {
    BalanceParserSettings settings;
    std::string error;
    EXPECT_TRUE(LoadDesignAsset(kDesign / "BalanceParser.json", settings, &error)) << error;
}

/// Every English text key, upper-cased, from every feature's file.
std::set<std::string> EnglishKeys() {
    std::set<std::string> keys;
    for (const auto& entry : std::filesystem::directory_iterator(kSource / "content/text/en")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        const std::regex key(R"re("([A-Za-z0-9_]+)"\s*:)re");
        const std::string body = text.str();
        for (std::sregex_iterator it(body.begin(), body.end(), key), end; it != end; ++it) {
            std::string name = (*it)[1];
            std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::toupper(c); });
            keys.insert(name);
        }
    }
    return keys;
}

std::string Upper(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

TEST_F(DesignData, TheToDoChainNamesRealThingsAndHasItsTexts) {
    std::string error;
    ToDoListsCollection lists;
    const auto text = ReadDesignFile(kDesign / "ToDoListsCollection.json", &error);
    ASSERT_TRUE(text && lists.Load(*text, &error)) << error;
    ToDoMilestonesHolder milestones;
    const auto scale = ReadDesignFile(kDesign / "ToDoMilestonesHolder.json", &error);
    ASSERT_TRUE(scale && milestones.Load(*scale, &error)) << error;

    EquipmentResolver resolver;
    ASSERT_TRUE(LoadDesignAsset(kDesign / "EquipmentResolver.json", resolver, &error)) << error;
    const auto equipment = resolver.GetAvailableEquipmentForCurrentLevel(1000);
    const std::set<std::string> items(equipment.begin(), equipment.end());
    const std::set<std::string> areas = {"MainArea",    "AdditionalZoneArea", "RestArea",       "ManagerArea",
                                         "OldCafeArea", "AvatarRoomArea",     "SecondFloorArea"};
    LevelsHandler levels;
    ASSERT_TRUE(LoadDesignAsset(kDesign / "LevelsHandler.json", levels, &error)) << error;
    const std::set<std::string> keys = EnglishKeys();
    using Action = ToDoEntity::TargetAction;
    // Kinds that nothing in the game moves would block their list.
    const std::set<Action> unmoved = {
        Action::UpgradeService,    Action::BuyService,   Action::UpgradeSpecial, Action::UpgradeEmployee,
        Action::ClaimAdsBonus,     Action::ClaimTips,    Action::AppointManager, Action::AddAnyDecor,
        Action::UpgradeAnyService, Action::BuyAnyService};

    const auto& all = lists.Lists();
    ASSERT_GE(all.size(), 11u);
    for (std::size_t i = 0; i < all.size(); ++i) {
        const ToDoList& list = *all[i];
        if (i < 10)
            EXPECT_EQ(list.ID, "TODOLIST_" + std::to_string(i)) << "the chain's fixed lists come first";
        EXPECT_EQ(list.RequireComplete, i == 0 ? nullptr : all[i - 1].get()) << list.ID;
        EXPECT_TRUE(keys.contains(list.ID + "_TITLE")) << list.ID;
        if (list.LevelRequire <= 27) EXPECT_TRUE(keys.contains(list.ID + "_DESCRIPTION")) << list.ID;
        EXPECT_TRUE(keys.contains(Upper(list.CharapterSpriteID))) << list.ID;
        EXPECT_FALSE(list.MandatoryEntries().empty()) << list.ID;
        std::set<std::string> ids;
        for (const bool mandatory : {true, false}) {
            for (const auto& task : mandatory ? list.MandatoryEntries() : list.AdditionalEntries()) {
                const std::string where = list.ID + " " + task->Id();
                EXPECT_TRUE(ids.insert(task->Id()).second) << where << " twice";
                if (mandatory) EXPECT_FALSE(unmoved.contains(task->Action)) << where;
                const std::string& args = task->AdditionalArgs;
                switch (task->Action) {
                    case Action::AddEquipment:
                    case Action::BuySkinForEquipment:
                        EXPECT_TRUE(items.contains(args)) << where;
                        break;
                    case Action::BuyArea:
                    case Action::CleanArea:
                        EXPECT_TRUE(areas.contains(args)) << where;
                        break;
                    case Action::UpgradeProperty: {
                        const std::regex property(
                            "(Reception(CustomersFlow|Speed))|(CashRegister(Speed|Tips))|"
                            "((ManicureTable|HairdressTable|PedicureTable|VisagisteTable|DepilationChair|"
                            "MassageTable|Sauna|HydromassageBath|Solarium|CouchForWraps|Pilling)(Income|"
                            "Speed))");
                        EXPECT_TRUE(std::regex_match(args, property)) << where;
                        break;
                    }
                    default:
                        break;
                }
                std::string key;
                switch (task->Action) {
                    case Action::AddEquipment:
                    case Action::BuyArea:
                        key = "TODO_BUILD";
                        break;
                    case Action::UpgradeProperty:
                        key = "TODO_" + Upper(args);
                        break;
                    case Action::CleanArea:
                        key = "TODO_CLEANAREA_" + Upper(args);
                        break;
                    case Action::ReachLevel:
                        key = "TODO_REACH_LEVEL";
                        break;
                    case Action::CalmScandalist:
                        key = "CALM_SCANDALIST";
                        break;
                    case Action::SendEmployeeToRest:
                        key = "SEND_EMPLOYEE_TO_REST";
                        break;
                    case Action::BuySkinForEquipment:
                        key = "TODO_BUY_EQUIPMENT_SKIN";
                        break;
                    case Action::FortuneSpinner:
                        key = "TODO_FORTUNESPINNER";
                        break;
                    case Action::GetInfluencer:
                        key = "TODO_GETINFLUENCER";
                        break;
                    case Action::AssignInfluencer:
                        key = "TODO_ASSIGNINFLUENCER";
                        break;
                    case Action::ReachCustomerFlow:
                        key = "TODO_CUSTOMERFLOW";
                        break;
                    case Action::ReachCommonEquipmentLevel:
                        key = "TODO_COMMON_EQUIPMENT_LEVEL";
                        break;
                    default:
                        key = Upper(args);
                }
                EXPECT_TRUE(keys.contains(key)) << where << " reads " << key;
                if (task->Action == Action::AddEquipment || task->Action == Action::BuyArea)
                    EXPECT_TRUE(keys.contains(Upper(args))) << where;
            }
        }
    }
    EXPECT_GE(all.back()->LevelRequire + 2, static_cast<std::int32_t>(levels.Borders().size()) - 1)
        << "the plain lists reach the last level";
    for (const char* key : {"DEFAULT_DESCRIPTION", "TODOLIST_REQUIRE_DESCRIPTION"})
        EXPECT_TRUE(keys.contains(key));
}

}  // namespace
