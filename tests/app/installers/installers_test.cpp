// A scene's container: filled by the scene's installers after the build, then injecting what the scene file
// made; one broken object does not leave the rest unwired.
#include "app/installers/base_installer.h"
#include "app/installers/scene_context.h"
#include "app/installers/ui_installer.h"
#include "engine/data/component_registry.h"
#include "engine/data/template_builder.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/framework/inject/static_dependencies_resolver.h"
#include "game/framework/windows/async_operation_indicator.h"
#include "game/framework/windows/base_window.h"

#include <gtest/gtest.h>

using namespace veloria;

namespace {

// Three fixture tests drive SceneContext::Install over node trees built by hand. Installer
// components placed on nodes fill the container, and the components listed in `created` are then
// injected from it, with failures gathered in `problems`. The second and third tests leave
// `created` empty, so they check bindings alone. The dependency container is also reachable
// through a static pointer, which outlives a test and has to be reset by hand.
struct Salon {
    int visitors = 3;
};

/// Binds the salon, and records that it ran before any component was injected.
class SalonInstaller final : public BaseInstaller {
public:
    // The static pointer is set to the very container being filled, which lets the first test
    // compare it with the context's container and watch it change on teardown.
    void InstallBindings(engine::Container& container) override {
        container.Bind<Salon>();
        StaticDependenciesResolver::SetDiContainer(&container);
    }
};

class NeedsSalon final : public engine::Component {
public:
    // The parameter list is the request: each type named here is looked up in the container. Only
    // the address is kept, so the component does not own the salon.
    void Inject(Salon& salon) { this->salon = &salon; }
    Salon* salon = nullptr;
};

struct Missing {};

struct AlsoMissing {};

// The bound Salon sits between two unbound types, so the report must skip it and go on to the
// second missing one instead of stopping at the first.
class NeedsMissing final : public engine::Component {
public:
    void Inject(Missing&, Salon&, AlsoMissing&) { injected = true; }
    bool injected = false;
};

/// An installer whose scene reference was left empty.
class EmptyFieldInstaller final : public BaseInstaller {
public:
    // Passing null stands for a reference the scene never filled in, and makes the binding search
    // the scene for a NeedsSalon.
    void InstallBindings(engine::Container& container) override {
        BindInstance<NeedsSalon>(container, nullptr);
    }
};

class SceneContextTest : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so the scenes' nodes go while `created`, which holds
    // raw pointers to their components, and `runtime` still exist.
    ~SceneContextTest() override { runtime.GetScenes().Clear(); }

    // Does by hand what a scene build would leave behind: a registered type, a component on the
    // node and a record of its source line. Calls count lines from 1, so the third object made in
    // a test is reported as scenes/test.xml:3.
    template <class T>
    T& Made(engine::Node& node, const char* name) {
        auto& registry = engine::ComponentRegistry::Instance();
        registry.Register<T>(name);
        T& component = node.AddComponent<T>();
        created.push_back({&component, registry.Find(name), {"scenes/test.xml", ++line}});
        return component;
    }

    engine::Runtime runtime;
    SceneContext::Created created;
    std::vector<std::string> problems;
    int line = 0;
};

}  // namespace

TEST_F(SceneContextTest, InstallersFillTheContainerBeforeInjectionAndAFailureStaysWithItsObject) {
    engine::Scene& scene = runtime.GetScenes().Persistent();
    engine::Container parent;
    engine::Node& root = scene.CreateRoot("Root");
    // Added directly and not through Made, so the installer gets no record in `created` and uses
    // up no line number.
    root.AddComponent<SalonInstaller>();
    auto& broken = Made<NeedsMissing>(root, "TestNeedsMissing");
    auto& wired = Made<NeedsSalon>(root.CreateChild("Later"), "TestNeedsSalon");
    Made<NeedsMissing>(root.CreateChild("AlsoBroken"), "TestNeedsMissing");

    SceneContext& context = SceneContext::Install(scene, "scenes/test.xml", &parent, created, problems);
    ASSERT_EQ(problems.size(), 2u) << "every broken object of the scene is reported, not only the first";
    EXPECT_EQ(problems[0],
              "scenes/test.xml:1: TestNeedsMissing needs (anonymous namespace)::Missing and "
              "(anonymous namespace)::AlsoMissing, which nothing binds")
        << "the file, the line, the component and each type it lacks";
    // rfind with position 0 can match only at the start, so a result of 0 means the message has
    // this prefix.
    EXPECT_EQ(problems[1].rfind("scenes/test.xml:3: TestNeedsMissing", 0), 0u);
    EXPECT_FALSE(broken.injected) << "a half-wired object is never handed empty services";
    ASSERT_NE(wired.salon, nullptr) << "the objects after it are still wired";
    EXPECT_EQ(wired.salon->visitors, 3);
    EXPECT_EQ(context.GetContainer().Parent(), &parent);
    EXPECT_EQ(&context.GetContainer().Resolve<engine::Container>(), &context.GetContainer());

    ASSERT_EQ(StaticDependenciesResolver::DiContainer(), &context.GetContainer());
    // The node must go while `parent` is alive: `parent` is a local and ends before the fixture's
    // destructor clears the scenes. `context` must not be used after this call.
    context.GetNode().Destroy();
    EXPECT_EQ(StaticDependenciesResolver::DiContainer(), &parent)
        << "a container that goes hands the static place back to its parent";
    // The static pointer now refers to the local `parent`, and would dangle into later tests if it
    // were left set.
    StaticDependenciesResolver::SetDiContainer(nullptr);
}

TEST_F(SceneContextTest, AnEmptySceneReferenceIsReportedAndTheFirstSuchObjectBoundInstead) {
    engine::Scene& scene = runtime.GetScenes().Persistent();
    engine::Node& root = scene.CreateRoot("Root");
    root.AddComponent<EmptyFieldInstaller>();
    engine::Node& hidden = root.CreateChild("Hidden");
    // The inactive node comes before "Second", so a search that skipped inactive nodes would bind
    // the other component and fail the last check.
    hidden.SetActive(false);
    auto& first = hidden.AddComponent<NeedsSalon>();
    root.CreateChild("Second").AddComponent<NeedsSalon>();

    ::testing::internal::CaptureStderr();
    SceneContext& context = SceneContext::Install(scene, "scenes/test.xml", nullptr, created, problems);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("Binding null instance of type"), std::string::npos);
    EXPECT_NE(log.find("NeedsSalon"), std::string::npos);
    EXPECT_EQ(context.GetContainer().TryResolve<NeedsSalon>(), &first) << "inactive objects count too";
}

namespace {

class RestWindow final : public BaseWindow {
public:
    // All three windows return the same type, so this value cannot tell them apart; the bindings
    // have to go by class.
    [[nodiscard]] WindowType GetWindowType() const override { return WindowType::Others; }
};
class ShopWindow final : public BaseWindow {
public:
    [[nodiscard]] WindowType GetWindowType() const override { return WindowType::Others; }
};
class QuestWindow final : public BaseWindow {
public:
    [[nodiscard]] WindowType GetWindowType() const override { return WindowType::Others; }
};

}  // namespace

TEST_F(SceneContextTest, WindowsAreBoundByClassTheActiveOneFirstAndAmbiguousOnesNot) {
    auto& registry = engine::ComponentRegistry::Instance();
    registry.Register<RestWindow>("TestRestWindow");
    registry.Register<ShopWindow>("TestShopWindow");
    registry.Register<QuestWindow>("TestQuestWindow");
    registry.Register<UIInstaller>("TestUIInstaller");
    engine::Scene& scene = runtime.GetScenes().Persistent();
    engine::Node& canvas = scene.CreateRoot("MainCanvas");
    // The explicit return type matters: without it the lambda would deduce a plain Node and try to
    // return a copy, not the node in the tree.
    auto window = [&](const char* name, bool active) -> engine::Node& {
        engine::Node& node = canvas.CreateChild(name);
        node.SetActive(active);
        return node;
    };
    // The hidden window is created before the shown one, so taking simply the first match would
    // pick the wrong RestWindow.
    window("RestHidden", false).AddComponent<RestWindow>();
    auto& activeRest = window("RestShown", true).AddComponent<RestWindow>();
    window("ShopA", false).AddComponent<ShopWindow>();
    window("ShopB", false).AddComponent<ShopWindow>();
    auto& quest = window("Quest", false).AddComponent<QuestWindow>();
    auto& installer = scene.CreateRoot("Installers").AddComponent<UIInstaller>();
    engine::BuildContext context;
    std::string error;
    // The field is set through the registry from text, by the canvas's name, so both the
    // registration above and the "MainCanvas" node must already exist.
    ASSERT_TRUE(registry.Find("TestUIInstaller")
                    ->setAttribute(installer, "rootCanvases", "MainCanvas", context, error));
    ASSERT_TRUE(registry.Find("TestUIInstaller")
                    ->setAttribute(installer, "asyncOperationIndicator", "", context, error));

    ::testing::internal::CaptureStderr();
    SceneContext& sceneContext = SceneContext::Install(scene, "scenes/test.xml", nullptr, created, problems);
    ::testing::internal::GetCapturedStderr();
    const engine::Container& container = sceneContext.GetContainer();
    EXPECT_EQ(container.TryResolve<RestWindow>(), &activeRest) << "the active one, once";
    // A count of 1 shows that the hidden RestWindow was left out, not merely placed behind the
    // active one.
    EXPECT_EQ(container.ResolveAll<RestWindow>().size(), 1u);
    EXPECT_EQ(container.TryResolve<ShopWindow>(), nullptr)
        << "two hidden shops: which one is meant is unknown";
    EXPECT_EQ(container.TryResolve<QuestWindow>(), &quest) << "a single hidden window is bound";
}
