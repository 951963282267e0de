/*
 * Runs a real engine runtime one fixed step at a time and checks node lifetimes, hook order,
 * transforms and scene loading. Component hooks append to one shared journal, which the tests
 * compare with the expected sequence. Time moves when a test calls Frame(), so start hooks,
 * coroutine resumes and the freeing of destroyed nodes wait for it, while create, enable and the
 * loss of references happen inside the call that causes them. Loading and unloading are awaited in
 * tasks tied to a local owner, and the test steps frames until such a task reports back.
 */
#include "engine/core/live_counts.h"
#include "engine/core/ref.h"
#include "engine/reactive/subject.h"
#include "engine/scene/runtime.h"
#include "engine/tasks/scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::chrono_literals;
using engine::Component;
using engine::Node;
using engine::Ref;
using engine::Task;

namespace {

// Global because recorders are built inside AddComponent and hold no pointer to the fixture; the
// fixture's constructor empties it so that one test's lines never reach the next.
std::vector<std::string> journal;

/// Writes every hook it receives into the journal.
class Recorder : public Component, public engine::Updatable {
public:
    // The tag prefixes each line, so tests with several recorders can tell whose hook ran, as in
    // "part2 start".
    explicit Recorder(std::string tag = "r") : _tag(std::move(tag)) {}
    void OnUpdate() override { journal.push_back(_tag + " update"); }

protected:
    void OnCreate() override { journal.push_back(_tag + " create"); }
    void OnEnable() override { journal.push_back(_tag + " enable"); }
    void OnStart() override { journal.push_back(_tag + " start"); }
    void OnDisable() override { journal.push_back(_tag + " disable"); }
    void OnDestroy() override { journal.push_back(_tag + " destroy"); }

private:
    std::string _tag;
};

// Has no hooks and so leaves the journal alone; it serves as an owner for listeners and tasks, or
// as something to reference and search for.
struct Marker : Component {};

class SceneTest : public ::testing::Test {
protected:
    SceneTest() {
        journal.clear();
        // The co_return makes this lambda a coroutine; without it nothing would produce the Task.
        // The scene it registers starts out with no nodes.
        runtime.GetScenes().Register(2, "Main", [](engine::Scene&) -> Task<> { co_return; });
        // The persistent scene is usable without a load, so tests can create nodes before the
        // first frame.
        scene = &runtime.GetScenes().Persistent();
    }
    void Frame() { runtime.Step(engine::Seconds(1.0 / 60)); }

    engine::Runtime runtime;
    engine::Scene* scene = nullptr;
};

}  // namespace

TEST_F(SceneTest, HooksRunInOrderAndStartPrecedesTheFirstUpdate) {
    Node& node = scene->CreateRoot("Shop");
    node.AddComponent<Recorder>();
    // Creating and enabling happen inside AddComponent, before any frame; start has to wait for
    // the step.
    EXPECT_EQ(journal, (std::vector<std::string>{"r create", "r enable"}));
    Frame();
    // Switching off and on again adds a second enable but no second start, since start runs once
    // per component.
    node.SetActive(false);
    node.SetActive(true);
    node.Destroy();
    // This step comes after Destroy, so the missing second "r update" shows that a destroyed
    // component is no longer updated.
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"r create", "r enable", "r start", "r update", "r disable",
                                                 "r enable", "r disable", "r destroy"}));
}

TEST_F(SceneTest, InactiveNodesDeferCreationUntilFirstActive) {
    Node& parent = scene->CreateRoot("Parent");
    // Switched off before the child exists, so the recorder is added under a parent that is
    // already inactive.
    parent.SetActive(false);
    Node& child = parent.CreateChild("Child");
    child.AddComponent<Recorder>("child");
    Frame();
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(child.ActiveInHierarchy());
    // The child's own flag stays true; being inactive in the hierarchy comes from the parent
    // alone.
    EXPECT_TRUE(child.ActiveSelf());
    parent.SetActive(true);
    // No frame runs in between: SetActive itself delivers the held-back create and enable, and
    // start is still to come.
    EXPECT_EQ(journal, (std::vector<std::string>{"child create", "child enable"}));
}

TEST_F(SceneTest, DestroyEndsAtOnceAndFreesAtTheFramesEnd) {
    // The counter is shared by the whole process, so the test compares against a baseline instead
    // of zero.
    const auto nodesBefore = engine::LiveCounts::nodes;
    Node& root = scene->CreateRoot("Root");
    Node& child = root.CreateChild("Child");
    auto& marker = child.AddComponent<Marker>();
    Ref<Marker> ref(marker);
    Ref<Node> childRef(child);
    root.Destroy();
    EXPECT_FALSE(ref);
    // The child's references empty too, although Destroy was called on the root: the whole subtree
    // ends in that call.
    EXPECT_FALSE(childRef);
    EXPECT_EQ(engine::LiveCounts::nodes, nodesBefore + 2) << "memory lives until the frame ends";
    EXPECT_EQ(scene->Find("Root"), nullptr);
    Frame();
    EXPECT_EQ(engine::LiveCounts::nodes, nodesBefore);
}

TEST_F(SceneTest, DestroyingAnOwnerInsideItsOwnListener) {
    engine::Subject<> clicked;
    Node& button = scene->CreateRoot("Button");
    auto& marker = button.AddComponent<Marker>();
    int calls = 0;
    // The marker owns this subscription, so destroying the button from inside the callback ends
    // the very listener that is running. The captured button stays usable for the second call
    // because its memory is kept until the frame ends.
    clicked.Subscribe(marker, [&] {
        ++calls;
        button.Destroy();
        button.Destroy();  // twice is harmless
    });
    clicked.Subscribe(marker, [&] { ++calls; });  // same owner, later in the list: never called
    clicked.Raise();
    // The second raise finds no listener left, so the count stays at 1.
    clicked.Raise();
    Frame();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(clicked.ListenerCount(), 0u);
}

TEST_F(SceneTest, DestroyingAnOwnerInsideItsOwnTask) {
    Node& node = scene->CreateRoot("Walker");
    auto& marker = node.AddComponent<Marker>();
    int steps = 0;
    // Node and counter are passed as parameters, not captures: a coroutine copies its parameters
    // into its frame, but captures live in the lambda object, which is gone after this statement.
    marker.StartTask([](Node& node, int& steps) -> Task<> {
        co_await engine::NextFrame();
        ++steps;
        // Ends the marker that owns this task while the task is running. The body goes on to its
        // next co_await and is never resumed, so the second increment is not reached.
        node.Destroy();
        co_await engine::NextFrame();
        ++steps;
    }(node, steps));
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(runtime.GetScheduler().RunningTasks(), 0u);
}

TEST_F(SceneTest, ReparentingSiblingOrderAndSearch) {
    Node& canvas = scene->CreateRoot("Canvas");
    Node& top = canvas.CreateChild("Top");
    Node& bottom = canvas.CreateChild("Bottom");
    Node& coins = top.CreateChild("Coins");
    coins.AddComponent<Marker>();
    coins.SetActive(false);
    EXPECT_EQ(scene->Find("Canvas/Top/Coins"), &coins);
    EXPECT_EQ(canvas.FindDeep("Coins"), &coins);
    EXPECT_EQ(canvas.GetComponentInChildren<Marker>(), nullptr) << "inactive skipped by default";
    EXPECT_NE(canvas.GetComponentInChildren<Marker>(true), nullptr);

    top.SetLocalPosition({10, 0});
    coins.SetLocalPosition({1, 2});
    // With true the world position is kept: Top at (10, 0) plus Coins at (1, 2) gives (11, 2), and
    // the local position is recomputed under Bottom.
    coins.SetParent(&bottom, true);
    EXPECT_EQ(coins.WorldPosition(), (engine::Vec2{11, 2}));
    EXPECT_EQ(coins.Path(), "Canvas/Bottom/Coins");
    coins.SetParent(&coins);   // refused
    // Coins now sits below Canvas by way of Bottom, so accepting this would make Canvas its own
    // ancestor.
    canvas.SetParent(&coins);  // a cycle: refused
    EXPECT_EQ(canvas.Parent(), nullptr);

    bottom.SetSiblingIndex(0);
    EXPECT_EQ(&canvas.Child(0), &bottom);
    // The order is already Bottom, Top after the line above, so moving Top to the end must leave
    // it at index 1.
    top.SetAsLastSibling();
    EXPECT_EQ(&canvas.Child(1), &top);
}

TEST_F(SceneTest, WorldTransformsComposeRotationAndScale) {
    Node& parent = scene->CreateRoot("Parent");
    parent.SetLocalPosition({5, 5});
    parent.SetLocalRotation(90);
    parent.SetLocalScale({2, 2});
    Node& child = parent.CreateChild("Child");
    child.SetLocalPosition({1, 0});
    // Scale, then rotation, then translation: (1, 0) becomes (2, 0), turns by 90 degrees to (0,
    // 2), and ends at (5, 7). Another order would give another point.
    const auto world = child.WorldPosition();
    EXPECT_NEAR(world.x, 5, 1e-5);
    EXPECT_NEAR(world.y, 7, 1e-5);
    const auto back = parent.InverseTransformPoint(world);
    EXPECT_NEAR(back.x, 1, 1e-5);
    EXPECT_NEAR(back.y, 0, 1e-5);
}

TEST_F(SceneTest, SceneLoadsOverFramesThenWakesTogether) {
    runtime.GetScenes().Register(5, "Slow", [](engine::Scene& s) -> Task<> {
        for (int i = 0; i < 3; ++i) {
            s.CreateRoot("Part" + std::to_string(i)).AddComponent<Recorder>("part" + std::to_string(i));
            // Yielding after each root spreads the build over several frames, which gives the test
            // a moment when the scene is only partly built.
            co_await engine::NextFrame();
        }
    });
    engine::Owner owner;
    bool loaded = false;
    runtime.GetScheduler().Start(owner, [](engine::SceneManager& scenes, bool& loaded) -> Task<> {
        co_await scenes.Load("Slow");
        loaded = true;
    }(runtime.GetScenes(), loaded));
    Frame();
    Frame();
    EXPECT_TRUE(journal.empty()) << "asleep while building";
    while (!loaded) Frame();
    EXPECT_TRUE(runtime.GetScenes().IsLoaded(5));
    // Part2 is the last root built, so its start shows that the wake-up reached the end of the
    // scene before Load returned.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "part2 start"), journal.end())
        << "objects have started when Load completes";
}

TEST_F(SceneTest, UnloadingASceneWithWaitsPendingEndsThem) {
    engine::Owner owner;
    engine::Scene* main = nullptr;
    // The pointer is taken by reference so the coroutine can fill in the test's local variable,
    // which the loop below polls.
    runtime.GetScheduler().Start(owner, [](engine::SceneManager& scenes, engine::Scene*& main) -> Task<> {
        co_await scenes.Load(2);
        main = scenes.Find(2);
    }(runtime.GetScenes(), main));
    while (!main) Frame();
    auto& marker = main->CreateRoot("Timer").AddComponent<Marker>();
    int fired = 0;
    marker.StartTask([](int& fired) -> Task<> {
        // Ten seconds is far beyond the three frames stepped below (0.05 s), so this task is still
        // waiting when its scene goes.
        co_await engine::Delay(10s);
        ++fired;
    }(fired));
    // Taken before the unloading task starts. Falling below this number needs the timer's task to
    // be gone as well as the unloading one.
    const auto tasksBefore = engine::LiveCounts::tasks;
    const auto nodesBefore = engine::LiveCounts::nodes;
    runtime.GetScheduler().Start(owner, [](engine::SceneManager& scenes) -> Task<> {
        co_await scenes.Unload(2);
        co_await scenes.Unload(2);  // again: only waits
    }(runtime.GetScenes()));
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_FALSE(runtime.GetScenes().IsLoaded(2));
    EXPECT_EQ(fired, 0);
    EXPECT_LT(engine::LiveCounts::tasks, tasksBefore);
    EXPECT_LT(engine::LiveCounts::nodes, nodesBefore);
}

TEST_F(SceneTest, NodesKeptAliveSurviveUnloading) {
    engine::Owner owner;
    bool loaded = false;
    runtime.GetScheduler().Start(owner, [](engine::SceneManager& scenes, bool& loaded) -> Task<> {
        co_await scenes.Load(2);
        loaded = true;
    }(runtime.GetScenes(), loaded));
    while (!loaded) Frame();
    Node& music = runtime.GetScenes().Find(2)->CreateRoot("Music");
    music.AddComponent<Recorder>("music");
    // Moves the root out of the scene it was created in, and must happen before the unload starts.
    runtime.GetScenes().KeepAlive(music);
    runtime.GetScheduler().Start(owner, [](engine::SceneManager& scenes) -> Task<> {
        co_await scenes.Unload(2);
    }(runtime.GetScenes()));
    for (int i = 0; i < 3; ++i) Frame();
    // Comparing addresses shows that the node itself moved and was not rebuilt as a copy.
    EXPECT_EQ(runtime.GetScenes().Persistent().Find("Music"), &music);
    EXPECT_TRUE(music.ActiveInHierarchy());
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "music destroy"), 0);
}

namespace {
/// Leaves for the persistent scene as it wakes, as the game's sound and music do.
struct KeepsItselfAlive : Component {
    // Runs while the loading scene is waking its roots, so the list of roots changes in the middle
    // of that pass.
    void OnCreate() override { GetNode().GetScene().GetRuntime().GetScenes().KeepAlive(GetNode()); }
};
}  // namespace

TEST_F(SceneTest, ARootLeavingAsItWakesLeavesNoNeighbourAsleep) {
    runtime.GetScenes().Register(6, "Start", [](engine::Scene& s) -> Task<> {
        s.CreateRoot("Before").AddComponent<Recorder>("before");
        s.CreateRoot("Sound").AddComponent<KeepsItselfAlive>();
        // Directly follows the root that leaves. When Sound drops out, this one moves into its
        // place, where a plain walk by index would step over it.
        s.CreateRoot("After").AddComponent<Recorder>("after");
        s.CreateRoot("Last").AddComponent<Recorder>("last");
        co_return;
    });
    engine::Owner owner;
    bool loaded = false;
    runtime.GetScheduler().Start(owner, [](engine::SceneManager& scenes, bool& loaded) -> Task<> {
        co_await scenes.Load("Start");
        loaded = true;
    }(runtime.GetScenes(), loaded));
    while (!loaded) Frame();
    engine::Scene* start = runtime.GetScenes().Find(6);
    ASSERT_NE(start, nullptr);
    for (const char* name : {"Before", "After", "Last"}) {
        ASSERT_NE(start->Find(name), nullptr) << name;
        EXPECT_TRUE(start->Find(name)->ActiveInHierarchy()) << name;
    }
    EXPECT_TRUE(runtime.GetScenes().Persistent().Find("Sound")->ActiveInHierarchy());
    // Checks that the hooks themselves ran, besides the active flags tested above.
    for (const char* hook : {"before enable", "after enable", "last enable"})
        EXPECT_NE(std::find(journal.begin(), journal.end(), hook), journal.end()) << hook;
}
