#include "app/installers/scene_context.h"

#include "app/installers/base_installer.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/framework/inject/static_dependencies_resolver.h"

#include <exception>

namespace veloria {

SceneContext& SceneContext::Install(engine::Scene& scene, engine::Container* parent, const Created& created) {
    auto& context = scene.CreateRoot("SceneContext").AddComponent<SceneContext>();
    context._container = std::make_unique<engine::Container>(parent);
    engine::Container& container = *context._container;
    container.Bind<engine::Container>().FromInstance(container);
    try {
        for (BaseInstaller* installer : scene.FindComponents<BaseInstaller>(true))
            installer->InstallBindings(container);
        container.Build();
        for (const auto& [component, type] : created) type->inject(*component, container);
    } catch (const std::exception& error) {
        // A missing service is a content or wiring mistake; the scene still opens so that it can be seen.
        engine::log::Error("Scene {} could not be wired: {}", scene.Name(), error.what());
    }
    return context;
}

void SceneContext::OnDestroy() {
    if (!_container) return;
    StaticDependenciesResolver::Forget(*_container);
    _container->Dispose();
}

}  // namespace veloria
