// Dialogue assets read their lines by key, find nodes by id, convert stored arguments by type in one format
// for every language, and give each speaker's face; the shipped dialogues are checked whole.
#include "game/tutorial/dialogue/dialogue_data.h"
#include "game/framework/localization/localization_container.h"
#include "game/tutorial/dialogue/dialogue_functions.h"
#include "game/tutorial/dialogue/dialogues_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <filesystem>
#include <fstream>
#include <set>

using namespace veloria;

namespace {

// Points at the content in the source tree, so the tests on shipped data read the real files.
// Baked art comes from the build folder instead.
const std::filesystem::path kContent = std::filesystem::path(VELORIA_SOURCE_DIR) / "content";

/// Every baked sprite, as "sheet:name".
std::set<std::string> BakedSprites() {
    std::set<std::string> sprites;
    const auto folder = std::filesystem::path(VELORIA_BINARY_DIR) / "content/art";
    // The iterator throws if the folder does not exist, so a build without baked art fails the
    // test.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".atlas") continue;
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            if (!line.starts_with("sprite name=")) continue;
            // The prefix "sprite name=" is 12 characters long and the name runs to the next space.
            // In "sprite name=tom x=1" the space is at 15, so 3 characters are taken: "tom". If no
            // space follows, substr stops at the end of the line.
            const std::string name = line.substr(12, line.find(' ', 12) - 12);
            // The sheet is the file name without its extension, so "tom" in faces.atlas becomes
            // "faces:tom", the form in which portraits and actions name their pictures.
            sprites.insert(entry.path().stem().string() + ":" + name);
        }
    }
    return sprites;
}

DialogueNodeData Node(std::int32_t id, std::string text, std::vector<std::int32_t> next = {}) {
    DialogueNodeData node;
    node.nodeId = id;
    node.text = std::move(text);
    // Each target becomes an edge without conditions; tests that need a condition add that
    // connection themselves.
    for (const std::int32_t target : next) node.connections.push_back({target, {}, ConditionPassType::And});
    return node;
}

// Builds the dialogue texts in memory, in English. A repeated key gives a second token and does
// not replace the first, which lets a test check which of the two is used.
LocalizationContainer Texts(std::initializer_list<std::pair<std::string, std::string>> lines) {
    LocalizationContainer texts;
    for (const auto& [key, english] : lines) {
        LocalizationToken token(key, "dialogue");
        token.AddTranslation(LocalizationLanguage::English, english);
        texts.GetTokens(TextScope::Dialogues).push_back(std::move(token));
    }
    return texts;
}

}  // namespace

// A line's key is the asset's name in upper case, with spaces turned into underscores, followed by
// the node id: "first day" and 12 give "FIRST_DAY_12".
TEST(DialogueDataTest, LinesAreLookedUpByTheAssetsKeyAndNodesByIdButNeverTheFirst) {
    DialogueData dialogue("first day");
    dialogue._firstNode = Node(1, "Hello");
    dialogue._firstNode.isFirst = true;
    // Each node covers one case: two share an id, 13 has no source text, and 14 has source text
    // but no entry in the texts.
    dialogue._nodes = {Node(12, "Twelve"), Node(12, "Again"), Node(13, ""), Node(14, "Missing")};
    dialogue._nodes[2].localizedText = "kept";
    // The last key is there twice; "Twelve!" is expected below, so the earlier token wins.
    const auto texts = Texts({{"FIRST_DAY_1", "Hi"}, {"FIRST_DAY_12", "Twelve!"}, {"FIRST_DAY_12", "dup"}});

    dialogue.Initialize(texts, LocalizationLanguage::English);

    EXPECT_EQ(dialogue.GetFirst().localizedText, "Hi");
    ASSERT_NE(dialogue.GetNode(12), nullptr);
    // Compares addresses, because the two nodes with id 12 end up with the same text. GetNode
    // points into _nodes, so the pointer lasts only while that vector is left alone.
    EXPECT_EQ(dialogue.GetNode(12), &dialogue._nodes[0]) << "the earlier of two nodes with one id";
    EXPECT_EQ(dialogue._nodes[1].localizedText, "Twelve!") << "both still get their text";
    EXPECT_EQ(dialogue._nodes[2].localizedText, "kept") << "a node without a source line keeps its text";
    EXPECT_EQ(dialogue._nodes[3].localizedText, "FIRST_DAY_14") << "a missing line shows its key";
    // Id 1 does exist, but that node is reached through GetFirst.
    EXPECT_EQ(dialogue.GetNode(1), nullptr) << "the first node is not found by id";
    EXPECT_EQ(dialogue.GetNode(99), nullptr);
    EXPECT_TRUE(dialogue.IsInitialized());
    EXPECT_EQ(DialogueTextKey("Salon", 3), "SALON_3");
}

TEST(DialogueDataTest, ActionsAreSearchedOutsideTheFirstNodeAndExportedGraphsReplaceTheNodes) {
    DialogueData dialogue("d");
    dialogue._firstNode = Node(1, "a");
    // Placed on the first node on purpose: ContainsAction must not see it there, while the action
    // on node 2 is found.
    dialogue._firstNode.actions.push_back({"ChangeName", {}, {}, {}});
    dialogue._nodes = {Node(2, "b")};
    dialogue._nodes[0].actions.push_back({"CleanLog", {}, {}, {}});
    EXPECT_FALSE(dialogue.ContainsAction("ChangeName"));
    EXPECT_TRUE(dialogue.ContainsAction("CleanLog"));

    dialogue.SaveRuntimeData({});
    EXPECT_EQ(dialogue._nodes.size(), 1U) << "an empty export changes nothing";
    DialogueNodeData a = Node(7, "first a"), b = Node(8, "plain"), c = Node(9, "first c");
    // Two nodes claim to be first. The later one, 9, takes the place, and 7 is dropped instead of
    // joining the ordinary nodes, so 8 is left alone there.
    a.isFirst = c.isFirst = true;
    dialogue.SaveRuntimeData({a, b, c});
    EXPECT_EQ(dialogue.GetFirst().nodeId, 9) << "the last node marked first wins";
    ASSERT_EQ(dialogue._nodes.size(), 1U);
    EXPECT_EQ(dialogue._nodes[0].nodeId, 8);
    // Counts the first node as well: 9 and 8.
    EXPECT_EQ(dialogue.GetNodesWithText().size(), 2U);
}

TEST(DialogueDataTest, ArgumentsReadAsTheirTypesInTheInvariantFormatWhateverTheLanguage) {
    // A locale whose decimal separator is a comma must not change how "1.5" reads.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied into a string, because the pointer setlocale returns may be overwritten by the next
    // call.
    const std::string restore = previous ? previous : "C";
    // Where the system does not have this locale, setlocale changes nothing, and the expected
    // values stay the same.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");

    // Types and texts are matched by position. As the results show, 1 reads as an integer, 3 as a
    // truth value, 4 as a float and 2 as text, while 0 and the unknown 7 give no value. "  TRUE "
    // shows that spaces and case do not matter for a truth value.
    ActionWrapper action{"a", {1, 3, 4, 4, 7, 2, 0}, {"12", "  TRUE ", "1.5", "lots", "x", "text", "y"}, {}};
    action.ParseToObjects();
    // Restored before the first check, since a failed ASSERT leaves the test at once and would
    // carry the locale over into later tests.
    std::setlocale(LC_NUMERIC, restore.c_str());

    ASSERT_EQ(action.argumentsValues.size(), 7U);
    EXPECT_EQ(action.argumentsValues[0], ScriptValue(std::int32_t{12}));
    EXPECT_EQ(action.argumentsValues[1], ScriptValue(true));
    EXPECT_EQ(action.argumentsValues[2], ScriptValue(1.5f));
    EXPECT_EQ(action.argumentsValues[3], ScriptValue(0.0f)) << "a number that does not read gives 0";
    EXPECT_EQ(action.argumentsValues[4], ScriptValue()) << "an unknown type gives no value";
    EXPECT_EQ(action.argumentsValues[5], ScriptValue(std::string("text")));
    EXPECT_EQ(action.argumentsValues[6], ScriptValue());
    // ParseToObjects turns "lots" into 0, which looks like a real 0. ParseArgument returns an
    // empty optional for the same text, so the two can be told apart.
    EXPECT_FALSE(ParseArgument(ArgumentType::Float, &action.parsedArguments[3]).has_value())
        << "the loader can tell a bad number from a 0";

    // Starts with a 5 in returnValue, so the check shows that the empty text really replaced it.
    ConditionWrapper condition{"c", 2, 0, "", ScriptValue(std::int32_t{5})};
    condition.ParseStringToObject();
    EXPECT_EQ(condition.returnValue, ScriptValue(std::string())) << "an empty text, not an absent one";
    // Type 9 cannot be converted, so the value set on the next line must still be there after the
    // call.
    condition.valueType = 9;
    condition.returnValue = std::int32_t{5};
    condition.ParseStringToObject();
    EXPECT_EQ(condition.returnValue, ScriptValue(std::int32_t{5})) << "an unknown type keeps the value";
}

TEST(DialogueDataTest, PortraitsAreFoundByLowerCasedNameAndFallBackToTheDefaultFace) {
    DialoguePortraitsHolder holder;
    holder._portraits.push_back({.characterName = "player", .defaultPortrait = "p:default"});
    // Differs from the entry above in case alone, so both fall on the same lookup name. It has a
    // smile and the earlier entry has none, which shows whose faces are used.
    holder._portraits.push_back({.characterName = "Player", .defaultPortrait = "p:other"});
    holder._portraits.back().smilePortrait = "p:smile";
    holder._portraits.push_back({.characterName = "Tamara", .defaultPortrait = "t:default"});
    holder._portraits.back().smilePortrait = "t:smile";
    // Called after the last portrait is added, since the lookups below depend on it.
    holder.Initialize();

    EXPECT_EQ(holder.GetPortrait("Player", PortraitEmotions::Smile), "p:default")
        << "the later entry of one name is ignored, and an empty face falls back";
    EXPECT_EQ(holder.GetPortrait("tamara", PortraitEmotions::Smile), "t:smile");
    // 40 is outside the known emotions; the answer is the default face, the same as for an empty
    // one.
    EXPECT_EQ(holder.GetPortrait("tamara", static_cast<PortraitEmotions>(40)), "t:default");
    // An empty or unknown name gives an empty string, so the caller has to be ready for a speaker
    // without a face.
    EXPECT_EQ(holder.GetPortrait("", PortraitEmotions::Default), "");
    EXPECT_EQ(holder.GetPortrait("nobody", PortraitEmotions::Default), "");
}

// One dialogue carries all the faults, so the check has to go on after the first problem and
// report each with the node it belongs to.
TEST(DialogueDataTest, TheStructureCheckNamesEachFaultyNode) {
    DialogueData dialogue("broken");
    dialogue._firstNode = Node(1, "a", {2});
    dialogue._firstNode.isFirst = true;
    dialogue._firstNode.actions.push_back({"ChangeName", {}, {}, {}});
    // Node 2 leads back to the first node and on to 5, which does not exist, and a second node
    // repeats its id.
    dialogue._nodes = {Node(2, "b", {1, 5}), Node(2, "c"), Node(3, "d")};
    // "1,5" uses a decimal comma, which the invariant format does not accept as a float.
    dialogue._nodes[0].actions.push_back({"AwaitSeconds", {4}, {"1,5"}, {}});
    dialogue._nodes[0].actions.push_back({"NoSuchThing", {}, {}, {}});
    // One argument is given where the function takes two.
    dialogue._nodes[2].actions.push_back({"MoveEmployerToObject", {2}, {"Anna"}, {}});
    // Points to a node that exists, so the edge is sound and the fault lies in its condition:
    // ShowPlayer is a function without a truth value to test.
    dialogue._nodes[2].connections.push_back({2, {{"ShowPlayer", 0, 0, ""}}, ConditionPassType::Wait});

    const auto problems = CheckDialogue(dialogue);
    const auto has = [&](std::string_view text) {
        // Looks for a part of the message, so neither the order of the problems nor further ones
        // matter.
        return std::ranges::any_of(problems, [&](const std::string& p) { return p.find(text) != p.npos; });
    };
    EXPECT_TRUE(has("broken: node 1: a name entry on the first node"));
    EXPECT_TRUE(has("node 2: the id is used twice"));
    EXPECT_TRUE(has("node 2: an edge leads back to the first node"));
    EXPECT_TRUE(has("node 2: an edge leads to 5, which is no node"));
    EXPECT_TRUE(has("AwaitSeconds: argument 1 \"1,5\" does not read as Float"));
    EXPECT_TRUE(has("no dialogue function is named \"NoSuchThing\""));
    EXPECT_TRUE(has("node 3: MoveEmployerToObject takes 2 arguments"));
    EXPECT_TRUE(has("node 3: the condition \"ShowPlayer\" answers no truth value"));
}

TEST(ShippedDialoguesTest, EveryDialogueHoldsTogetherWithItsFacesAndItsLinesInEveryLanguage) {
    DialoguesLibrary library;
    std::vector<std::string> problems;
    library.Load(kContent / "design", problems);
    // Without this, an empty folder would let the loops below pass with nothing checked.
    ASSERT_FALSE(library.All().empty());

    std::vector<std::string> textProblems;
    const auto texts = LocalizationContainer::LoadFolder(kContent / "text", &textProblems);
    // ADD_FAILURE does not end the test, so one run lists every broken text and dialogue.
    for (const std::string& problem : textProblems) ADD_FAILURE() << problem;
    for (const std::string& problem : problems) ADD_FAILURE() << problem;

    const auto sprites = BakedSprites();
    ASSERT_FALSE(sprites.empty()) << "the art is baked with the build";
    const auto checkSprite = [&](const std::string& where, const std::string& sprite) {
        EXPECT_TRUE(sprites.contains(sprite)) << where << ": no sprite " << sprite;
    };
    for (const auto& actor : library.Portraits()._portraits) {
        // The default face has to exist because GetPortrait falls back to it whenever another face
        // is empty.
        EXPECT_FALSE(actor.defaultPortrait.empty()) << actor.characterName << " has no default face";
        for (int emotion = 0; emotion <= 17; ++emotion) {
            // Field may return null, and an empty face is allowed because the default stands in
            // for it; just the pictures that are named must be baked.
            const std::string* face = actor.Field(static_cast<PortraitEmotions>(emotion));
            if (face && !face->empty()) checkSprite(actor.characterName, *face);
        }
    }
    for (const DialogueData* dialogue : library.All()) {
        // Nodes() does not include the first node, so it is put in front by hand; otherwise its
        // pictures and lines would go unchecked.
        std::vector<const DialogueNodeData*> nodes{&dialogue->GetFirst()};
        for (const DialogueNodeData& node : dialogue->Nodes()) nodes.push_back(&node);
        for (const DialogueNodeData* node : nodes) {
            const std::string where = dialogue->Name() + ": node " + std::to_string(node->nodeId);
            for (const ActionWrapper& action : node->actions) {
                // Also guards the front() call below, which is undefined on an empty vector.
                if (action.parsedArguments.empty()) continue;
                const std::string& picture = action.parsedArguments.front();
                // The two Show calls for illustrations and episode ends name a sprite in their
                // first argument. ShowBackground does so only with a second argument that reads as
                // true: {"x", "true"} is checked, {"x", "false"} or {"x"} is not. An unreadable
                // second argument gives an empty optional, which does not equal true.
                const bool shows =
                    action.actionName == "ShowIllustration" || action.actionName == "ShowEpisodeEnd" ||
                    (action.actionName == "ShowBackground" && action.parsedArguments.size() == 2 &&
                     ParseArgument(ArgumentType::Bool, &action.parsedArguments[1]) == ScriptValue(true));
                if (shows) checkSprite(where, picture);
            }
            // A node without source text shows no line, so no translation is asked for.
            if (node->text.empty()) continue;
            // Language values are walked as the numbers from 0 up to kLanguageCount, so a newly
            // counted language is checked without a change here.
            for (int id = 0; id < kLanguageCount; ++id) {
                std::string line;
                EXPECT_TRUE(texts.TryGetDialogueLocalization(dialogue->Name(), node->nodeId,
                                                             static_cast<LocalizationLanguage>(id), line))
                    << DialogueTextKey(dialogue->Name(), node->nodeId) << " has no "
                    << LanguageCode(static_cast<LocalizationLanguage>(id)) << " line";
            }
        }
    }
}
