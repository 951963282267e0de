/*
 * Converts a dialogue's stored argument texts to typed script values and back, and keeps the
 * dialogue's nodes ready for lookup by id. ParseArgument is the strict reader, which reports
 * unreadable text; the action and condition wrappers put a default of the same type in its place,
 * so a call still gets the kind of value it expects. DialogueData holds the first node apart from
 * the others and finds those through an index of positions. Initialize or Index has to run after
 * the node list changes and before GetNode is used.
 */
#include "game/tutorial/dialogue/dialogue_data.h"

#include "engine/core/log.h"
#include "game/framework/localization/localization_container.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace veloria {

namespace {

// Returns a view into `text`, which has to outlive it. The casts are needed because std::isspace
// is undefined for negative char values, as bytes of UTF-8 text can be.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// Accepts a text only if all of it is one number. " +12 " reads as 12, while "12x", "1.5" read as
// an integer, and an empty text give nothing, as does a number too large for the type, such as
// 3000000000 for 32 bits.
template <class Number>
std::optional<Number> ReadNumber(std::string_view text) {
    text = Trimmed(text);
    // std::from_chars accepts a minus sign but no plus sign and skips no blanks, so both are
    // removed beforehand.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

/// The value an argument falls back to when its text does not read.
ScriptValue Fallback(ArgumentType type) {
    switch (type) {
        case ArgumentType::Int:
            return std::int32_t{0};
        case ArgumentType::Bool:
            return false;
        case ArgumentType::Float:
            return 0.0f;
        case ArgumentType::String:
            return std::string();
        default:
            return {};
    }
}

}  // namespace

// A null `text` means the argument is absent and gives the type's zero value, but an empty text
// for a number or flag is unreadable and gives std::nullopt. Strings are taken as they are, blanks
// included.
std::optional<ScriptValue> ParseArgument(ArgumentType type, const std::string* text) {
    switch (type) {
        case ArgumentType::Int:
            if (!text) return ScriptValue(std::int32_t{0});
            if (const auto value = ReadNumber<std::int32_t>(*text)) return ScriptValue(*value);
            return std::nullopt;
        case ArgumentType::String:
            return ScriptValue(text ? *text : std::string());
        case ArgumentType::Bool: {
            if (!text) return ScriptValue(false);
            const std::string_view word = Trimmed(*text);
            if (EqualsIgnoringCase(word, "true")) return ScriptValue(true);
            if (EqualsIgnoringCase(word, "false")) return ScriptValue(false);
            return std::nullopt;
        }
        case ArgumentType::Float:
            // from_chars reads the invariant format only: "1.5" is one and a half in every language.
            if (!text) return ScriptValue(0.0f);
            if (const auto value = ReadNumber<float>(*text)) return ScriptValue(*value);
            return std::nullopt;
        default:
            return ScriptValue();
    }
}

void ActionWrapper::ParseToObjects() {
    argumentsValues.clear();
    for (std::size_t i = 0; i < parsedArguments.size(); ++i) {
        // A position beyond the end of `types` counts as None. With types 1 and 4 and the texts
        // "7", "abc" and "x", the values are 7, 0.0 and no value; there is always one value for
        // each text.
        const auto type = i < types.size() ? static_cast<ArgumentType>(types[i]) : ArgumentType::None;
        argumentsValues.push_back(ParseArgument(type, &parsedArguments[i]).value_or(Fallback(type)));
    }
}

// `types` is left alone, so whoever changes the kind of a value has to update it too, or the text
// will be read back as the old type.
void ActionWrapper::ObjectsToString() {
    parsedArguments.clear();
    for (const ScriptValue& value : argumentsValues)
        parsedArguments.push_back(std::holds_alternative<std::monostate>(value) ? std::string()
                                                                                : ToString(value));
}

void ConditionWrapper::ParseStringToObject() {
    const auto type = static_cast<ArgumentType>(valueType);
    switch (type) {
        case ArgumentType::None:
            returnValue = {};
            break;
        case ArgumentType::Int:
        case ArgumentType::String:
        case ArgumentType::Bool:
        case ArgumentType::Float:
            returnValue = ParseArgument(type, &parsedValue).value_or(Fallback(type));
            break;
        default:
            break;  // an unknown type keeps the value it had
    }
}

void ConditionWrapper::ParseValueToString() {
    parsedValue = std::holds_alternative<std::monostate>(returnValue) ? std::string() : ToString(returnValue);
}

// Finds the first action with exactly this name, case included. The pointer refers into `actions`
// and is valid only until that list changes.
const ActionWrapper* DialogueNodeData::FindAction(std::string_view name) const {
    const auto it = std::ranges::find(actions, name, &ActionWrapper::actionName);
    return it == actions.end() ? nullptr : &*it;
}

bool DialogueNodeData::HasAction(std::string_view name) const { return FindAction(name) != nullptr; }

std::string DialogueTextKey(std::string_view assetName, std::int32_t nodeId) {
    return LocalizationContainer::GenerateTokenKey(assetName, nodeId);
}

void DialogueData::Initialize(const LocalizationContainer& texts, LocalizationLanguage language) {
    _sorted.clear();
    // Shared by the first node and the rest, because the first node is translated like the others
    // but does not go into the index.
    const auto localize = [&](DialogueNodeData& node) {
        if (node.text.empty()) return;  // a node without a source line keeps what it holds
        std::string line;
        if (!texts.TryGetDialogueLocalization(_name, node.nodeId, language, line)) {
            engine::log::Warning("Localization id wasn't found {} current localization lang:{}", node.nodeId,
                                 LanguageCode(language));
            line = DialogueTextKey(_name, node.nodeId);
        }
        node.localizedText = std::move(line);
    };
    localize(_firstNode);
    for (std::size_t i = 0; i < _nodes.size(); ++i) {
        // emplace keeps an existing entry, so of two nodes with the same id the earlier one stays
        // reachable. Positions are stored rather than pointers, so they survive a reallocation of
        // `_nodes`, but not a removal or reordering.
        _sorted.emplace(_nodes[i].nodeId, i);
        localize(_nodes[i]);
    }
}

void DialogueData::Index() {
    _sorted.clear();
    for (std::size_t i = 0; i < _nodes.size(); ++i) _sorted.emplace(_nodes[i].nodeId, i);
}

// Trusts the stored position, so the index must match the present `_nodes`. An unknown id gives
// null.
DialogueNodeData* DialogueData::GetNode(std::int32_t id) {
    const auto it = _sorted.find(id);
    return it == _sorted.end() ? nullptr : &_nodes[it->second];
}

bool DialogueData::ContainsAction(std::string_view actionName) const {
    return std::ranges::any_of(_nodes,
                               [&](const DialogueNodeData& node) { return node.HasAction(actionName); });
}

// `nodes` must not be this object's own list, which is cleared before it is read. If no node is
// marked first, the earlier first node stays.
void DialogueData::SaveRuntimeData(const std::vector<DialogueNodeData>& nodes) {
    if (nodes.empty()) return;
    _nodes.clear();
    // The old positions no longer fit the new list, so GetNode finds nothing until Index or
    // Initialize has run again.
    _sorted.clear();
    for (const DialogueNodeData& node : nodes) {
        if (node.isFirst)
            _firstNode = node;
        else
            _nodes.push_back(node);
    }
}

// The name stays, so the object can be filled again as the same dialogue.
void DialogueData::Clear() {
    json.clear();
    _nodes.clear();
    _firstNode = DialogueNodeData{};
    _sorted.clear();
}

// The pointers refer to this object's own nodes, so they must not be used after the node list
// changes or the object is gone.
std::vector<const DialogueNodeData*> DialogueData::GetNodesWithText() const {
    std::vector<const DialogueNodeData*> nodes;
    if (!_firstNode.text.empty()) nodes.push_back(&_firstNode);
    for (const DialogueNodeData& node : _nodes)
        if (!node.text.empty()) nodes.push_back(&node);
    return nodes;
}

}  // namespace veloria
