/*
 * Checks where the info bubble of a daily-reward checkpoint stands, what it lists and how it
 * closes. The fixture lays out two checkpoints near opposite corners and gives the window a fixed
 * set of rewards. Each test opens the window on a checkpoint, lets the animation run, then reads
 * the bubble's pivot and the visibility of the slots or the window.
 */
#include "game/hud/popups/small/slider_info_window.h"
#include "engine/ui/label.h"
#include "popups_fixture.h"

namespace {

using veloria::SliderInfoWindow;

class FixedContents : public veloria::ILootboxContents {
public:
    // The box type is ignored, so the rewards are the same two whatever box a test opens.
    std::vector<veloria::RewardConfig> Contents(veloria::LootBoxType) const override {
        auto reward = [](veloria::RewardType type, std::int64_t amount) {
            return veloria::RewardConfig(type, std::nullopt, std::nullopt, amount, 0, std::nullopt, false);
        };
        return {reward(veloria::RewardType::Soft, 2500), reward(veloria::RewardType::Hard, 5)};
    }
};

/// The daily-reward bar with a checkpoint near each edge, and the bubble window.
class SliderInfoWindowTest : public popups_test::PopupsTest {
protected:
    SliderInfoWindowTest() {
        runtime.Provide(input);
        bar = &BuildMarkup(R"(<Canvas name="Bar" order="5">
            <Panel name="Left" anchor="top-left" pos="40,200" size="40,40"/>
            <Panel name="Right" anchor="top-left" pos="1020,1700" size="40,40"/>
          </Canvas>)");
        window = Build("ui/popups/slider_info_window").GetComponent<SliderInfoWindow>();
        window->Inject(contents);
    }
    engine::RectTransform* Checkpoint(const char* name) {
        return bar->FindDeep(name)->GetComponent<engine::RectTransform>();
    }
    engine::RectTransform& Bubble() {
        return *window->GetNode().FindDeep("Bubble")->GetComponent<engine::RectTransform>();
    }
    bool SlotsShown() { return window->GetNode().FindDeep("Slots")->ActiveInHierarchy(); }

    FixedContents contents;
    engine::Node* bar = nullptr;
    SliderInfoWindow* window = nullptr;
};

// The screen's middle is 540 of 1080. At x = 1000 the pivot is 0.75, which puts 450 of the
// bubble's 600 units left of the point; at 100 it is 0.25, and at exactly 540 the bubble is
// centred.
TEST_F(SliderInfoWindowTest, TheBubbleStaysOnScreenAndPointsFromTheNearerHalf) {
    const struct {
        float x, pivot;
    } cases[] = {{1000, 0.75f}, {100, 0.25f}, {540, 0.5f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(SliderInfoWindow::PivotX(c.x, 600, 1080), c.pivot) << c.x;

    window->Open(Checkpoint("Right"), veloria::LootBoxType::Regular, 3, false);
    Play(0.4f);
    EXPECT_FLOAT_EQ(Bubble().Pivot().x, 0.75f);
    EXPECT_FLOAT_EQ(Bubble().Pivot().y, 1.0f);  // low on the screen: the bubble stands above the checkpoint
    EXPECT_TRUE(SlotsShown());
    EXPECT_EQ(window->GetNode().FindDeep("Text")->GetComponent<engine::Label>()->PlainText(),
              "DAILY_REWARD_SCALE_UNCOLLECTED");

    // Opened again without closing first: the same window has to move to the new checkpoint and
    // drop the old slots.
    window->Open(Checkpoint("Left"), veloria::LootBoxType::Regular, 3, true);
    Play(0.4f);
    EXPECT_FLOAT_EQ(Bubble().Pivot().x, 0.25f);
    EXPECT_FLOAT_EQ(Bubble().Pivot().y, 0.0f);
    EXPECT_FALSE(SlotsShown());  // a collected checkpoint has nothing to list
}

TEST_F(SliderInfoWindowTest, ATapOutsideTheBubbleClosesIt) {
    window->Open(Checkpoint("Left"), veloria::LootBoxType::Regular, 3, false);
    Play(0.4f);
    // The point lies far from the checkpoint at 40,200. Press and release get a frame each, so
    // that both are processed.
    input.PointerDown(0, {500, 900});
    Frame();
    input.PointerUp(0, {500, 900});
    Frame();
    EXPECT_TRUE(window->IsHidden());
    // Without a checkpoint there is nothing to point at, and the window stays hidden.
    window->Open(nullptr, veloria::LootBoxType::Regular, 3, false);
    EXPECT_TRUE(window->IsHidden());
}

}  // namespace
