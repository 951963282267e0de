#include "engine/inject/container.h"

namespace engine {

void Container::Construct(Binding& binding) const {
    if (binding.stage != Binding::Stage::Declared) return;
    if (!binding.create) throw ResolveError(std::string("Cannot create ") + binding.concrete.name());
    binding.owned = binding.create();
    binding.instance = binding.owned.get();
    binding.stage = Binding::Stage::Constructed;
    const_cast<Container*>(this)->_created.push_back(&binding);
}

void Container::InjectBinding(Binding& binding) const {
    if (binding.stage != Binding::Stage::Constructed) return;
    binding.stage = Binding::Stage::Injected;  // before the call: a cycle resolving this one sees it as ready
    binding.inject(binding.instance, *this);
}

void* Container::Instance(Binding& binding, std::type_index as) const {
    if (binding.stage == Binding::Stage::Declared) {
        Construct(binding);
        // A lazy binding, or one asked for before Build reached it: finish it now, unless Build is wiring
        // everything in order, in which case it will be injected in its turn.
        if (!_building) {
            InjectBinding(binding);
            if (binding.initialize) binding.initialize(binding.instance);
            binding.stage = Binding::Stage::Initialized;
        }
    }
    return binding.Cast(as);
}

void Container::Build() {
    _building = true;
    for (auto& binding : _bindings) {
        if (binding->eager) Construct(*binding);
    }
    for (std::size_t i = 0; i < _bindings.size(); ++i) InjectBinding(*_bindings[i]);
    _building = false;
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        auto& binding = *_bindings[i];
        if (binding.stage != Binding::Stage::Injected) continue;
        binding.stage = Binding::Stage::Initialized;
        if (binding.initialize) binding.initialize(binding.instance);
    }
}

void Container::Dispose() {
    for (auto it = _created.rbegin(); it != _created.rend(); ++it) {
        if ((*it)->dispose) (*it)->dispose((*it)->instance);
    }
    _created.clear();
    // Free newest first, so that a service never outlives what it was given.
    for (auto it = _bindings.rbegin(); it != _bindings.rend(); ++it) (*it)->owned.reset();
    _bindings.clear();
}

}  // namespace engine
