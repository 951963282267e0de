/*
 * Loads the design JSON files with the game's own loaders and checks what the loaded objects
 * answer. The formula test also scans the C++ sources under src, so an id typed in code but absent
 * from the data fails here instead of at run time. The tests share two paths and a fixture that
 * resets process state; each one loads its own objects and so depends on no other. Where later
 * checks need a successful load, that load is an ASSERT.
 */
#include "engine/core/process_state.h"
#include "game/devtools/balance/balance_parser.h"
#include "game/framework/widgets/button_colors.h"
#include "game/startup/design/areas_costs_handler.h"
#include "game/startup/design/design_asset_file.h"
#include "game/startup/design/employee_progress_handler.h"
#include "game/startup/design/equipment_prices_handler.h"
#include "game/startup/design/equipment_property_handler.h"
#include "game/startup/design/equipment_resolver.h"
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
// Built from kSource, so it has to stay below it: constants in one source file are initialised in
// the order they are declared.
const std::filesystem::path kDesign = kSource / "content/design";

class DesignData : public ::testing::Test {
protected:
    // GoogleTest runs this after a failed ASSERT too, so a test that stops early still leaves
    // clean process state for the next.
    void TearDown() override { engine::ProcessState::ResetAll(); }
};

/// Every formula id that the code asks for by a literal name, with the file that asks.
std::map<std::string, std::string> FormulaIdsInCode() {
    // The formulas service's own lookups and the public calls that take a formula id.
    const std::regex call(
        R"(\b(Evaluate|TryEvaluate|IncomeFormula|IncomeFormulaLong|SkipPrice|GetValueFromCompositeFormulaId|GetIntValueFromCompositeFormulaId)\(\s*"([A-Za-z_][A-Za-z0-9_]*)\")");
    // Group 2 of the pattern is the id. Only a literal first argument matches: SkipPrice("Abc")
    // yields Abc, while an id held in a variable is not seen. A new lookup function has to be
    // added to the pattern before its calls are scanned.
    std::map<std::string, std::string> ids;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kSource / "src")) {
        const auto extension = entry.path().extension();
        if (extension != ".cpp" && extension != ".h") continue;
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        // The whole file is searched as one string, so a call whose literal sits on the next line
        // is still found. The regex iterator points into this string, which therefore has to
        // outlive the loop.
        const std::string code = text.str();
        for (std::sregex_iterator it(code.begin(), code.end(), call), end; it != end; ++it) {
            // emplace keeps the first entry, so an id used in several files is reported with
            // whichever file the directory walk reached first.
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
    // An empty scan would let the loop below pass without checking anything.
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
    // A set counts each kind once, so three skills of a single kind would give 1 here and fail.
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
        // insert reports false in second when the id is already in the set, which is how a
        // repeated property shows up.
        EXPECT_TRUE(ids.insert(property->ID).second) << property->ID << " is listed twice";
        EXPECT_GT(property->GetCost(1), 0) << property->ID;
    }
    // This needs a second pass, because a property may require one that is listed after it; the
    // set of ids is complete only now.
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
    // Equality fails both for a class that is missing and for one not named above, so new
    // equipment has to be added to the list. Turning the result into a set drops repeats and
    // order.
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
    // Walks the enumerators described to Boost.Describe, so a newly described colour is checked
    // without touching this test. Comparing the preset's own name with the one asked for also
    // catches a lookup that answers with some other preset.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Colors>>(
        [&](auto e) { EXPECT_EQ(colors.GetColors(e.value)->ColorName, e.value) << e.name; });
    for (const char* tag : {"Active", "Inactive", "Completed"}) EXPECT_EQ(colors.GetColors(tag)->Tag, tag);
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<MainWidowName>>(
        [&](auto e) { EXPECT_EQ(colors.GetColors(e.value)->Name, e.value) << e.name; });
}

TEST_F(DesignData, BrokenColourFilesKeepThePresets) {
    const auto folder = std::filesystem::temp_directory_path() / "veloria-colours-test";
    std::filesystem::create_directories(folder);
    // One holder goes through all the failing loads, so a load that cleared or half filled it
    // would show in the count of 10.
    ColorsHolder colors = ColorsHolder::Default();
    // Three depths of failure: no JSON at all, a number where a list belongs, and a well-formed
    // entry whose colour value cannot be read.
    for (const char* text : {"", "{\"_buttonsColor\": 3}",
                             "{\"_buttonsColor\": [{\"ColorName\": \"Red\", \"MainColor\": \"red\"}]}"}) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the load; opening it again replaces the previous text.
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

}  // namespace
