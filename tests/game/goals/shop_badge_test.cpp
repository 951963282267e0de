// The shop button's badge: the number of waiting lootboxes once influencers are open, the free marker for
// none.
#include "game/goals/badges/shop_hud_notificator.h"

#include "engine/ui/label.h"
#include "game/framework_windows/windows_fixture.h"

#include "support/fake_features.h"

#include <gtest/gtest.h>

namespace veloria {
namespace {

using namespace veloria::testing;

class ShopBadgeTest : public WindowsTest {
protected:
    // Builds the button with both markers inactive, so a marker seen later was switched on by the
    // badge itself. The ids in the markup must match the component's attributes, which name its
    // label and its two markers.
    ShopHUDNotificator& Badge() {
        engine::Node& screen = BuildMarkup(R"(<Canvas name="Screen">
            <Panel name="Shop" size="190,170">
              <ShopHUDNotificator numberText="count" freeNotificator="free" numberNotificator="number"/>
              <Image id="free" name="Free" size="50,52" active="false"/>
              <Image id="number" name="Number" size="56,58" active="false">
                <Label id="count" name="Count" text=""/>
              </Image>
            </Panel></Canvas>)");
        auto* badge = screen.GetComponentInChildren<ShopHUDNotificator>(true);
        EXPECT_NE(badge, nullptr);
        badge->Inject(engine::Optional<IFeaturesAvailabilityService>(&features), {});
        return *badge;
    }
    // Reads the node's own flag, not its parents', and takes a node that does not exist as not
    // shown.
    bool Shown(const char* name) { return scene().FindDeep(name) && scene().FindDeep(name)->ActiveSelf(); }

    // A member, because the badge keeps asking it after Badge() has returned.
    FakeFeatures features;
};

TEST_F(ShopBadgeTest, WaitingBoxesAreCountedOnTheBadgeOnlyOnceInfluencersAreOpen) {
    ShopHUDNotificator& badge = Badge();
    features.AffectAvailability(FeatureType::Influencers, false);
    // The label is filled even while its marker stays hidden, and the free marker stays off too,
    // since 3 boxes are waiting.
    badge.ActivateNotificator(3);
    EXPECT_FALSE(Shown("Free"));
    EXPECT_FALSE(Shown("Number")) << "before influencers the boxes carry no number";
    EXPECT_EQ(scene().FindDeep("Count")->GetComponent<engine::Label>()->PlainText(), "3");

    features.AffectAvailability(FeatureType::Influencers, true);
    badge.ActivateNotificator(3);
    EXPECT_TRUE(Shown("Number"));
    // Zero swaps the markers: the number goes and the free one comes. Hiding then clears that one
    // as well.
    badge.ActivateNotificator(0);
    EXPECT_TRUE(Shown("Free")) << "nothing counted: the free marker";
    EXPECT_FALSE(Shown("Number"));
    badge.HideNotificator();
    EXPECT_FALSE(Shown("Free"));
}

}  // namespace
}  // namespace veloria
