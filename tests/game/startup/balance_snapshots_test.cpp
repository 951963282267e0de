/*
 * Checks how BalanceSnapshotsContainer picks a snapshot, writes its entries into live assets and
 * records new ones. The fixture pairs two packaged assets with three snapshots, and tests read the
 * effect back through a formula's result or a static getter. A container needs SetTargets before
 * it applies or records, and Inject beforehand when the group comes from the remote config. The
 * last applied name is static, so tests lean on the reset in TearDown. The closing test stands
 * apart and covers lookup in the migration rewards.
 */
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "game/framework/balance/balance_snapshots_container.h"
#include "game/framework/balance/design_asset.h"
#include "game/framework/balance/migration_rewards_config.h"
#include "game/startup/design/gd_math_helper.h"
#include "game/startup/formulas/formulas_container.h"
#include "platform/remote_config.h"

#include <gtest/gtest.h>
#include <boost/describe/class.hpp>

using veloria::BalanceSnapshotsContainer;
using veloria::SerializedBalanceSnapshot;

namespace {

// Serves the group name and nothing else. Fetch and Activate never call their callbacks, so code
// that waits for either would not go on.
class RemoteConfig : public platform::IRemoteConfig {
public:
    std::string group;
    void Fetch(std::function<void(const platform::CallResult&)>) override {}
    void Activate(std::function<void(bool)>) override {}
    [[nodiscard]] platform::RemoteValue GetValue(const std::string& key) const override {
        return {key == "group" ? group : std::string(), 0, platform::ValueSource::Remote};
    }
};

/// Three snapshots of a formula set, as the import records them.
class BalanceSnapshotsTest : public ::testing::Test {
protected:
    // Tips serves as a marker: no snapshot contains it, so its presence tells packaged values from
    // applied ones. The formulas must be declared before the asset built from them, because
    // members are constructed in this order.
    veloria::FormulasContainer formulas{{{"BaseIncome", "", "1"}, {"Tips", "", "5"}}};
    veloria::DescribedAsset<veloria::FormulasContainer> formulasAsset{"FormulasContainer", formulas};
    veloria::GDMathHelper prices{{{1, 100, 0, 0, 0, 0, 0}}};
    veloria::DescribedAsset<veloria::GDMathHelper> pricesAsset{"GDMathHelper", prices};
    RemoteConfig remote;
    BalanceSnapshotsContainer container;

    // The tuned container and its asset are locals, so Add has to take the values over before this
    // returns. The packaged income is 1, and a different income per snapshot lets Income() tell
    // which one was applied.
    static SerializedBalanceSnapshot Snapshot(std::string name, std::string group, std::string income) {
        SerializedBalanceSnapshot snapshot(std::move(name), std::move(group));
        veloria::FormulasContainer tuned{{{"BaseIncome", "", std::move(income)}}};
        veloria::DescribedAsset<veloria::FormulasContainer> asset("FormulasContainer", tuned);
        snapshot.Add(asset);
        return snapshot;
    }

    void SetUp() override {
        prices.Initialize();
        container = BalanceSnapshotsContainer(
            {"FormulasContainer", "GDMathHelper"},
            {Snapshot("tutorial", "", "7"), Snapshot("main-A", "A", "10"), Snapshot("main-B", "B", "20")});
        container.Inject(remote);
        container.SetTargets({&formulasAsset, &pricesAsset});
    }
    void TearDown() override { engine::ProcessState::ResetAll(); }

    double Income() { return formulas.Get("BaseIncome")->Evaluate({}).Result; }
};

TEST_F(BalanceSnapshotsTest, ChoosesBySnapshotGroupOrName) {
    struct Case {
        const char* group;
        const char* applied;
        double income;
        bool error;
    };
    // Group C matches nothing, so main-A is applied and one error is logged. An empty group leads
    // to main-A too, but silently. The tutorial stands first and has an empty group itself, yet
    // choosing by group passes over it.
    const Case cases[] = {
        {"B", "main-B", 20, false},
        {"C", "main-A", 10, true},
        {"", "main-A", 10, false},
    };
    for (const auto& c : cases) {
        remote.group = c.group;
        // The count only grows, so each case compares it with its own starting value.
        const auto errors = engine::log::ErrorCount();
        container.ApplyBalanceByGroup();
        EXPECT_EQ(BalanceSnapshotsContainer::LastAppliedBalance(), c.applied) << c.group;
        EXPECT_EQ(Income(), c.income) << c.group;
        EXPECT_EQ(engine::log::ErrorCount() - errors, c.error ? 1u : 0u) << c.group;
    }
    container.ApplyBalanceByName("tutorial");
    EXPECT_EQ(Income(), 7);
    // An unknown name falls back to the head of the list, tutorial included, unlike an unknown
    // group.
    container.ApplyBalanceByName("missing");
    EXPECT_EQ(BalanceSnapshotsContainer::LastAppliedBalance(), "tutorial")
        << "the first snapshot of the list";
}

TEST_F(BalanceSnapshotsTest, EachChoiceStartsFromThePackagedAssets) {
    container.ApplyBalanceByName("main-B");
    // The snapshot names only BaseIncome: the formula list it writes replaces the packaged list, and choosing
    // another snapshot never builds on this one.
    EXPECT_EQ(formulas.Get("Tips"), nullptr);
    // The formulas still hold main-B's values when this second container receives them. Tips comes
    // back all the same, so the packaged values cannot be what the asset held at SetTargets.
    BalanceSnapshotsContainer onlyPrices({"GDMathHelper", "FormulasContainer"}, {{"empty", "A"}});
    onlyPrices.SetTargets({&formulasAsset, &pricesAsset});
    onlyPrices.ApplyBalanceByName("empty");
    ASSERT_NE(formulas.Get("Tips"), nullptr) << "an asset without an entry keeps its packaged values";
    EXPECT_EQ(Income(), 1);
}

TEST_F(BalanceSnapshotsTest, RefreshesCachesOfTheAssetsItWrote) {
    EXPECT_EQ(Income(), 1);
    veloria::GDMathHelper tuned{{{1, 900, 0, 0, 0, 0, 0}}};
    veloria::DescribedAsset<veloria::GDMathHelper> tunedAsset("GDMathHelper", tuned);
    BalanceSnapshotsContainer recorder({"GDMathHelper"}, {});
    recorder.SetTargets({&tunedAsset});
    recorder.OnParsed("prices", "A");
    // The same name again must overwrite the stored snapshot, not add a second one.
    recorder.OnParsed("prices", "A");
    ASSERT_EQ(recorder.Snapshots(), std::vector<std::string>{"prices"}) << "recording again replaces";

    // The entry was recorded from tunedAsset and is now written to pricesAsset: the shared id
    // GDMathHelper links the two, not the object.
    recorder.SetTargets({&pricesAsset});
    recorder.ApplyBalanceByGroup("A");
    // The static getter reads rows published by Initialize, which SetUp ran while the revenue was
    // 100. It gives 900 only if applying publishes them again. Level 0 reads the row numbered 1.
    EXPECT_EQ(veloria::GDMathHelper::GetAverageRevenuePerLevel(0, 1), 900)
        << "the published rows were rebuilt";
}

TEST_F(BalanceSnapshotsTest, NothingToApplyIsNotACrash) {
    BalanceSnapshotsContainer empty;
    empty.SetTargets({&formulasAsset});
    empty.ApplyBalanceByName("main");
    empty.ApplyBalanceByGroup("A");
    // Inject was never called here, so this form has to cope without a remote config.
    empty.ApplyBalanceByGroup();
    EXPECT_EQ(Income(), 1);
    EXPECT_EQ(BalanceSnapshotsContainer::LastAppliedBalance(), "");

    BalanceSnapshotsContainer onlyTutorial({"FormulasContainer"}, {Snapshot("tutorial", "", "7")});
    onlyTutorial.SetTargets({&formulasAsset});
    onlyTutorial.ApplyBalanceByGroup("Z");
    EXPECT_EQ(Income(), 1) << "no snapshot but the tutorial's: nothing applied";
}

TEST_F(BalanceSnapshotsTest, EntryThatDoesNotFitLeavesTheAsset) {
    BalanceSnapshotsContainer broken({"FormulasContainer"}, {});
    // The entry's _json is JSON text inside a string, hence the escaped quotes. The outer document
    // loads, and the 7 in place of a list is met only when the entry is applied.
    ASSERT_TRUE(engine::OverwriteFromJsonText(
        R"({"_snapshots":[{"_name":"x","_group":"A","_entries":[{"_id":"FormulasContainer","_json":"{\"_formulas\":7}"}]}]})",
        broken));
    broken.SetTargets({&formulasAsset});
    broken.ApplyBalanceByGroup("A");
    EXPECT_EQ(Income(), 1);
    EXPECT_EQ(broken.Groups(), std::vector<std::string>{"A"});
}

/// An asset with a text form of its own, as the buff and lootbox tables have.
struct BuffTable : veloria::IJsonSerializable {
    std::string _data = "packaged";
    std::string received;
    // No described field is called "own", so finding it in the result proves that this method was
    // used and not the field description.
    [[nodiscard]] std::string ToJson() const override { return "{\"own\":\"" + _data + "\"}"; }
    void FromJson(std::string_view json) override { received = json; }
    BOOST_DESCRIBE_CLASS(BuffTable, (), (_data, received), (), ())
};

TEST_F(BalanceSnapshotsTest, AssetsWithTheirOwnTextRecordAndReadIt) {
    BuffTable table;
    veloria::DescribedAsset<BuffTable> asset("BaffsHandler", table);
    BalanceSnapshotsContainer recorder({"BaffsHandler"}, {});
    recorder.SetTargets({&asset});
    recorder.OnParsed("buffs", "A");
    // Changed after recording, so the text received later must come from the snapshot and not from
    // the live table.
    table._data = "changed";
    recorder.ApplyBalanceByGroup("A");
    EXPECT_EQ(table.received, "{\"own\":\"packaged\"}");
}

TEST(MigrationRewards, LookupByLevelFromZero) {
    // Rewards are found by position: level 0 gives the row whose Level is 1. Levels below zero or
    // past the end give a zeroed reward instead of failing.
    const veloria::MigrationRewardsConfig config({{1, 100, 1}, {2, 300, 2}});
    EXPECT_EQ(config.GetReward(0).SoftReward, 100);
    EXPECT_EQ(config.GetReward(1).HardReward, 2);
    EXPECT_EQ(config.GetReward(5).SoftReward, 0);
    EXPECT_EQ(config.GetReward(-1).Level, 0);
}

}  // namespace
