/*
 * Places box and circle colliders on scene nodes and checks what the physics world answers about
 * them. Point and ray queries are called directly, while trigger events need frames: the fixture
 * registers the world's update as a system, and each runtime step runs it. A listener on the
 * trigger's node writes enter, stay and exit into a journal that the tests compare as a whole, so
 * an extra event fails as well as a missing one.
 */
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Collider;
using engine::Node;
using engine::Vec2;

namespace {

std::vector<std::string> journal;

struct Zone : engine::Component, engine::TriggerListener {
    bool destroyOnEnter = false;
    void OnTriggerEnter(Collider& other) override {
        journal.push_back("enter " + other.GetNode().Name());
        // Destroys the other node from within the callback, while the world is still handling its
        // update.
        if (destroyOnEnter) other.GetNode().Destroy();
    }
    void OnTriggerStay(Collider& other) override { journal.push_back("stay " + other.GetNode().Name()); }
    void OnTriggerExit(Collider& other) override { journal.push_back("exit " + other.GetNode().Name()); }
};

class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() {
        journal.clear();
        // The world is provided before any test creates a collider, and its update is called by
        // the runtime from then on.
        runtime.Provide(world);
        runtime.AddSystem([this] { world.Update(); });
    }
    Collider& Box(const char* name, Vec2 at, Vec2 size, std::uint8_t layer = 0, bool trigger = false) {
        Node& node = runtime.GetScenes().Persistent().CreateRoot(name);
        node.SetLocalPosition(at);
        auto& collider = node.AddComponent<Collider>();
        collider.SetBox(size);
        collider.SetLayer(layer);
        collider.SetTrigger(trigger);
        return collider;
    }
    void Frame() { runtime.Step(engine::Seconds(1.0 / 60)); }
    // Declared before the runtime and so destroyed after it: the runtime holds the colliders and
    // the system that use this world.
    engine::PhysicsWorld world;
    engine::Runtime runtime;
};

}  // namespace

TEST_F(PhysicsTest, PointQueriesByLayerSkipTriggersAndPutTheLatestFirst) {
    Box("Floor", {0, 0}, {10, 10}, 0);
    Box("Chair", {1, 1}, {2, 2}, 3);
    Box("Dirt", {1, 1}, {4, 4}, 8, true);
    auto hits = world.OverlapPoint({1, 1});
    // The point lies in all three boxes. Dirt is a trigger and is left out, and Chair comes before
    // Floor because it was made later.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0]->GetNode().Name(), "Chair");
    // Each layer is one bit of the mask, so 1u << 3 picks layer 3 and with it the chair alone.
    hits = world.OverlapPoint({1, 1}, 1u << 3);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(world.OverlapPoint({1, 1}, 1u << 8).size(), 0u) << "triggers answer only when asked";
    EXPECT_EQ(world.OverlapPoint({1, 1}, 1u << 8, true).size(), 1u);
    EXPECT_TRUE(world.OverlapPoint({20, 20}).empty());
}

TEST_F(PhysicsTest, RaysHitNearestFirstAndCirclesFollowTheirNode) {
    Box("Far", {10, 0}, {2, 2});
    Box("Near", {5, 0}, {2, 2});
    Node& ball = runtime.GetScenes().Persistent().CreateRoot("Ball");
    ball.AddComponent<Collider>().SetCircle(1);
    ball.SetLocalPosition({0, 10});
    const auto hits = world.Raycast({0, 0}, {1, 0}, 100);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->GetNode().Name(), "Near");
    // The box at 5 is 2 wide, so its near face is at 4.
    EXPECT_NEAR(hits[0].distance, 4, 1e-4);
    // The ball was moved after its collider was added. The point is 0.9 from the new centre,
    // within the radius of 1, and nothing remains at the origin.
    EXPECT_EQ(world.OverlapPoint({0, 10.9f}).size(), 1u);
    EXPECT_EQ(world.OverlapPoint({0, 0}).size(), 0u);
}

TEST_F(PhysicsTest, TriggersTellEnterStayAndExit) {
    auto& zone = Box("Zone", {0, 0}, {4, 4}, 8, true);
    zone.GetNode().AddComponent<Zone>();
    auto& walker = Box("Walker", {10, 0}, {1, 1});
    // The walker is still 10 away, so this frame writes nothing. The next ones bring enter and
    // stay, and disabling the collider counts as leaving.
    Frame();
    walker.GetNode().SetLocalPosition({0, 0});
    Frame();
    Frame();
    walker.SetEnabled(false);
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"enter Walker", "stay Walker", "exit Walker"}));
}

TEST_F(PhysicsTest, ListenerThatDestroysWhatEntered) {
    auto& zone = Box("Zone", {0, 0}, {4, 4}, 8, true);
    zone.GetNode().AddComponent<Zone>().destroyOnEnter = true;
    Box("Walker", {0, 0}, {1, 1});
    for (int i = 0; i < 3; ++i) Frame();
    // The later frames add neither stay nor exit for the destroyed walker, and the zone's collider
    // is the one still registered.
    EXPECT_EQ(journal, (std::vector<std::string>{"enter Walker"}));
    EXPECT_EQ(world.ColliderCount(), 1u);
}
