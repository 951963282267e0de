/*
 * Drives text labels through layout, markup parsing and drawing on the fixture's canvas. The tests
 * build nodes, change text or alpha, and then read sizes back from the rectangles or glyph
 * commands from the recording renderer. Sizes are read only after canvas->Layout(), because a text
 * change alone does not resize anything.
 */
#include "engine/text/text_block.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"
#include "ui_fixture.h"

using namespace engine;
using engine::testing::RecordingRenderer;
using engine::testing::UiTest;

TEST_F(UiTest, LabelsSizeTheColumnTheyAreIn) {
    Node& column = Box(canvas->GetNode(), "Column", {500, 10});
    auto& group = column.AddComponent<LayoutGroup>();
    group.direction = LayoutGroup::Direction::Column;
    group.gap = 20;
    group.stretch = true;
    group.fitHeight = true;
    Label& title = MakeLabel(column, "Title", "Manicure Table");
    Label& body = MakeLabel(column, "Body", "Short");
    canvas->Layout();
    const float oneLine = body.GetNode().GetComponent<RectTransform>()->Size().y;
    // Both labels were placed 60 high by MakeLabel, so the exact height is left to the font and
    // only a lower bound is tested here.
    EXPECT_GT(oneLine, 30);
    // Two children have one gap between them and no padding is set, so the fitted height is title
    // + 20 + body.
    EXPECT_FLOAT_EQ(column.GetComponent<RectTransform>()->Size().y,
                    title.GetNode().GetComponent<RectTransform>()->Size().y + 20 + oneLine);

    // A longer text wraps at the column's width and pushes the column taller.
    body.SetText("Clients wait less, pay more and leave happy tips when the table is upgraded twice.");
    EXPECT_TRUE(canvas->LayoutDirty());
    canvas->Layout();
    const auto* bodyRect = body.GetNode().GetComponent<RectTransform>();
    EXPECT_GE(body.LineCount(), 2u);
    // The bound is 1.8 rather than 2 because two lines of text need not measure exactly twice one
    // line.
    EXPECT_GT(bodyRect->Size().y, oneLine * 1.8f);
    // Stretch gives the label the column's 500, replacing the 400 it was placed with; this is the
    // width the text wraps at.
    EXPECT_FLOAT_EQ(bodyRect->Size().x, 500);
}

TEST_F(UiTest, PlainTextIsNeverReadAsTags) {
    Label& label = MakeLabel(canvas->GetNode(), "Name", "");
    label.SetText("<b>Mia</b> <sprite=1>");
    EXPECT_EQ(label.PlainText(), "<b>Mia</b> <sprite=1>");
    label.SetMarkup("<b>Mia</b>");
    EXPECT_EQ(label.PlainText(), "Mia");
}

TEST_F(UiTest, LabelDrawsGlyphsFadedByItsGroupInOrder) {
    Node& panel = Box(canvas->GetNode(), "Panel", {600, 200});
    auto& group = panel.AddComponent<CanvasGroup>();
    group.SetAlpha(0.5f);
    TextSettings settings;
    settings.outlineColor = Color::FromHex("#54305E");
    settings.outlineWidth = 3;
    MakeLabel(panel, "Price", "850", settings);
    RecordingRenderer renderer;
    canvas->Draw(renderer, 0);
    ASSERT_GE(renderer.commands.size(), 2u);
    EXPECT_EQ(renderer.commands[0].material, Material::Sprite) << "the panel first";
    const auto& text = renderer.commands[1];
    EXPECT_EQ(text.material, Material::DistanceText);
    EXPECT_GT(text.key.order, renderer.commands[0].key.order);
    ASSERT_FALSE(text.vertices.empty());
    // White at half the group's alpha, premultiplied: every channel about 128.
    EXPECT_NEAR(static_cast<int>(text.vertices[0].color >> 24), 128, 2);
    EXPECT_NEAR(static_cast<int>(text.vertices[0].color & 0xFF), 128, 2);
    // Glyphs land inside the label's rectangle, in window pixels.
    const Rect box = {270 - 100, 480 - 15, 200, 30};
    for (const auto& v : text.vertices) {
        EXPECT_GT(v.position.x, box.x - 30);
        EXPECT_LT(v.position.x, box.x + box.width + 30);
    }
}

TEST_F(UiTest, LabelWithoutResourcesDrawsNothingAndSaysSo) {
    // Withdrawn before the label is made, so the label is created and given its text with no
    // resources to be found.
    runtime.Withdraw<UiResources>();
    Label& label = MakeLabel(canvas->GetNode(), "Orphan", "text");
    EXPECT_EQ(label.Block(), nullptr);
    EXPECT_EQ(label.PreferredSize(-1), (Vec2{0, 0}));
    RecordingRenderer renderer;
    canvas->Draw(renderer, 0);
    EXPECT_TRUE(renderer.commands.empty());
}
