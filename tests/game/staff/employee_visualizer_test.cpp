/*
 * Checks how the character visualizer turns requests into what its skeletons show: mirroring,
 * animations, sorting, the overhead anchor and the teleport effects. The fixture binds skeletons
 * and a bone follower to it, gives it a stub employee and then loads the stick figure. Tests call
 * the visualizer and read the result from the bound parts, stepping frames only where something
 * takes time. The weights of the spinner boy's animations are checked separately at the end.
 */
#include "game/simulation/characters/employee_visualizer.h"
#include "engine/scene/node.h"
#include "engine/skeleton/bone_follower.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/tasks/scheduler.h"
#include "game/salon/views/salon_builder.h"
#include "game/simulation/characters/spinner_boy.h"
#include "staff_fixture.h"

#include <gtest/gtest.h>

namespace veloria {
namespace {

/// The visualizer bound to its parts the way the employee template binds them.
class TestVisualizer : public EmployeeVisualizer {
public:
    // Sets the protected parts directly. It must run before UseSkeleton, which needs the renderer.
    void Bind(engine::SkeletonRenderer* skeleton, engine::BoneFollower* follower,
              engine::SkeletonRenderer* puff, engine::SkeletonRenderer* teleport) {
        _renderer = skeleton;
        _boneFollower = follower;
        _puffFx = puff;
        _teleportAnimation = teleport;
    }
};

class EmployeeVisualizerTest : public staff_fixture::SceneFixture {
protected:
    EmployeeVisualizerTest() {
        engine::Node& root = scene->CreateRoot("Employee");
        // Away from the origin, so that a world position cannot be mistaken for a local one.
        root.SetLocalPosition({4, 2});
        skeleton = &root.CreateChild("Skeleton").AddComponent<engine::SkeletonRenderer>();
        follower = &root.CreateChild("Overhead").AddComponent<engine::BoneFollower>();
        puff = &root.CreateChild("Puff").AddComponent<engine::SkeletonRenderer>();
        puff->SetData(staff_fixture::Figure());
        visualizer = &root.AddComponent<TestVisualizer>();
        visualizer->Bind(skeleton, follower, puff,
                         &root.CreateChild("Teleport").AddComponent<engine::SkeletonRenderer>());
        visualizer->SetRoot(&employee);
        visualizer->UseSkeleton(staff_fixture::Figure());
    }
    // Name of the animation on track 0, or an empty view when the track holds nothing.
    [[nodiscard]] std::string_view Playing() const {
        const auto* entry = skeleton->GetAnimationState()->Current(0);
        return entry ? entry->AnimationName() : std::string_view();
    }

    staff_fixture::StubEmployee employee;
    engine::SkeletonRenderer* skeleton = nullptr;
    engine::BoneFollower* follower = nullptr;
    engine::SkeletonRenderer* puff = nullptr;
    TestVisualizer* visualizer = nullptr;
};

TEST_F(EmployeeVisualizerTest, MirrorsOnlyByTheSignOfTheScale) {
    // Only the sign survives, so 3 gives 1 and -0.5 gives -1. Zero counts as positive and comes
    // after a mirrored case, so it has to turn the figure back.
    const std::pair<float, float> cases[] = {{3, 1}, {-2, -1}, {0, 1}, {-1, -1}, {1, 1}, {-0.5f, -1}};
    for (auto [given, shown] : cases) {
        visualizer->SetScaleX(given);
        EXPECT_EQ(skeleton->GetSkeleton()->ScaleX(), shown) << given;
    }
}

TEST_F(EmployeeVisualizerTest, PlaysKnownAnimationsWithoutRestartingThem) {
    // The employee's move duration becomes the time scale of the animation.
    employee.moveDuration = 1.5f;
    visualizer->SetAnimation("sw_spec_idle", -1);
    EXPECT_EQ(Playing(), "sw_spec_idle");
    EXPECT_EQ(skeleton->GetSkeleton()->ScaleX(), -1);
    EXPECT_FLOAT_EQ(skeleton->GetAnimationState()->TimeScale(), 1.5f);

    Frames(30);
    const double played = skeleton->GetAnimationState()->Current(0)->TrackTime();
    ASSERT_GT(played, 0);
    visualizer->SetAnimation("sw_spec_idle");
    // No frame runs between the two readings, so exact equality holds unless the track was
    // restarted.
    EXPECT_EQ(skeleton->GetAnimationState()->Current(0)->TrackTime(), played)
        << "the same name goes on playing";

    // Unknown and empty names play nothing, but the facing still changes.
    for (const char* name : {"sw_no_such_pose", ""}) {
        visualizer->SetAnimation(name, 1);
        EXPECT_EQ(Playing(), "sw_spec_idle") << name;
        EXPECT_EQ(skeleton->GetSkeleton()->ScaleX(), 1);
    }
}

TEST_F(EmployeeVisualizerTest, DoesNothingWithoutItsEmployee) {
    visualizer->SetRoot(nullptr);
    visualizer->SetAnimation("sw_spec_idle", -1);
    visualizer->ChangeSorting(7);
    // Without an employee the whole call is dropped, the facing included, whereas an unknown
    // animation name still turns the figure.
    EXPECT_EQ(Playing(), "");
    EXPECT_EQ(skeleton->GetSkeleton()->ScaleX(), 1);
    EXPECT_EQ(skeleton->SortingOrder(), 0);
}

TEST_F(EmployeeVisualizerTest, SortsAmongTheStandingFurniture) {
    visualizer->ChangeSorting(5);
    EXPECT_EQ(skeleton->SortingLayer(), SalonBuilder::Standing);
    EXPECT_EQ(skeleton->SortingOrder(), 5);
    visualizer->ChangeSorting(0, "Default");
    EXPECT_EQ(skeleton->SortingOrder(), 0);
}

TEST_F(EmployeeVisualizerTest, HangsTheOverheadInterfaceOnTheHead) {
    Frames(1);
    EXPECT_EQ(follower->BoneName(), "head");
    EXPECT_NEAR(follower->GetNode().WorldPosition().x, 4, 1e-4);
    // The root is at (4, 2), the body bone 1 above it and the head 2 above the body, so the anchor
    // stands at a height of 5.
    EXPECT_NEAR(follower->GetNode().WorldPosition().y, 2 + 3, 1e-4);
}

TEST_F(EmployeeVisualizerTest, TeleportHidesTheCharacterAndLeavesAPuffBehindForAWhile) {
    const std::size_t before = scene->Roots().size();
    visualizer->PlayTeleportFX(true);
    // Hidden by a scale of zero; the puff itself is switched off and a copy is left in its place.
    EXPECT_EQ(skeleton->GetNode().LocalScale(), engine::Vec2(0, 0));
    EXPECT_FALSE(puff->GetNode().ActiveSelf());
    // The copy is a root of its own, so it stays where the character vanished instead of following
    // it.
    ASSERT_EQ(scene->Roots().size(), before + 1);
    EXPECT_EQ(scene->Roots().back()->WorldPosition(), puff->GetNode().WorldPosition());

    visualizer->PlayTeleportFX(false);
    EXPECT_EQ(skeleton->GetNode().LocalScale(), engine::Vec2(1, 1));
    EXPECT_TRUE(puff->GetNode().ActiveSelf());
    Seconds(2.1);
    EXPECT_EQ(scene->Roots().size(), before) << "the left-behind puff is gone after two seconds";
}

TEST_F(EmployeeVisualizerTest, FadesOutInHalfTheFadeInTimeAndACancelledFadeSaysNothing) {
    struct Case {
        bool visible;
        double seconds;
    };
    for (const Case c : {Case{false, 0.15}, Case{true, 0.3}}) {
        int completed = 0;
        engine::CancellationSource cts;
        runtime.GetScheduler().Start(
            *visualizer, visualizer->PlayTeleportAnimation(c.visible, cts.Token(), [&] { ++completed; }));
        // Stops two frames short: fading out takes 9 frames at 60 per second, so 7 run here and
        // the callback must not have come. The 4 frames below pass the end; fading in takes 18,
        // split into 16 and 4.
        Seconds(c.seconds - 2.0 / 60);
        EXPECT_EQ(completed, 0) << c.visible;
        Frames(4);
        EXPECT_EQ(completed, 1) << c.visible;
        EXPECT_FLOAT_EQ(skeleton->GetColor().a, c.visible ? 1.0f : 0.0f);
    }

    int completed = 0;
    engine::CancellationSource cts;
    runtime.GetScheduler().Start(*visualizer,
                                 visualizer->PlayTeleportAnimation(false, cts.Token(), [&] { ++completed; }));
    Frames(2);
    // Cancelled after 2 of 9 frames. The second that follows would be ample for the fade to
    // finish, yet the callback must stay silent.
    cts.Cancel();
    Seconds(1);
    EXPECT_EQ(completed, 0);
}

TEST(SpinnerBoyTest, RollsPickTheAnimationsByTheirWeights) {
    SpinnerBoy promoter;
    // Both edges of each band. Rolls 0 to 10, 11 to 45, 46 to 79 and 80 to 99 give weights of 11,
    // 35, 34 and 20, which add up to 100.
    const std::pair<int, const char*> cases[] = {
        {0, "sw_spinner_idle"}, {10, "sw_spinner_idle"}, {11, "sw_spinner_1"}, {45, "sw_spinner_1"},
        {46, "sw_spinner_2"},   {79, "sw_spinner_2"},    {80, "sw_spinner_3"}, {99, "sw_spinner_3"}};
    for (auto [roll, name] : cases) EXPECT_EQ(promoter.RandomizeAnimation(roll), name) << roll;
}

}  // namespace
}  // namespace veloria
