// The reporting stand-ins: JSON lines in size-limited files, and never a key.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>

#include "engine/core/clock.h"
#include "engine/core/dispatcher.h"
#include "platform/file_writer.h"
#include "platform/report_services.h"
#include "support/server_process.h"

namespace {

using namespace platform;
using nlohmann::json;

// Runs the file-backed analytics, attribution, backend analytics and crash services in a temporary
// folder and reads back the JSON lines they leave. Lines parses each line without exceptions, so
// broken text becomes a discarded value that fails its own expectation and shows the line. The
// Reports fixture supplies the folder, a clock fixed at one instant and options that point into
// the folder. Where a test reads files back, the services live in an inner block that ends first,
// so they are destroyed before the read.
std::vector<json> Lines(const std::filesystem::path& file) {
    std::vector<json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(json::parse(line, nullptr, false));
        EXPECT_FALSE(lines.back().is_discarded()) << line;
    }
    return lines;
}

class Reports : public testing::Test {
protected:
    testing_support::TemporaryFolder _folder;
    // A constant time, so a written time stamp can be compared exactly.
    engine::Clock _clock{[] { return std::int64_t{1'700'000'000'123}; }};
    ReportOptions Options() const { return {_folder.Path() / "reports"}; }
};

TEST_F(Reports, EachServiceWritesItsOwnJsonLines) {
    engine::Dispatcher dispatcher;
    FileWriter writer(dispatcher);
    {
        // The services end with this block, while the writer and dispatcher outside it outlive the
        // attribution service that uses the writer.
        FileAnalytics analytics(_clock, Options());
        analytics.SetUserId("user-1");
        analytics.LogEvent("view_ad", R"({"result":"success","ad_rev":"0.0125USD"})");
        analytics.LogEvent("odd", "not json");
        FileAttribution attribution(_clock, writer, Options());
        attribution.TrackEvent("purchase", {{"revenue", "1.99"}});
        attribution.ReportAdRevenue("simulated", 0.0125, "USD");
        FileBackendAnalytics backendAnalytics(_clock, Options());
        backendAnalytics.LogEvent("iap", {{"value", std::string("1,99")}, {"count", std::int64_t{2}}});
        FileCrashReporter crashes(_clock, Options());
        crashes.Log("Credentials: user-1. Version: 0.1.0");
        crashes.RecordError("Exception to handle analytics NRE", "AnalyticsStat", "bad value");
    }
    auto folder = Options().folder;
    auto analytics = Lines(folder / "analytics.jsonl");
    // SetUserId writes a line of its own, so one user id and two events give three lines, in call
    // order.
    ASSERT_EQ(analytics.size(), 3u);
    EXPECT_EQ(analytics[0]["userId"], "user-1");
    EXPECT_EQ(analytics[1]["event"], "view_ad");
    EXPECT_EQ(analytics[1]["parameters"]["ad_rev"], "0.0125USD");
    EXPECT_EQ(analytics[1]["time"], 1'700'000'000'123);
    // Parameters that do not parse as JSON are not dropped; their text is kept under another name.
    EXPECT_EQ(analytics[2]["parametersText"], "not json");

    auto attribution = Lines(folder / "attribution.jsonl");
    ASSERT_EQ(attribution.size(), 2u);
    EXPECT_EQ(attribution[0]["values"]["revenue"], "1.99");
    EXPECT_EQ(attribution[1]["adRevenue"]["currency"], "USD");

    auto backendAnalytics = Lines(folder / "backend_analytics.jsonl");
    ASSERT_EQ(backendAnalytics.size(), 1u);
    EXPECT_EQ(backendAnalytics[0]["parameters"]["value"], "1,99");
    // The count stays a JSON number, while the value above stays a string with its comma.
    EXPECT_EQ(backendAnalytics[0]["parameters"]["count"], 2);

    auto crashes = Lines(folder / "crashes.jsonl");
    ASSERT_EQ(crashes.size(), 2u);
    EXPECT_EQ(crashes[1]["error"]["message"], "Exception to handle analytics NRE");
    EXPECT_EQ(crashes[1]["error"]["inner"], "bad value");
}

TEST_F(Reports, FilesStayWithinTheirLimit) {
    ReportOptions options = Options();
    options.maxBytes = 4096;
    options.keptFiles = 2;
    {
        FileCrashReporter crashes(_clock, options);
        // Each line holds more than 60 characters, so 1000 lines pass 60,000, while three files of
        // 4096 bytes hold 12,288. Older files therefore have to be dropped along the way.
        for (int i = 0; i < 1000; ++i) crashes.Log("line " + std::to_string(i) + std::string(60, 'x'));
    }
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(options.folder)) {
        ++files;
        EXPECT_LE(entry.file_size(), options.maxBytes) << entry.path();
    }
    // The current file and the two kept ones: 1 + 2 = 3.
    EXPECT_EQ(files, 1 + options.keptFiles);
    // The newest lines are kept.
    auto newest = Lines(options.folder / "crashes.jsonl");
    ASSERT_FALSE(newest.empty());
    // rfind from position 0 can match only at the start, so 0 means the last entry begins with the
    // last line logged.
    EXPECT_EQ(newest.back()["log"].get<std::string>().rfind("line 999", 0), 0u);
}

TEST_F(Reports, KeysAreCheckedAndNeverWritten) {
    const std::string key = "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0";
    {
        FileAnalytics analytics(_clock, Options());
        EXPECT_TRUE(analytics.Activate(key));
        // The same digits without their dashes are refused.
        EXPECT_FALSE(analytics.Activate("0f1e2d3c4b5a69788796a5b4c3d2e1f0"));
        EXPECT_FALSE(analytics.Activate(""));
    }
    std::ifstream in(Options().folder / "analytics.jsonl");
    std::string all((std::istreambuf_iterator<char>(in)), {});
    // Also guards the next check: a missing file would read as empty text, in which no key could
    // be found either.
    EXPECT_NE(all.find("\"activated\":true"), std::string::npos);
    // Both the accepted key and its dashless form begin with these eight characters, so one search
    // covers both.
    EXPECT_EQ(all.find("0f1e2d3c"), std::string::npos);
}

TEST_F(Reports, InstallIdSurvivesRestarts) {
    engine::Dispatcher dispatcher;
    FileWriter writer(dispatcher);
    // This object is a temporary, gone at the end of the statement, so the next one cannot take
    // the id from its memory.
    std::string first = FileAttribution(_clock, writer, Options()).AttributionId();
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(FileAttribution(_clock, writer, Options()).AttributionId(), first);
}

}  // namespace
