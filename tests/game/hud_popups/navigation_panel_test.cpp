/*
 * Tests how a row of tabs and a scroll view keep in step. The fixture builds both from markup and
 * makes one tab per section; tapping a tab runs its action and selects it, while scrolling
 * followed by UpdateSelection selects by position. Both paths are judged by which tabs report
 * themselves selected.
 */
#include "game/hud/popups/navigation/navigation_panel.h"
#include "engine/ui/scroll_view.h"
#include "popups_fixture.h"

namespace {

using veloria::NavigationPanel;

/// A shop-like window: four sections of 300 in a scroll view of 400, and the tab row above it.
class NavigationPanelTest : public popups_test::PopupsTest {
protected:
    NavigationPanelTest() {
        shop = &BuildMarkup(R"(<Canvas name="Shop">
            <Row name="Tabs" anchor="top" pos="0,40" size="540,110" gap="8" align="center">
              <NavigationPanel scrollRect="List" tabTemplate="ui/popups/navigation_tab"
                               normalSprite="ui:tab/normal" pressedSprite="ui:tab/selected"/>
            </Row>
            <ScrollView id="List" name="List" anchor="top" pos="0,200" size="540,416">
              <Panel name="Coins" height="300"/>
              <Panel name="Gems" height="300"/>
              <Panel name="Packs" height="300"/>
              <Panel name="Boxes" height="300"/>
            </ScrollView>
          </Canvas>)");
        panel = shop->FindDeep("Tabs")->GetComponent<NavigationPanel>();
        scroll = shop->FindDeep("List")->GetComponent<engine::ScrollView>();
        Frame();
        for (const char* name : {"Coins", "Gems", "Packs", "Boxes"}) {
            auto* section = shop->FindDeep(name)->GetComponent<engine::RectTransform>();
            // The section's name is both id and caption, and the flag is true just for "Coins",
            // the tab found chosen at the start. Tabs are stored in section order, so tabs[2] is
            // "Packs".
            tabs.push_back(panel->InitializeTab({name, name, [this, name] { actions.push_back(name); },
                                                 std::string(name) == "Coins", section}));
        }
        Frame();
    }
    // Joins the ids of all selected tabs. Comparing with a single name therefore also fails when
    // none or two are selected.
    std::string Chosen() {
        std::string chosen;
        for (auto* tab : tabs)
            if (tab->IsSelected()) chosen += tab->Id();
        return chosen;
    }

    engine::Node* shop = nullptr;
    NavigationPanel* panel = nullptr;
    engine::ScrollView* scroll = nullptr;
    std::vector<veloria::NavigationTab*> tabs;
    std::vector<std::string> actions;
};

TEST_F(NavigationPanelTest, ASectionHasOneTabAndATapRunsItsActionThenChoosesIt) {
    // "Gems" already has a tab, so a second one is refused with nullptr and the count stays at 4.
    EXPECT_EQ(panel->InitializeTab(
                  {"Again", "X", {}, false, shop->FindDeep("Gems")->GetComponent<engine::RectTransform>()}),
              nullptr);
    EXPECT_EQ(panel->TabCount(), 4u);
    EXPECT_EQ(Chosen(), "Coins");
    Tap(tabs[2]->GetNode());
    EXPECT_EQ(actions, (std::vector<std::string>{"Packs"}));
    EXPECT_EQ(Chosen(), "Packs");
}

TEST_F(NavigationPanelTest, ScrollingChoosesTheSectionAtTheTop) {
    // Moves the choice away from "Coins" first, so that finding it chosen below proves the
    // scrolling did it.
    Tap(tabs[3]->GetNode());
    scroll->SetOffset({0, 0});
    Frame();
    panel->UpdateSelection();
    EXPECT_EQ(Chosen(), "Coins");
    scroll->SetOffset({0, 300});  // "Gems" at the top of the viewport
    Frame();
    panel->UpdateSelection();
    EXPECT_EQ(Chosen(), "Gems");
    // The sections' tops lie at 0, 300, 600 and 900. At 800 the first three are behind, leaving
    // 900 as the nearest one ahead.
    scroll->SetOffset({0, 800});  // the end: "Boxes" is the nearest section whose top is still ahead
    Frame();
    panel->UpdateSelection();
    EXPECT_EQ(Chosen(), "Boxes");
}

}  // namespace
