/*
 * Tests the skeleton components inside a running scene, from animation time to submitted vertices.
 * Each frame steps the runtime, which advances the animations, and then lets the world renderer
 * draw into a recorder that keeps the commands. Drawing also tells a skeleton whether a camera
 * sees it, and that decides whether later updates compute its pose. The tests use this order to
 * check visibility, sorting, mirroring, bone following, canvas output and listeners that destroy
 * or replace their own character.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/world_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/skeleton/bone_follower.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "skeleton_fixture.h"

#include <gtest/gtest.h>

#include <vector>

using engine::BoneFollower;
using engine::Node;
using engine::Ref;
using engine::SkeletonRenderer;
using engine::TrackEntry;
using engine::Vec2;

namespace {

// Keeps what the frame submitted, so tests can look at the vertices.
class RecordingRenderer final : public engine::Renderer {
public:
    // Holds its own copy of the vertices, so tests can read them after Submit has returned.
    struct Command {
        engine::TextureId texture;
        engine::SortKey key;
        std::vector<engine::Vertex> vertices;
    };
    void BeginCamera(const engine::CameraView&) override {}
    void Submit(const engine::DrawCommand& command) override {
        commands.push_back(
            {command.texture, command.key, {command.vertices.begin(), command.vertices.end()}});
    }
    void EndCamera() override {}
    void Flush() override {}
    void SetScreenFilter(const engine::ColorFilter&) override {}
    [[nodiscard]] int DrawCallsLastFrame() const override { return 0; }

    // Joins the commands in the order they were submitted, so indices can be compared between two
    // frames of the same scene.
    [[nodiscard]] std::vector<engine::Vertex> Vertices() const {
        std::vector<engine::Vertex> all;
        for (const auto& c : commands) all.insert(all.end(), c.vertices.begin(), c.vertices.end());
        return all;
    }
    std::vector<Command> commands;
};

class SkeletonComponentsTest : public testing::Test {
protected:
    SkeletonComponentsTest() : data(skeleton_fixture::Doll()) {
        runtime.GetScenes().Register(1, "Main", [](engine::Scene&) -> engine::Task<> { co_return; });
        scene = &runtime.GetScenes().Persistent();
        // The orthographic size is half the view's height: 5 on a square target shows 10 x 10
        // units around the origin.
        scene->CreateRoot("Camera").AddComponent<engine::Camera>().SetOrthographicSize(5);
    }

    SkeletonRenderer& Character(Vec2 at, const char* name = "Doll") {
        Node& node = scene->CreateRoot(name);
        node.SetLocalPosition(at);
        auto& renderer = node.AddComponent<SkeletonRenderer>();
        renderer.SetData(data);
        return renderer;
    }

    void Frame() {
        runtime.Step(engine::Seconds(1.0 / 60));
        // Clearing before the draw leaves just this frame's commands in the recorder.
        recorder.commands.clear();
        world.Draw(recorder, {100, 100});
    }

    // Reads the pose as it stands and computes nothing, so a skeleton that was never posed shows
    // its setup values.
    static float ArmRotation(SkeletonRenderer& renderer) {
        return renderer.GetSkeleton()->Pose().bones[renderer.GetSkeleton()->FindBone("arm")].rotation;
    }

    std::shared_ptr<const engine::SkeletonData> data;
    engine::Runtime runtime;
    engine::Scene* scene = nullptr;
    // Takes the scenes from runtime, so it has to stay declared after it.
    engine::WorldRenderer world{runtime.GetScenes()};
    RecordingRenderer recorder;
};

}  // namespace

TEST_F(SkeletonComponentsTest, UnseenSkeletonsKeepTimeAndEventsButComputeNoPose) {
    SkeletonRenderer& doll = Character({100, 0});  // far outside the camera's 10 x 10 units
    int steps = 0;
    doll.GetAnimationState()->SetAnimation(0, "wave", true);
    doll.GetAnimationState()->EventRaised.Subscribe(doll,
                                                    [&](TrackEntry&, const engine::SkeletonEvent& event) {
                                                        if (event.Name() == "STEP") ++steps;
                                                    });
    for (int i = 0; i < 90; ++i) Frame();
    // 90 frames are 1.5 s, which passes the STEP key once in each of two loops: events go on
    // without a pose.
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(doll.Visible());
    EXPECT_FLOAT_EQ(ArmRotation(doll), 90);  // still the setup pose
    EXPECT_TRUE(recorder.commands.empty());

    doll.GetNode().SetLocalPosition({0, 0});
    Frame();  // drawn as soon as it is in view, in its current pose
    EXPECT_TRUE(doll.Visible());
    // Frame 91 is at about 1.517 s, 0.517 s into the loop. The arm was at 0 at 0.5 s and rises 180
    // degrees per second, so it stands near 3.
    EXPECT_NEAR(ArmRotation(doll), 90 - 90 * (1 - (91 / 60.0f - 1.5f) / 0.5f), 0.01f);  // 0.52 s into a loop
    EXPECT_FALSE(recorder.commands.empty());
    const float before = ArmRotation(doll);
    Frame();  // and posed in its update from then on
    // One more frame turns the arm by about 3 degrees; an equal value would mean the pose was not
    // updated.
    EXPECT_NE(ArmRotation(doll), before);
}

TEST_F(SkeletonComponentsTest, DrawsEachShownSlotAsAQuadSortedByItsFeetAndMirrorsWhenFlipped) {
    SkeletonRenderer& doll = Character({1, -2});
    doll.SetSorting(3, 7);
    Frame();
    ASSERT_EQ(recorder.commands.size(), 1u);  // three slots, one texture: one run
    const auto& command = recorder.commands[0];
    EXPECT_EQ(command.key.layer, 3);
    EXPECT_EQ(command.key.order, 7);
    // The sorting depth is the node's y, the height of the feet, and not that of the drawn
    // picture.
    EXPECT_FLOAT_EQ(command.key.depth, -2);
    const auto plain = recorder.Vertices();
    ASSERT_EQ(plain.size(), 12u);
    // The torso's top-left corner: bone "body" at (0, 1), the corner at (-3.75, -0.5) in its space.
    EXPECT_NEAR(plain[0].position.x, 1 - 3.75f, 1e-5f);
    EXPECT_NEAR(plain[0].position.y, -2 + 1 - 0.5f, 1e-5f);

    doll.SetFlipX(true);
    doll.SetColor({1, 1, 1, 0.5f});
    Frame();
    const auto flipped = recorder.Vertices();
    ASSERT_EQ(flipped.size(), plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        // The mirror axis is the node's x of 1, not the world's origin: a corner at -2.75 moves to
        // 4.75.
        EXPECT_NEAR(flipped[i].position.x - 1, -(plain[i].position.x - 1), 1e-5f);
        EXPECT_NEAR(flipped[i].position.y, plain[i].position.y, 1e-5f);
    }
    // Premultiplied means the colour channels are scaled by alpha, so white at half alpha is
    // packed as one half in each channel.
    EXPECT_EQ(flipped[0].color, (engine::Color{1, 1, 1, 0.5f}).PackPremultiplied());
}

TEST_F(SkeletonComponentsTest, ABoneFollowerRidesTheBoneButNotItsMirroring) {
    SkeletonRenderer& doll = Character({2, 0});
    doll.GetAnimationState()->SetAnimation(0, "nod", true);
    auto& follower = scene->CreateRoot("Bubble").AddComponent<BoneFollower>();
    // An unknown bone is refused with false, and the follower can still be given another one.
    EXPECT_FALSE(follower.Follow(doll, "tail"));
    ASSERT_TRUE(follower.Follow(doll, "head"));
    follower.SetOffset({0, 0.5f});
    Frame();  // the first frame tells the skeleton that a camera sees it
    Frame();
    // Head at body (0, 1) + (0, 1); the nod moves it 1 along x from its start.
    Vec2 at = follower.GetNode().WorldPosition();
    EXPECT_NEAR(at.x, 2 + 1, 1e-4f);
    // Body 1, head 1 and the follower's offset 0.5 add up to 2.5.
    EXPECT_NEAR(at.y, 2.5f, 1e-4f);
    doll.SetFlipX(true);
    Frame();
    at = follower.GetNode().WorldPosition();
    // The nod's shift of 1 along x is mirrored around the doll's x of 2, which puts the head at 1.
    EXPECT_NEAR(at.x, 2 - 1, 1e-4f);
    // The follower takes the bone's position without the negative scale, so what hangs on it is
    // not shown mirrored.
    EXPECT_EQ(follower.GetNode().LocalScale().x, 1);

    // A new skeleton (a downloaded look) is followed by the same bone name.
    doll.SetData(data);
    Frame();
    // The new skeleton has no animation set, so the head is back over the body at x = 2, and
    // Follow was not called again.
    EXPECT_NEAR(follower.GetNode().WorldPosition().x, 2, 1e-4f);
}

TEST_F(SkeletonComponentsTest, ACharacterDestroyedOrReplacedByItsOwnListenerIsSafe) {
    SkeletonRenderer& doomed = Character({0, 0}, "Doomed");
    SkeletonRenderer& reloaded = Character({1, 0}, "Reloaded");
    Ref<Node> doomedNode = &doomed.GetNode();
    int heard = 0;
    for (SkeletonRenderer* doll : {&doomed, &reloaded}) {
        doll->GetAnimationState()->SetAnimation(0, "wave", true);
        // Gives each state a waiting entry too, so that destroying or replacing it happens with a
        // queue in place.
        doll->GetAnimationState()->AddAnimation(0, "nod", false, 0);
    }
    // The key at 0 fires on the first frame, so the node is destroyed there and the later frames
    // add nothing to heard.
    doomed.GetAnimationState()->EventRaised.Subscribe(doomed, [&](TrackEntry&, const engine::SkeletonEvent&) {
        ++heard;
        doomed.GetNode().Destroy();
    });
    reloaded.GetAnimationState()->Completed.Subscribe(reloaded, [&](TrackEntry&) {
        reloaded.SetData(data);  // frees the state that is raising
        // The state must be fetched again after SetData, because the one that raised this notice
        // no longer exists.
        reloaded.GetAnimationState()->SetAnimation(0, "pose", false);
    });
    for (int i = 0; i < 90; ++i) Frame();
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(doomedNode);
    // The old state's queued nod went with it and did not take over from the pose.
    EXPECT_EQ(reloaded.GetAnimationState()->Current(0)->AnimationName(), "pose");
}

TEST_F(SkeletonComponentsTest, OnACanvasItDrawsTheSameQuadsInPixelsWithYDown) {
    SkeletonRenderer& doll = Character({0, 0});
    Frame();
    // The doll stands at the origin in its setup pose, so these world positions are also the
    // skeleton's own coordinates.
    const auto world = recorder.Vertices();
    auto& graphic = scene->CreateRoot("Portrait").AddComponent<engine::SkeletonGraphic>();
    graphic.SetData(data);
    // Read without stepping a frame in between: the graphic has its meshes once the data is set.
    const auto& meshes = graphic.Meshes();
    ASSERT_EQ(meshes.size(), 1u);
    ASSERT_EQ(meshes[0].vertices.size(), world.size());
    for (std::size_t i = 0; i < world.size(); ++i) {
        // One unit is 40 pixels here, and y changes sign because a canvas counts downwards.
        EXPECT_NEAR(meshes[0].vertices[i].position.x, world[i].position.x * 40, 1e-3f);
        EXPECT_NEAR(meshes[0].vertices[i].position.y, -world[i].position.y * 40, 1e-3f);
        EXPECT_EQ(meshes[0].vertices[i].uv, world[i].uv);
    }
    (void)doll;
}
