/*
 * Builds small node trees on the canvas inherited from UiTest, drives the widgets with pointer
 * input and stepped frames, and reads colours, sprites, scale and active flags back. Widgets that
 * need shared services get the fixture's register or colour schemes through Inject, and gtest
 * makes a new fixture for each test, so nothing registered in one reaches the next. The gradient
 * test needs no canvas and paints plain vertices.
 */
#include "engine/ui/ui_fixture.h"
#include "game/framework/widgets/button_colors.h"
#include "game/framework/widgets/gallery_tab.h"
#include "game/framework/widgets/generic_button.h"
#include "game/framework/widgets/gradient.h"
#include "game/framework/widgets/highlighted_button.h"
#include "game/framework/widgets/identified_object.h"
#include "game/framework/widgets/identified_objects_container.h"
#include "game/framework/widgets/long_press_button.h"
#include "game/framework/widgets/objects_states_container.h"
#include "game/framework/widgets/on_click_scaler.h"
#include "game/framework/widgets/tabs_controller.h"

#include <gtest/gtest.h>

using namespace veloria;
using engine::Node;
using engine::testing::UiTest;

namespace {

class WidgetsTest : public UiTest {
protected:
    // The active flag is set before the component is added, so an object made inactive starts that
    // way. The id comes before Inject, the step that hands over the register in which the object
    // is looked up.
    IdentifiedObject& Identified(const char* id, bool active = true) {
        Node& node = canvas->GetNode().CreateChild(id);
        node.SetActive(active);
        auto& object = node.AddComponent<IdentifiedObject>();
        object.SetId(id);
        object.Inject(objects);
        return object;
    }

    IdentifiedObjectsContainer objects;
    ColorsHolder colors = ColorsHolder::Default();
};

}  // namespace

TEST_F(WidgetsTest, ResetPutsBackTheStateFromBeforeTheFirstSwitch) {
    auto& created = Identified("ShopButton", false);
    created.SetActive(true);
    // By now the node is on, so remembering again here would store on and make the reset leave it
    // on. Only the first switch stores a state, here off.
    created.SetActive(true);
    created.ResetState();
    EXPECT_FALSE(created.GetNode().ActiveSelf()) << "created inactive, switched on twice, reset: off";

    // A HUD button unlocked after creation must come back on, not in its creation state.
    auto& unlocked = Identified("QuestButton", false);
    // Goes round the object straight to its node, so nothing is remembered yet. The
    // SetActive(false) that follows is the first switch and stores on, which the reset then
    // restores.
    unlocked.GetNode().SetActive(true);
    unlocked.SetActive(false);
    unlocked.ResetState();
    EXPECT_TRUE(unlocked.GetNode().ActiveSelf());
    EXPECT_FALSE(unlocked.HasRememberedState());
}

TEST_F(WidgetsTest, CheatsAreOnlyEverSwitchedOffAndLookupsCountLetterCase) {
    auto& cheats = Identified("cHeAtS", false);
    cheats.SetActive(true);
    EXPECT_FALSE(cheats.GetNode().ActiveSelf());
    // A refused switch must not store a state either, or a later reset would undo a switch that
    // did not happen.
    EXPECT_FALSE(cheats.HasRememberedState());
    cheats.GetNode().SetActive(true);
    cheats.SetActive(false);
    EXPECT_FALSE(cheats.GetNode().ActiveSelf());

    auto& shop = Identified("ShopButton");
    EXPECT_EQ(objects.Get(UIElements::ShopButton), &shop);
    EXPECT_EQ(objects.Get("shopbutton"), nullptr);
    shop.GetNode().Destroy();
    Frame();
    EXPECT_EQ(objects.Get("ShopButton"), nullptr) << "a destroyed object leaves the register";
}

TEST_F(WidgetsTest, StatesContainerResolvesOnceAndSwitchesItsGroup) {
    ObjectsStatesContainer early({"Coins", "Hard"});
    early.Inject(objects);
    early.SetActive(false);  // nothing registered yet: resolves to nothing, for good

    auto& coins = Identified("Coins");
    auto& hard = Identified("Hard", false);
    auto& exp = Identified("Exp");
    // Both names are registered now, but the container keeps the empty result of its first use, so
    // Coins stays on.
    early.SetActive(false);
    EXPECT_TRUE(coins.GetNode().ActiveSelf());

    // A new container looks its names up on its first use, after the objects exist, so it finds
    // them. Exp is registered but not named here and must stay on.
    ObjectsStatesContainer group({"Hard", "Coins"});
    group.Inject(objects);
    group.SetActive(false);
    EXPECT_FALSE(coins.GetNode().ActiveSelf());
    EXPECT_TRUE(exp.GetNode().ActiveSelf());
    hard.GetNode().Destroy();  // never switched on, so it never ran a destruction hook
    Frame();
    EXPECT_EQ(objects.Get("Hard"), nullptr);
    group.ResetStates();  // the destroyed one is passed over
    // Coins was on before the group switched it off, so the reset brings it back although the
    // entry listed before it is gone.
    EXPECT_TRUE(coins.GetNode().ActiveSelf());
}

TEST_F(WidgetsTest, ButtonSchemesPaintBodyAndRimWithTheirAlphas) {
    Node& node = Box(canvas->GetNode(), "Buy", {300, 120});
    auto& border = Box(node, "Border", {300, 120}).AddComponent<Gradient>();
    auto& button = node.AddComponent<GenericButton>();
    auto* body = node.GetComponent<engine::Image>();
    button.SetParts(body, &border, nullptr, nullptr);
    button.SetPressedColor({0.8f, 0.8f, 0.8f, 1});
    button.Inject(colors);
    Frame();
    button.SetColor(Colors::Green, 0.5f);
    EXPECT_FLOAT_EQ(body->GetColor().a, 0.5f);
    EXPECT_FLOAT_EQ(border.StartColor().a, 0.5f);

    // The main HUD schemes keep their body's own alpha; only the rim fades.
    button.SetColor(Colors::MainButtonGreen, 0.5f);
    EXPECT_FLOAT_EQ(body->GetColor().a, colors.Find(Colors::MainButtonGreen)->MainColor.a);
    EXPECT_FLOAT_EQ(border.EndColor().a, 0.5f);

    // An alpha past 1 paints opaque, and a release repaints with it, clamped again.
    button.SetColor(Colors::Blue, 1.7f);
    EXPECT_FLOAT_EQ(border.StartColor().a, 1.0f);
    input.PointerDown(0, Centre(node));
    Frame();
    // Pressing subtracts what the pressed colour lacks of 1, here 1 - 0.8 = 0.2 of green. A green
    // of 0.7 would become 0.5, where multiplying by 0.8 would give 0.56.
    EXPECT_NEAR(body->GetColor().g, colors.Find(Colors::Blue)->MainColor.g - 0.2f, 1e-5f);
    input.PointerUp(0, Centre(node));
    Frame();
    EXPECT_EQ(body->GetColor(), colors.Find(Colors::Blue)->MainColor);
}

TEST_F(WidgetsTest, SpriteLookSwapsOnPressAndShowsTheDisabledSpriteWithoutShine) {
    // The three frames differ only in width, 300, 301 and 302, so the size read back tells which
    // one is drawn.
    const engine::SpriteFrame normal{0, {0, 0, 1, 1}, {300, 120}}, pressed{0, {0, 0, 1, 1}, {301, 120}},
        disabled{0, {0, 0, 1, 1}, {302, 120}};
    Node& node = Box(canvas->GetNode(), "Buy", {300, 120});
    Node& shine = Box(node, "Shine", {60, 120});
    auto& button = node.AddComponent<GenericButton>();
    button.SetParts(nullptr, nullptr, shine.GetComponent<engine::Image>(), nullptr);
    button.Inject(colors);
    Frame();
    button.SetSlicedLook({{Colors::Green, &normal, &pressed}}, &disabled);
    auto* image = node.GetComponent<engine::Image>();
    EXPECT_EQ(image->Sprite()->size, normal.size);
    int clicks = 0;
    button.AddListener([&clicks] { ++clicks; });
    input.PointerDown(0, Centre(node));
    Frame();
    EXPECT_EQ(image->Sprite()->size, pressed.size);
    input.PointerUp(0, Centre(node));
    Frame();
    EXPECT_EQ(clicks, 1);

    button.UseAnimation(true);
    EXPECT_TRUE(button.ShineRunning());
    Frames(150);  // past the pause: the shine sweeps
    EXPECT_TRUE(shine.ActiveSelf());
    // No frame runs between this and the checks, so the button has to stop the shine, hide it and
    // change its sprite inside Set.
    button.InteractableFlag().Set(false);
    EXPECT_FALSE(button.ShineRunning());
    EXPECT_FALSE(shine.ActiveSelf());
    EXPECT_EQ(image->Sprite()->size, disabled.size);
    EXPECT_EQ(image->GetColor(), engine::Color::White()) << "the disabled sprite is drawn untinted";
    Tap(Centre(node));
    EXPECT_EQ(clicks, 1);
    // UseAnimation is not called again: the wish to animate outlives the disabled spell, so the
    // flag alone restarts the shine.
    button.InteractableFlag().Set(true);
    EXPECT_TRUE(button.ShineRunning()) << "usable again: the shine comes back";
}

TEST_F(WidgetsTest, HoldFiresOnceThenFasterAndFasterUntilReleased) {
    struct Case {
        float holdSeconds;
        bool constantSpeed;
        // A range, because a repeat fires on the first frame after its delay has run out. With
        // constant speed, a 1 s hold leaves 0.65 s after the first 0.35 s; at 0.1 s each, or about
        // 0.117 s with a frame added, five or six repeats fit, which makes six or seven with the
        // press.
        int minFires, maxFires;
    };
    // 0.2 s: the press alone. 1 s: the press, then after 0.35 s repeats of 0.094, 0.088... s (a frame each
    // later). With constant speed the repeats stay 0.1 s apart.
    for (const Case c : {Case{0.2f, false, 1, 1}, Case{1.0f, false, 6, 9}, Case{1.0f, true, 5, 7}}) {
        Node& node = Box(canvas->GetNode(), "Upgrade", {300, 120});
        auto& button = node.AddComponent<LongPressButton>();
        button.SetConstantSpeed(c.constantSpeed);
        int starts = 0, fires = 0, releases = 0, stops = 0;
        button.OnClick([&] { ++starts; });
        button.OnPress([&] { ++fires; });
        button.OnRelease([&] { ++releases; });
        button.OnStopPressing.Subscribe(button, [&] { ++stops; });
        input.PointerDown(0, Centre(node));
        Frames(static_cast<int>(c.holdSeconds * 60));
        input.PointerUp(0, Centre(node));
        Frame();
        EXPECT_EQ(starts, 1);
        EXPECT_GE(fires, c.minFires) << c.holdSeconds << " s, constant " << c.constantSpeed;
        EXPECT_LE(fires, c.maxFires) << c.holdSeconds << " s, constant " << c.constantSpeed;
        EXPECT_EQ(releases, 1);
        EXPECT_EQ(stops, 1);
        if (c.constantSpeed) EXPECT_FLOAT_EQ(button.CurrentDelay(), 0.1f);
        Frames(30);
        EXPECT_FALSE(button.IsPressed());
        // The callbacks refer to counters of this pass, and the next button takes the same place
        // on the canvas, so this one has to be gone first.
        node.Destroy();
        Frame();
    }
}

TEST_F(WidgetsTest, HoldEndsWhenTheButtonStopsBeingUsableAndUnableToPressOnlyStarts) {
    Node& node = Box(canvas->GetNode(), "Upgrade", {300, 120});
    auto& button = node.AddComponent<LongPressButton>();
    int starts = 0, fires = 0, stops = 0;
    button.OnClick([&] { ++starts; });
    button.OnPress([&] { ++fires; });
    button.OnStopPressing.Subscribe(button, [&] { ++stops; });
    input.PointerDown(0, Centre(node));
    // Ten frames are about 0.17 s, less than the 0.35 s before repeats begin, so only the press
    // itself has fired.
    Frames(10);
    // Losing usability ends the hold with the pointer still down. The stop is reported once, and
    // the 60 frames after it bring no more fires.
    button.SetInteractable(false);
    Frames(60);
    EXPECT_EQ(fires, 1);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(button.IsPressed());
    input.PointerUp(0, Centre(node));
    Frame();

    button.SetInteractable(true);
    // Unable to press differs from not interactable: OnClick still runs, taking starts from 1 to
    // 2, but OnPress does not, even over a 60-frame hold.
    button.SetAbleToPress(false);
    input.PointerDown(0, Centre(node));
    Frames(60);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(fires, 1) << "nothing fires while unable to press";
    input.PointerUp(0, Centre(node));
    Frame();
    node.Destroy();  // its disabling ends a hold, which would reach the counters above
    Frame();
}

TEST(GradientTest, BlendsBottomToTopAndIgnoresOffsetsPastTheLimit) {
    Gradient gradient;
    gradient.SetColors(engine::Color::White(), engine::Color{0, 0, 0, 1});
    std::vector<engine::Vertex> quad(4);
    quad[0].position = {0, 0};  // top
    quad[1].position = {10, 0};
    quad[2].position = {0, 40};   // bottom
    quad[3].position = {10, 20};  // halfway
    gradient.Paint(quad);
    EXPECT_EQ(quad[0].color, engine::Color::White().PackPremultiplied());
    EXPECT_EQ(quad[2].color, (engine::Color{0, 0, 0, 1}).PackPremultiplied());
    // Halfway, 255 * 0.5 is 127.5 and the fraction is dropped, so each colour channel is 127.
    // Alpha is 1 at both ends and stays 1.
    EXPECT_EQ(quad[3].color,
              (engine::Color{127 / 255.0f, 127 / 255.0f, 127 / 255.0f, 1}).PackPremultiplied());

    // A value past the limit is refused, not clamped, so the old 0 stays.
    gradient.SetOffset(2);
    EXPECT_EQ(gradient.Offset(), 0);
    gradient.SetOffset(-1.5f);
    EXPECT_EQ(gradient.Offset(), -1.5f);
    // The same quad is painted again. Its bottom vertex was black, so reading white there shows
    // that Paint replaces vertex colours and does not multiply them.
    gradient.Paint(quad);
    EXPECT_EQ(quad[2].color, engine::Color::White().PackPremultiplied()) << "shifted down: all start colour";
}

namespace {

class TabsTest : public WidgetsTest {
protected:
    // The tab is told only its page, so it has to find its button and the named children itself;
    // they are built before it is added. The active flag is set last, so even an inactive tab is
    // complete.
    GalleryTab& MakeTab(Node& row, const char* name, GalleryPage page, bool active = true) {
        Node& node = Box(row, name, {300, 120});
        node.AddComponent<engine::Button>();
        Box(node, "Selected", {300, 120});
        Box(node, "Unselected", {300, 120});
        Box(node, "Lock", {40, 40});
        Box(node, "Badge", {40, 40});
        auto& tab = node.AddComponent<GalleryTab>();
        tab.SetPage(page);
        node.SetActive(active);
        return tab;
    }
};

}  // namespace

TEST_F(TabsTest, TapsSelectTabsAndAvailabilityFallsBackToTheFirstInOrder) {
    Node& row = canvas->GetNode().CreateChild("Tabs");
    row.AddComponent<engine::RectTransform>().Stretch();
    auto& buttons = MakeTab(row, "ButtonsTab", GalleryPage::Buttons);
    auto& rows = MakeTab(row, "RowsTab", GalleryPage::Rows);
    MakeTab(row, "LayoutTab", GalleryPage::Engine, false);
    buttons.GetNode().GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, -300});
    rows.GetNode().GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 300});
    auto& group = row.AddComponent<GalleryTabs>();
    Frame();
    auto* tabs = group.Controller();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->Tabs().size(), 2u) << "an inactive tab never joins";
    EXPECT_EQ(tabs->CurrentTab().Value(), GalleryPage::Buttons);
    EXPECT_TRUE(buttons.GetNode().Find("Selected")->ActiveSelf());
    EXPECT_FALSE(buttons.GetNode().Find("Badge")->ActiveSelf());

    Tap(Centre(rows.GetNode()));
    EXPECT_EQ(tabs->CurrentTab().Value(), GalleryPage::Rows);
    EXPECT_FALSE(rows.GetButton()->Interactable().Value()) << "the current tab cannot be pressed";
    EXPECT_TRUE(buttons.GetNode().Find("Unselected")->ActiveSelf());

    // Rows was already usable and selected, yet setting availability selects anew from the front,
    // and Buttons comes before Rows.
    tabs->SetTabAvailability(GalleryPage::Rows, true);
    EXPECT_EQ(tabs->CurrentTab().Value(), GalleryPage::Buttons) << "re-selects the first available";
    // Taking Buttons away leaves Rows as the first available; taking Rows away too leaves nothing,
    // which reads as None.
    tabs->SetTabAvailability(GalleryPage::Buttons, false);
    tabs->SetTabAvailability(GalleryPage::Rows, false);
    EXPECT_EQ(tabs->CurrentTab().Value(), GalleryPage::None);
    EXPECT_FALSE(rows.GetNode().Find("Selected")->ActiveSelf());
}

TEST_F(WidgetsTest, HighlightAndPressScaleFollowTheButton) {
    Node& node = Box(canvas->GetNode(), "Skins", {300, 120});
    node.AddComponent<engine::Button>();
    Node& icon = Box(node, "Icon", {60, 60});
    auto& highlighted = node.AddComponent<HighlightedButton>();
    const engine::Color pink = engine::Color::FromHex("#FF7FA8"), lilac = engine::Color::FromHex("#C8AEF5");
    highlighted.SetColors(pink, lilac);
    // The pairs run selected, then deselected. The icon has pink in second place and the body has
    // it in first, so a swapped pair or a skipped override shows up in the checks.
    highlighted.AddOverride({icon.GetComponent<engine::Image>(), engine::Color::White(), pink});
    auto& scaler = node.AddComponent<OnClickScaler>();
    (void)scaler;
    Frame();
    highlighted.OnSelect();
    EXPECT_EQ(node.GetComponent<engine::Image>()->GetColor(), pink);
    EXPECT_EQ(icon.GetComponent<engine::Image>()->GetColor(), engine::Color::White());
    highlighted.OnDeselect();
    EXPECT_EQ(node.GetComponent<engine::Image>()->GetColor(), lilac);
    EXPECT_EQ(icon.GetComponent<engine::Image>()->GetColor(), pink);

    input.PointerDown(0, Centre(node));
    Frame();
    EXPECT_EQ(node.LocalScale(), (engine::Vec2{0.9f, 0.9f})) << "at once, no animation";
    input.PointerUp(0, Centre(node));
    Frame();
    EXPECT_EQ(node.LocalScale(), (engine::Vec2{1, 1}));
}
