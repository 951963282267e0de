// The game's scene service over the engine's scenes.
#include "engine/scene/scene_manager.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/tasks/scheduler.h"
#include "game/framework/scenes/scene_manager.h"

#include <gtest/gtest.h>

using namespace veloria;

namespace {

class SceneManagerTest : public ::testing::Test {
protected:
    SceneManagerTest() {
        // Registers one scene under both an index and a name, so the test can reach it either way.
        // Its builder finishes without waiting for a frame.
        runtime.GetScenes().Register(1, "ResourceInit", [](engine::Scene& scene) -> engine::Task<> {
            scene.CreateRoot("Driver");
            co_return;
        });
    }
    ~SceneManagerTest() override { runtime.GetScenes().Clear(); }

    /// Runs `task` to its end, frame by frame; false when it has not ended within a second.
    bool Finish(engine::Task<> task) {
        bool done = false;
        // The task and the flag are passed as parameters, which live in the coroutine's frame.
        // Captures would be lost with the temporary lambda once this statement ends.
        runtime.GetScheduler().Start(runtime.GetScenes().Persistent(),
                                     [](engine::Task<> inner, bool& flag) -> engine::Task<> {
                                         co_await std::move(inner);
                                         flag = true;
                                     }(std::move(task), done));
        // At most 60 steps of a sixtieth of a second, so a task that never ends fails the test
        // instead of hanging it.
        for (int frame = 0; frame < 60 && !done; ++frame) runtime.Step(engine::Seconds(1.0f / 60));
        return done;
    }

    engine::Runtime runtime;
    // Built from the runtime's scenes, so it must be declared after `runtime`.
    SceneManager scenes{runtime.GetScenes()};
};

}  // namespace

TEST_F(SceneManagerTest, LoadsAndUnloadsByIndexAndNameAndAnAbsentSceneOnlyWaits) {
    // Tutorial is not registered here; asking about it answers false instead of failing.
    EXPECT_FALSE(scenes.IsLoaded(SceneType::Tutorial));
    EXPECT_FALSE(scenes.IsLoaded("Tutorial"));
    ASSERT_TRUE(Finish(scenes.LoadScene(SceneType::ResourceInit, LoadSceneMode::Additive)));
    EXPECT_TRUE(scenes.IsLoaded(SceneType::ResourceInit));
    EXPECT_TRUE(scenes.IsLoaded("ResourceInit"));

    // The task is only created here. It does its work once Finish hands it to the scheduler, so
    // the scene still counts as loaded.
    auto unload = scenes.UnloadScene(SceneType::ResourceInit);
    EXPECT_TRUE(scenes.IsLoaded(SceneType::ResourceInit))
        << "the unload begins after its caller has returned";
    ASSERT_TRUE(Finish(std::move(unload)));
    EXPECT_FALSE(scenes.IsLoaded(SceneType::ResourceInit));
    EXPECT_TRUE(Finish(scenes.UnloadScene("ResourceInit"))) << "a second unload finds nothing and still ends";

    ASSERT_TRUE(Finish(scenes.LoadScene("ResourceInit", LoadSceneMode::Additive)));
    EXPECT_TRUE(scenes.IsLoaded(SceneType::ResourceInit)) << "loaded again by name";
}
