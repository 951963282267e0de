// A scene's container: filled by the scene's installers after the build, then injecting what the scene file
// made; one broken object does not leave the rest unwired.
#include "app/installers/base_installer.h"
#include "app/installers/scene_context.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/framework/inject/static_dependencies_resolver.h"

#include <gtest/gtest.h>

using namespace veloria;

namespace {

struct Salon {
    int visitors = 3;
};

/// Binds the salon, and records that it ran before any component was injected.
class SalonInstaller final : public BaseInstaller {
public:
    void InstallBindings(engine::Container& container) override {
        container.Bind<Salon>();
        StaticDependenciesResolver::SetDiContainer(&container);
    }
};

class NeedsSalon final : public engine::Component {
public:
    void Inject(Salon& salon) { this->salon = &salon; }
    Salon* salon = nullptr;
};

struct Missing {};

class NeedsMissing final : public engine::Component {
public:
    void Inject(Missing&) {}
};

/// An installer whose scene reference was left empty.
class EmptyFieldInstaller final : public BaseInstaller {
public:
    void InstallBindings(engine::Container& container) override {
        BindInstance<NeedsSalon>(container, nullptr);
    }
};

class SceneContextTest : public ::testing::Test {
protected:
    ~SceneContextTest() override { runtime.GetScenes().Clear(); }

    template <class T>
    T& Made(engine::Node& node, const char* name) {
        auto& registry = engine::ComponentRegistry::Instance();
        registry.Register<T>(name);
        T& component = node.AddComponent<T>();
        created.emplace_back(&component, registry.Find(name));
        return component;
    }

    engine::Runtime runtime;
    SceneContext::Created created;
};

}  // namespace

TEST_F(SceneContextTest, InstallersFillTheContainerBeforeInjectionAndAFailureStaysWithItsObject) {
    engine::Scene& scene = runtime.GetScenes().Persistent();
    engine::Container parent;
    engine::Node& root = scene.CreateRoot("Root");
    root.AddComponent<SalonInstaller>();
    auto& broken = Made<NeedsMissing>(root, "TestNeedsMissing");
    auto& wired = Made<NeedsSalon>(root.CreateChild("Later"), "TestNeedsSalon");
    (void)broken;

    const auto errors = engine::log::ErrorCount();
    SceneContext& context = SceneContext::Install(scene, &parent, created);
    EXPECT_EQ(engine::log::ErrorCount(), errors + 1) << "the object without its service is reported";
    ASSERT_NE(wired.salon, nullptr) << "the objects after it are still wired";
    EXPECT_EQ(wired.salon->visitors, 3);
    EXPECT_EQ(context.GetContainer().Parent(), &parent);
    EXPECT_EQ(&context.GetContainer().Resolve<engine::Container>(), &context.GetContainer());

    ASSERT_EQ(StaticDependenciesResolver::DiContainer(), &context.GetContainer());
    context.GetNode().Destroy();
    EXPECT_EQ(StaticDependenciesResolver::DiContainer(), &parent)
        << "a container that goes hands the static place back to its parent";
    StaticDependenciesResolver::SetDiContainer(nullptr);
}

TEST_F(SceneContextTest, AnEmptySceneReferenceIsReportedAndTheFirstSuchObjectBoundInstead) {
    engine::Scene& scene = runtime.GetScenes().Persistent();
    engine::Node& root = scene.CreateRoot("Root");
    root.AddComponent<EmptyFieldInstaller>();
    engine::Node& hidden = root.CreateChild("Hidden");
    hidden.SetActive(false);
    auto& first = hidden.AddComponent<NeedsSalon>();
    root.CreateChild("Second").AddComponent<NeedsSalon>();

    ::testing::internal::CaptureStderr();
    SceneContext& context = SceneContext::Install(scene, nullptr, created);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("Binding null instance of type"), std::string::npos);
    EXPECT_NE(log.find("NeedsSalon"), std::string::npos);
    EXPECT_EQ(context.GetContainer().TryResolve<NeedsSalon>(), &first) << "inactive objects count too";
}
