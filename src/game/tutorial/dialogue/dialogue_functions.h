#pragma once

#include "game/framework/expressions/expressions_holder.h"
#include "game/tutorial/dialogue/dialogue_data.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace veloria {

/// What dialogue data may call: a function's name, the types of its arguments in order, and whether it
/// answers a truth value (only those serve as conditions of connections).
struct DialogueFunctionSignature {
    std::string_view name;
    std::vector<ArgumentType> arguments;
    bool answersTruth = false;
};

/// Every name that dialogue data can use, whoever registers it (docs/authoring.md explains each).
[[nodiscard]] std::span<const DialogueFunctionSignature> DialogueFunctions();
[[nodiscard]] const DialogueFunctionSignature* FindDialogueFunction(std::string_view name);

/// Registers a dialogue function under its name, checking every call against its signature first: a call
/// with the wrong number or types of arguments throws, which the registry logs, and the function is not run.
template <class OwnerT>
void RegisterDialogueFunction(std::string_view name, OwnerT& owner, ScriptFunction function);
void UnregisterDialogueFunctions(std::initializer_list<std::string_view> names);

/// The function wrapped in the check of its signature's arguments; throws for a name not in the table.
[[nodiscard]] ScriptFunction CheckedDialogueFunction(std::string_view name, ScriptFunction function);

template <class OwnerT>
void RegisterDialogueFunction(std::string_view name, OwnerT& owner, ScriptFunction function) {
    ExpressionsHolder::RegisterFunction(std::string(name), owner,
                                        CheckedDialogueFunction(name, std::move(function)));
}

/// Invokes a dialogue action: its stored arguments are converted anew, then the function is called.
void InvokeDialogueAction(ActionWrapper& action);
/// Evaluates a condition; a condition naming no registered function, or one that answers no truth value,
/// counts as false.
[[nodiscard]] bool EvaluateDialogueCondition(ConditionWrapper& condition);

/// The problems of a dialogue's structure, each naming the node: actions and conditions checked against the
/// table, arguments that do not read as their type, duplicate node ids, edges to the first node or to no
/// node, and more than one name entry or one on the first node.
[[nodiscard]] std::vector<std::string> CheckDialogue(const DialogueData& dialogue);

}  // namespace veloria
