#pragma once

#include "game/framework/expressions/expressions_holder.h"
#include "game/framework/localization/localization_language.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veloria {

class LocalizationContainer;

/// The type of one stored argument of a dialogue action or condition.
enum class ArgumentType : std::int32_t { None = 0, Int = 1, String = 2, Bool = 3, Float = 4 };
BOOST_DESCRIBE_ENUM(ArgumentType, None, Int, String, Bool, Float)

/// How the conditions of a connection decide: all of them, any of them, or waiting until all hold.
enum class ConditionPassType : std::int32_t { And = 0, Or = 1, Wait = 2 };
BOOST_DESCRIBE_ENUM(ConditionPassType, And, Or, Wait)

/// The comparison a condition's function is asked to make with its value.
enum class ConditionCheckType : std::int32_t { Equal = 0, Less = 1, Greater = 2 };
BOOST_DESCRIBE_ENUM(ConditionCheckType, Equal, Less, Greater)

/// The face a speaker shows for a line.
enum class PortraitEmotions : std::int32_t {
    Default = 0,
    Smile = 1,
    Anger = 2,
    Sadness = 3,
    Thinking = 4,
    Shy = 5,
    Wondering = 6,
    Fear = 7,
    Wink = 8,
    ClosedEyes = 9,
    Lovely = 10,
    Yawn = 11,
    Tiredness = 12,
    ForcedSmile = 13,
    Discontent = 14,
    Arrogance = 15,
    Suspect = 16,
    PhoneSmile = 17,
};
BOOST_DESCRIBE_ENUM(PortraitEmotions, Default, Smile, Anger, Sadness, Thinking, Shy, Wondering, Fear, Wink,
                    ClosedEyes, Lovely, Yawn, Tiredness, ForcedSmile, Discontent, Arrogance, Suspect,
                    PhoneSmile)

/// One stored argument read as its type. Numbers are always read in the invariant format ("1.5"), whatever
/// the player's language. A missing text reads as 0, false or the empty text; an unknown type or `None`
/// gives no value; a number or flag that does not read gives nothing (`std::nullopt`), so a loader can
/// refuse it.
[[nodiscard]] std::optional<ScriptValue> ParseArgument(ArgumentType type, const std::string* text);

/// One call of a named function, made each time its node starts.
struct ActionWrapper {
    std::string actionName;
    std::vector<std::int32_t> types;
    std::vector<std::string> parsedArguments;
    /// Built from the stored texts just before each call.
    ScriptArguments argumentsValues;

    /// Converts `parsedArguments` by `types`, position by position. An argument that does not read becomes
    /// 0, false or no value as its type says.
    void ParseToObjects();
    /// The reverse: each value's text, the empty text for no value.
    void ObjectsToString();
};
BOOST_DESCRIBE_STRUCT(ActionWrapper, (), (actionName, types, parsedArguments))

/// One test on a connection: a named function that answers a truth value.
struct ConditionWrapper {
    std::string actionName;
    std::int32_t valueType = 0;
    std::int32_t checkType = 0;
    std::string parsedValue;
    /// Built from `parsedValue` before each evaluation; no value when `valueType` is `None`.
    ScriptValue returnValue;

    void ParseStringToObject();
    void ParseValueToString();
};
BOOST_DESCRIBE_STRUCT(ConditionWrapper, (), (actionName, valueType, checkType, parsedValue))

/// One outgoing edge of a node.
struct ConnectionData {
    std::int32_t nextNodeId = 0;
    std::vector<ConditionWrapper> conditions;
    ConditionPassType passType = ConditionPassType::And;
};
BOOST_DESCRIBE_STRUCT(ConnectionData, (), (nextNodeId, conditions, passType))

/// One node of a dialogue: a line, an answer, or a set of actions without a line.
struct DialogueNodeData {
    std::int32_t nodeId = 0;
    bool isFirst = false;
    /// "player", "cat" (any case), the empty text for the narrator, or an actor's name.
    std::string author;
    /// The designer's source line; only whether it is empty matters in the game.
    std::string text;
    bool IsAnswer = false;
    PortraitEmotions emotion = PortraitEmotions::Default;
    std::vector<ActionWrapper> actions;
    std::vector<ConnectionData> connections;
    /// The line shown, filled from the texts when the dialogue is initialised.
    std::string localizedText;
    /// Style flags; "-bubble" draws the line in the alternative bubble.
    std::string additionalInfo;

    [[nodiscard]] bool HasAction(std::string_view name) const;
    [[nodiscard]] const ActionWrapper* FindAction(std::string_view name) const;
};
BOOST_DESCRIBE_STRUCT(DialogueNodeData, (),
                      (nodeId, isFirst, author, text, IsAnswer, emotion, actions, connections, localizedText,
                       additionalInfo))

/// A cut-scene dialogue: a graph of lines, answers and scene actions. The asset's name identifies it in text
/// keys and analytics.
class DialogueData {
public:
    DialogueData() = default;
    explicit DialogueData(std::string name) : _name(std::move(name)) {}

    [[nodiscard]] const std::string& Name() const { return _name; }

    /// Rebuilds the node index and fills every node's `localizedText` from the dialogue texts in `language`.
    /// A line without a translation shows its key, with a warning.
    void Initialize(const LocalizationContainer& texts, LocalizationLanguage language);
    /// Rebuilds only the node index, keeping every line as it is.
    void Index();

    [[nodiscard]] DialogueNodeData& GetFirst() { return _firstNode; }
    [[nodiscard]] const DialogueNodeData& GetFirst() const { return _firstNode; }
    /// The node of `_nodes` with that id (the earlier of two); never the first node.
    [[nodiscard]] DialogueNodeData* GetNode(std::int32_t id);
    /// Whether a node other than the first has an action of exactly this name.
    [[nodiscard]] bool ContainsAction(std::string_view actionName) const;
    [[nodiscard]] bool IsInitialized() const { return !_sorted.empty(); }

    [[nodiscard]] const std::vector<DialogueNodeData>& Nodes() const { return _nodes; }
    [[nodiscard]] std::vector<DialogueNodeData>& Nodes() { return _nodes; }

    /// The authoring tool's graph text, kept unchanged.
    [[nodiscard]] const std::string& EditorData() const { return json; }
    void SaveEditorData(std::string editorJson) { json = std::move(editorJson); }
    /// Replaces the nodes with an exported graph: the node marked first (the last of them) becomes the first
    /// node, the others the node list in order. An empty array changes nothing.
    void SaveRuntimeData(const std::vector<DialogueNodeData>& nodes);
    void Clear();
    /// The first node when it has a line, then every other node with one, in order.
    [[nodiscard]] std::vector<const DialogueNodeData*> GetNodesWithText() const;

    // The stored form's members keep their stored names.
    std::string json;
    std::vector<DialogueNodeData> _nodes;
    DialogueNodeData _firstNode;

private:
    std::string _name;
    /// Node id to its index in `_nodes`; the first node is never in it.
    std::map<std::int32_t, std::size_t> _sorted;
};
BOOST_DESCRIBE_STRUCT(DialogueData, (), (json, _nodes, _firstNode))

/// The text key of a node's line: the asset's name with blanks as "_", upper-cased, then "_" and the id.
[[nodiscard]] std::string DialogueTextKey(std::string_view assetName, std::int32_t nodeId);

}  // namespace veloria
