/*
 * Keeps a process-wide map from names to script functions, each stored with a weak reference to
 * its owner and default arguments. Registration, calls and the registered check go through one
 * lookup that discards an entry whose owner has ended, so a dead owner's name becomes free again.
 * Calls run on copies taken out of the map, because the function may change the map while running.
 */
#include "game/framework/expressions/expressions_holder.h"

#include "engine/core/log.h"
#include "engine/core/process_state.h"

#include <fmt/format.h>

#include <map>

namespace veloria {

namespace {

struct ExpressionWrapper {
    engine::LifetimeRef target;
    ScriptArguments arguments;
    ScriptFunction method;
};

struct Registry {
    // The transparent comparator lets find take a string_view without building a string.
    std::map<std::string, ExpressionWrapper, std::less<>> functions;
};

std::map<std::string, ExpressionWrapper, std::less<>>& Functions() {
    return engine::Global<Registry>::Get().functions;
}

/// The entry for a name whose owner still lives; entries of destroyed owners are dropped on the way.
const ExpressionWrapper* Find(std::string_view name) {
    auto& functions = Functions();
    const auto it = functions.find(name);
    if (it == functions.end()) return nullptr;
    if (!it->second.target.Alive()) {
        functions.erase(it);
        return nullptr;
    }
    return &it->second;
}

}  // namespace

std::string ToString(const ScriptValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                return "null";
            } else if constexpr (std::is_same_v<V, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<V, bool>) {
                return v ? "true" : "false";
            } else {
                return fmt::format("{}", v);
            }
        },
        value);
}

void ExpressionsHolder::Register(std::string name, engine::LifetimeRef target, ScriptFunction method,
                                 ScriptArguments arguments) {
    // A living owner's entry stays, and the new one is dropped without a log message.
    if (Find(name)) return;
    Functions().insert_or_assign(
        std::move(name), ExpressionWrapper{std::move(target), std::move(arguments), std::move(method)});
}

void ExpressionsHolder::UnregisterFunction(std::string_view name) {
    auto& functions = Functions();
    if (const auto it = functions.find(name); it != functions.end()) functions.erase(it);
}

ScriptValue ExpressionsHolder::InvokeFunction(std::string_view name, const ScriptArguments& arguments) {
    const ExpressionWrapper* entry = Find(name);
    if (!entry) return {};
    // A copy: the function may unregister itself or others while it runs.
    const ScriptFunction method = entry->method;
    // Catches what derives from std::exception; anything else thrown passes to the caller. With
    // two arguments a failure logs three messages, one per argument and one for the exception;
    // with none, just the last.
    try {
        return method(arguments);
    } catch (const std::exception& error) {
        for (const auto& argument : arguments) {
            engine::log::Error("Failed to invoke {}\n arg:\n{}", name, ToString(argument));
        }
        engine::log::Error("Failed to invoke {}\n exc:\n{}", name, error.what());
        return {};
    }
}

ScriptValue ExpressionsHolder::InvokeFunction(std::string_view name) {
    const ExpressionWrapper* entry = Find(name);
    if (!entry) return {};
    const ScriptFunction method = entry->method;
    // The stored arguments are copied too, since unregistering this name during the call would
    // destroy them while the function still reads them.
    const ScriptArguments arguments = entry->arguments;
    return method(arguments);
}

void ExpressionsHolder::ClearAllFunctions() { Functions().clear(); }

bool ExpressionsHolder::IsRegistered(std::string_view name) { return Find(name) != nullptr; }

}  // namespace veloria
