/*
 * Holds the table of functions that dialogue data may name and enforces it twice, once on data and
 * once on calls. CheckDialogue compares a whole dialogue with the table without running anything
 * and returns the problems as text. At run time InvokeDialogueAction and EvaluateDialogueCondition
 * convert the stored arguments and go through ExpressionsHolder, where functions registered with
 * RegisterDialogueFunction sit inside the argument check of CheckedDialogueFunction. A function
 * therefore needs an entry in the table before it can be registered, and its argument types there
 * must match what its body reads.
 */
#include "game/tutorial/dialogue/dialogue_functions.h"

#include "engine/core/log.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <boost/describe/enum_to_string.hpp>
#include <set>
#include <stdexcept>

namespace veloria {

namespace {

using enum ArgumentType;

// Built on the first call and not changed afterwards. That matters because FindDialogueFunction
// hands out pointers into the vector and CheckedDialogueFunction keeps one for as long as the
// wrapped function lives. The third value of an entry marks a function usable as a condition; left
// out, it is false.
const std::vector<DialogueFunctionSignature>& Functions() {
    static const std::vector<DialogueFunctionSignature> functions{
        // The dialogue's actions on the scene.
        DialogueFunctionSignature{"WaitCurrentActionsDone", {}, true},
        DialogueFunctionSignature{"WaitForVisitors", {}, true},
        DialogueFunctionSignature{"SpawnPlayerNear", {String}},
        DialogueFunctionSignature{"SpawnVisitor", {}},
        DialogueFunctionSignature{"MoveCameraToPlayer", {}},
        DialogueFunctionSignature{"MoveCameraToEmployer", {String}},
        DialogueFunctionSignature{"MoveCameraToObject", {String}},
        DialogueFunctionSignature{"MovePlayerToObject", {String}},
        DialogueFunctionSignature{"MoveEmployerToObject", {String, String}},
        DialogueFunctionSignature{"AddEquipment", {String}},
        DialogueFunctionSignature{"RemoveEquipment", {String}},
        DialogueFunctionSignature{"StopRuntimeCounters", {}},
        DialogueFunctionSignature{"ResumeRuntimeCounters", {}},
        DialogueFunctionSignature{"FocusCameraOnPlayer", {}},
        DialogueFunctionSignature{"FocusCameraOnVisitor", {}},
        DialogueFunctionSignature{"UnfocusCamera", {}},
        DialogueFunctionSignature{"RemoveAllVisitors", {}},
        DialogueFunctionSignature{"ShowAllVisitors", {}},
        DialogueFunctionSignature{"SetPlayerAnimation", {String}},
        DialogueFunctionSignature{"MoveVisitorTo", {String}},
        DialogueFunctionSignature{"ShowPlayer", {Bool}},
        DialogueFunctionSignature{"AwaitSeconds", {Float}},
        DialogueFunctionSignature{"InvokeAnalyticsEventOnce", {String, String}},
        DialogueFunctionSignature{"ForceStopLongActions", {}},
        // The dialogue screen.
        DialogueFunctionSignature{"ShowDialogueUI", {}},
        DialogueFunctionSignature{"HideDialogueUI", {}},
        DialogueFunctionSignature{"ShowBackground", {String, Bool}},
        DialogueFunctionSignature{"ShowIllustration", {String}},
        DialogueFunctionSignature{"ShowFadeText", {String}},
        DialogueFunctionSignature{"ForceShowFadeText", {String}},
        DialogueFunctionSignature{"HideShowFade", {}},
        DialogueFunctionSignature{"ShowEpisodeEnd", {String}},
        DialogueFunctionSignature{"CleanLog", {}},
        // A marker: the line of its node announces the new equipment named by the argument.
        DialogueFunctionSignature{"ShowEquipmentWindow", {String}},
        // The name entry and the game's pause.
        DialogueFunctionSignature{"ChangeName", {}},
        DialogueFunctionSignature{"ChangeSalonName", {}},
        DialogueFunctionSignature{"ChangePetName", {}},
        DialogueFunctionSignature{"PauseTheGame", {}},
        DialogueFunctionSignature{"UnpauseTheGame", {}},
    };
    return functions;
}

// The match is exact, with no conversion between numbers: an int32 does not fit Float, and a float
// does not fit Int. The default branch serves None, which only the empty monostate value fits.
bool Fits(ArgumentType type, const ScriptValue& value) {
    switch (type) {
        case Int:
            return std::holds_alternative<std::int32_t>(value);
        case String:
            return std::holds_alternative<std::string>(value);
        case Bool:
            return std::holds_alternative<bool>(value);
        case Float:
            return std::holds_alternative<float>(value);
        default:
            return std::holds_alternative<std::monostate>(value);
    }
}

// CheckDialogue counts these across the whole dialogue. The runner keeps a list of the same names
// for skipping, so a new name entry has to be added in both places.
constexpr std::array kNameEntries{"ChangeName", "ChangeSalonName", "ChangePetName"};

}  // namespace

std::span<const DialogueFunctionSignature> DialogueFunctions() { return Functions(); }

const DialogueFunctionSignature* FindDialogueFunction(std::string_view name) {
    const auto& functions = Functions();
    // Names match exactly, upper and lower case included: "showplayer" does not find "ShowPlayer"
    // and gives null.
    const auto it = std::ranges::find(functions, name, &DialogueFunctionSignature::name);
    return it == functions.end() ? nullptr : &*it;
}

ScriptFunction CheckedDialogueFunction(std::string_view name, ScriptFunction function) {
    const DialogueFunctionSignature* signature = FindDialogueFunction(name);
    // A wrong name fails here, while registering, and not at the first call; a mistyped name in
    // code shows up even if no dialogue uses it.
    if (!signature) throw std::logic_error(fmt::format("\"{}\" is not a dialogue function", name));
    return [signature, function = std::move(function)](const ScriptArguments& arguments) {
        // The count is compared first because the loop below indexes arguments by the signature's
        // length. ShowBackground takes a String and a Bool: given one string it throws "takes 2
        // arguments, not 1", and given two strings it throws for argument 2. The function body can
        // thus use std::get on its arguments without testing them.
        if (arguments.size() != signature->arguments.size())
            throw std::invalid_argument(fmt::format("{} takes {} arguments, not {}", signature->name,
                                                    signature->arguments.size(), arguments.size()));
        std::size_t i = 0;
        for (const ArgumentType type : signature->arguments) {
            if (!Fits(type, arguments[i]))
                throw std::invalid_argument(fmt::format("{}: argument {} is not of type {}", signature->name,
                                                        i + 1, boost::describe::enum_to_string(type, "?")));
            ++i;
        }
        return function(arguments);
    };
}

void UnregisterDialogueFunctions(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) ExpressionsHolder::UnregisterFunction(name);
}

void InvokeDialogueAction(ActionWrapper& action) {
    // The call below passes argumentsValues, so the conversion has to come first; without it the
    // function would get whatever an earlier conversion left there.
    action.ParseToObjects();
    ExpressionsHolder::InvokeFunction(action.actionName, action.argumentsValues);
}

bool EvaluateDialogueCondition(ConditionWrapper& condition) {
    // Asked before anything is converted, so that a missing function gives this warning and a
    // plain false instead of an attempted call.
    if (!ExpressionsHolder::IsRegistered(condition.actionName)) {
        engine::log::Warning("The dialogue condition {} has no function: it counts as false",
                             condition.actionName);
        return false;
    }
    condition.ParseStringToObject();
    // A condition without a value calls its function with no arguments; one with a value sends
    // two, the value and then the check type. The functions marked as answering truth take none,
    // so a value would fail their count check, and CheckDialogue reports such a condition
    // beforehand.
    ScriptArguments arguments;
    if (!std::holds_alternative<std::monostate>(condition.returnValue))
        arguments = {condition.returnValue, std::int32_t{condition.checkType}};
    const ScriptValue answer = ExpressionsHolder::InvokeFunction(condition.actionName, arguments);
    // Only a real bool counts. A number or an empty answer is not read as true or false but falls
    // through to the warning.
    if (const bool* truth = std::get_if<bool>(&answer)) return *truth;
    engine::log::Warning("The dialogue condition {} gave no answer: it counts as false",
                         condition.actionName);
    return false;
}

std::vector<std::string> CheckDialogue(const DialogueData& dialogue) {
    std::vector<std::string> problems;
    const auto problem = [&](const DialogueNodeData& node, std::string what) {
        problems.push_back(fmt::format("{}: node {}: {}", dialogue.Name(), node.nodeId, std::move(what)));
    };
    // Seeded with the first node's id, since the first node is kept apart from Nodes(). With a
    // first node 0 and further nodes 1, 2, 2 and 0, both the second 2 and the later 0 are
    // reported. The set is complete before any edge is checked, so edges to nodes further down the
    // list are recognised.
    std::set<std::int32_t> ids{dialogue.GetFirst().nodeId};
    for (const DialogueNodeData& node : dialogue.Nodes()) {
        if (!ids.insert(node.nodeId).second) problem(node, "the id is used twice");
    }
    // Shared by all calls of checkNode below. The same entry used on two nodes counts twice, even
    // before its arguments are checked.
    int nameEntries = 0;
    const auto checkNode = [&](const DialogueNodeData& node, bool isFirst) {
        if (node.isFirst != isFirst)
            problem(node, isFirst ? "the first node is not marked first" : "marked first");
        for (const ActionWrapper& action : node.actions) {
            const DialogueFunctionSignature* signature = FindDialogueFunction(action.actionName);
            if (!signature) {
                problem(node, fmt::format("no dialogue function is named \"{}\"", action.actionName));
                continue;
            }
            if (std::ranges::find(kNameEntries, action.actionName) != kNameEntries.end()) {
                ++nameEntries;
                if (isFirst) problem(node, "a name entry on the first node is never offered when skipping");
            }
            // Both lists must have the signature's length, because the loop below indexes them
            // side by side; a mismatch in either leaves the action here.
            if (action.types.size() != signature->arguments.size() ||
                action.parsedArguments.size() != signature->arguments.size()) {
                problem(node,
                        fmt::format("{} takes {} arguments", action.actionName, signature->arguments.size()));
                continue;
            }
            std::size_t i = 0;
            for (const ArgumentType type : signature->arguments) {
                // The declared type is compared first, and the text is parsed only when it agrees,
                // so one argument yields at most one problem. Positions in the messages count from
                // 1.
                if (action.types[i] != static_cast<std::int32_t>(type))
                    problem(node, fmt::format("{}: argument {} must be of type {}", action.actionName, i + 1,
                                              boost::describe::enum_to_string(type, "?")));
                else if (!ParseArgument(type, &action.parsedArguments[i]))
                    problem(node, fmt::format("{}: argument {} \"{}\" does not read as {}", action.actionName,
                                              i + 1, action.parsedArguments[i],
                                              boost::describe::enum_to_string(type, "?")));
                ++i;
            }
        }
        for (const ConnectionData& connection : node.connections) {
            // This test comes before the lookup because the first node's id is in the set too, so
            // an edge back to it would otherwise pass as an ordinary one.
            if (connection.nextNodeId == dialogue.GetFirst().nodeId)
                problem(node, "an edge leads back to the first node");
            else if (!ids.contains(connection.nextNodeId))
                problem(node, fmt::format("an edge leads to {}, which is no node", connection.nextNodeId));
            for (const ConditionWrapper& condition : connection.conditions) {
                const DialogueFunctionSignature* signature = FindDialogueFunction(condition.actionName);
                // An unknown name and a known function that answers no truth value give the same
                // problem, and the value is then not looked at.
                if (!signature || !signature->answersTruth)
                    problem(node,
                            fmt::format("the condition \"{}\" answers no truth value", condition.actionName));
                else if (condition.valueType != static_cast<std::int32_t>(ArgumentType::None))
                    problem(node, fmt::format("the condition {} takes no value", condition.actionName));
            }
        }
    };
    checkNode(dialogue.GetFirst(), true);
    for (const DialogueNodeData& node : dialogue.Nodes()) checkNode(node, false);
    // Belongs to no single node, so it is added without a node id. DialogueRunner::Skip offers
    // just one name entry, and a second would be lost to a player who skips.
    if (nameEntries > 1) problems.push_back(dialogue.Name() + ": more than one name entry");
    return problems;
}

}  // namespace veloria
