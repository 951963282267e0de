/*
 * Checks the balance import from single sheet cells up to whole runs that turn published CSV pages
 * into design JSON files. The early tests feed text straight to the CSV splitter, the row readers
 * and the table editing calls. The later ones serve pages from a local HTTP server, put starting
 * JSON into a temporary folder, run the import on it and load the resulting files back. In such a
 * run the table list page names the documents to read, and their pages are then applied to the
 * design data in list order. Process-wide state is reset after each test, so the tests don't
 * depend on their order.
 */
#include "game/devtools/balance/balance_import.h"
#include "engine/core/process_state.h"
#include "game/boosts/buffs/baffs_handler.h"
#include "game/devtools/balance/balance_parser.h"
#include "game/framework/balance/balance_snapshots_container.h"
#include "game/salon/equipment/construction_config.h"
#include "game/salon/equipment/equipment_configs.h"
#include "game/salon/equipment/equipment_prefabs_container.h"
#include "game/salon/services/service_data.h"
#include "game/startup/design/design_asset_file.h"
#include "game/startup/design/employee_progress_handler.h"
#include "game/startup/design/gd_math_helper.h"
#include "game/startup/design/levels_handler.h"
#include "game/startup/formulas/formula_inputs.h"
#include "game/startup/formulas/formulas_container.h"
#include "game/startup/import/sheet_loader.h"
#include "platform/http_transport.h"

#include "sheet_server.h"
#include "support/server_process.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace veloria;

class BalanceImport : public ::testing::Test {
protected:
    // Runs after a failed assertion too, so state left in the process by one test can't reach the
    // next.
    void TearDown() override { engine::ProcessState::ResetAll(); }
};

TEST_F(BalanceImport, CsvKeepsQuotedCommasAndLineBreaksInOneCell) {
    // The input mixes a quoted comma, a line break inside quotes, doubled quotes, both kinds of
    // line ending and a last line with no ending. The break inside quotes must not start a new
    // row, which is why three rows are expected and not four.
    const auto rows =
        GoogleSheetUtils::GetTableFromCsv("a,\"b,c\",d\n\"two\nlines\",\"say \"\"hi\"\"\"\r\nlast");
    ASSERT_EQ(rows.size(), 3u);
    // The splitter leaves the outer quotes on the cell; they come off later, when a row reader
    // returns the text.
    EXPECT_EQ(rows[0], (std::vector<std::string>{"a", "\"b,c\"", "d"}));
    // A line break inside a cell is stored as a backslash followed by the letter n, so a cell
    // never holds a real break.
    EXPECT_EQ(rows[1][0], "\"two\\nlines\"");
    EXPECT_EQ(rows[2], std::vector<std::string>{"last"});

    BalanceTable table(rows);
    // The same cell as above, now read through a row: the outer quotes are gone and the comma
    // stays.
    EXPECT_EQ(table.Item(0).GetRaw(1), "b,c");
    EXPECT_EQ(table.Item(1).GetRaw(1), "say \"hi\"")
        << "the carriage return is trimmed, doubled quotes halve";
    // Starts non-empty to prove that a failed read clears the output instead of leaving the
    // caller's old value in it.
    std::string text = "kept";
    EXPECT_FALSE(table.Item(0).TryGetRaw(9, text));
    EXPECT_EQ(text, "");
    EXPECT_EQ(table.Item(0).GetRaw(9), "") << "past the end of the row";
}

TEST_F(BalanceImport, CellReaders) {
    struct Case {
        const char* cell;
        std::int32_t asInt;
        float asFloat;
        std::int64_t asLong;
    };
    // Integers drop commas and dots as separators, so "1,250" is 1250 and "2.5" is 25, while the
    // float reader takes either sign as the decimal point. Long values are rounded from the
    // fractional reading with halves going to the even number: 2.5 gives 2 and 3.5 gives 4. Text
    // that is not a number gives 0, and so does an integer beyond 32 bits, though the same cell
    // still fits a long.
    const Case cases[] = {
        {"1,250", 1250, 1.25f, 1}, {"\"1,250\"", 1250, 1.25f, 1},
        {"2.5", 25, 2.5f, 2},      {"3.5", 35, 3.5f, 4},
        {" -7 ", -7, -7, -7},      {"+12", 12, 12, 12},
        {"1e3", 0, 1000, 1000},    {"abc", 0, 0, 0},
        {"nan", 0, 0, 0},          {"99999999999", 0, 1e11f, 99999999999},
    };
    for (const auto& c : cases) {
        BalanceRow row({c.cell});
        EXPECT_EQ(row.GetInt(0), c.asInt) << c.cell;
        EXPECT_FLOAT_EQ(row.GetFloat(0), c.asFloat) << c.cell;
        EXPECT_EQ(row.GetLong(0), c.asLong) << c.cell;
    }
    // A space groups the thousands and the comma is the decimal point, so both conventions can
    // meet in one cell.
    BalanceRow spaced({"1 234,5"});
    EXPECT_DOUBLE_EQ(spaced.GetDouble(0), 1234.5);

    // A plus sign and "TRUE" count as true. Other words, "yes" among them, are false and raise no
    // error.
    BalanceRow flags({"+", "TRUE", "false", "yes"});
    EXPECT_TRUE(flags.GetBool(0));
    // Reading by index also moves the cursor: GetBool(0) leaves it on column 0, so the next three
    // reads take columns 1, 2 and 3. Reordering these lines changes which cell each one checks.
    EXPECT_TRUE(flags.GetNextBool()) << "the cursor goes on from the last cell read";
    EXPECT_FALSE(flags.GetNextBool());
    EXPECT_FALSE(flags.GetNextBool());
    EXPECT_EQ(BalanceRow({"key", "7"}).GetNextInt(), 7) << "the cursor starts on the key";
}

TEST_F(BalanceImport, EnumCells) {
    BalanceRow row({"Workplace_x", "-", "", "decor", "Sofa"});
    // The second argument is a suffix cut from the cell before the name is looked up, so
    // "Workplace_x" matches Workplace.
    EXPECT_EQ(row.GetEnum<EquipmentType>(0, "_x"), EquipmentType::Workplace);
    // A dash and an empty cell both mean None, which keeps an unfilled cell apart from a misspelt
    // name.
    EXPECT_EQ(row.GetEnum<EquipmentType>(1), EquipmentType::None);
    EXPECT_EQ(row.GetEnum<EquipmentType>(2), EquipmentType::None);
    // Names match without regard to case.
    EXPECT_EQ(row.GetEnum<EquipmentType>(3), EquipmentType::Decor);
    // The message is compared in full because it has to lead a designer to the bad cell; its
    // column number counts from 0. An exception of another type would escape this handler and fail
    // the test as well.
    try {
        (void)row.GetEnum<EquipmentType>(4);
        FAIL() << "an unknown name is an error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Value Sofa (column 4) is not a valid enum value of type EquipmentType");
    }
    // Work types are looked up by the short codes used in the sheets, not by their enum names.
    // IsRegistered lets a caller test a code first.
    EXPECT_EQ(WorkTypes()["пркм"], WorkType::Haircut);
    EXPECT_EQ(WorkTypes()["обрт"], WorkType::Wrapping);
    EXPECT_FALSE(WorkTypes().IsRegistered("xyz"));
}

TEST_F(BalanceImport, TableEditing) {
    BalanceTable table(
        std::vector<std::vector<std::string>>{{"A", "1"}, {"", "2"}, {"", "3"}, {"B", "4"}, {"", "5"}});
    // Each empty cell takes the nearest filled value above it, so A covers two rows below it and B
    // covers one. This is how merged cells, which export as one value and blanks, get their value
    // back.
    table.FillColumn(0);
    std::vector<std::string> filled;
    for (auto& row : table.Rows) filled.push_back(row.GetRaw(0));
    EXPECT_EQ(filled, (std::vector<std::string>{"A", "A", "A", "B", "B"}));

    // The row version carries values to the right. The first cell has nothing on its left and
    // stays empty, while the last one takes the y.
    BalanceTable wide(std::vector<std::vector<std::string>>{{"", "x", "", "", "y", ""}});
    wide.FillRow(0);
    EXPECT_EQ(wide.Item(0).Columns, (std::vector<std::string>{"", "x", "x", "x", "y", "y"}));
    std::vector<std::string> seen;
    BalanceTable sparse(std::vector<std::vector<std::string>>{{"h", "a", "", "b"}});
    // Walks row 0 from column 1, so the heading cell "h" is left out and the blank between a and b
    // is skipped.
    sparse.ForEach(0, 1, [&](const std::string& cell) { seen.push_back(cell); });
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
    seen.clear();
    // The last argument asks for empty cells too, which makes three calls instead of two.
    sparse.ForEach(0, 1, [&](const std::string& cell) { seen.push_back(cell); }, true);
    EXPECT_EQ(seen.size(), 3u);

    // Works on the table filled above: five rows of two columns become three rows of one.
    table.RemoveHeaderRows(2);
    table.RemoveColumns(1);
    EXPECT_EQ(table.Rows.size(), 3u);
    EXPECT_EQ(table.Item(0).Columns.size(), 1u);
    // Asking for more rows than remain empties the table and is not an error.
    table.RemoveHeaderRows(10);
    EXPECT_TRUE(table.Empty());
}

// The server is keyed by the whole path with its query, so the loader has to build exactly this
// text, parameters in this order, to get a page.
const std::string kPage = "/spreadsheets/d/e/doc/pub?gid=7&single=true&output=csv";

TEST_F(BalanceImport, DownloadsAPageFromTheLocalSheetServer) {
    // Five rows come out of this text: two to drop, two with figures and the empty one after the
    // final line break.
    testing_support::SheetServer server({{kPage, "h1,h2,h3,h4\nskip,,,\n1,2,3,4\n5,6,7,8\n"}});
    platform::HttpTransport transport;
    SheetHostSettings settings;
    settings.host = server.Host();
    GoogleSheetLoader loader(transport, settings);

    // The page id, the number of heading rows to drop and the number of columns to keep. With 2
    // and 3, the fourth column is cut from each row.
    GoogleSheetSetup setup{"7", 2, 3};
    // The host text already ends in a slash, so the one that opens kPage is removed before the two
    // are joined.
    EXPECT_EQ(setup.GetLink("doc", server.Host()), server.Host() + kPage.substr(1));
    BalanceTable table;
    auto result = loader.DownloadTable("doc", setup, table);
    ASSERT_TRUE(result.ok) << result.error;
    ASSERT_EQ(table.Rows.size(), 3u) << "two heading rows dropped; the final line break leaves an empty row";
    EXPECT_EQ(table.Item(0).Columns, (std::vector<std::string>{"1", "2", "3"}));

    // A second request through the same loader is needed to see the cookie: the first one goes out
    // without it, and the server's answer sets it.
    result = loader.DownloadTable("doc", setup, table);
    ASSERT_TRUE(result.ok);
    // Taken before the failing download below, so the count covers just the two requests made so
    // far.
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].find("Cookie:"), std::string::npos);
    EXPECT_NE(requests[1].find("Cookie: visit=1"), std::string::npos)
        << "the client keeps the server's cookie";

    EXPECT_FALSE(loader.DownloadTable("other", setup, table).ok) << "a 404 fails the download";
    // The table still holds rows from the earlier download, so an empty result here also shows
    // that old contents are replaced.
    GoogleSheetSetup noPage;
    EXPECT_TRUE(loader.DownloadTable("doc", noPage, table).ok);
    EXPECT_TRUE(table.Empty()) << "a setup without a page id gives an empty table";

    // The header values are compared as exact text, so a change to what the loader sends with its
    // requests has to be made here too.
    const WebClient browser = loader.CreateWebClient();
    EXPECT_EQ(browser.Headers().at("User-Agent"),
              "Mozilla/5.0 (Windows NT 6.2; WOW64; rv:22.0) Gecko/20100101 Firefox/22.0");
    EXPECT_EQ(browser.Headers().at("Accept-Encoding"), "deflate");
}

// Builds the path the loader asks for, so a page registered under it is found when the gid equals
// the page id in the settings.
std::string Page(const std::string& document, int gid) {
    return "/spreadsheets/d/e/" + document + "/pub?gid=" + std::to_string(gid) + "&single=true&output=csv";
}

/// The import's settings for the pages of the fixtures: the list at gid 1, formulas 2, levels 3, skills 4.
BalanceParserSettings FixtureSettings() {
    BalanceParserSettings settings;
    // This document holds just the list of tables. The other pages are looked up in the document
    // whose id stands in each list row, which is why docA and docB can both have a page 2.
    settings._tablesDocument = "list";
    // One heading row is dropped, and -1 puts no limit on the columns.
    settings._tables = {"1", 1, -1};
    settings._formulas = {"2", 1, -1};
    settings._levels = {"3", 1, -1};
    settings._employees = {"4", 1, -1};
    return settings;
}

/// Settings that read the table list at gid 1 of "list" and no page yet.
BalanceParserSettings ListedTables() {
    // Pages left unset are not requested, so a test adds the setup of the page it is about and
    // needs no fixtures for the rest.
    BalanceParserSettings settings;
    settings._tablesDocument = "list";
    settings._tables = {"1", 1, -1};
    return settings;
}

/// A loader of the local sheet server.
struct LocalLoader {
    explicit LocalLoader(const testing_support::SheetServer& server) : loader(transport, Settings(server)) {}
    // Static because it runs inside the constructor's initializer list, before the members exist.
    static SheetHostSettings Settings(const testing_support::SheetServer& server) {
        SheetHostSettings host;
        host.host = server.Host();
        return host;
    }
    // Must stay above the loader: members are built in declaration order, and the loader's
    // constructor is given this transport.
    platform::HttpTransport transport;
    GoogleSheetLoader loader;
};

TEST_F(BalanceImport, ImportFillsTheDesignFilesAndRecordsSnapshots) {
    // Two tables are marked for parsing and one is not. No page exists for docOld, so asking for
    // it would fail the import. Both documents give formulas and levels with different figures,
    // which shows which table wins, and docB has an empty skills page to show that it does not
    // undo what docA set.
    testing_support::SheetServer server({
        {Page("list", 1),
         "parse,name,group,version,id\n+,main-A,A,1,docA\n-,old,A,0,docOld\n+,main-B,B,1,docB\n"},
        {Page("docA", 2), "id,name,expression\nBaseIncome,Base,12\nLevelUpReward,Reward,\"b * 2, plus\"\n"},
        {Page("docA", 3),
         "level,exp,rev,price,bill,cpm,rpm,reward\n1,10,100,50,5,2,10,20\n2,40,200,90,6,3,18,30\n"},
        {Page("docA", 4), "type,begin,value,cost,per level\nFlowDuration,,1.5,100,\"2,5\"\n"},
        {Page("docB", 2), "id,name,expression\nBaseIncome,Base,15\n"},
        {Page("docB", 3),
         "level,exp,rev,price,bill,cpm,rpm,reward\n1,12,100,50,5,2,10,20\n2,50,200,90,6,3,18,30\n"},
        {Page("docB", 4), ""},
    });
    testing_support::TemporaryFolder design;
    // The figures after the type are the current multiplier, the begin multiplier, the starting
    // cost and the cost per level. They differ from the sheet's, so an updated figure can be told
    // from a kept one. The second skill has no row on any page.
    EmployeeProgressHandler employees(
        {EmployeeSkill(ProgressType::FlowDuration, 1, 0.5, 1, 1, {{1, 5, 2, 0}}),
         EmployeeSkill(ProgressType::FlowSpeedMultiplier, 2, 1, 1, 1, {})});
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the import opens it.
    std::ofstream(design.Path() / "EmployeeProgressHandler.json") << engine::ToJsonText(employees);
    // No page touches this asset. It is written with spacing of its own so that a rewrite would
    // show.
    std::ofstream(design.Path() / "MigrationRewardsConfig.json")
        << R"({"_rewards": [{"Level": 1, "SoftReward": 5}]})";

    LocalLoader local(server);
    std::string error;
    ASSERT_TRUE(ImportBalance(design.Path(), FixtureSettings(), local.loader, error)) << error;

    FormulasContainer formulas;
    ASSERT_TRUE(LoadDesignAsset(design.Path() / "FormulasContainer.json", formulas, &error)) << error;
    ASSERT_NE(formulas.Get("BaseIncome"), nullptr);
    EXPECT_EQ(formulas.Get("BaseIncome")->StringExpression(), "15")
        << "the last table parsed stays in the files";
    LevelsHandler levels;
    ASSERT_TRUE(LoadDesignAsset(design.Path() / "LevelsHandler.json", levels, &error)) << error;
    // These are the exp figures of docB; docA's 10 and 40 were replaced, not merged with them.
    EXPECT_EQ(levels.Borders(), (std::vector<std::int32_t>{12, 50}));

    EmployeeProgressHandler skills;
    ASSERT_TRUE(LoadDesignAsset(design.Path() / "EmployeeProgressHandler.json", skills, &error)) << error;
    ASSERT_EQ(skills.Skills().size(), 2u) << "an empty page keeps the skills";
    // The value column of docA changed this from 1, and docB's empty page left it alone.
    EXPECT_DOUBLE_EQ(skills.Skills()[0].CurrentMultiplier(), 1.5);
    EXPECT_DOUBLE_EQ(skills.Skills()[0].BeginMultiplier(), 0.5) << "an empty cell keeps the figure";
    // The quoted "2,5" is a decimal comma, not two cells.
    EXPECT_FLOAT_EQ(skills.Skills()[0].CostPerLevel(), 2.5f);
    // The sheet has no column for the level segments, so the one from the starting file has to
    // survive the update.
    EXPECT_EQ(skills.Skills()[0].Borders().size(), 1u);

    BalanceSnapshotsContainer snapshots;
    ASSERT_TRUE(LoadDesignAsset(design.Path() / "BalanceSnapshotsContainer.json", snapshots, &error))
        << error;
    EXPECT_EQ(snapshots.Snapshots(), (std::vector<std::string>{"main-A", "main-B"}))
        << "unparsed tables are left out";
    EXPECT_EQ(snapshots.Groups(), (std::vector<std::string>{"A", "B"}));
    for (const auto& request : server.Requests()) EXPECT_EQ(request.find("docOld"), std::string::npos);

    // Compared as raw text, since loading it as JSON would hide a change in layout.
    std::ifstream migration(design.Path() / "MigrationRewardsConfig.json");
    const std::string kept((std::istreambuf_iterator<char>(migration)), {});
    EXPECT_EQ(kept, R"({"_rewards": [{"Level": 1, "SoftReward": 5}]})")
        << "an asset no sheet changed keeps its file as written";
    // The folder had no such file and no page was set for it, so the import must not create one.
    EXPECT_FALSE(std::filesystem::exists(design.Path() / "AreasCostsHandler.json"));
}

TEST_F(BalanceImport, ServicePagesUpdateTheListedServicesByTheirIds) {
    // Three pages each carry different figures of the services and are joined by id: prices and
    // profit on 5, levels on 6, weights on 7. Ghost is in the sheet but not in the starting file.
    testing_support::SheetServer server({
        {Page("list", 1), "parse,name,group,version,id\n+,main-A,A,1,docA\n"},
        {Page("docA", 5), "id,purchase,begin,per level,profit\nNails,120,30,\"1,5\",14\nGhost,1,1,1,1\n"},
        {Page("docA", 6), "id,level\nNails,\nHair,4\n"},
        {Page("docA", 7), "id,weight\nHair,3\n"},
    });
    testing_support::TemporaryFolder design;
    std::ofstream(design.Path() / "CustomerServicesHandler.json")
        << R"({"_services": [{"_id": "Nails", "_workType": 1, "_levelRequired": 2, "_profit": 10},
                             {"_id": "Hair", "_workType": 2, "_randomWeight": 1}]})";
    BalanceParserSettings settings;
    settings._tablesDocument = "list";
    settings._tables = {"1", 1, -1};
    settings._services = {"5", 1, -1};
    settings._serviceLevels = {"6", 1, -1};
    settings._serviceWeights = {"7", 1, -1};
    LocalLoader local(server);
    std::string error;
    ASSERT_TRUE(ImportBalance(design.Path(), settings, local.loader, error)) << error;

    CustomerServicesHandler services;
    ASSERT_TRUE(LoadDesignAsset(design.Path() / "CustomerServicesHandler.json", services, &error)) << error;
    ASSERT_EQ(services._services.size(), 2u) << "a service the design data lacks is not invented";
    const ServiceData& nails = services._services[0];
    // The purchase column is the price read here, and the begin column is the cost at the starting
    // level, so mixing up the two columns would fail one of these lines.
    EXPECT_EQ(nails.GetCurrentCost(false), 120);
    EXPECT_EQ(nails.Cost(), 30);
    EXPECT_EQ(nails.Profit(), 14);
    EXPECT_EQ(nails.LevelRequired(), 2) << "an empty cell keeps the figure";
    EXPECT_EQ(nails.WorkType(), WorkType::Manicure);
    // A copy, because upgrading changes the object and the original is a const reference. Two
    // upgrades at 1.5 on top of 30 give 33.
    ServiceData raised = nails;
    ASSERT_TRUE(raised.TryUpgrade() && raised.TryUpgrade());
    EXPECT_EQ(raised.Cost(), 33) << "1.5 a level read from a decimal comma";
    const ServiceData& hair = services._services[1];
    EXPECT_EQ(hair.LevelRequired(), 4);
    EXPECT_FLOAT_EQ(hair.RandomWeight(), 3);
}

TEST_F(BalanceImport, BuffRowsUpdateTheirBuffAndEachWayToCollectIt) {
    // A buff takes one row for each way to collect it. The second MultiplyCoins row leaves level
    // and max empty and must not clear what the first row set; its Gems way is not in the starting
    // file yet.
    testing_support::SheetServer server({
        {Page("list", 1), "parse,name,group,version,id\n+,main-A,A,1,docA\n"},
        {Page("docA", 8),
         "buff,level,max,way,minutes,value\nMultiplyCoins,3,90,Ads,12,2\nMultiplyCoins,,,Gems,40,\n"
         "MultiplyExp,,,,,\n"},
    });
    testing_support::TemporaryFolder design;
    std::ofstream(design.Path() / "BaffsHandler.json") << R"({"SerializedBaffs": [
        {"BaffType": "MultiplyCoins", "LevelRequired": 0, "MaxDuration": 60,
         "AvailableCollectTypes": [{"CollectType": "Ads", "DurationInMinutes": 10, "BaffValue": 0}]}]})";
    BalanceParserSettings settings;
    settings._tablesDocument = "list";
    settings._tables = {"1", 1, -1};
    settings._baffs = {"8", 1, -1};
    LocalLoader local(server);
    std::string error;
    ASSERT_TRUE(ImportBalance(design.Path(), settings, local.loader, error)) << error;

    SerializedBaffs baffs;
    ASSERT_TRUE(LoadDesignAsset(design.Path() / "BaffsHandler.json", baffs, &error)) << error;
    ASSERT_EQ(baffs.SerializedBaffs.size(), 1u) << "a buff the design data lacks is not invented";
    const BaffData& coins = baffs.SerializedBaffs[0];
    // Came from the first row, where the starting file had 0, and outlived the blank cell of the
    // second.
    EXPECT_EQ(coins.LevelRequired, 3);
    EXPECT_EQ(coins.MaxDuration, 90);
    // Checked before it is dereferenced below, as the list may be absent.
    ASSERT_TRUE(coins.AvailableCollectTypes);
    // The Ads way was updated in place, from 10 minutes to 12, and the Gems way was added after
    // it.
    ASSERT_EQ(coins.AvailableCollectTypes->size(), 2u);
    EXPECT_EQ((*coins.AvailableCollectTypes)[0].DurationInMinutes, 12);
    EXPECT_EQ((*coins.AvailableCollectTypes)[0].BaffValue, 2);
    EXPECT_EQ((*coins.AvailableCollectTypes)[1].CollectType, BaffCollectType::Gems);
    EXPECT_EQ((*coins.AvailableCollectTypes)[1].DurationInMinutes, 40);
}

TEST_F(BalanceImport, ConstructionRowsUpdateEachEntryByItsAreaAndId) {
    // The second row has a blank area and belongs to the area above it. The last row's area code
    // is missing from the settings below, so that row is dropped without failing the import.
    testing_support::SheetServer server({
        {Page("list", 1), "parse,name,group,version,id\n+,main-A,A,1,docA\n"},
        {Page("docA", 9),
         "area,id,class,order,coins,gems,seconds\n"
         "глв,ManicureTable,Nature,2,1 500,,60\n"
         ",area,,,900,5,\n"
         "отд,RestSofa,,1,40,0,30\n"
         "нов,Ghost,,,1,1,1\n"},
    });
    testing_support::TemporaryFolder design;
    // Both entries share an id and differ in area, so matching by id alone would change the wrong
    // one or both.
    std::ofstream(design.Path() / "ConstructionConfig.json") << R"({"_speedupSecondsForOneGem": 12,
        "_constructables": [
          {"_area": "MainArea", "_id": "ManicureTable", "_veloriaClass": "None", "_order": 1,
           "_softCost": 100, "_hardCost": 3, "_durationInSeconds": 10},
          {"_area": "RestArea", "_id": "ManicureTable", "_softCost": 7}]})";
    BalanceParserSettings settings = ListedTables();
    settings._construction = {"9", 1, -1};
    // Turns the sheet's area codes into the area names used in the design files.
    settings._areaCodes = {{"глв", "MainArea"}, {"отд", "RestArea"}};
    LocalLoader local(server);
    std::string error;
    ASSERT_TRUE(ImportBalance(design.Path(), settings, local.loader, error)) << error;

    ConstructionConfig config;
    ASSERT_TRUE(LoadDesignAsset(design.Path() / "ConstructionConfig.json", config, &error)) << error;
    EXPECT_EQ(config.SpeedupSecondsForOneGem(), 12);
    const auto& entries = config.Constructables();
    // Existing entries keep their positions and new ones follow in sheet order, which the indexes
    // below rely on.
    ASSERT_EQ(entries.size(), 4u) << "one updated, one kept, two added; the unknown area's row left out";
    EXPECT_EQ(entries[0].VeloriaClass(), VeloriaClass::Nature);
    EXPECT_FLOAT_EQ(entries[0].Order(), 2);
    EXPECT_EQ(entries[0].SoftCost(), 1500) << "a space between the thousands";
    EXPECT_EQ(entries[0].HardCost(), 3) << "an empty cell keeps the figure";
    EXPECT_EQ(entries[0].DurationInSeconds(), 60);
    EXPECT_EQ(entries[1].SoftCost(), 7) << "the same id in another area is another entry";
    EXPECT_EQ(entries[2].Area(), "MainArea") << "a merged area cell covers the rows below";
    EXPECT_EQ(entries[2].Id(), "area");
    EXPECT_EQ(entries[2].SoftCost(), 900);
    EXPECT_EQ(entries[2].HardCost(), 5);
    EXPECT_EQ(entries[3].Area(), "RestArea");
    EXPECT_EQ(entries[3].DurationInSeconds(), 30);
    ASSERT_NE(config.GetConstructionConfig("RestSofa"), nullptr);
}

TEST_F(BalanceImport, TheSlotsPageIsTheSlotListAndMovesTheViewTemplates) {
    // Allowed equipment fills the rest of each row from the fourth column on, with gaps permitted.
    // The rows include an id missing from the catalogue and a kind missing from the code map.
    testing_support::SheetServer server({
        {Page("list", 1), "parse,name,group,version,id\n+,main-A,A,1,docA\n"},
        {Page("docA", 10),
         "area,kind,index,allowed\n"
         "глв,рм,0,Reception\n"
         ",рм,1,ManicureTable,,PedicureTable,Ghost\n"
         "отд,рм,0,ManicureTable\n"
         "отд,??,1,PedicureTable\n"},
    });
    testing_support::TemporaryFolder design;
    // The one slot here, index 5, is not on the sheet and has to disappear, while the catalogue
    // and the observable list have to stay.
    std::ofstream(design.Path() / "EquipmentsConfigs.json") << R"({
        "_slots": [{"_area": "MainArea", "_type": "Workplace", "_index": 5, "_allowedEquipments": ["Reception"]}],
        "_equipments": [{"_id": "Reception", "_type": "Workplace"}, {"_id": "ManicureTable", "_type": "Workplace"},
                        {"_id": "PedicureTable", "_type": "Workplace"}],
        "_observableEquipments": ["Reception"]})";
    // ManicureTable has two templates: the first holds a place that the new slots still allow, the
    // second a place that no longer exists.
    std::ofstream(design.Path() / "EquipmentPrefabsContainer.json") << R"({"_prefabVariants": [
        {"_id": "Reception", "_prefabs": [{"_view": "ReceptionView", "_skinsPack": "Reception_pack",
                                           "_allowedPlaces": [{"_area": "MainArea", "_index": 5}]}]},
        {"_id": "ManicureTable", "_prefabs": [
            {"_view": "WorkplaceView", "_skinsPack": "a", "_allowedPlaces": [{"_area": "RestArea", "_index": 0}]},
            {"_view": "WorkplaceView", "_skinsPack": "b", "_allowedPlaces": [{"_area": "MainArea", "_index": 3}]}]}]})";
    BalanceParserSettings settings = ListedTables();
    settings._equipmentSlots = {"10", 1, -1};
    settings._areaCodes = {{"глв", "MainArea"}, {"отд", "RestArea"}};
    settings._equipmentTypeCodes = {{"рм", EquipmentType::Workplace}};
    LocalLoader local(server);
    std::string error;
    ASSERT_TRUE(ImportBalance(design.Path(), settings, local.loader, error)) << error;

    EquipmentsConfigs configs;
    ASSERT_TRUE(LoadDesignAsset(design.Path() / "EquipmentsConfigs.json", configs, &error)) << error;
    const auto& slots = configs.Slots();
    ASSERT_EQ(slots.size(), 3u) << "the sheet replaces the list; a row of an unknown kind is left out";
    EXPECT_EQ(slots[0].Area(), "MainArea");
    EXPECT_EQ(slots[0].Type(), EquipmentType::Workplace);
    EXPECT_EQ(slots[0].Index(), 0);
    EXPECT_EQ(slots[1].Area(), "MainArea") << "a merged area cell covers the rows below";
    EXPECT_EQ(slots[1].AllowedEquipments(), (std::vector<std::string>{"ManicureTable", "PedicureTable"}))
        << "empty cells skipped, an id the catalogue lacks left out";
    EXPECT_EQ(slots[2].Area(), "RestArea");
    EXPECT_EQ(configs.GetObservableEquipmentIds(), std::vector<std::string>{"Reception"})
        << "the rest of the catalogue stays";

    EquipmentPrefabsContainer templates;
    ASSERT_TRUE(LoadDesignAsset(design.Path() / "EquipmentPrefabsContainer.json", templates, &error))
        << error;
    // Turns a template's places into plain pairs, so whole lists can be compared in one
    // expectation, order included.
    const auto places = [&](std::size_t variant, std::size_t prefab) {
        std::vector<std::pair<std::string, std::int32_t>> found;
        for (const auto& place : templates.Variants()[variant]._prefabs[prefab]->AllowedPlaces())
            found.emplace_back(place._area, place._index);
        return found;
    };
    using Places = std::vector<std::pair<std::string, std::int32_t>>;
    // The slot at index 5 is gone, and the Reception is now allowed at index 0 of the same area.
    EXPECT_EQ(places(0, 0), (Places{{"MainArea", 0}})) << "the reception moved to its new slot";
    EXPECT_EQ(places(1, 0), (Places{{"RestArea", 0}, {"MainArea", 1}}))
        << "a template keeps a place it still may take; a new place goes to the first template";
    EXPECT_EQ(places(1, 1), Places{}) << "a place the slots dropped is dropped";
    EXPECT_EQ(templates.Variants()[0]._prefabs[0]->SkinsPack(), "Reception_pack")
        << "the template keeps its look";

    // A slot listed twice is a mistake of the sheet, not something to guess about.
    testing_support::SheetServer twice({
        {Page("list", 1), "parse,name,group,version,id\n+,main-A,A,1,docA\n"},
        {Page("docA", 10), "area,kind,index,allowed\nглв,рм,0,Reception\nглв,рм,0,ManicureTable\n"},
    });
    // The second server has its own address, so it needs its own loader. Settings and folder are
    // reused from the run above.
    LocalLoader again(twice);
    EXPECT_FALSE(ImportBalance(design.Path(), settings, again.loader, error));
    EXPECT_NE(error.find("listed twice"), std::string::npos) << error;
}

TEST_F(BalanceImport, AFailedImportWritesNothing) {
    // The document has a levels page and no formulas page, and the levels themselves are wrong: 50
    // is followed by 10. Each failure is reached in turn by switching off the page that failed
    // before it.
    testing_support::SheetServer server({
        {Page("list", 1), "parse,name,group,version,id\n+,main-A,A,1,docA\n"},
        {Page("docA", 3), "level,exp\n1,50\n2,10\n"},
    });
    testing_support::TemporaryFolder design;
    BalanceParserSettings settings = FixtureSettings();
    settings._employees = {};
    LocalLoader local(server);
    auto& loader = local.loader;
    std::string error;
    // The error has to name the table, since one import can read several documents.
    EXPECT_FALSE(ImportBalance(design.Path(), settings, loader, error)) << "the formulas page is missing";
    EXPECT_NE(error.find("main-A"), std::string::npos) << error;
    // With no formulas page set, the import gets as far as the levels and stops on their order.
    settings._formulas = {};
    EXPECT_FALSE(ImportBalance(design.Path(), settings, loader, error));
    EXPECT_NE(error.find("ascend"), std::string::npos) << error;
    // Nothing may be written until the tables have been read successfully, so two failed runs
    // leave the folder empty.
    EXPECT_TRUE(std::filesystem::is_empty(design.Path()));
    settings._tables = {};
    EXPECT_FALSE(ImportBalance(design.Path(), settings, loader, error)) << "no table list, nothing to import";
    EXPECT_TRUE(std::filesystem::is_empty(design.Path()));
}

}  // namespace
