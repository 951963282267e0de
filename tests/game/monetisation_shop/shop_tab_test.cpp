// A shop tab blends to its selected colours over its blend time and back, shows its border only while
// selected, and an instant selection changes the colours at once and leaves the border alone.
#include "game/monetisation/shop/shop_tab.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/framework_windows/windows_fixture.h"

namespace veloria::testing {
namespace {

constexpr const char* kTab = R"(<Panel name="Tab" size="200,80">
  <ShopTab image="face" imageBorder="border" text="caption" button="" notSelectedButton="#000000"
           notSelectedText="#FFFFFF" selectedButton="#FFFFFF" selectedText="#000000"/>
  <Image id="face" name="Face" anchor="stretch" margin="0"/>
  <Image id="border" name="Border" anchor="stretch" margin="0"/>
  <Label id="caption" name="Caption" text="TAB" anchor="stretch" margin="0"/>
</Panel>)";

const engine::Color kBlack = engine::Color::FromHex("#000000");
const engine::Color kWhite = engine::Color::FromHex("#FFFFFF");

class ShopTabTest : public WindowsTest {
protected:
    void Wait(float seconds) { Play(seconds); }
};

TEST_F(ShopTabTest, SelectingBlendsOverItsTimeAndOnlyASelectedTabShowsItsBorder) {
    engine::Node& node = BuildMarkup(kTab);
    auto& tab = *node.GetComponent<ShopTab>();
    auto& face = *node.FindDeep("Face")->GetComponent<engine::Image>();
    auto& border = *node.FindDeep("Border")->GetComponent<engine::Image>();
    auto& caption = *node.FindDeep("Caption")->GetComponent<engine::Label>();

    tab.Select(true);
    Wait(ShopTab::kBlendSeconds / 2);
    EXPECT_GT(face.GetColor().r, 0.1f);
    EXPECT_LT(face.GetColor().r, 0.9f) << "half way, the face is between its colours";
    Wait(ShopTab::kBlendSeconds);
    EXPECT_EQ(face.GetColor(), kWhite);
    EXPECT_EQ(caption.GetColor(), kBlack);
    EXPECT_TRUE(border.Enabled());

    tab.Select(false);
    Wait(ShopTab::kBlendSeconds * 1.5f);
    EXPECT_EQ(face.GetColor(), kBlack);
    EXPECT_EQ(caption.GetColor(), kWhite);
    EXPECT_FALSE(border.Enabled());
    EXPECT_FALSE(tab.IsSelected());
}

TEST_F(ShopTabTest, AnInstantSelectionChangesTheColoursAtOnceAndLeavesTheBorder) {
    engine::Node& node = BuildMarkup(kTab);
    auto& tab = *node.GetComponent<ShopTab>();
    auto& face = *node.FindDeep("Face")->GetComponent<engine::Image>();
    auto& border = *node.FindDeep("Border")->GetComponent<engine::Image>();
    border.SetEnabled(false);

    tab.SelectInstant(true);
    EXPECT_EQ(face.GetColor(), kWhite);
    EXPECT_FALSE(border.Enabled());
    tab.SelectInstant(false);
    EXPECT_EQ(face.GetColor(), kBlack);
    // An animated selection after instant ones still runs: the tab was never animated before.
    tab.Select(false);
    Wait(ShopTab::kBlendSeconds * 1.5f);
    EXPECT_EQ(face.GetColor(), kBlack);
    EXPECT_FALSE(border.Enabled());
}

}  // namespace
}  // namespace veloria::testing
