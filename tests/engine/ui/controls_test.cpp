/*
 * Taps, drags and types on toggles, sliders, dropdowns and input fields, then checks both the
 * value each control holds and what it shows. The dropdown and input field fixtures build their
 * control in the constructor and add small helpers that turn an option into a position or a key
 * into frames of input. Positions are window pixels and sizes canvas units, two to the pixel, so
 * the expected numbers below follow from halving a size around the centre at (270, 480).
 */
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "ui_fixture.h"

using namespace engine;
using engine::testing::UiTest;

TEST_F(UiTest, TogglesInAGroupActAsRadioButtons) {
    Node& tabs = canvas->GetNode().CreateChild("Tabs");
    tabs.AddComponent<RectTransform>().Stretch();
    auto& group = tabs.AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        Node& node = Box(tabs, "Tab", {300, 120});
        // Tabs 300 wide and 340 apart leave a gap of 40, so a tap on one centre cannot hit its
        // neighbour.
        node.GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {float(i - 1) * 340, 0}, {300, 120});
        auto& toggle = node.AddComponent<Toggle>();
        // The first graphic shows while the toggle is on, the second while it is off.
        toggle.SetGraphics(&Box(node, "Selected", {300, 120}), &Box(node, "Unselected", {300, 120}));
        toggle.SetGroup(&group);
        toggles.push_back(&toggle);
    }
    // Switched on from code; the tap on the second tab then has to switch this one off through the
    // group.
    toggles[0]->SetIsOn(true);
    const Vec2 second = Centre(toggles[1]->GetNode()), first = Centre(toggles[0]->GetNode());
    Tap(second);
    EXPECT_FALSE(toggles[0]->IsOn().Value());
    EXPECT_TRUE(toggles[1]->IsOn().Value());
    EXPECT_EQ(group.Active(), toggles[1]);
    EXPECT_TRUE(toggles[1]->GetNode().Find("Selected")->ActiveSelf());
    EXPECT_FALSE(toggles[1]->GetNode().Find("Unselected")->ActiveSelf());
    EXPECT_TRUE(toggles[0]->GetNode().Find("Unselected")->ActiveSelf());

    Tap(second);
    EXPECT_TRUE(toggles[1]->IsOn().Value()) << "the chosen tab stays chosen";
    // Until now the group kept one toggle on. From here a tap on the chosen one may leave none,
    // and Active() is null.
    group.SetAllowSwitchOff(true);
    Tap(second);
    EXPECT_EQ(group.Active(), nullptr);

    // No toggle is on at this point, so nothing but the missing interactability keeps the first
    // one off.
    toggles[0]->SetInteractable(false);
    Tap(first);
    EXPECT_FALSE(toggles[0]->IsOn().Value());
}

TEST_F(UiTest, SliderJumpsToATapAndFollowsADrag) {
    // 800 canvas pixels wide, centred: window x 70..470.
    Node& track = Box(canvas->GetNode(), "Volume", {800, 80});
    auto& slider = track.AddComponent<Slider>();
    slider.SetRange(0, 10);
    Node& fill = track.CreateChild("Fill");
    fill.AddComponent<RectTransform>().SetSizeDelta({0, 0});
    slider.SetFill(&fill);
    // Starts outside the slider's range of 0 to 10, so a value that was never reported cannot pass
    // for a real one.
    float seen = -1;
    slider.Value().Subscribe(slider, [&](float value) { seen = value; });

    // 300 of the track's 400 window pixels is 0.75, which gives 7.5 on the range and a fill of
    // 0.75 x 800 = 600 units.
    Tap({70 + 300, 480});
    EXPECT_FLOAT_EQ(slider.Value().Value(), 7.5f);
    EXPECT_FLOAT_EQ(seen, 7.5f);
    canvas->Layout();
    EXPECT_FLOAT_EQ(fill.GetComponent<RectTransform>()->Size().x, 600);

    // Turning whole numbers on rounds the value already held, without a new tap: 7.5 becomes 8.
    slider.SetWholeNumbers(true);
    EXPECT_FLOAT_EQ(slider.Value().Value(), 8);
    // Ends 150 of 400 pixels along the track, which is 3.75 before rounding.
    Drag({70 + 100, 480}, {70 + 150, 480}, 5);
    EXPECT_FLOAT_EQ(slider.Value().Value(), 4) << "3.75 rounds to 4";
    // The drag starts on the track and keeps hold of the slider after the pointer has left it.
    Drag({70 + 100, 480}, {900, 480}, 5);
    EXPECT_FLOAT_EQ(slider.Value().Value(), 10) << "past the end clamps";

    slider.SetDirection(Slider::Direction::BottomToTop);
    // The upright track covers window y 280 to 680.
    track.GetComponent<RectTransform>()->SetSizeDelta({80, 800});
    Tap({270, 480 + 100});  // a quarter of the way up
    EXPECT_FLOAT_EQ(slider.Value().Value(), 3) << "2.5 rounds half to even";
}

namespace {

class DropdownTest : public UiTest {
protected:
    DropdownTest() {
        Node& node = Box(canvas->GetNode(), "Language", {500, 120});
        dropdown = &node.AddComponent<Dropdown>();
        MakeLabel(node, "Caption", "");
        dropdown->SetOptions({"English", "Русский", "ไทย", "中文"});
        dropdown->SetSelected(0);
        // A window over it on a canvas of its own, with a button where the list opens.
        Node& window = scene().CreateRoot("Window");
        auto& windowCanvas = window.AddComponent<Canvas>();
        windowCanvas.SetSortingOrder(100);
        windowCanvas.FitScreen({540, 960});
        Node& cover = Box(window, "Cover", {1080, 600});
        // Placed 360 units below the centre and 600 high, the cover begins right under the
        // dropdown, at window y 510, and ends at 810.
        cover.GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 360}, {1080, 600});
        cover.AddComponent<Button>().Clicked.Subscribe(cover, [this] { ++coverTaps; });
    }
    /// The window pixel of option `index` of the open list.
    Vec2 Option(int index) {
        // Rows are named by their zero-based index, so "Option2" is the third. They exist in the
        // list the dropdown has open, which is why the test asserts IsOpen() before asking for
        // one.
        Node* row = dropdown->List()->FindDeep("Option" + std::to_string(index));
        return Centre(*row);
    }

    Dropdown* dropdown = nullptr;
    int coverTaps = 0;
};

}  // namespace

TEST_F(DropdownTest, TapOpensTheListOverEverythingAndPicksAnOption) {
    Tap(Centre(dropdown->GetNode()));
    ASSERT_TRUE(dropdown->IsOpen());
    // The row lies over the cover's area, so the tap shows which of the two canvases gets it.
    Tap(Option(2));
    EXPECT_EQ(coverTaps, 0) << "the list is above the window";
    EXPECT_EQ(dropdown->Selected().Value(), 2);
    EXPECT_FALSE(dropdown->IsOpen());
    EXPECT_EQ(dropdown->GetNode().Find("Caption")->GetComponent<Label>()->PlainText(), "ไทย");
}

TEST_F(DropdownTest, TapOutsideClosesTheListUnchanged) {
    Tap(Centre(dropdown->GetNode()));
    ASSERT_TRUE(dropdown->IsOpen());
    // The corner is outside the dropdown, its list and the cover.
    Tap({20, 20});
    EXPECT_FALSE(dropdown->IsOpen());
    EXPECT_EQ(dropdown->Selected().Value(), 0);
    Tap({20, 20});
    EXPECT_EQ(coverTaps, 0);

    // Opened again so that hiding the dropdown has a list to close; the check comes one frame
    // later.
    Tap(Centre(dropdown->GetNode()));
    dropdown->GetNode().SetActive(false);
    Frame();
    EXPECT_FALSE(dropdown->IsOpen()) << "a hidden dropdown takes its list with it";
}

namespace {

class InputFieldTest : public UiTest {
protected:
    InputFieldTest() {
        Node& node = Box(canvas->GetNode(), "SalonName", {700, 120});
        field = &node.AddComponent<InputField>();
        text = &MakeLabel(node, "Text", "");
        placeholder = &MakeLabel(node, "Placeholder", "Name your salon").GetNode();
        field->SetTextLabel(text);
        field->SetPlaceholder(placeholder);
        // Keeps each change of text entry in order, so the tests can compare the whole sequence of
        // keyboard on and off.
        events.SetTextEntryListener([this](bool on) { entries.push_back(on); });
    }
    // Typed text is handled when the frame runs, so the field can be checked as soon as this
    // returns.
    void Type(std::string_view typed) {
        input.TextInput(typed);
        Frame();
    }
    // Down and up go into separate frames, so repeated calls count as separate key presses.
    void Press(std::string_view key) {
        input.KeyDown(key);
        Frame();
        input.KeyUp(key);
        Frame();
    }

    InputField* field = nullptr;
    Label* text = nullptr;
    Node* placeholder = nullptr;
    std::vector<bool> entries;
};

}  // namespace

TEST_F(InputFieldTest, TapFocusesTypingEditsReturnSubmits) {
    // Typed before any tap, so no control has focus to receive it.
    Type("ignored");
    EXPECT_EQ(field->Text().Value(), "") << "no focus, no text";
    Tap({270, 480});
    ASSERT_TRUE(field->Focused());
    EXPECT_EQ(entries, std::vector<bool>{true});
    // Focus alone does not hide the placeholder; it goes once there is text.
    EXPECT_TRUE(placeholder->ActiveSelf());

    Type("<b>Rosé</b>");
    EXPECT_EQ(field->Text().Value(), "<b>Rosé</b>");
    EXPECT_EQ(text->PlainText(), "<b>Rosé</b>") << "typed text is never read as tags";
    EXPECT_FALSE(placeholder->ActiveSelf());
    EXPECT_TRUE(field->CaretVisible());

    // Four presses take off the four characters of the closing tag and leave "<b>Rosé".
    Press("Backspace");
    Press("Backspace");
    Press("Backspace");
    Press("Backspace");
    EXPECT_EQ(field->Text().Value(), "<b>Rosé") << "Backspace takes whole characters";

    std::string submitted;
    field->Submitted.Subscribe(*field, [&](const std::string& value) { submitted = value; });
    // Return submits the text and also gives up focus, which adds the false to `entries`.
    Press("Return");
    EXPECT_EQ(submitted, "<b>Rosé");
    EXPECT_FALSE(field->Focused());
    EXPECT_EQ(entries, (std::vector<bool>{true, false}));
}

TEST_F(InputFieldTest, ContentTypesAndTheLimitFilterWhatIsTyped) {
    struct Case {
        InputField::ContentType type;
        std::size_t limit;
        std::string typed;
        std::string kept;
    };
    // Integer keeps a minus only at the start and drops the point; Decimal keeps just the first
    // point. Alphanumeric accepts letters of other scripts but no space or punctuation. A limit of
    // 0 means none, and limits count characters, not bytes: three Chinese characters fit a limit
    // of 3, though they take nine bytes in UTF-8.
    const Case cases[] = {
        {InputField::ContentType::Integer, 0, "-12a-3.5", "-1235"},
        {InputField::ContentType::Decimal, 0, "1.2.5x", "1.25"},
        {InputField::ContentType::Alphanumeric, 0, "Ана 3!", "Ана3"},
        {InputField::ContentType::Plain, 4, "Lily\nRose", "Lily"},
        {InputField::ContentType::Plain, 3, "中文字幕", "中文字"},
    };
    // One tap serves all the cases, since changing the text, type or limit does not take the focus
    // away.
    Tap({270, 480});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Emptied first, so that what the last case left does not use up this one's limit.
        field->SetText("");
        field->SetContentType(c.type);
        field->SetCharacterLimit(c.limit);
        Type(c.typed);
        EXPECT_EQ(field->Text().Value(), c.kept);
    }
}

TEST_F(InputFieldTest, TapElsewhereOrHidingTakesTheKeyboardAway) {
    Tap({270, 480});
    Tap({20, 20});
    EXPECT_FALSE(field->Focused());
    Tap({270, 480});
    field->GetNode().SetActive(false);
    Frame();
    EXPECT_EQ(events.Focused(), nullptr);
    // On and off twice: once ended by the tap elsewhere, once by hiding the field.
    EXPECT_EQ(entries, (std::vector<bool>{true, false, true, false}));
}
