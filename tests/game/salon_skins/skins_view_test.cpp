// The scene side of skins: what a view shows for a skin, previews that change no state, and the floor and
// wall parts that wear their area's saved skin once it opens.
#include "game/salon/skins/skins_view.h"
#include "../salon_slots/test_salon.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "game/salon/slots/area_part.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace veloria {
namespace {

using namespace veloria::testing;

/// A view of two parts, "Top" and "Base", with three skins; the pomella skin leaves the base alone.
class SkinsViewTest : public ::testing::Test {
protected:
    SkinsViewTest()
        : skins{Skin("default", SkinType::Default, "", {{"Top", "top/default"}, {"Base", "base/default"}}),
                Skin("white_gold", SkinType::WhiteGold, "", {{"Top", "top/gold"}, {"Base", "base/gold"}}),
                Skin("pomella", SkinType::Pomella, "", {{"Top", "top/pomella"}})} {
        for (const char* name : {"top/default", "base/default", "top/gold", "base/gold", "top/pomella"})
            frames[name] = engine::SpriteFrame{0, {0, 0, 1, 1}, {float(frames.size() + 1), 1}};
        view = std::make_unique<SkinsView>(std::vector<const Skin*>{&skins[0], &skins[1], &skins[2]},
                                           [this](std::string_view name) -> const engine::SpriteFrame* {
                                               auto found = frames.find(std::string(name));
                                               return found == frames.end() ? nullptr : &found->second;
                                           });
        engine::Node& root = runtime.GetScenes().Persistent().CreateRoot("View");
        top = &root.CreateChild("Top").AddComponent<engine::SpriteRenderer>();
        base = &root.CreateChild("Base").AddComponent<engine::SpriteRenderer>();
        view->AddRenderer("Top", *top);
        view->AddRenderer("Base", *base);
        sparkles = &root.CreateChild("Sparkles");
        view->AddObjectToActivate("white_gold", *sparkles);
        view->AddObjectToActivate("pomella", *sparkles);
    }
    ~SkinsViewTest() override {
        view.reset();
        runtime.GetScenes().Clear();
    }

    float Shows(const engine::SpriteRenderer& renderer) const {
        return renderer.Sprite() ? renderer.Sprite()->size.x : 0;
    }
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

    view->PreviewSkin("gold");
    EXPECT_EQ(view->VisualizedSkin().Value()->Id(), "pomella") << "previews match ids exactly";
    view->PreviewSkin("default");
    view->ClearSkinPreview();
    EXPECT_EQ(Shows(*base), Frame("base/gold"));
    EXPECT_EQ(view->VisualizedSkin().Value()->Id(), "white_gold");

    view->Dispose();
    controller.SetCurrentSkin("default");
    EXPECT_EQ(Shows(*top), Frame("top/gold")) << "a disposed view follows nothing";
}

/// A floor whose area the test opens.
class AreaPartTest : public SkinsViewTest, public TestSalon {
protected:
    AreaPartTest() {
        AddArea("MainArea", "MainArea");
        EXPECT_TRUE(Start());
        area = salon->FindArea("MainArea");
    }
    ~AreaPartTest() override { salon.reset(); }

    BaseArea* area = nullptr;
};

TEST_F(AreaPartTest, AFloorWearsItsSavedSkinOnceItsAreaOpens) {
    AreaPart floor(AreaPart::Kind::Floor, *area, *view);
    const SerializedSkinsData saved{.CurrentSkin = "", .AvailableSkins = {"pomella", "white_gold"}};
    floor.DeserializeSkins(&saved);
    EXPECT_EQ(top->Sprite(), nullptr) << "a closed area's floor waits";
    EXPECT_FALSE(floor.IsSelectable(true));

    salon->Buy("MainArea");
    EXPECT_EQ(Shows(*top), Frame("top/pomella")) << "no chosen skin: the first owned one";
    EXPECT_TRUE(floor.IsSelectable(true));
    EXPECT_FALSE(floor.IsSelectable(false)) << "only while construction mode chooses a slot";
    const SerializedSkinsData written = floor.SerializeSkins();
    EXPECT_EQ(written.CurrentSkin, "pomella");
    EXPECT_EQ(written.AvailableSkins, (std::vector<std::string>{"pomella", "white_gold"}));
}

}  // namespace
}  // namespace veloria
