/*
 * Checks the small interface widgets from two sides: calculations called directly with plain
 * numbers, and components built on a test canvas and driven by frames and pointer input. The
 * purchase row gets the closest look, from its sounds and level blocks to its height and culling,
 * once as a bare component and once built from its template. The canvas tests depend on frames: a
 * change made by input or by a new component is checked after the frames it needs to take effect.
 * The adaptation test also refits the canvases by hand, because fitting and measuring feed each
 * other.
 */
#include "engine/data/markup.h"
#include "engine/data/template_builder.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_fixture.h"
#include "game/framework/widgets/button_pools.h"
#include "game/framework/widgets/height_expander.h"
#include "game/framework/widgets/interactable_button.h"
#include "game/framework/widgets/item_slot_base.h"
#include "game/framework/widgets/long_press_button.h"
#include "game/framework/widgets/safe_area_corner.h"
#include "game/framework/widgets/slider_effects.h"
#include "game/framework/widgets/tablet_adaptation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace veloria;
using engine::Node;
using engine::testing::UiTest;

TEST(TabletAdaptationTest, ClassifiesScreensByShape) {
    struct Case {
        engine::Vec2 pixels;
        bool tablet, quadLike;
        float match;
    };
    // The ratios of long to short side are 1.78, 1.33, 2.22, 1.4 and 1.8. Those up to 1.4 count as
    // tablets and those up to 1.8 as quad-like. The match values fit a line from 1 at ratio 1.4 to
    // 0 at 1.8: for 1080x1920, (1.8 - 1.7778) / 0.4 = 0.0556.
    for (const Case c : {Case{{1080, 1920}, false, true, 0.0556f}, Case{{1536, 2048}, true, true, 1},
                         Case{{1080, 2400}, false, false, 0}, Case{{1000, 1400}, true, true, 1},
                         Case{{1000, 1800}, false, true, 0}}) {
        const auto classes = TabletAdaptation::Classify(c.pixels);
        EXPECT_EQ(classes.isTablet, c.tablet) << c.pixels.x << "x" << c.pixels.y;
        EXPECT_EQ(classes.isQuadLike, c.quadLike) << c.pixels.x << "x" << c.pixels.y;
        EXPECT_NEAR(classes.match, c.match, 1e-3f) << c.pixels.x << "x" << c.pixels.y;
    }
}

TEST(HeightExpanderTest, FirstOverrideForTheScreenHeightWins) {
    // Each entry is a share followed by the screen height it applies to. Height 2400 appears twice
    // and gives 40, the earlier one. Height 2340 has no exact match, so the default of 30 is
    // returned rather than the nearest entry.
    const std::vector<HeightExpander::OverrideData> overrides{{40, 2400}, {55, 2400}, {70, 1920}};
    EXPECT_EQ(HeightExpander::ShareFor(2400, 30, overrides), 40);
    EXPECT_EQ(HeightExpander::ShareFor(1920, 30, overrides), 70);
    EXPECT_EQ(HeightExpander::ShareFor(2340, 30, overrides), 30);
}

namespace {

/// A row as the equipment window's property rows use it: counts its press hooks.
class CountingSlot : public ItemSlotBase {
public:
    std::vector<std::string> presses;

protected:
    void OnStartPressing(bool isHard) override { presses.push_back(isHard ? "hard down" : "soft down"); }
    void OnEndPressing(bool isHard) override { presses.push_back(isHard ? "hard up" : "soft up"); }
};

class RowsTest : public UiTest {};

}  // namespace

TEST_F(RowsTest, HeldPurchaseSoundLoopsBelowAThousandAndMarksEveryHundred) {
    Node& node = Box(canvas->GetNode(), "Row", {1000, 470});
    auto& slot = node.AddComponent<CountingSlot>();
    std::vector<std::string> cues;
    slot.SetSoundSink([&cues](const ItemSlotBase::SoundCue& cue) { cues.push_back(cue.key); });
    // Level 0 starts the loop and, as a multiple of 100, also plays the mark. Level 1 adds no cue,
    // because the loop is already running and 1 is not a mark.
    slot.PlaySound(0);
    slot.PlaySound(1);
    EXPECT_EQ(cues, (std::vector<std::string>{"vt_click1", "vt_overflow"})) << "level 0 is a hundred mark";
    // Each call raises the pitch by 0.001, so two calls give 1.002. StopSound sets it back to 1,
    // which is why the single call for level 1000 ends at 1.001.
    EXPECT_NEAR(slot.LongTapPitch(), 1.002f, 1e-5f);
    slot.StopSound();
    cues.clear();
    slot.PlaySound(1000);
    EXPECT_EQ(cues, std::vector<std::string>{"vt_overflow"}) << "no loop from level 1000";
    EXPECT_FALSE(slot.IsPlayingSound());
    EXPECT_NEAR(slot.LongTapPitch(), 1.001f, 1e-5f);
}

TEST_F(RowsTest, RowTemplateWiresItsButtonsAndCountsLevelsInBlocks) {
    engine::TemplateLibrary library{std::string(VELORIA_SOURCE_DIR) + "/content"};
    engine::BuildContext context;
    context.library = &library;
    const engine::SpriteFrame anySprite{0, {0, 0, 1, 1}, {100, 100}};
    // Answers every sprite name with the same frame, so the template can be built without real
    // artwork. The context holds a reference to the local frame, which must outlive its use.
    context.lookup.sprite = [&anySprite](std::string_view) { return &anySprite; };
    const engine::MarkupElement* row = library.Get("ui/item_row", context, {});
    ASSERT_NE(row, nullptr);
    // Builds the element that a markup file would contain to include this template, so the row is
    // created along the same path as in content.
    engine::MarkupElement use;
    use.tag = "Use";
    use.attributes.emplace_back("template", "ui/item_row");
    Node& node = engine::TemplateBuilder::Build(canvas->GetNode(), use, context);
    // The message is evaluated only when the check fails, and then the list is not empty. Calling
    // front() on an empty list would be undefined.
    EXPECT_TRUE(context.errors.empty()) << context.errors.front();
    Frame();
    auto* slot = node.GetComponent<ItemSlotBase>();
    ASSERT_NE(slot, nullptr);
    ASSERT_NE(slot->SoftButton(), nullptr);
    ASSERT_NE(slot->HardButton(), nullptr);

    struct Case {
        int level;
        float fill;
        const char* levelText;
        const char* blockEnd;
    };
    auto* fill = node.FindDeep("Fill")->GetComponent<engine::Image>();
    auto text = [&node](const char* name) {
        return node.FindDeep(name)->GetComponent<engine::Label>()->PlainText();
    };
    // The bar shows the level's place in its block of 100, and the label shows the block's end.
    // Level 1234 gives 34 / 100 = 0.34 and 1300. Level 100 already opens the next block, so the
    // bar is empty and the end is 200.
    for (const Case c : {Case{0, 0, "lvl 0", "100 lvl"}, Case{99, 0.99f, "lvl 99", "100 lvl"},
                         Case{100, 0, "lvl 100", "200 lvl"}, Case{1234, 0.34f, "lvl 1234", "1300 lvl"}}) {
        slot->SetSliderValue(c.level);
        EXPECT_NEAR(fill->FillAmount(), c.fill, 1e-5f) << c.level;
        EXPECT_EQ(text("Level"), c.levelText);
        EXPECT_EQ(text("BlockEnd"), c.blockEnd);
    }

    // A held purchase starts the looping click; the hold's end stops it through the button.
    slot->PlaySound(5);
    EXPECT_TRUE(slot->IsPlayingSound());
    // The press has to go through real pointer input, because it is the button's release that must
    // stop the sound and reset the pitch. The test never calls StopSound itself.
    input.PointerDown(0, Centre(slot->SoftButton()->GetNode()));
    Frames(20);
    input.PointerUp(0, Centre(slot->SoftButton()->GetNode()));
    Frame();
    EXPECT_FALSE(slot->IsPlayingSound());
    EXPECT_FLOAT_EQ(slot->LongTapPitch(), 1);

    EXPECT_FALSE(slot->IsCulled());
    slot->ChangeCulling(true);
    EXPECT_TRUE(slot->IsCulled());
    // Culling switches off the graphic component and not its node, so the title is checked through
    // the label's enabled flag.
    EXPECT_FALSE(node.FindDeep("Title")->GetComponent<engine::Label>()->Enabled());
    slot->ChangeCulling(false);
    EXPECT_FALSE(slot->IsCulled());
    slot->ChangeIndicatorVisibility(true);
    EXPECT_TRUE(slot->NotificationEnabled());
}

TEST_F(RowsTest, RowHeightFollowsPurchaseAndCullingSwitchesGraphics) {
    Node& node = Box(canvas->GetNode(), "Row", {1000, 470});
    auto& slot = node.AddComponent<CountingSlot>();
    // This bare row has no graphics to switch, unlike the row built from the template, which
    // starts out as not culled.
    EXPECT_TRUE(slot.IsCulled()) << "an empty list counts as culled";
    Frame();
    // A purchased row is 360 high and one not yet bought is 470. The width of 1000 must survive
    // both changes.
    slot.AdjustSlotSize(true);
    EXPECT_EQ(node.GetComponent<engine::RectTransform>()->SizeDelta(), (engine::Vec2{1000, 360}));
    slot.AdjustSlotSize(false);
    EXPECT_EQ(node.GetComponent<engine::RectTransform>()->SizeDelta(), (engine::Vec2{1000, 470}));
    slot.ChangeIndicatorVisibility(true);
    EXPECT_FALSE(slot.NotificationEnabled()) << "no indicator: nothing changes";
}

TEST_F(RowsTest, SelectedButtonStaysSelectedUntilCodeDeselectsIt) {
    Node& node = Box(canvas->GetNode(), "Coins", {300, 120});
    node.AddComponent<engine::Button>();
    auto& tab = node.AddComponent<InteractableButton>();
    int clicks = 0;
    tab.OnClick([&clicks] { ++clicks; });
    Frame();
    tab.OnSelect();
    // Passing true marks a deselection that came from the input side, and the button ignores it.
    // The call without an argument is the one that clears the selection.
    tab.OnDeselect(true);  // a tap elsewhere
    EXPECT_TRUE(tab.IsSelected());
    tab.OnDeselect();
    EXPECT_FALSE(tab.IsSelected());
    Tap(Centre(node));
    // Exactly one click: selecting and deselecting from code must not count as clicks.
    EXPECT_EQ(clicks, 1);
}

TEST_F(RowsTest, ButtonPoolHandsOutShownAndTakesBackHidden) {
    Node& holder = canvas->GetNode().CreateChild("Languages");
    auto& pool = holder.AddComponent<GenericButtonPool>();
    // The pool is given a function that builds one button under the parent it receives.
    // InitializePool uses it to fill the holder in advance, and those buttons stay hidden until
    // Get hands one out.
    pool.Setup(
        [this](Node& parent) { return &Box(parent, "Language", {300, 120}).AddComponent<GenericButton>(); },
        &holder, 2);
    pool.InitializePool();
    EXPECT_FALSE(holder.Children().front()->ActiveSelf());
    GenericButton* first = pool.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->GetNode().ActiveSelf());
    pool.Pool(*first);
    EXPECT_FALSE(first->GetNode().ActiveSelf());
}

TEST(SafeAreaCornerTest, OnlyTheTopAndRightEdgesMoveIn) {
    const SafeAreaCorner::Anchors stretch{{0, 0}, {1, 1}};
    const auto plain = SafeAreaCorner::Fit(stretch, {}, {1080, 2400});
    EXPECT_EQ(plain.min, (engine::Vec2{0, 0}));
    EXPECT_EQ(plain.max, (engine::Vec2{1, 1})) << "no cut-out: the whole screen";
    // The insets are left, top, right and bottom in pixels. The top gives 120 / 2400 = 0.05 and
    // the right 1 - 54 / 1080 = 0.95. The 30 on the left and the 40 at the bottom are left out on
    // purpose.
    const auto notched = SafeAreaCorner::Fit(stretch, {30, 120, 54, 40}, {1080, 2400});
    EXPECT_FLOAT_EQ(notched.min.y, 0.05f);
    EXPECT_FLOAT_EQ(notched.max.x, 0.95f);
    EXPECT_EQ(notched.min.x, 0) << "left and bottom stay";
    EXPECT_EQ(notched.max.y, 1);
}

TEST_F(RowsTest, SliderSparkleLastsItsLifetimeAndWhileTheButtonIsHeld) {
    Node& bar = Box(canvas->GetNode(), "Bar", {600, 60});
    auto& slider = bar.AddComponent<engine::Slider>();
    Node& buy = Box(canvas->GetNode(), "Buy", {300, 120});
    // Moved clear of the bar, so that the press at its centre lands on the button and not on the
    // slider.
    buy.GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 300});
    auto& button = buy.AddComponent<LongPressButton>();
    auto& effects = bar.AddComponent<SliderEffects>();
    effects.Bind(slider, &button);
    Frame();

    slider.SetValue(0.3f);
    EXPECT_TRUE(effects.Running());
    // Long enough to outlast the effect's lifetime when nothing is held.
    Frames(35);
    EXPECT_FALSE(effects.Running()) << "0.5 s without a hold";

    input.PointerDown(0, Centre(buy));
    Frame();
    slider.SetValue(0.6f);
    Frames(60);
    EXPECT_TRUE(effects.Running()) << "kept while held";
    input.PointerUp(0, Centre(buy));
    // The lifetime ran out during the hold, so the effect ends soon after the release instead of
    // starting a new half second.
    Frames(2);
    EXPECT_FALSE(effects.Running());

    // Switching the component off must not lose its link to the slider for good, or later value
    // changes would go unnoticed.
    effects.SetEnabled(false);
    effects.SetEnabled(true);
    slider.SetValue(0.9f);
    EXPECT_TRUE(effects.Running()) << "still reacts after being switched off and on";
}

// A window taller than the wide screen's height fits once the adaptation has measured the fitted canvas,
// whatever the canvases measured before their first fitting; a canvas made later follows.
TEST_F(RowsTest, TabletAdaptationFitsTheReferenceHeightOnAWideWindowAndFollowsTheWindow) {
    auto& adaptation = scene().CreateRoot("Adaptation").AddComponent<TabletAdaptation>();
    const auto fitAll = [this](engine::Vec2 window) {
        for (engine::Canvas* root : scene().Canvases()) root->FitScreen(window);
    };
    // The order matters for the check after the loop: the classification is read through a static
    // call and reflects the last window, which is the tablet-shaped one.
    for (const engine::Vec2 window :
         {engine::Vec2{1920, 1080}, engine::Vec2{1080, 1920}, engine::Vec2{2048, 1536}}) {
        // Fitting takes two passes. The first gives the canvases the new window size, the frame
        // lets the adaptation measure it and choose its setting, and the second applies that
        // setting. The half unit in the checks allows for rounding.
        fitAll(window);
        Frame();
        fitAll(window);
        EXPECT_GE(canvas->LocalRect().height + 0.5f, 1920.0f) << window.x << "x" << window.y;
        EXPECT_GE(canvas->LocalRect().width + 0.5f, 1080.0f) << window.x << "x" << window.y;
    }
    EXPECT_TRUE(TabletAdaptation::IsTablet()) << "the last window is a tablet's";

    auto& later = scene().CreateRoot("LaterPopup").AddComponent<engine::Canvas>();
    // This canvas did not exist during the loop. The frame gives the adaptation a chance to reach
    // it before it is fitted once.
    Frame();
    later.FitScreen({2048, 1536});
    EXPECT_GE(later.LocalRect().height + 0.5f, 1920.0f);
    (void)adaptation;
}
