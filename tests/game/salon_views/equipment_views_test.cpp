// Placed items as the world shows them: the reveal wipe, ornaments uncovered by levels, the floor patch,
// taps.
#include "../salon_model/salon_fixture.h"
#include "engine/data/json_describe.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/salon_events.h"
#include "game/salon/views/equipment_ornaments.h"
#include "game/salon/views/equipment_view_spawner.h"
#include "game/salon/views/equipment_visualizer.h"
#include "game/salon/views/floor_sticker.h"
#include "game/salon/views/typed_equipment_views.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace veloria {
namespace {

using namespace veloria::testing;

/// Each upgrade step is ten levels, as the gap interval has it in the design data.
class SteppedEquipment final : public TestEquipment {
public:
    using TestEquipment::TestEquipment;
    // Integer division drops the remainder: level 35 gives step 3, 20 gives 2, 12 gives 1 and 5
    // gives 0.
    [[nodiscard]] std::int32_t ProgressIteration() const override { return Level().Value() / 10; }
};

// The class name is pasted into the JSON unescaped, so it must not contain quotes or backslashes.
// The two allowed places differ in both area and index, which the placement test uses.
EquipmentViewTemplate Design(const std::string& viewClass) {
    EquipmentViewTemplate design;
    std::string error;
    const std::string json = R"({"_view": ")" + viewClass + R"(", "_visualizer": "EquipmentVisualizer",
        "_allowedPlaces": [{"_area": "MainArea", "_index": 1}, {"_area": "SideArea", "_index": 2}],
        "_tapWidth": 4, "_tapHeight": 5, "_floorPatch": "world_floors:MainArea/default",
        "_spawnWipe": "effects:dust", "_points": [{"_name": "CustomerPoint", "_x": -2, "_y": -1}]})";
    EXPECT_TRUE(engine::OverwriteFromJsonText(json, design, &error)) << error;
    return design;
}

class EquipmentViewsTest : public ::testing::Test {
protected:
    // One frame stands in for every picture. It is a member because renderers keep its address
    // after the set-up code has returned.
    EquipmentViewsTest() {
        frame.size = {64, 64};
        frame.texture = 1;
        frame.uv = {0, 0, 1, 1};
    }

    /// Stands a view of the class under a slot node; the painter draws a base and three hidden ornaments.
    EquipmentView& Spawn(const std::string& viewClass, bool withWipe = true) {
        // The template is kept in a member so that it outlasts this call; the next spawn
        // overwrites it.
        design = Design(viewClass);
        // Points in the template are offsets from the slot, so this position enters the expected
        // values: (3, 4) plus (-2, -1) is (1, 3).
        slot.SetLocalPosition({3, 4});
        // Counts how often each look is asked for, then draws the same pieces whatever the name.
        // It answers true for "default" alone, so "gold" stands for a look that could not be
        // painted.
        auto painter = [this](engine::Node& node, const std::string& look) {
            ++paints[look];
            node.CreateChild("base").AddComponent<engine::SpriteRenderer>().SetSprite(&frame);
            // The base is child 0 and the ornaments are children 1 to 3; tests reach them by that
            // position. They start inactive, so one that shows was uncovered by the view.
            for (int i = 0; i < 3; ++i) {
                engine::Node& ornament = node.CreateChild("ornament_" + std::to_string(i));
                ornament.AddComponent<engine::SpriteRenderer>().SetSprite(&frame);
                ornament.SetActive(false);
            }
            return look == "default";
        };
        // Without the wipe only "effects:wipe" is missing, while the dust still resolves. The
        // default floor patch is the one floor sprite known here, so a patch for another skin
        // comes back null.
        auto sprites = [this, withWipe](std::string_view name) -> const engine::SpriteFrame* {
            if (!withWipe && name == "effects:wipe") return nullptr;
            return name.starts_with("effects:") || name == "world_floors:MainArea/default" ? &frame : nullptr;
        };
        return SpawnEquipmentView(slot, "Reception", design, painter, sprites);
    }

    // Steps the runtime in sixtieths of a second, about 30 steps for half a second. Rounding in
    // the sum can add one step, so tests should not rely on an exact count.
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) runtime.Step(engine::Seconds(1.0 / 60));
    }

    engine::Runtime runtime;
    // The slot is created from `runtime`, which must therefore be declared above it. In the same
    // way `time` comes before `model`, whose constructor takes it.
    engine::Node& slot = runtime.GetScenes().Persistent().CreateRoot("MainArea_1");
    engine::SpriteFrame frame;
    EquipmentViewTemplate design;
    std::map<std::string, int> paints;
    TestTime time;
    SteppedEquipment model{
        EquipmentConfig("Reception", "Reception", "", EquipmentType::Workplace), time, {"default", "gold"}};
};

TEST_F(EquipmentViewsTest, TheRevealTellsItsCallerOnceWhateverTheWipesAndReplays) {
    EquipmentView& view = Spawn("ReceptionView");
    view.Initialize(model);
    EquipmentVisualizer& visualizer = *view.Visualizer();
    ASSERT_EQ(visualizer.SpawnAnimations().size(), 1u);

    int calls = 0;
    view.PlaySpawnAnimation([&] { ++calls; });
    // Child 0 is the base that the painter drew, the piece the wipe uncovers.
    auto* base = visualizer.LookNode()->Child(0).GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(base->GetMaskInteraction(), engine::MaskInteraction::VisibleOutsideMask)
        << "cut while revealed";
    // With a wipe the callback must wait: it has not run when `PlaySpawnAnimation` returns, and it
    // comes during the steps that follow.
    EXPECT_EQ(calls, 0);
    Run(0.5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(base->GetMaskInteraction(), engine::MaskInteraction::None) << "whole once revealed";

    // Played again at once (built, then presented): the first caller still hears once, the second too.
    int second = 0;
    // The second play interrupts the first before a single step has run. `calls` goes from 1 to 2
    // and `second` to 1, so the interrupted caller is neither dropped nor told twice.
    view.PlaySpawnAnimation([&] { ++calls; });
    view.PlaySpawnAnimation([&] { ++second; });
    Run(0.5);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(second, 1);
    EXPECT_NEAR(visualizer.SpawnAnimations()[0].mask->GetNode().LocalPosition().y, 15, 1e-3)
        << "each play starts the curtain from the bottom and ends it at the top";

    // Several wipes: one call, after the last.
    engine::Node& curtain = view.GetNode().CreateChild("SecondWipe");
    auto& mask = curtain.AddComponent<engine::SpriteMask>();
    mask.SetSprite(&frame);
    // A second wipe is put together by hand with its own mask and particles, but it targets the
    // same base renderer. The visualizer now has two to finish and still owes its caller one call.
    EquipmentVisualizer::SpawnAnimation extra;
    extra.mask = &mask;
    extra.targets.emplace_back(*base);
    extra.particles.emplace_back(curtain.CreateChild("Sparkle"));
    visualizer.SpawnAnimations().push_back(std::move(extra));
    int several = 0;
    view.PlaySpawnAnimation([&] { ++several; });
    Run(0.5);
    EXPECT_EQ(several, 1);

    // Removed halfway: the caller is not left waiting.
    int removed = 0;
    view.PlaySpawnAnimation([&] { ++removed; });
    // A tenth of a second is less than the wipe needs, so the view is destroyed while the callback
    // is pending. The count must be exactly 1: neither lost with the view nor repeated by the
    // later steps.
    Run(0.1);
    view.Destroy();
    Run(0.1);
    EXPECT_EQ(removed, 1);
}

TEST_F(EquipmentViewsTest, WithoutAWipeTheRevealCompletesAtOnce) {
    // With no wipe sprite no animation is made, so the callback runs inside the call itself and no
    // steps are needed.
    EquipmentView& view = Spawn("ReceptionView", false);
    view.Initialize(model);
    EXPECT_TRUE(view.Visualizer()->SpawnAnimations().empty());
    int calls = 0;
    view.PlaySpawnAnimation([&] { ++calls; });
    EXPECT_EQ(calls, 1);
}

TEST_F(EquipmentViewsTest, OrnamentsFollowTheUpgradeStepsAndSurviveAReskin) {
    // The level is set before the view exists, so the two ornaments must come from reading the
    // model at initialisation and not from a level change.
    model.SetLevel(20);
    EquipmentView& view = Spawn("ReceptionView");
    view.Initialize(model);
    EquipmentOrnaments& ornaments = *view.Ornaments();
    EXPECT_EQ(ornaments.ShownCount(), 2) << "steps 0 and 1 are behind a level-20 item";

    // Step 3 uncovers the last of the three ornaments. Each change of level shows at once, with no
    // step of the runtime between.
    model.SetLevel(35);
    EXPECT_EQ(ornaments.ShownCount(), 3);
    model.SetLevel(5);
    EXPECT_EQ(ornaments.ShownCount(), 0) << "a reset takes them away";

    model.SetLevel(12);
    // The skin is made available before it is selected.
    model.Skins().SetSkinAsAvailable("gold");
    model.Skins().SetCurrentSkin("gold");
    // The first paint counts 1. The painter turns "gold" down, so the default look is drawn again
    // and the count reaches 2.
    EXPECT_EQ(paints["default"], 2) << "a new skin redraws the look";
    EXPECT_EQ(ornaments.ShownCount(), 1) << "the new look shows what was earned";

    // Hiding wins over progress: the item is still at level 12, which had one ornament showing.
    view.HideDecor();
    EXPECT_EQ(ornaments.ShownCount(), 0);
}

TEST_F(EquipmentViewsTest, AlphaSkipsInactivePiecesAndTheFloorPatchFallsBack) {
    EquipmentView& view = Spawn("ReceptionView");
    view.Initialize(model);
    // The base is active and takes the new alpha. The ornament at child 1 is still inactive and
    // keeps its full opacity.
    view.Visualizer()->SetAlpha(0.6f);
    engine::Node& look = *view.Visualizer()->LookNode();
    EXPECT_FLOAT_EQ(look.Child(0).GetComponent<engine::SpriteRenderer>()->GetColor().a, 0.6f);
    EXPECT_FLOAT_EQ(look.Child(1).GetComponent<engine::SpriteRenderer>()->GetColor().a, 1)
        << "hidden ornament";

    // The source answers "premium" for any area, but the sprite lookup knows no such patch, so the
    // name from the template remains.
    view.SetFloorSkinSource([](const std::string&) { return std::string("premium"); });
    view.HandlePlacedArea("MainArea");
    EXPECT_EQ(view.Visualizer()->FloorPatchSprite(), "world_floors:MainArea/default")
        << "a floor skin the patch lacks shows the patch's own";
}

TEST_F(EquipmentViewsTest, ViewClassesPlacesPointsAndTaps) {
    struct Case {
        const char* viewClass;
        EquipmentViewKind kind;
        bool tappable;
    };
    for (const Case& c : {Case{"ReceptionView", EquipmentViewKind::Workplace, true},
                          Case{"TipsTumbaView", EquipmentViewKind::Functional, true},
                          Case{"Nightstand", EquipmentViewKind::Plain, true},
                          Case{"ReceptionCarpet", EquipmentViewKind::Decor, false},
                          Case{"WorkplaceDecorView", EquipmentViewKind::Decor, false},
                          Case{"OuterLabel", EquipmentViewKind::PropertyLabel, true}}) {
        EXPECT_EQ(ViewKindOf(c.viewClass), c.kind) << c.viewClass;
        EquipmentView& view = Spawn(c.viewClass);
        EXPECT_EQ(view.CanBeSelected(), c.tappable) << c.viewClass;
        // The cast succeeds only for views of the functional class; the other rows skip the check.
        // No model has been given to the view at this point.
        if (auto* functional = dynamic_cast<FunctionalEquipmentView*>(&view))
            EXPECT_FALSE(functional->IsAvailable()) << "a preview";
        view.Destroy();
    }

    EquipmentView& view = Spawn("ReceptionView");
    // The template lists MainArea with 1 and SideArea with 2. MainArea with 2 is accepted although
    // no single entry has that pair, while Lobby fails on the area alone.
    EXPECT_TRUE(view.CanBePlacedAt("MainArea", 2)) << "area and index are matched apart";
    EXPECT_FALSE(view.CanBePlacedAt("Lobby", 1));
    EXPECT_EQ(view.Point("CustomerPoint"), engine::Vec2(1, 3));
    EXPECT_FALSE(view.Point("Seat0"));

    int selected = 0;
    auto listen = EventsHolder<OnSelectEquipment>::Subscribe(
        runtime.GetScenes().Persistent(),
        std::function<void(const OnSelectEquipment&)>(
            [&](const OnSelectEquipment& e) { selected += e.SelectedEquipment == &view; }));
    // A selectable component placed on the slot node, the parent of the view, to record taps that
    // the view passes on.
    struct Holder final : engine::Component, ISelectable {
        [[nodiscard]] const char* TypeName() const override { return "Holder"; }
        [[nodiscard]] bool CanBeSelected() const override { return true; }
        void OnSelect() override { ++taps; }
        int taps = 0;
    };
    auto& holder = slot.AddComponent<Holder>();
    view.OnSelect();
    EXPECT_EQ(selected, 0) << "a preview without a model is not announced";
    EXPECT_EQ(holder.taps, 1) << "its slot takes the tap";
    view.Initialize(model);
    view.OnSelect();
    EXPECT_EQ(selected, 1);
}

TEST_F(EquipmentViewsTest, AFloorStickerBreathesOnceAndPassesTapsToItsSlot) {
    // A slot whose readiness the test can switch, counting the taps that reach it.
    struct Slot final : ISelectable {
        [[nodiscard]] bool CanBeSelected() const override { return open; }
        void OnSelect() override { ++taps; }
        bool open = false;
        int taps = 0;
    } empty;
    engine::Node& node = slot.CreateChild("Sticker");
    auto& art = node.AddComponent<engine::SpriteRenderer>();
    art.SetSprite(&frame);
    auto& sticker = node.AddComponent<FloorSticker>();
    sticker.Setup(art, empty);
    Run(0.5);
    const float faded = art.GetColor().a;
    EXPECT_LT(faded, 1);
    node.SetActive(true);
    // The fade is already running. A restart would be back near full opacity after a tenth of a
    // second, so a value below `faded` shows that it went on.
    sticker.FloorStickerAnimation(true);
    Run(0.1);
    EXPECT_LT(art.GetColor().a, faded) << "asked again, the fade carries on rather than restarting";
    // Deactivating the node restores the opacity at once; no step runs before the check.
    node.SetActive(false);
    EXPECT_FLOAT_EQ(art.GetColor().a, 1) << "stopped, it is fully opaque";
    EXPECT_FALSE(sticker.IsFading());

    EXPECT_FALSE(sticker.CanBeSelected());
    // The sticker asks its slot each time instead of remembering the answer from `Setup`, so the
    // change shows immediately.
    empty.open = true;
    EXPECT_TRUE(sticker.CanBeSelected());
    sticker.OnSelect();
    EXPECT_EQ(empty.taps, 1);
}

TEST_F(EquipmentViewsTest, ATemplateWithoutVisualizerCannotBeInitialised) {
    design = Design("ReceptionView");
    engine::Node& node = slot.CreateChild("Bare");
    // The view is added directly, without the spawner, so no visualizer is attached to it.
    // "Reception" in the expected message matches the model's id, not the node's name, which is
    // "Bare".
    EquipmentView& view = AddEquipmentView(node, "ReceptionView");
    try {
        view.Initialize(model);
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Visualiser is null: Reception");
    }
}

}  // namespace
}  // namespace veloria
