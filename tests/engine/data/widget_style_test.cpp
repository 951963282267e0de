/*
 * Checks the shared style that gives labels and widgets their default looks. The first tests call
 * WidgetStyle::Parse directly, on the game's own style file and on damaged copies of kStyle. The
 * fixture's tests build markup with a library over the real content folder and look at the text
 * settings and sprites the widgets end up with. Fonts, colours and sprite names from the content's
 * widget_style.xml are repeated here, so a change to them there has to be made here too.
 */
#include "engine/data/widget_style.h"
#include "engine/data/template_builder.h"
#include "engine/scene/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

using engine::TextSettings;
using engine::WidgetStyle;

namespace {

const std::string kContent = std::string(VELORIA_SOURCE_DIR) + "/content";

/// A complete style; each case takes something out of it.
constexpr const char* kStyle = R"(<WidgetStyle>
  <LabelStyle name="label" fontSize="42" bold="true" color="#54305E" align="center" valign="middle"/>
  <LabelStyle name="title" fontSize="62" color="#FFFDFA" outline="#54305E,5"/>
  <Toggle offSprite="kit:off" onSprite="kit:on"/>
  <Slider track="kit:track" fillSprite="kit:fill" handleSprite="kit:handle"/>
  <InputField sprite="kit:field" style="label" placeholderColor="#9C86B0" caretColor="#54305E"/>
  <Dropdown sprite="kit:field" style="label" panel="kit:panel" panelColor="#FFF7EC" chosenRowColor="#FFC6CE"/>
</WidgetStyle>)";

// Works on its own copy of the text. A part that is not found is named by the EXPECT, and erase
// then throws std::out_of_range, so a case that no longer matches kStyle cannot pass unnoticed.
std::string Without(std::string text, const std::string& part) {
    const auto at = text.find(part);
    EXPECT_NE(at, std::string::npos) << part;
    return text.erase(at, part.size());
}

// Changes the first match only, so part must be long enough to be unique. style="label" occurs in
// both InputField and Dropdown, which is why that case starts from the element's name.
std::string Replaced(std::string text, const std::string& part, const std::string& by) {
    const auto at = text.find(part);
    EXPECT_NE(at, std::string::npos) << part;
    return text.replace(at, part.size(), by);
}

}  // namespace

TEST(WidgetStyleTest, TheGamesStyleReadsWithTheStyleGuidesTypes) {
    std::ifstream in(kContent + "/templates/ui/widget_style.xml");
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    std::vector<std::string> errors;
    auto style = WidgetStyle::Parse(text, "templates/ui/widget_style.xml", errors);
    ASSERT_TRUE(style) << errors.front();
    const TextSettings* plain = style->Label(WidgetStyle::kDefaultLabel);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->fontSize, 42);
    EXPECT_EQ(plain->style, engine::FontStyle::Bold);
    EXPECT_EQ(plain->color, engine::Color::FromHex("#54305E"));
    EXPECT_EQ(plain->horizontal, engine::HorizontalAlign::Center);
    EXPECT_EQ(plain->vertical, engine::VerticalAlign::Middle);
    const TextSettings* title = style->Label("title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->fontSize, 62);
    EXPECT_EQ(title->outlineColor, engine::Color::FromHex("#54305E"));
    EXPECT_EQ(title->outlineWidth, 5);
    const TextSettings* body = style->Label("body");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->style, engine::FontStyle::Regular);
    EXPECT_EQ(body->horizontal, engine::HorizontalAlign::Left);
    // A pointer comes back, so it is checked before the name behind it is read.
    ASSERT_NE(style->Default("Slider", "handleSprite"), nullptr);
    EXPECT_EQ(*style->Default("Slider", "handleSprite"), "ui:slider/handle");
}

TEST(WidgetStyleTest, AMissingOrBadPieceRefusesTheFileWithItsPlace) {
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {Without(kStyle, R"(handleSprite="kit:handle")"), "kit.xml:5: Slider has no handleSprite"},
        {Without(
             kStyle,
             R"(<Dropdown sprite="kit:field" style="label" panel="kit:panel" panelColor="#FFF7EC" chosenRowColor="#FFC6CE"/>)"),
         "kit.xml:1: no Dropdown defaults"},
        {Replaced(kStyle, R"(name="label")", R"(name="plain")"), "kit.xml:1: no label style \"label\""},
        {Replaced(kStyle, R"(<InputField sprite="kit:field" style="label")",
                  R"(<InputField sprite="kit:field" style="heading")"),
         "kit.xml:6: no label style \"heading\""},
        {Replaced(kStyle, R"(placeholderColor="#9C86B0")", R"(placeholderColor="lilac")"),
         "kit.xml:6: bad placeholderColor \"lilac\""},
        {Replaced(kStyle, R"(fontSize="62")", R"(fontSize="huge")"), "kit.xml:3: bad fontSize \"huge\""},
        {Replaced(kStyle, R"(outline="#54305E,5")", R"(shade="#54305E")"),
         "kit.xml:3: unknown text setting \"shade\""},
    };
    for (const auto& c : cases) {
        std::vector<std::string> errors;
        EXPECT_FALSE(WidgetStyle::Parse(c.text, "kit.xml", errors)) << c.error;
        ASSERT_FALSE(errors.empty()) << c.error;
        // Compares the whole message, but only the first one. Renaming the label style also leaves
        // InputField and Dropdown naming a style that is gone, yet the missing default must come
        // first.
        EXPECT_EQ(errors.front(), c.error);
    }
}

class WidgetStyleBuildTest : public ::testing::Test {
protected:
    WidgetStyleBuildTest() {
        context.library = &library;
        // Finds every name, gives the same frame for all of them and notes what was asked for, so
        // a test can see which sprites a build wanted.
        context.lookup.sprite = [this](std::string_view name) -> const engine::SpriteFrame* {
            looked.emplace(name);
            return &frame;
        };
    }
    // Each call makes a new root, so builds in one test do not share a parent.
    engine::Node& Build(std::string_view xml) {
        std::string error;
        auto parsed = engine::ParseMarkup(xml, "windows/settings.xml", &error);
        EXPECT_TRUE(parsed) << error;
        documents.push_back(std::move(*parsed));
        return engine::TemplateBuilder::Build(runtime.GetScenes().Persistent().CreateRoot("Root"),
                                              documents.back(), context);
    }

    engine::Runtime runtime;
    engine::TemplateLibrary library{kContent};
    engine::BuildContext context;
    engine::SpriteFrame frame{0, {0, 0, 1, 1}, {10, 10}};
    // A set, so neither order nor repeats matter when it is compared. It holds strings because a
    // string_view may not outlive the lookup call.
    std::set<std::string> looked;
    std::vector<engine::MarkupElement> documents;
};

TEST_F(WidgetStyleBuildTest, LabelsAndWidgetsTakeTheirLooksFromTheStyle) {
    engine::Node& panel = Build(R"(<Panel>
        <Label name="Plain" text="a"/>
        <Label name="Title" style="title" text="b" fontSize="70"/>
        <Toggle name="Switch"/>
        <Slider name="Volume" handleSprite="ui:other/knob"/>
      </Panel>)");
    ASSERT_TRUE(context.errors.empty()) << context.errors.front();
    // With no style attribute, a label takes the default style: size 42 in #54305E.
    const TextSettings& plain = panel.Find("Plain")->GetComponent<engine::Label>()->Settings();
    EXPECT_EQ(plain.fontSize, 42);
    EXPECT_EQ(plain.color, engine::Color::FromHex("#54305E"));
    const TextSettings& title = panel.Find("Title")->GetComponent<engine::Label>()->Settings();
    EXPECT_EQ(title.fontSize, 70);  // the label's own attribute wins over its style
    // The outline still comes from the title style, so setting fontSize on the label replaces that
    // one value and not the whole style.
    EXPECT_EQ(title.outlineWidth, 5);
    // The match is exact. Toggle takes both sprites from the style and Slider its track and fill,
    // but the style's ui:slider/handle must not appear: the slider's own handleSprite replaces it
    // before any lookup.
    EXPECT_EQ(looked, (std::set<std::string>{"ui:toggle/off", "ui:toggle/on", "ui:slider/track",
                                             "ui:slider/fill", "ui:other/knob"}));
}

TEST_F(WidgetStyleBuildTest, AnUnknownStyleOrAMissingStyleFileIsReportedWhereItIsUsed) {
    Build(R"(<Panel>
        <Label style="shout" text="a"/>
      </Panel>)");
    ASSERT_EQ(context.errors.size(), 1u);
    EXPECT_EQ(context.errors.front(), "windows/settings.xml:2: no label style \"shout\"");

    const auto empty = std::filesystem::temp_directory_path() / "veloria_no_style";
    // Does not fail if the folder is still there from an earlier run.
    std::filesystem::create_directories(empty);
    engine::TemplateLibrary bare{empty.string()};
    // bare is a local, so nothing may build with this context once the test body ends.
    context.library = &bare;
    // Drops the error from the first half, so that the count below covers only the build without a
    // style file.
    context.errors.clear();
    Build(R"(<Label text="a"/>)");
    // One error is for the absent file itself, which has no line to give, and one for the label
    // that needed it, at its place in the markup. They must come in that order.
    ASSERT_EQ(context.errors.size(), 2u);
    EXPECT_EQ(context.errors[0], "templates/ui/widget_style.xml: no widget style");
    EXPECT_EQ(context.errors[1], "windows/settings.xml:1: no widget style");
}
