/*
 * Follows the salon from its authored plan to placed sprites. The plan is read from the repository
 * and parsed, the floor filler is tried alone on a hand-made room, and the builder turns the
 * parsed plan into a node tree. Pictures are invented on request, each name with its own texture
 * id, and a reverse map from id to name lets a test ask what a node wears. Tests therefore build
 * first, find nodes by name, then translate textures back. Draw order is read from recorded sort
 * keys, with no real drawing.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "game/salon/views/floor_fill.h"
#include "game/salon/views/salon_builder.h"
#include "game/salon/views/salon_plan.h"
#include "game/salon/views/world_mesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace veloria {
namespace {

using engine::Vec2;

// A file that cannot be opened gives an empty string and no error here, so a wrong path shows up
// only when the text is parsed.
std::string ReadPlan() {
    std::ifstream file(std::string(VELORIA_SOURCE_DIR) + "/content/scenes/salon_plan.json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Half the absolute cross product of two edges, so the winding of the corners does not matter. For
// (0,0), (2,0), (0,2) it is |2*2 - 0*0| / 2 = 2.
float TriangleArea(Vec2 a, Vec2 b, Vec2 c) {
    return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
}

TEST(SalonPlanTest, ReadsTheAuthoredPlanAndRefusesBrokenOnes) {
    std::string error;
    const auto plan = SalonPlan::Parse(ReadPlan(), &error);
    ASSERT_TRUE(plan) << error;
    // Ties the test to the shipped plan: adding an area or moving the camera's start there means
    // changing these numbers too.
    EXPECT_EQ(plan->areas.size(), 7u);
    EXPECT_EQ(plan->cameraStart, Vec2(-6.4f, -22.4f));
    EXPECT_GE(plan->nightLights.size(), 3u) << "the street's lamps light the night";
    for (const auto& light : plan->nightLights) {
        EXPECT_GT(light.size, 0);
        // A light with no area belongs to no room. One that names an area must name an existing
        // one.
        if (light.area.empty()) continue;
        EXPECT_TRUE(std::any_of(plan->areas.begin(), plan->areas.end(),
                                [&](const SalonPlan::Area& area) { return area.id == light.area; }))
            << "a window glows in the room " << light.area;
    }
    ASSERT_NE(plan->AreaAt({-6.4f, -20.8f}), nullptr);
    EXPECT_EQ(plan->AreaAt({-6.4f, -20.8f})->id, "MainArea") << "the reception's slot lies in the lobby";
    EXPECT_EQ(plan->AreaAt({-30, -40}), nullptr);

    // Three ways to fail: text that is not JSON, a plan with only a camera, and a floor with two
    // corners, which encloses nothing.
    const char* broken[] = {
        "{",
        R"({"camera": {"start": [0, 0], "start_half_height": 25}})",
        R"({"camera": {"start": [0, 0], "start_half_height": 25}, "areas": [{"id": "A", "floor": [[0, 0], [1, 1]]}],
            "walls": [], "slots": [], "street": {}})",
    };
    for (const char* text : broken) {
        // Cleared each round, so a message found afterwards must come from this parse and not the
        // one before.
        error.clear();
        EXPECT_FALSE(SalonPlan::Parse(text, &error)) << text;
        EXPECT_FALSE(error.empty());
    }
    // Starts from the valid plan and swaps the first "back" for an unknown word, so that is the
    // one thing wrong. The length 6 counts the quotes. The error has to name the offending word.
    std::string badWall = ReadPlan();
    badWall.replace(badWall.find("\"back\""), 6, "\"roof\"");
    EXPECT_FALSE(SalonPlan::Parse(badWall, &error));
    EXPECT_NE(error.find("roof"), std::string::npos);
}

TEST(FloorFillTest, CoversThePolygonWithPiecesMappedIntoThePicture) {
    // A 6.4 x 3.2 unit picture in the middle of an atlas page, repeated over an L-shaped room.
    engine::SpriteFrame picture;
    picture.texture = 7;
    picture.size = {256, 128};
    // The picture fills only part of its page: 0.25 to 0.375 across and 0.5 to 0.5625 down.
    picture.uv = {0.25f, 0.5f, 0.125f, 0.0625f};
    // An upper bar 13 wide and 3 high, with a leg 6 wide and 4 high under its right end: 39 + 24 =
    // 63 square units.
    const std::vector<Vec2> room{{-3, 2}, {10, 2}, {10, -5}, {4, -5}, {4, -1}, {-3, -1}};
    std::vector<engine::Vertex> vertices;
    std::vector<std::uint16_t> indices;
    ASSERT_TRUE(AppendFloorFill(vertices, indices, room, picture));
    float area = 0;
    // Indices come in threes, one triangle each. A gap would lower the sum and an overlap would
    // raise it.
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        area += TriangleArea(vertices[indices[i]].position, vertices[indices[i + 1]].position,
                             vertices[indices[i + 2]].position);
    }
    EXPECT_NEAR(area, 13 * 3 + 6 * 4, 1e-3);
    // Coordinates must stay inside the picture's own rectangle, because beyond it lie other parts
    // of the page. Repeating therefore needs extra pieces and cannot rely on texture wrapping.
    for (const auto& v : vertices) {
        EXPECT_GE(v.uv.x, picture.uv.x);
        EXPECT_LE(v.uv.x, picture.uv.x + picture.uv.width);
        EXPECT_GE(v.uv.y, picture.uv.y);
        EXPECT_LE(v.uv.y, picture.uv.y + picture.uv.height);
    }
    // The world origin is the picture's top-left corner, and the picture repeats every 6.4 units.
    for (const auto& v : vertices) {
        const float fx = (v.uv.x - picture.uv.x) / picture.uv.width;
        // Adding 64, ten whole repeats, keeps fmod's argument positive without moving the phase.
        // For x = -3, 61 leaves 3.4 after nine repeats, which is about 0.53 of the picture.
        const float expected = std::fmod(v.position.x + 64, 6.4f) / 6.4f;
        // On a seam a vertex may be the end of one repeat or the start of the next, 1 or 0, so
        // points near it are left out.
        if (expected > 0.01f && expected < 0.99f) EXPECT_NEAR(fx, expected, 0.01f) << v.position.x;
    }

    const std::vector<Vec2> line{{0, 0}, {1, 1}};
    // Two corners make no area and a picture without size cannot be repeated. Both are refused
    // through the result.
    EXPECT_FALSE(AppendFloorFill(vertices, indices, line, picture));
    picture.size = {0, 0};
    EXPECT_FALSE(AppendFloorFill(vertices, indices, room, picture));
}

/// The salon laid out with stand-in sprites: every name has a picture, so the layout alone is checked.
class SalonBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        auto parsed = SalonPlan::Parse(ReadPlan(), &error);
        ASSERT_TRUE(parsed) << error;
        plan = std::move(*parsed);
    }
    // Lays out the plan with the named areas open and returns the root. Looks are set before Build
    // because they decide which pictures are chosen.
    engine::Node& Build(std::set<std::string> open, const SalonBuilder::Looks& looks = {}) {
        auto lookup = [this](std::string_view name) -> const engine::SpriteFrame* {
            const std::string key(name);
            // Pieces have no stool or door here, as most have none.
            if (key.ends_with("/stool") || key.ends_with("/door")) return nullptr;
            // A repeated name returns the same frame. Map elements stay in place as others are
            // added, so pointers handed out earlier remain valid.
            auto [it, added] = frames.try_emplace(key);
            if (added) {
                // The size is read after the insertion, so ids run 1, 2, 3 and no two names share
                // one.
                it->second.texture = static_cast<engine::TextureId>(frames.size());
                it->second.size = {128, 96};
                it->second.pivot = {0.5f, 1.0f};
                names[it->second.texture] = key;
            }
            return &it->second;
        };
        auto& root = runtime.GetScenes().Persistent().CreateRoot("Salon");
        builder = std::make_unique<SalonBuilder>(plan, lookup, std::move(open));
        builder->SetLooks(looks);
        builder->Build(root);
        return root;
    }
    // Translates the floor's texture back to the picture name. An area with no Floor child gives
    // an empty string.
    std::string FloorOf(const engine::Node& area) {
        const auto* floor = area.Find("Floor");
        return floor ? names[floor->GetComponent<WorldMesh>()->Texture()] : "";
    }
    // Dereferences without a check, so the node must carry a sprite renderer.
    static const engine::SpriteRenderer& Sprite(const engine::Node& node) {
        return *node.GetComponent<engine::SpriteRenderer>();
    }
    engine::Runtime runtime;
    SalonPlan plan;
    std::map<std::string, engine::SpriteFrame> frames;
    std::map<engine::TextureId, std::string> names;
    std::unique_ptr<SalonBuilder> builder;
};

TEST_F(SalonBuilderTest, ANewSalonShowsTheLobbyFurnishedAndTheRestShut) {
    engine::Node& root = Build({"MainArea"});
    engine::Node* lobby = root.Find("MainArea");
    ASSERT_NE(lobby, nullptr);
    for (const char* piece : {"Reception", "ManicureTable", "CashRegister"}) {
        EXPECT_NE(lobby->Find(piece), nullptr) << piece;
    }
    EXPECT_EQ(FloorOf(*lobby), "world_floors:MainArea/default");
    engine::Node* rest = root.Find("RestArea");
    ASSERT_NE(rest, nullptr);
    EXPECT_EQ(FloorOf(*rest), "world_floors:locked");
    EXPECT_EQ(rest->Find("RestChair"), nullptr) << "shut areas hold no equipment";
    EXPECT_NE(rest->Find("closed_box"), nullptr) << "but their boxes";
    // Holds although the lookup has no stools or doors, so the lack of those is not reported as a
    // missing picture.
    EXPECT_TRUE(builder->Missing().empty());
}

TEST_F(SalonBuilderTest, OpenAreasTakeTheirOwnLookAndLoseTheirDustSheets) {
    // Takes the ids from the plan itself, so an area added later is opened here as well.
    std::set<std::string> every;
    for (const auto& area : plan.areas) every.insert(area.id);
    engine::Node& root = Build(every);
    engine::Node* rest = root.Find("RestArea");
    ASSERT_NE(rest, nullptr);
    EXPECT_EQ(FloorOf(*rest), "world_floors:RestArea/default");
    EXPECT_NE(rest->Find("RestChair"), nullptr);
    for (const auto& area : plan.areas) {
        EXPECT_EQ(root.Find(area.id)->Find("closed_box"), nullptr) << area.id;
    }
    // Walks the sprite renderers; the floors are meshes and are not among them.
    for (auto* wall : root.GetComponentsInChildren<engine::SpriteRenderer>()) {
        EXPECT_EQ(names[wall->Sprite()->texture].find("locked"), std::string::npos)
            << wall->GetNode().Path() << " looks shut in an open salon";
    }
}

TEST_F(SalonBuilderTest, AnOpenRoomWearsTheLooksPickedForItsFloorAndWalls) {
    // The old cafe gets a look but is not opened, which sets a picked look against a shut room.
    engine::Node& root =
        Build({"MainArea", "RestArea"}, {.floors = {{"MainArea", "white_gold"}, {"OldCafeArea", "pomella"}},
                                         .walls = {{"MainArea", "pomella"}}});
    EXPECT_EQ(FloorOf(*root.Find("MainArea")), "world_floors:MainArea/white_gold");
    EXPECT_EQ(FloorOf(*root.Find("RestArea")), "world_floors:RestArea/default");
    EXPECT_EQ(FloorOf(*root.Find("OldCafeArea")), "world_floors:locked")
        << "a shut room keeps its closed look";
    // Counts the matches because the loop alone would also pass if no back wall had been built.
    int dressed = 0;
    for (auto* wall : root.GetComponentsInChildren<engine::SpriteRenderer>()) {
        const std::string& name = names[wall->Sprite()->texture];
        EXPECT_EQ(name.find("MainArea/default/back"), std::string::npos) << wall->GetNode().Path();
        if (name.starts_with("world_walls:MainArea/pomella/back_")) ++dressed;
    }
    EXPECT_GT(dressed, 0) << "the hall's back walls wear their look";
    // What hangs on the hall's walls dresses to match them; the rest room's keeps the first look.
    const engine::Node* shelf = root.Find("MainArea")->Find("shelf_bottles_y");
    ASSERT_NE(shelf, nullptr);
    // The node keeps its plain name while its picture comes from the look's own set. The set
    // follows the room the piece hangs in, so the clock in the rest room is untouched.
    EXPECT_EQ(names[Sprite(*shelf).Sprite()->texture], "world_decor_pomella:shelf_bottles_Pomella_y");
    const engine::Node* clock = root.Find("RestArea")->Find("clock_y");
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(names[Sprite(*clock).Sprite()->texture], "world_decor:clock_y");
}

TEST_F(SalonBuilderTest, StandingThingsSortFrontToBackAndFlatThingsUnderThem) {
    engine::Node& root = Build({"MainArea"});
    const engine::Node* reception = root.Find("MainArea/Reception");
    ASSERT_NE(reception, nullptr);
    const auto& base = Sprite(*reception->Find("base"));
    const auto& front = Sprite(*reception->Find("front"));
    EXPECT_EQ(base.SortingLayer(), SalonBuilder::Standing);
    EXPECT_EQ(front.SortingLayer(), SalonBuilder::Standing);
    EXPECT_EQ(base.GetNode().WorldPosition(), front.GetNode().WorldPosition())
        << "parts share the piece's pivot";

    // A frame with only these two: the base draws before the front, so whoever stands between fits.
    struct Recorder : engine::Renderer {
        void BeginCamera(const engine::CameraView&) override {}
        // Keeps only the sort keys, in the order of submission: index 0 is the base, 1 the front,
        // 2 the floor.
        void Submit(const engine::DrawCommand& command) override { keys.push_back(command.key); }
        void EndCamera() override {}
        void Flush() override {}
        void SetScreenFilter(const engine::ColorFilter&) override {}
        [[nodiscard]] int DrawCallsLastFrame() const override { return 0; }
        std::vector<engine::SortKey> keys;
    } recorder;
    auto& camera = runtime.GetScenes().Persistent().CreateRoot("Camera").AddComponent<engine::Camera>();
    engine::RenderContext context{recorder, camera, {}};
    // Render is not const while the helper returns a const reference. The components were created
    // non-const, so casting that away is allowed.
    const_cast<engine::SpriteRenderer&>(base).Render(context);
    const_cast<engine::SpriteRenderer&>(front).Render(context);
    auto* floor = root.Find("MainArea/Floor")->GetComponent<WorldMesh>();
    floor->Render(context);
    // One draw for each of the three, which also makes the indices below valid.
    ASSERT_EQ(recorder.keys.size(), 3u);
    // Larger depth means farther away. Both parts stand at the same position, so the difference
    // cannot come from where they are.
    EXPECT_GT(recorder.keys[0].depth, recorder.keys[1].depth) << "the front part sorts nearer than the base";
    EXPECT_LT(recorder.keys[2].layer, recorder.keys[0].layer) << "floors lie under everything standing";

    // Outdoors, a tree above the building on screen goes under the back walls; one below it does not.
    const engine::Node* street = root.Find("Street");
    const engine::SpriteRenderer* high = nullptr;
    const engine::SpriteRenderer* low = nullptr;
    for (auto* sprite : street->GetComponentsInChildren<engine::SpriteRenderer>()) {
        // rfind with position 0 tests only the start of the name, so this passes over everything
        // that is not a tree.
        if (sprite->GetNode().Name().rfind("tree_", 0) != 0) continue;
        // The upper tree is picked by its exact place in the plan, and the lower one by lying
        // below y = -40, as y grows upwards. Moving those trees in the plan can leave a pointer
        // null, which the check after the loop catches.
        if (sprite->GetNode().WorldPosition() == Vec2(6.4f, -4.8f)) high = sprite;
        if (sprite->GetNode().WorldPosition().y < -40) low = sprite;
    }
    ASSERT_TRUE(high && low);
    EXPECT_EQ(high->SortingLayer(), SalonBuilder::BehindBuilding);
    EXPECT_EQ(low->SortingLayer(), SalonBuilder::Standing);
}

}  // namespace
}  // namespace veloria
