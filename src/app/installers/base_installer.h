#pragma once

#include "engine/core/log.h"
#include "engine/inject/container.h"
#include "engine/scene/component.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"

#include <boost/core/demangle.hpp>

#include <type_traits>

namespace veloria {

/// A scene component that fills its scene's container. The scene's context runs every installer of the
/// scene, in hierarchy order, once the scene's objects are built and before any of them is injected.
class BaseInstaller : public engine::Component {
public:
    virtual void InstallBindings(engine::Container& container) = 0;

protected:
    /// Binds an object of the scene under its own type and the given interfaces. An empty reference to a
    /// scene component is reported and replaced by the first such component in the loaded scenes.
    template <class T, class... Interfaces>
    void BindInstance(engine::Container& container, T* instance) {
        if constexpr (std::is_base_of_v<engine::Component, T>) {
            if (!instance) {
                engine::log::Error("Binding null instance of type {}",
                                   boost::core::demangle(typeid(T).name()));
                instance = FindInLoadedScenes<T>();
            }
        }
        if (!instance) return;
        container.Bind<T>().FromInstance(*instance).template As<Interfaces...>();
    }

    /// Binds a service that the container creates (eagerly) under its own type and the given interfaces.
    template <class T, class... Interfaces>
    void BindModule(engine::Container& container) {
        container.Bind<T>().template As<Interfaces...>();
    }

private:
    template <class T>
    T* FindInLoadedScenes() const {
        for (engine::Scene* scene : GetRuntime().GetScenes().Loaded())
            if (T* found = scene->FindComponent<T>(true)) return found;
        return nullptr;
    }
};

}  // namespace veloria
