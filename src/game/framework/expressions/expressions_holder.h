#pragma once

#include "engine/core/lifetime.h"
#include "game/framework/reflection/reflected_value.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace veloria {

/// A value passed to or returned by a named function: nothing, a flag, a whole or decimal number or a text,
/// the same kinds the developer panel reads and writes.
using ScriptValue = ReflectedValue;
using ScriptArguments = std::vector<ScriptValue>;
using ScriptFunction = std::function<ScriptValue(const ScriptArguments&)>;

/// The process-wide table of functions that dialogue scripts and a few features call by name ("PauseTheGame",
/// "ShowDialogueUI" ...). The first registration of a name wins until it is removed. An entry whose owner has
/// been destroyed is never called.
class ExpressionsHolder {
public:
    template <class OwnerT>
    static void RegisterFunction(std::string name, OwnerT& target, ScriptFunction method,
                                 ScriptArguments arguments = {}) {
        Register(std::move(name), engine::LifetimeOf(target).Weak(), std::move(method), std::move(arguments));
    }
    static void UnregisterFunction(std::string_view name);
    /// Calls with these arguments. A failing call is logged with its arguments and gives nothing; an unknown
    /// name gives nothing and logs nothing.
    static ScriptValue InvokeFunction(std::string_view name, const ScriptArguments& arguments);
    /// Calls with the arguments stored at registration; a failure reaches the caller.
    static ScriptValue InvokeFunction(std::string_view name);
    static void ClearAllFunctions();
    [[nodiscard]] static bool IsRegistered(std::string_view name);

private:
    static void Register(std::string name, engine::LifetimeRef target, ScriptFunction method,
                         ScriptArguments arguments);
};

/// The text of a value for logs.
std::string ToString(const ScriptValue& value);

}  // namespace veloria
