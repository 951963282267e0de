#pragma once

#include "engine/core/process_state.h"
#include "engine/inject/container.h"

#include <string_view>

namespace veloria {

/// The current scene's container, for code that the container does not create. The installers store it; a
/// container that goes hands the place back to its parent, so nothing ever resolves from a torn-down one.
class StaticDependenciesResolver {
public:
    static void SetDiContainer(engine::Container* container) { Slot().container = container; }
    /// Called by a container that is going: when it is the stored one, its parent takes its place.
    static void Forget(const engine::Container& container) {
        if (Slot().container == &container) Slot().container = container.Parent();
    }
    [[nodiscard]] static engine::Container* DiContainer() { return Slot().container; }

    /// The service, or null without a container or a binding.
    template <class T>
    [[nodiscard]] static T* Resolve() {
        return ResolveWithId<T>({});
    }
    template <class T>
    [[nodiscard]] static T* ResolveWithId(std::string_view id) {
        engine::Container* container = Slot().container;
        return container ? container->TryResolve<T>(id) : nullptr;
    }
    template <class T>
    static bool TryResolve(T*& result) {
        return TryResolveWithId<T>({}, result);
    }
    template <class T>
    static bool TryResolveWithId(std::string_view id, T*& result) {
        result = ResolveWithId<T>(id);
        return result != nullptr;
    }

private:
    struct State {
        engine::Container* container = nullptr;
    };
    static State& Slot() { return engine::Global<State>::Get(); }
};

}  // namespace veloria
