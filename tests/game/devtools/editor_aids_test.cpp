// The editor-time aids: the cloud-database helper refuses outside a developer run and pushes nothing
// without a save on the device, the earlier offer records, the id lists, the profiling text and the log
// accumulator.
#include "game/devtools/editor/editor_aids.h"
#include "game/devtools/developer_access.h"
#include "game/startup/save/serialized_info.h"
#include "platform/cloud_database.h"
#include "platform/web_client.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

// Calls `done` before Read or Replace returns, so a test can check the results right after the
// helper's call without waiting. Each node keeps only the last JSON written to it, and a read
// always finds the node missing.
struct FakeDatabase final : platform::ICloudDatabase {
    void Read(const std::string& node, std::function<void(const platform::NodeRead&)> done) override {
        reads.push_back(node);
        done({platform::NodeState::Missing, "", ""});
    }
    void Replace(const std::string& node, std::string json,
                 std::function<void(const platform::CallResult&)> done) override {
        written[node] = std::move(json);
        done({platform::Outcome::Done, "", {}});
    }
    void Remove(const std::string&, std::function<void(const platform::CallResult&)>) override {}
    std::map<std::string, std::string> written;
    std::vector<std::string> reads;
};

// Answers every request at once with status 200 and keeps the addresses in the order asked. The
// "fn/" prefix shows that an address was built through FunctionAddress.
struct FakeWeb final : platform::IWebClient {
    void Get(const std::string& address, std::map<std::string, std::string>,
             std::function<void(const platform::WebResponse&)> done,
             std::shared_ptr<platform::TransferProgress>, std::chrono::milliseconds) override {
        asked.push_back(address);
        done({true, 200, "ok", ""});
    }
    [[nodiscard]] std::string FunctionAddress(const std::string& name) const override { return "fn/" + name; }
    std::vector<std::string> asked;
};

struct EditorRDHelperTest : ::testing::Test {
    // An empty `copy` plays a device without a save. The lambda holds its own copy, so the helper
    // can ask for the save after this call has returned.
    veloria::EditorRDHelper Helper(bool developer, std::optional<veloria::SerializedInfo> copy) {
        access.enabled = developer;
        return veloria::EditorRDHelper(
            {access, database, web, [copy] { return copy; }, [] { return std::string("player"); }});
    }
    veloria::DeveloperAccess access;
    FakeDatabase database;
    FakeWeb web;
};

// A save is supplied on purpose: the missing developer access is then the only thing that can keep
// the helper from writing.
TEST_F(EditorRDHelperTest, AnOrdinaryRunWritesAndAsksNothing) {
    auto helper = Helper(false, veloria::SerializedInfo{});
    helper.WriteSaveToDev();
    helper.SendOffersToRD();
    helper.SendDailyRewardsToRD();
    helper.LoadDevSave();
    helper.Test();
    EXPECT_TRUE(database.written.empty());
    EXPECT_TRUE(database.reads.empty());
    EXPECT_TRUE(web.asked.empty());
}

// The two helpers share one fake database, so the check that nothing was written has to come
// before the second helper pushes anything.
TEST_F(EditorRDHelperTest, ADeveloperRunPushesTheLocalSaveAndTheTablesWhereTheyBelong) {
    Helper(true, std::nullopt).WriteSaveToDev();
    EXPECT_TRUE(database.written.empty()) << "no save on the device: nothing pushed";

    auto helper = Helper(true, veloria::SerializedInfo{});
    helper._offers.push_back({.OfferName = "spring"});
    helper.WriteSaveToDev();
    helper.SendOffersToRD();
    helper.SendDailyRewardsToRD();
    helper.Test();
    ASSERT_TRUE(database.written.contains("users/editor"));
    // These are the digits of 131.05 stored as a 32-bit float and then printed as a double; a
    // writer that rounds to the short form would not match.
    EXPECT_NE(database.written["users/editor"].find("131.0500030517578"), std::string::npos);
    EXPECT_NE(database.written["offers"].find("spring"), std::string::npos);
    EXPECT_TRUE(database.written.contains("dailyrewardsv2"));
    EXPECT_EQ(web.asked, std::vector<std::string>{"fn/test"});
}

TEST(EditorAids, RecordsIdsProfilingAndTheLog) {
    veloria::StoreOffer offer;
    EXPECT_FALSE(offer.ContainsProduct("a")) << "no products at all";
    offer.AvailableProducts = std::vector<std::string>{"a", "b"};
    EXPECT_TRUE(offer.ContainsProduct("b"));
    EXPECT_FALSE(offer.ContainsProduct("c"));

    const auto ui = veloria::ids::UIIdOptions();
    ASSERT_FALSE(ui.empty());
    EXPECT_EQ(ui.front(), "ShopButton");
    const auto construction = veloria::ids::ConstructionIdOptions();
    // The construction ids are the interface ids plus two more, with "Customers" last, so a new
    // interface id lengthens both lists together.
    EXPECT_EQ(construction.size(), ui.size() + 2);
    EXPECT_EQ(construction.back(), "Customers");

    // Time is cut to two decimals and bytes are divided by 1024, so 2048 reads as 2.00 KB.
    EXPECT_EQ(veloria::ProfilerSample::Text("load", 1.234, 2048),
              "[ProfilerSample] load: Time = 1.23 ms, Allocated = 2.00 KB");
    {
        veloria::GlobalProfilingScope scope("Boot");
        EXPECT_EQ(veloria::ProfilerSample::CurrentScopeName(), "Boot");
    }
    EXPECT_EQ(veloria::ProfilerSample::CurrentScopeName(), "");

    // Both calls add a line to the same text in the order made, but only LogException raises the
    // count.
    veloria::LogHandler log;
    log.Log("one");
    log.LogException("two");
    EXPECT_EQ(log.GetLog(), "one\ntwo\n");
    EXPECT_EQ(log.ExceptionsCount(), 1);
}

}  // namespace
