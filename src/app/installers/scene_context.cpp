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
    // A missing service is a wiring mistake of one object: it is reported and the rest of the scene is still
    // wired, so that the scene opens and can be seen.
    for (BaseInstaller* installer : scene.FindComponents<BaseInstaller>(true)) {
        try {
            installer->InstallBindings(container);
        } catch (const std::exception& error) {
            engine::log::Error("{} of scene {} failed: {}", installer->TypeName(), scene.Name(),
                               error.what());
        }
    }
    try {
        container.Build();
    } catch (const std::exception& error) {
        engine::log::Error("The services of scene {} could not be built: {}", scene.Name(), error.what());
    }
    for (const auto& [component, type] : created) {
        try {
            type->inject(*component, container);
        } catch (const std::exception& error) {
            engine::log::Error("{} of scene {} could not be injected: {}", type->name, scene.Name(),
                               error.what());
        }
    }
    return context;
}

void SceneContext::OnDestroy() {
    if (!_container) return;
    StaticDependenciesResolver::Forget(*_container);
    _container->Dispose();
}

}  // namespace veloria
