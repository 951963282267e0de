/*
 * Wires a scene in three passes: the installers bind, the container is built, and the created
 * components are injected. The order is fixed, since injection needs the bindings, and an
 * installer cannot count on its own injected members while it runs. Exceptions are caught in each
 * pass, so a context is returned even after failures and the caller has to look at `problems`.
 */
#include "app/installers/scene_context.h"

#include "app/installers/base_installer.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/framework/inject/static_dependencies_resolver.h"

#include <exception>
#include <string>
#include <utility>

namespace veloria {

SceneContext& SceneContext::Install(engine::Scene& scene, std::string_view file, engine::Container* parent,
                                    const Created& created, std::vector<std::string>& problems) {
    auto& context = scene.CreateRoot("SceneContext").AddComponent<SceneContext>();
    context._container = std::make_unique<engine::Container>(parent);
    engine::Container& container = *context._container;
    container.Bind<engine::Container>().FromInstance(container);
    // A component that the scene file did not create has no recorded place, so the file's name
    // stands in for it.
    auto placeOf = [&](const engine::Component& component) {
        for (const auto& made : created)
            if (made.component == &component) return made.place.Text();
        return std::string(file);
    };
    auto report = [&](std::string problem) {
        engine::log::Error("{}", problem);
        problems.push_back(std::move(problem));
    };
    // A missing service is a wiring mistake of one object: it is reported and the rest of the scene is still
    // wired, so that every mistake of the scene is found at once.
    for (BaseInstaller* installer : scene.FindComponents<BaseInstaller>(true)) {
        try {
            installer->InstallBindings(container);
        } catch (const std::exception& error) {
            report(placeOf(*installer) + ": " + installer->TypeName() + " failed: " + error.what());
        }
    }
    // Injection still follows a failed build, so one run can report both kinds of problem.
    try {
        container.Build();
    } catch (const std::exception& error) {
        report(std::string(file) + ": the scene's services cannot be built: " + error.what());
    }
    for (const auto& made : created) {
        try {
            made.type->inject(*made.component, container);
        } catch (const std::exception& error) {
            report(engine::InjectionProblem(made, error));
        }
    }
    return context;
}

void SceneContext::OnDestroy() {
    if (!_container) return;
    // Forgotten before it is disposed, so the static resolver does not keep a container that is
    // being taken down.
    StaticDependenciesResolver::Forget(*_container);
    _container->Dispose();
}

}  // namespace veloria
