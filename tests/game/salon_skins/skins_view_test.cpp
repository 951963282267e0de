// The scene side of skins: what a view shows for a skin and previews that change no state.
#include "game/salon/skins/skins_view.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "game/salon/equipment/skins_controller.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace veloria {
namespace {

/// A view of two parts, "Top" and "Base", with three skins; the pomella skin leaves the base alone.
class SkinsViewTest : public ::testing::Test {
protected:
    // The sprite table is filled before the view is built, and the renderers and the activated
    // node join once their scene nodes exist. The pomella skin lists no "Base", which lets a
    // preview show what happens to a part that a skin leaves out.
    SkinsViewTest()
        : skins{Skin("default", SkinType::Default, "", {{"Top", "top/default"}, {"Base", "base/default"}}),
                Skin("white_gold", SkinType::WhiteGold, "", {{"Top", "top/gold"}, {"Base", "base/gold"}}),
                Skin("pomella", SkinType::Pomella, "", {{"Top", "top/pomella"}})} {
        // The width of a frame serves as its identity. The right side is evaluated before the new
        // entry is inserted, so the widths run 1, 2, 3, 4, 5 in list order: "top/gold" is 3 and
        // "base/gold" is 4.
        for (const char* name : {"top/default", "base/default", "top/gold", "base/gold", "top/pomella"})
            frames[name] = engine::SpriteFrame{0, {0, 0, 1, 1}, {float(frames.size() + 1), 1}};
        // The view is handed pointers into `skins`, so that vector must not grow or be reassigned
        // while the view lives.
        view = std::make_unique<SkinsView>(std::vector<const Skin*>{&skins[0], &skins[1], &skins[2]},
                                           [this](std::string_view name) -> const engine::SpriteFrame* {
                                               auto found = frames.find(std::string(name));
                                               // The address of a map entry stays valid when other
                                               // entries are added, so a renderer can keep the
                                               // frame. An unknown name gives null.
                                               return found == frames.end() ? nullptr : &found->second;
                                           });
        engine::Node& root = runtime.GetScenes().Persistent().CreateRoot("View");
        top = &root.CreateChild("Top").AddComponent<engine::SpriteRenderer>();
        base = &root.CreateChild("Base").AddComponent<engine::SpriteRenderer>();
        view->AddRenderer("Top", *top);
        view->AddRenderer("Base", *base);
        sparkles = &root.CreateChild("Sparkles");
        view->AddObjectToActivate("white_gold", *sparkles);
        // The same node is listed a second time on purpose, and the order matters: with pomella
        // last, choosing white_gold leaves the node inactive.
        view->AddObjectToActivate("pomella", *sparkles);
    }
    ~SkinsViewTest() override {
        // The view goes first because it was given references to renderers and a node that
        // clearing the scenes destroys.
        view.reset();
        runtime.GetScenes().Clear();
    }

    // Zero stands for no sprite and cannot be mistaken for a frame, since the widths start at 1.
    float Shows(const engine::SpriteRenderer& renderer) const {
        return renderer.Sprite() ? renderer.Sprite()->size.x : 0;
    }
    // A misspelt name throws here, where `operator[]` would add an empty frame and compare against
    // width 0.
    float Frame(const std::string& name) { return frames.at(name).size.x; }

    std::vector<Skin> skins;
    std::map<std::string, engine::SpriteFrame> frames;
    engine::Runtime runtime;
    std::unique_ptr<SkinsView> view;
    engine::SpriteRenderer* top = nullptr;
    engine::SpriteRenderer* base = nullptr;
    engine::Node* sparkles = nullptr;
};

TEST_F(SkinsViewTest, PreviewsDressTheNamedPartsAndLeaveTheStateAlone) {
    ISkinsController& controller = view->Controller();
    EXPECT_EQ(controller.AllSkins().size(), 3u);
    EXPECT_EQ(controller.AllSkins()[1]->FullId(), "_white_gold") << "a part's own skins have no owner id";
    controller.Deserialize(nullptr);
    controller.SetCurrentSkin("white_gold");
    EXPECT_EQ(Shows(*top), Frame("top/gold"));
    EXPECT_FALSE(sparkles->ActiveSelf()) << "listed under two skins, the last listing decides";

    view->PreviewSkin("pomella");
    EXPECT_EQ(Shows(*top), Frame("top/pomella"));
    EXPECT_EQ(Shows(*base), Frame("base/gold")) << "a part the skin does not name keeps its sprite";
    EXPECT_TRUE(sparkles->ActiveSelf());
    EXPECT_EQ(controller.CurrentSkin().Value()->Id(), "white_gold");

    // "gold" occurs inside "white_gold" but is no skin's id, so the pomella preview stays as it
    // was.
    view->PreviewSkin("gold");
    EXPECT_EQ(view->VisualizedSkin().Value()->Id(), "pomella") << "previews match ids exactly";
    // The default preview names both parts, so the base leaves "base/gold"; finding width 4 again
    // afterwards shows that clearing the preview redrew it.
    view->PreviewSkin("default");
    view->ClearSkinPreview();
    EXPECT_EQ(Shows(*base), Frame("base/gold"));
    EXPECT_EQ(view->VisualizedSkin().Value()->Id(), "white_gold");

    // The view is disposed but not destroyed, so `controller` is still a valid reference. The top
    // keeps width 3 instead of going to 1.
    view->Dispose();
    controller.SetCurrentSkin("default");
    EXPECT_EQ(Shows(*top), Frame("top/gold")) << "a disposed view follows nothing";
}

}  // namespace
}  // namespace veloria
