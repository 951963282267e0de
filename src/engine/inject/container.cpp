#include "engine/inject/container.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

std::string TypeName(std::type_index type) {
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : type.name();
    std::free(readable);  // NOLINT(cppcoreguidelines-no-malloc): the demangler's own buffer
    return name;
}

namespace {

std::string MissingText(const std::string& object, const std::vector<std::string>& missing) {
    std::string text = object + " needs ";
    for (std::size_t i = 0; i < missing.size(); ++i) {
        if (i > 0) text += i + 1 == missing.size() ? " and " : ", ";
        text += missing[i];
    }
    return text + ", which nothing binds";
}

}  // namespace

MissingBindings::MissingBindings(std::string object, std::vector<std::string> missing)
    : ResolveError(MissingText(object, missing)), _object(std::move(object)), _missing(std::move(missing)) {}

void Container::Construct(Binding& binding) const {
    if (binding.stage != Binding::Stage::Declared) return;
    if (!binding.create) throw ResolveError("Cannot create " + TypeName(binding.concrete));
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
    std::string failures;
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        try {
            InjectBinding(*_bindings[i]);
        } catch (const ResolveError& error) {
            failures += (failures.empty() ? "" : "; ") + std::string(error.what());
            _bindings[i]->stage = Binding::Stage::Initialized;  // never initialised half-wired
        }
    }
    _building = false;
    _built = true;
    // Needs deferred while objects were wired ahead of the build: by now everything is bound.
    std::vector<DeferredNeed> deferred = std::move(_deferred);
    _deferred.clear();
    for (const DeferredNeed& need : deferred) {
        if (need.bound(*this)) continue;
        failures +=
            (failures.empty() ? "" : "; ") + std::string(MissingBindings(need.object, {need.type}).what());
    }
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        auto& binding = *_bindings[i];
        if (binding.stage != Binding::Stage::Injected) continue;
        binding.stage = Binding::Stage::Initialized;
        if (binding.initialize) binding.initialize(binding.instance);
    }
    if (!failures.empty()) throw ResolveError(failures);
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
