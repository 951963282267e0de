/*
 * Builds node trees from markup text and checks the components, references and errors that come
 * out. The fixture's Build parses the text, stores the document and passes it to TemplateBuilder
 * with a context that carries the container, the template library and the lookups by name. The
 * components declared here are registered with VELORIA_COMPONENT, made from elements of the same
 * name, and have their described fields set from attributes. A mistake in the markup does not stop
 * a build but is added to context.errors, so a test looks there before it trusts the tree.
 */
#include "engine/data/component_registry.h"
#include "engine/data/template_builder.h"
#include "engine/graphics/sprite_mask.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/inject/container.h"
#include "engine/scene/runtime.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <string>

using engine::BuildContext;
using engine::MarkupElement;
using engine::Node;

namespace {

struct Wallet {
    int coins = 120;
};

enum class Mood { Happy, Angry };
BOOST_DESCRIBE_ENUM(Mood, Happy, Angry)

/// A window of the kind the game writes: plain fields and references set from the file.
class RestWindow : public engine::Component {
public:
    engine::Button* BuyButton() const { return _buyButton; }
    engine::Image* Portrait() const { return _portrait.Get(); }
    int Price() const { return _price; }
    Mood GetMood() const { return _mood; }
    Wallet* GetWallet() const { return _wallet; }
    // Called during the build with the container's Wallet, which the window only points to and
    // does not own.
    void Inject(Wallet& wallet) { _wallet = &wallet; }

private:
    // No attribute in the markup sets this. A described reference without one is looked up by its
    // own name, so _buyButton binds to the node with the id buyButton.
    engine::Button* _buyButton = nullptr;
    engine::Ref<engine::Image> _portrait;
    int _price = 0;
    Mood _mood = Mood::Happy;
    Wallet* _wallet = nullptr;
    // Attributes use these names without the underscore: price="250" sets _price. _wallet is left
    // out, so markup cannot set it and it comes only through Inject.
    BOOST_DESCRIBE_CLASS(RestWindow, (), (), (), (_buyButton, _portrait, _price, _mood))
};
VELORIA_COMPONENT(RestWindow);

class TemplateTest : public ::testing::Test {
protected:
    TemplateTest() {
        container.Bind<Wallet>();
        container.Build();
        context.container = &container;
        context.library = &library;
        // Hands out a pointer into the fixture, so the context must not be used after it. Names
        // other than ui:panel give null, which the missing sprite case relies on.
        context.lookup.sprite = [this](std::string_view name) -> const engine::SpriteFrame* {
            return name == "ui:panel" ? &panel : nullptr;
        };
    }
    Node& Build(std::string_view xml) {
        std::string error;
        auto parsed = engine::ParseMarkup(xml, "windows/rest.xml", &error);
        EXPECT_TRUE(parsed) << error;
        // Moved into the fixture first and built from there, so the document does not end with
        // this function.
        documents.push_back(std::move(*parsed));
        return engine::TemplateBuilder::Build(root(), documents.back(), context);
    }
    // Creates the root on the first call and finds it again afterwards, so several builds in one
    // test share a parent.
    Node& root() {
        return runtime.GetScenes().Persistent().Roots().empty()
                   ? runtime.GetScenes().Persistent().CreateRoot("Root")
                   : *runtime.GetScenes().Persistent().Roots().front();
    }

    engine::Runtime runtime;
    engine::Container container;
    // There is no such folder, so a template exists only if a test adds it with AddText.
    engine::TemplateLibrary library{"/nonexistent"};
    BuildContext context;
    // The 120 by 80 size is what tests look for to tell that a sprite came from this lookup.
    engine::SpriteFrame panel{0, {0, 0, 1, 1}, {120, 80}};
    std::vector<MarkupElement> documents;
};

}  // namespace

TEST_F(TemplateTest, BuildsNodesSetsFieldsBindsReferencesAndInjects) {
    // RestWindow becomes a component of the Panel that holds it, not a node of its own. The nodes
    // it refers to come later in the text, so its references can be bound only once they have been
    // built.
    Node& window = Build(R"(<Panel name="RestWindow" size="900,1200">
        <RestWindow price="250" mood="Angry" portrait="face"/>
        <Column gap="32" anchor="top" fit="height">
          <Image id="face" sprite="ui:panel"/>
          <Button id="buyButton" sprite="ui:panel" size="300,120"/>
        </Column>
      </Panel>)");
    ASSERT_TRUE(context.errors.empty()) << context.errors.front();
    auto* rest = window.GetComponent<RestWindow>();
    ASSERT_NE(rest, nullptr);
    EXPECT_EQ(rest->Price(), 250);
    EXPECT_EQ(rest->GetMood(), Mood::Angry);
    ASSERT_NE(rest->BuyButton(), nullptr);
    EXPECT_EQ(rest->BuyButton()->GetNode().Name(), "buyButton");
    ASSERT_NE(rest->Portrait(), nullptr);
    EXPECT_EQ(rest->Portrait()->Sprite()->size, (engine::Vec2{120, 80}));
    // Compares addresses: the injected Wallet must be the container's own instance and not an
    // equal copy.
    EXPECT_EQ(rest->GetWallet(), &container.Resolve<Wallet>());
    EXPECT_EQ(window.GetComponent<engine::RectTransform>()->SizeDelta(), (engine::Vec2{900, 1200}));
}

TEST_F(TemplateTest, TemplatesAreUsedWithTheirOwnIds) {
    engine::BuildContext& c = context;
    library.AddText(
        "ui/ads_button",
        R"(<Button name="AdsButton" sprite="ui:panel"><Image id="icon" sprite="ui:panel"/></Button>)", c);
    Node& panel = Build(
        R"(<Panel><Use template="ui/ads_button" id="adsButton" pos="0,40"/><Use template="ui/ads_button"/></Panel>)");
    ASSERT_TRUE(context.errors.empty()) << context.errors.front();
    ASSERT_EQ(panel.ChildCount(), 2u);
    EXPECT_NE(panel.Child(0).GetComponent<engine::Button>(), nullptr);
    // The pos written on the Use element lands on the top node of that copy, here the Button.
    EXPECT_EQ(panel.Child(0).GetComponent<engine::RectTransform>()->AnchoredPosition(),
              (engine::Vec2{0, 40}));
    EXPECT_NE(panel.Child(1).Find("icon"), nullptr) << "each use has its own copy";
}

TEST_F(TemplateTest, MistakesAreReportedWithFileAndLineAndTheBuildGoesOn) {
    struct Case {
        const char* xml;
        const char* error;
    };
    const Case cases[] = {
        {"<Panel>\n<Blob/>\n</Panel>", "windows/rest.xml:2: unknown element Blob"},
        {"<Panel>\n\n<Image sprite=\"ui:missing\"/></Panel>", "windows/rest.xml:3: no sprite \"ui:missing\""},
        {"<Panel>\n<RestWindow price=\"lots\"/></Panel>",
         "windows/rest.xml:2: RestWindow: \"lots\" does not fit price"},
        {"<Panel>\n<RestWindow colour=\"red\"/></Panel>",
         "windows/rest.xml:2: RestWindow: no attribute colour"},
        {"<Panel>\n<RestWindow/>\n<Image id=\"face\"/></Panel>",
         "windows/rest.xml:2: RestWindow: no node \"buyButton\""},
        {"<Panel size=\"wide\"/>", "windows/rest.xml:1: bad size \"wide\""},
        {"<Panel>\n<Use template=\"../secrets\"/></Panel>",
         "windows/rest.xml:2: bad template name \"../secrets\""},
    };
    for (const auto& c : cases) {
        // Errors gather in the context from one build to the next, so without this front() would
        // still be the error of the first case.
        context.errors.clear();
        Build(c.xml);
        ASSERT_FALSE(context.errors.empty()) << c.xml;
        // Only the start of the first error is compared: the message may go on, and others may
        // follow, since these windows have no buyButton either.
        EXPECT_EQ(context.errors.front().substr(0, std::string(c.error).size()), c.error) << c.xml;
    }
    std::string error;
    EXPECT_FALSE(engine::ParseMarkup("<Panel>\n<Image>\n</Panel>", "windows/broken.xml", &error));
    EXPECT_EQ(error.substr(0, 20), "windows/broken.xml:3");
}

TEST_F(TemplateTest, ATemplateThatUsesItselfStops) {
    // Each copy contains another use of the same template, so expansion has no end of its own and
    // must be cut off at some depth.
    library.AddText("ui/loop", R"(<Panel><Use template="ui/loop"/></Panel>)", context);
    Build(R"(<Use template="ui/loop"/>)");
    ASSERT_FALSE(context.errors.empty());
    EXPECT_NE(context.errors.front().find("too deep"), std::string::npos);
}

namespace {

// A spawn wipe as an equipment view lays it out: the item's sprite and the mask that slides over it.
class Wipe : public engine::Component {
public:
    [[nodiscard]] engine::SpriteMask* Mask() const { return _mask.Get(); }
    [[nodiscard]] engine::SpriteRenderer* Target() const { return _target.Get(); }

private:
    // Both references are named by attributes here, so the ids need not match the field names:
    // target="item" binds _target to the node item.
    engine::Ref<engine::SpriteMask> _mask;
    engine::Ref<engine::SpriteRenderer> _target;
    BOOST_DESCRIBE_CLASS(Wipe, (), (), (), (_mask, _target))
};
VELORIA_COMPONENT(Wipe);

}  // namespace

TEST_F(TemplateTest, SpriteMasksAreBuiltAndBoundLikeAnyComponent) {
    Node& view = Build(R"(<Node name="View">
        <Wipe mask="wipeMask" target="item"/>
        <Sprite id="item" sprite="ui:panel"/>
        <SpriteMask id="wipeMask" sprite="ui:panel"/>
      </Node>)");
    ASSERT_TRUE(context.errors.empty()) << context.errors.front();
    auto* wipe = view.GetComponent<Wipe>();
    ASSERT_NE(wipe->Mask(), nullptr);
    ASSERT_NE(wipe->Target(), nullptr);
    EXPECT_EQ(wipe->Mask()->Sprite()->size, (engine::Vec2{120, 80}));
}

TEST_F(TemplateTest, WorldSkeletonsSortAmongTheSalonsSprites) {
    // One bone and no slots, so the skeleton needs no sprite and the lookup may return null for
    // any name.
    const auto data = engine::SkeletonData::Parse(
        R"({ "format": "veloria-skeleton", "version": 1, "bones": [{ "name": "root" }], "slots": [] })",
        "guest", [](std::string_view, std::string_view) -> const engine::SpriteFrame* { return nullptr; });
    ASSERT_TRUE(data);
    // Holds the local data by reference, so this lookup is good only until the test body ends.
    context.lookup.skeleton = [&](std::string_view name) { return name == "guest" ? data : nullptr; };
    Node& guest = Build(R"(<WorldSkeleton name="Guest" file="guest" layer="3" order="-2" flip="true"/>)");
    ASSERT_TRUE(context.errors.empty()) << context.errors.front();
    auto* renderer = guest.GetComponent<engine::SkeletonRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->SortingLayer(), 3);
    EXPECT_EQ(renderer->SortingOrder(), -2);
    EXPECT_TRUE(renderer->FlipX());
}
