// The reward card of the big event's windows, built from its template: the art by kind and by rarity, the
// amount that follows the income only while it can be claimed, and a pooled slot that shows a new reward
// without anything of the one before.
#include "game/events/bigevents/reward_slot.h"
#include "game/events/bigevents/checkpoint_reward.h"
#include "game/events/bigevents/i_checkpoint.h"
#include "game/framework_windows/windows_fixture.h"

#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/label.h"

#include <map>

namespace veloria::testing {
namespace {

class RewardSlotTest : public WindowsTest {
protected:
    RewardSlotTest() {
        // Every picture its own frame, so the test can tell which one the slot shows.
        context.lookup.sprite = [this](std::string_view name) {
            engine::SpriteFrame frame = plain;
            // Ids start at 1, which leaves 0 free for Shown to report that no picture is set.
            frame.texture = static_cast<engine::TextureId>(sprites.size() + 1);
            // A name asked for again keeps its first frame and id. The map does not move its
            // elements as it grows, so the pointers handed out here stay valid while further
            // pictures are added.
            auto [it, added] = sprites.try_emplace(std::string(name), frame);
            return &it->second;
        };
        UseBakedSkeletons();
        slot = Build("ui/events/reward_slot").GetComponent<RewardSlot>();
    }

    // Throws if the slot never asked for this picture, so a misspelt name fails the test instead
    // of matching by accident.
    engine::TextureId Sprite(const std::string& name) { return sprites.at(name).texture; }
    /// The shown picture by the texture that tells it apart.
    engine::TextureId Shown() {
        const auto* sprite = slot->GetNode().FindDeep("Icon")->GetComponent<engine::Image>()->Sprite();
        return sprite ? sprite->texture : 0;
    }
    bool IconShown() { return slot->GetNode().FindDeep("Icon")->GetComponent<engine::Image>()->Enabled(); }
    engine::Vec2 IconPosition() {
        return slot->GetNode().FindDeep("Icon")->GetComponent<engine::RectTransform>()->AnchoredPosition();
    }

    std::map<std::string, engine::SpriteFrame> sprites;
    RewardSlot* slot = nullptr;
    engine::Property<float> income{100};
};

TEST_F(RewardSlotTest, IncomeCoinsFollowTheIncomeUntilObtainedAndAReusedSlotForgetsThem) {
    ASSERT_NE(slot, nullptr);
    CheckpointReward coins(RewardType::Soft, "b*5", Rarity::None);
    coins.SetIncomeValue(income);
    slot->SetReward(coins, CheckpointStatus::Reached);
    // 100 * 5 = 500. The next change of income alone has to refresh the text, 1000 * 5 being
    // shortened to 5K.
    EXPECT_EQ(slot->AmountText(), " 500");
    income.Set(1000);
    EXPECT_EQ(slot->AmountText(), " 5K");
    EXPECT_EQ(Shown(), Sprite("big_event:reward/Soft"));

    CheckpointReward gems(RewardType::Hard, "25", Rarity::None);
    slot->SetReward(gems, CheckpointStatus::Reached);
    // Had the slot kept listening to the coins, this would write 15K over the gems' amount.
    income.Set(3000);
    EXPECT_EQ(slot->AmountText(), " 25") << "the gems do not follow the coins' income";
    EXPECT_EQ(Shown(), Sprite("big_event:reward/Hard"));

    slot->SetReward(coins, CheckpointStatus::Obtained);
    const std::string obtained = slot->AmountText();
    // An obtained reward no longer listens; otherwise the text would turn into 45K.
    income.Set(9000);
    EXPECT_EQ(slot->AmountText(), obtained) << "an obtained amount stays as it was";
    EXPECT_TRUE(slot->GetNode().FindDeep("Claimed")->ActiveSelf());
}

TEST_F(RewardSlotTest, ALootboxTakesItsRarityArtAnimatesWhileReachableAndHidesItsAmount) {
    CheckpointReward epic(RewardType::Lootbox, "1", Rarity::Epic);
    slot->SetReward(epic, CheckpointStatus::Locked);
    EXPECT_EQ(Shown(), Sprite("big_event:reward/Epic"));
    EXPECT_FALSE(slot->ShowsSkeleton()) << "a locked box stands still";
    EXPECT_TRUE(IconShown());
    EXPECT_EQ(slot->AmountText(), "") << "boxes show no amount";
    EXPECT_EQ(IconPosition(), (engine::Vec2{0, 0}));

    // The status change alone has to swap the still picture for the skeleton, without another
    // SetReward. The two exclude each other, so the icon is hidden.
    slot->OnUpdateStatus(CheckpointStatus::Reached);
    EXPECT_TRUE(slot->ShowsSkeleton());
    EXPECT_FALSE(IconShown());

    // Reuses the slot while the box is still animating, so everything the box changed has to be
    // undone: the skeleton, the hidden icon, the empty amount and the icon's position.
    CheckpointReward tickets(RewardType::AdTickets, "3", Rarity::None);
    slot->SetReward(tickets, CheckpointStatus::Reached);
    EXPECT_FALSE(slot->ShowsSkeleton()) << "a reward without a skeleton shows its still picture";
    EXPECT_TRUE(IconShown());
    EXPECT_EQ(IconPosition(), (engine::Vec2{0, -14}));
    EXPECT_EQ(slot->AmountText(), " 3");
}

TEST_F(RewardSlotTest, APlainRewardOfAnUnlistedKindTakesTheFirstArtAndAPlainLootboxTheTypeArt) {
    // This overload gets neither a status nor a checkpoint reward. A kind without art of its own
    // falls back to the first entry, Soft.
    slot->SetReward(RewardConfig(RewardType::InfluencerCard, {}, {}, 2, 0, {}, false));
    EXPECT_EQ(Shown(), Sprite("big_event:reward/Soft"));
    // The "Epic" in the data is not used to choose the art here; only a checkpoint reward brings
    // its rarity to the slot.
    slot->SetReward(RewardConfig(RewardType::Lootbox, "Epic", {}, 1, 0, {}, false));
    EXPECT_EQ(Shown(), Sprite("big_event:reward/Lootbox")) << "no checkpoint reward, no rarity art";
}

}  // namespace
}  // namespace veloria::testing
