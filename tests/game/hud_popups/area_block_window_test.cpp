/*
 * Checks the panel shown over a blocked area: how its scale follows the camera zoom, and how it
 * switches between the folded lock and the open content. Opening goes through a direct call,
 * closing through the global event for local popups.
 */
#include "game/hud/popups/small/area_block_window.h"
#include "engine/ui/label.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/window_events.h"
#include "popups_fixture.h"

namespace {

using veloria::AreaBlockWindow;

class AreaBlockWindowTest : public popups_test::PopupsTest {
protected:
    AreaBlockWindowTest() {
        // The template sits inside a canvas, so the panel is looked up by name below the built
        // root.
        engine::Node& built =
            BuildMarkup(R"(<Canvas name="World"><Use template="ui/popups/area_block_window"/></Canvas>)");
        panel = built.FindDeep("AreaBlockWindow")->GetComponent<AreaBlockWindow>();
        Frame();
    }
    engine::Node& Part(const char* name) { return *panel->GetNode().FindDeep(name); }

    AreaBlockWindow* panel = nullptr;
};

TEST_F(AreaBlockWindowTest, ItGrowsAsTheCameraZoomsOutWithinItsLimits) {
    // The expected values fit size / 20 held between 1 and 1.75: 24 gives 1.2, 30 gives 1.5, while
    // 10 would give 0.5 and is raised to 1, and 40 would give 2 and is cut to 1.75.
    const struct {
        float cameraSize, scale;
    } cases[] = {{10, 1}, {24, 1.2f}, {30, 1.5f}, {40, 1.75f}, {80, 1.75f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(AreaBlockWindow::ScaleForZoom(c.cameraSize), c.scale) << c.cameraSize;
}

TEST_F(AreaBlockWindowTest, OpeningShowsTheLevelCountedFromOneAndATapOutsideFoldsItBack) {
    EXPECT_FALSE(Part("Content").ActiveInHierarchy());
    // The level is passed counted from zero, so 4 reads as "5".
    panel->Open(nullptr, "spa_area", 4);
    EXPECT_TRUE(Part("Content").ActiveInHierarchy());
    EXPECT_FALSE(Part("Lock").ActiveInHierarchy());
    EXPECT_EQ(Part("LevelText").GetComponent<engine::Label>()->PlainText(), "5");
    EXPECT_EQ(Part("AreaName").GetComponent<engine::Label>()->PlainText(), "spa_area");
    veloria::EventsHolder<veloria::OnCloseLocalPopup>::Invoke({});
    EXPECT_FALSE(Part("Content").ActiveInHierarchy());
    EXPECT_TRUE(Part("Lock").ActiveInHierarchy());
}

}  // namespace
