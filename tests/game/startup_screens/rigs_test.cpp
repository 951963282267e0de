#include "engine/core/process_state.h"
#include "engine/scene/runtime.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "game/startup/skins/rig_combiner.h"
#include "game/startup/skins/rig_data_holder.h"

#include <gtest/gtest.h>

namespace veloria {
namespace {

TEST(RigDataHolderTest, LooksUpByIdAndByTheKindThatStandsInForALootbox) {
    RigDataHolder holder{.RigDatas = {{"EventTickets", "tickets", "idle", "action"}},
                         .LootBoxes = {{LootBoxType::Rare, "rare", "idle", "jump", "open"},
                                       {LootBoxType::PinkBox, "pink", "idle", "jump", "open"}}};
    ASSERT_NE(holder.GetRigData("eventtickets"), nullptr);
    // Lookup by id ignores case. The next check shows that the asset name is no id.
    EXPECT_EQ(holder.GetRigData("EVENTTICKETS")->SkeletonDataAsset, "tickets");
    EXPECT_EQ(holder.GetRigData("tickets"), nullptr);
    EXPECT_EQ(holder.GetLootBoxRigData(LootBoxType::Rare, false)->SkeletonDataAsset, "pink");
    EXPECT_EQ(holder.GetLootBoxRigData(LootBoxType::Rare, true)->SkeletonDataAsset, "rare");
    EXPECT_EQ(holder.GetLootBoxDataAsset(LootBoxType::Epic, false), "") << "no azure case entry";
    EXPECT_EQ(holder.GetCommonDataAsset("Rare"), "rare") << "falls back to the lootbox kind";
    EXPECT_EQ(holder.GetCommonDataAsset("Nothing"), "");
    EXPECT_EQ(RigDataHolder{}.GetLootBoxDataAsset(LootBoxType::Rare, true), "");
}

// One slot, a default look and two hair skins. There is no "hat/none", which the combiner test
// relies on.
constexpr std::string_view kGuest = R"({
  "format": "veloria-skeleton", "version": 1, "name": "guest",
  "bones": [ { "name": "root" } ],
  "slots": [ { "name": "hair", "bone": "root", "attachment": "hair" } ],
  "skins": {
    "default": { "hair": { "hair": { "sprite": "people:bald" } } },
    "hair/curls": { "hair": { "hair": { "sprite": "people:curls" } } },
    "hair/bun": { "hair": { "hair": { "sprite": "people:bun" } } }
  }
})";

class RigCombinerTest : public ::testing::Test {
protected:
    ~RigCombinerTest() override {
        // Nodes go first, while the process-wide state they may use is still in place.
        runtime.GetScenes().Clear();
        engine::ProcessState::ResetAll();
    }
    std::shared_ptr<const engine::SkeletonData> Data() {
        std::string error;
        auto data = engine::SkeletonData::Parse(
            kGuest, "guest.skel.json",
            [this](std::string_view, std::string_view) -> const engine::SpriteFrame* { return &frame; }, {},
            &error);
        EXPECT_TRUE(data) << error;
        return data;
    }
    engine::Runtime runtime;
    engine::SpriteFrame frame{0, {0, 0, 1, 1}, {40, 40}};
};

TEST_F(RigCombinerTest, WearsTheSkinsTheSkeletonHasInOrder) {
    auto& node = runtime.GetScenes().Persistent().CreateRoot("Guest");
    auto& renderer = node.AddComponent<engine::SkeletonRenderer>();
    auto& combiner = node.AddComponent<RigCombiner>();
    combiner.SetSkeleton(&renderer);
    combiner.Combine({"hair/curls", "", "hat/none"});
    // Empty names are dropped even now; the unknown hat stays until there is a skeleton to ask.
    EXPECT_EQ(combiner.CurrentSkin(), (std::vector<std::string>{"hair/curls", "hat/none"}))
        << "before the skeleton is built nothing can be checked";
    renderer.SetData(Data());
    combiner.Combine({"hair/curls", "", "hat/none", "hair/bun"});
    EXPECT_EQ(combiner.CurrentSkin(), (std::vector<std::string>{"hair/curls", "hair/bun"}));
    EXPECT_EQ(renderer.GetSkeleton()->SkinNames(), combiner.CurrentSkin());
    // No names means no skins: this takes off what was worn.
    combiner.Combine();
    EXPECT_TRUE(renderer.GetSkeleton()->SkinNames().empty());
}

}  // namespace
}  // namespace veloria
