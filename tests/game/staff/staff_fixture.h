/*
 * Shared pieces for the character tests: a small skeleton, a scene to put characters in and an
 * employee that does almost nothing. Figure() parses the skeleton from the text here, so no asset
 * files are needed. SceneFixture owns the runtime and moves it by fixed frames, while StubEmployee
 * gives set answers that a test can adjust through its public fields.
 */
#pragma once

#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton_data.h"
#include "game/simulation/employees/i_employee.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

namespace staff_fixture {

// A stick figure with the employees' animations and a head to hang the overhead interface on.
inline constexpr std::string_view kFigure = R"({
  "format": "veloria-skeleton", "version": 1, "name": "figure",
  "bones": [ { "name": "root" }, { "name": "body", "parent": "root", "y": 1 },
             { "name": "head", "parent": "body", "y": 2 } ],
  "slots": [ { "name": "body", "bone": "body" } ],
  "skins": { "default": {} },
  "animations": {
    "sw_general_walking": { "duration": 1, "bones": { "body": { "rotate": [ { "time": 0, "value": 0 },
                                                                            { "time": 1, "value": 10 } ] } } },
    "ne_general_walking": { "duration": 1, "bones": {} },
    "sw_spec_idle": { "duration": 2, "bones": {} },
    "sw_spec_idle_stand": { "duration": 2, "bones": {} },
    "sw_spec_working": { "duration": 1, "bones": {} },
    "animation": { "duration": 0.7, "bones": {} }
  }
})";

// Parses the text anew on each call. EXPECT is used because ASSERT cannot return from a function
// with a result; on a parse error the test fails with the message and the caller gets a null
// pointer.
inline std::shared_ptr<const engine::SkeletonData> Figure() {
    std::string error;
    auto data = engine::SkeletonData::Parse(kFigure, "figure.skel.json", {}, {}, &error);
    EXPECT_TRUE(data) << error;
    return data;
}

/// A runtime with one scene to build characters in, stepped a frame at a time.
class SceneFixture : public testing::Test {
protected:
    SceneFixture() {
        // The scene's load task ends at once. Characters are built in the persistent scene, not in
        // this one.
        runtime.GetScenes().Register(1, "Main", [](engine::Scene&) -> engine::Task<> { co_return; });
        scene = &runtime.GetScenes().Persistent();
    }
    void Frames(int count, double seconds = 1.0 / 60) {
        for (int i = 0; i < count; ++i) runtime.Step(engine::Seconds(seconds));
    }
    // Rounds to the nearest frame at 60 per second. Without the added half, a product such as
    // 6.9999 would be cut to 6 frames instead of 7.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

    engine::Runtime runtime;
    // Points into the runtime, which owns the scene; valid as long as the fixture lives.
    engine::Scene* scene = nullptr;
};

/// An employee that only answers what the visualizer and the states ask.
class StubEmployee : public veloria::IEmployee {
public:
    void StartWork() override {}
    veloria::IRestable* AsRestable() override { return nullptr; }
    std::string_view Name() const override { return "Stub"; }
    veloria::IWorkplace* AssignedWorkplace() const override { return workplace; }
    bool IsResting() const override { return false; }
    void MoveTo(engine::Vec2, std::function<void()> onArrival) override {
        // Arrives at once, without walking or changing Position(). An empty callback is skipped,
        // since calling an empty std::function throws.
        if (onArrival) onArrival();
    }
    void Stop() override {}
    void SetPosition(engine::Vec2) override {}
    float MoveDuration() const override { return moveDuration; }
    float SkeletonScaleX() const override { return 1; }
    void SetSkeletonScaleX(float) override {}
    void SetAnimation(std::string_view, float) override {}
    void PlayTeleportFX(bool) override {}
    void ChangeSorting(int) override {}
    void ResetSorting() override {}
    void ShowWorkUI(bool) override {}
    void UpdateFillWork(float) override {}
    engine::Vec2 Position() const override { return {0, 0}; }
    float BoostMultiplier() const override { return 1; }
    void OnDoneWork(veloria::ICustomer&) override {}
    void NoPlacesForRestTween() override {}
    void ForceSetFlow(float) override {}

    veloria::IWorkplace* workplace = nullptr;
    // Written by tests to see the value reach the visualizer, which reads it through
    // MoveDuration().
    float moveDuration = 1;
};

}  // namespace staff_fixture
