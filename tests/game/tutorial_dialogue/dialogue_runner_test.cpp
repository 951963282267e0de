// The dialogue runner on its real screen: one search for the next node at a time, skips that end on any
// graph, a closing that runs once and brings customers back only by day, answers beyond the buttons, and
// conditions without a function.
#include "../framework_windows/windows_fixture.h"
#include "support/free_tutorial.h"

#include "engine/core/log.h"
#include "engine/data/template_instantiator.h"
#include "engine/graphics/camera.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/expressions/expressions_holder.h"
#include "game/framework/seams/i_dialogue_registrable.h"
#include "game/framework/widgets/i_identified_objects_container.h"
#include "game/startup/design/levels_handler.h"
#include "game/startup/player/player_data.h"
#include "game/startup/save/serialized_player.h"
#include "game/tutorial/dialogue/dialogue_runner.h"
#include "game/tutorial/dialogue/dialogue_ui.h"
#include "game/tutorial/dialogue/dialogues_library.h"
#include "game/tutorial/dialogue/i_dialogue_stage.h"

#include <gtest/gtest.h>

using namespace veloria;

namespace {

// Stands in for the game around the dialogue: it counts the runner's calls, and a test sets day to
// choose what IsDay answers.
class Stage final : public IDialogueStage {
public:
    void PauseRuntimeCounters() override { ++pauses; }
    void UnpauseRuntimeCounters() override { ++resumes; }
    void SpawnCustomersAfterDialogue() override { ++spawns; }
    [[nodiscard]] bool IsDay() const override { return day; }
    int pauses = 0, resumes = 0, spawns = 0;
    bool day = true;
};

class Tutorial final : public veloria::testing::FreeTutorial {
public:
    // Reports success for whatever step is asked for and keeps its name, so a test can tell that
    // no step was requested by finding the list empty.
    bool TryToStartTutorial(std::string_view step) override {
        started.emplace_back(step);
        return true;
    }
    std::vector<std::string> started;
};

class NoObjects final : public IIdentifiedObjectsContainer {
public:
    void Register(IdentifiedObject&) override {}
    void Unregister(IdentifiedObject&) override {}
    // Lookups find no object here, so the dialogues in these tests must not depend on an
    // identified object being present.
    [[nodiscard]] IdentifiedObject* Get(UIElements) const override { return nullptr; }
    [[nodiscard]] IdentifiedObject* Get(std::string_view) const override { return nullptr; }
    [[nodiscard]] std::vector<IdentifiedObject*> Get(std::span<const std::string>) const override {
        return {};
    }
    void ResetStates() override {}
};

/// Builds the bubbles of the chat log from the content folder, as the game does.
class Instantiator final : public engine::ITemplateInstantiator {
public:
    explicit Instantiator(engine::BuildContext& context) : _context(context) {}
    engine::Node* Instantiate(std::string_view name, engine::Node& parent) override {
        std::string error;
        auto parsed =
            engine::ParseMarkup("<Use template=\"" + std::string(name) + "\"/>", "bubble.xml", &error);
        // A name whose markup does not parse yields null; the parser's message stays in the local
        // string and is not passed on.
        if (!parsed) return nullptr;
        // Each parsed element gets its own heap allocation, so the reference given to the builder
        // keeps its address when the vector grows, and the element lives as long as this
        // instantiator.
        _documents.push_back(std::make_unique<engine::MarkupElement>(std::move(*parsed)));
        return &engine::TemplateBuilder::Build(parent, *_documents.back(), _context);
    }

private:
    engine::BuildContext& _context;
    std::vector<std::unique_ptr<engine::MarkupElement>> _documents;
};

/// A node: its line (empty for none), its answers flag and its edges (target, pass type, condition name).
struct NodeSpec {
    std::int32_t id;
    std::string line;
    // The pass type is the integer value of ConditionPassType: 0 is the And edge and 2 the Wait
    // edge of the tests below. An empty condition name makes the edge unconditional.
    std::vector<std::tuple<std::int32_t, int, std::string>> edges;
    bool answer = false;
    std::vector<std::string> actions;
};

class DialogueRunnerTest : public veloria::testing::WindowsTest {
protected:
    DialogueRunnerTest() {
        // Provided before the screen is built and the runner is started, so the service is already
        // in the runtime when a chat bubble is needed.
        runtime.Provide<engine::ITemplateInstantiator>(instantiator);
        auto& cameraNode = scene().CreateRoot("mainCam");
        camera = &cameraNode.AddComponent<engine::Camera>();
        // The closing test expects exactly this size back after the dialogue has changed it.
        camera->SetOrthographicSize(12);
        SerializedPlayer player;
        player.Experience = 40;
        // Past the first level on purpose: the closing test relies on it when it expects that no
        // tutorial step follows.
        player.CurrentLevel = 2;
        PlayerData::Deserialize(levels, &player);
        screen = &Build("ui/dialogue/dialogue_screen");
        runner = screen->GetComponentInChildren<DialogueRunner>(true);
        runner->Inject(tutorial, stage, objects, library, {camera});
        for (auto* registrable : scene().FindComponents<IDialogueRegistrable>(true)) registrable->Register();
        runner->InitializeSystem();
        ExpressionsHolder::RegisterFunction("SpawnVisitor", listener, [this](const ScriptArguments&) {
            ++actionsRun;
            return ScriptValue{};
        });
        // The function reads ready through the captured fixture at each call, so a test can flip
        // the flag while a search is already waiting on it.
        ExpressionsHolder::RegisterFunction("WaitForVisitors", listener,
                                            [this](const ScriptArguments&) { return ScriptValue(ready); });
        EventsHolder<OnEndEpisode>::Subscribe(listener,
                                              std::function([this](const OnEndEpisode&) { ++ends; }));
    }
    // The destructor body runs before the members are destroyed, so the stage, tutorial, objects
    // and library given to Inject still exist while the runner shuts down.
    ~DialogueRunnerTest() override { runner->Dispose(); }

    // Builds the graph that Start then hands to the runner. The list must hold at least one node,
    // because the first spec is taken without a check and stored apart as the opening node; the
    // others go to _nodes in their given order.
    DialogueData& Dialogue(std::vector<NodeSpec> specs) {
        data = std::make_unique<DialogueData>("test");
        const auto make = [](const NodeSpec& spec) {
            DialogueNodeData node;
            node.nodeId = spec.id;
            node.author = "player";
            node.text = spec.line;
            node.localizedText = spec.line;
            node.IsAnswer = spec.answer;
            for (const auto& [target, pass, condition] : spec.edges) {
                ConnectionData edge{target, {}, static_cast<ConditionPassType>(pass)};
                if (!condition.empty()) edge.conditions.push_back({condition, 0, 0, ""});
                node.connections.push_back(edge);
            }
            for (const auto& action : spec.actions) node.actions.push_back({action, {}, {}, {}});
            return node;
        };
        data->_firstNode = make(specs.front());
        data->_firstNode.isFirst = true;
        for (std::size_t i = 1; i < specs.size(); ++i) data->_nodes.push_back(make(specs[i]));
        return *data;
    }
    void Start() {
        // The runner receives a plain pointer, while the fixture keeps ownership. The texts are
        // restored after this call and before StartDialogue, so that the first line shown is
        // already the one from the spec.
        runner->SetData(data.get());
        // No text is loaded here: the lines keep what the specs gave them.
        for (auto& node : data->_nodes) node.localizedText = node.text;
        // The opening node is not part of _nodes, so the loop above does not reach it.
        data->GetFirst().localizedText = data->GetFirst().text;
        runner->StartDialogue();
        Play(1);  // the first line is typed out
    }
    /// A tap on the continue area once the line is typed out; the next line has time to be typed too.
    void Tap() {
        runner->StartNextNode();
        Play(1);
    }
    // A missing button counts as not shown, and so does one whose parent is inactive.
    [[nodiscard]] bool EndShown() const {
        const engine::Node* end = screen->Find("Responses/EndButton");
        return end && end->ActiveInHierarchy();
    }

    Instantiator instantiator{context};
    LevelsHandler levels{{10, 30, 60}};
    engine::Camera* camera = nullptr;
    Stage stage;
    Tutorial tutorial;
    NoObjects objects;
    DialoguesLibrary library;
    engine::Node* screen = nullptr;
    DialogueRunner* runner = nullptr;
    std::unique_ptr<DialogueData> data;
    bool ready = false;
    int actionsRun = 0;
    int ends = 0;
};

}  // namespace

TEST_F(DialogueRunnerTest, TapsDuringAWaitStartTheNextNodeOnceAndASkipCancelsTheWait) {
    Dialogue({{1, "a", {{2, 2, "WaitForVisitors"}}}, {2, "b", {}, false, {"SpawnVisitor"}}});
    Start();
    // The edge to node 2 waits while ready is false, so these five taps, a second apart, all fall
    // into the same search. Were each tap to start its own, node 2's action could run up to five
    // times once ready turns true.
    for (int i = 0; i < 5; ++i) Tap();
    EXPECT_TRUE(runner->IsSearching());
    ready = true;
    Play(0.2f);
    EXPECT_EQ(runner->CurrentNode()->nodeId, 2);
    EXPECT_EQ(actionsRun, 1) << "the node after the wait starts once, however often the player tapped";

    // Lowered again before the second run; otherwise the wait would be over at the first tap and
    // the skip would have no search to cancel.
    ready = false;
    Dialogue({{1, "a", {{2, 2, "WaitForVisitors"}}}, {2, "b", {}, false, {"SpawnVisitor"}}});
    actionsRun = 0;
    Start();
    Tap();
    runner->Skip();
    ready = true;
    // Half a second with the condition now true gives a search that survived the skip enough time
    // to start node 2 and raise the count.
    Play(0.5f);
    EXPECT_EQ(actionsRun, 0) << "the cancelled search runs nothing";
    EXPECT_TRUE(EndShown());
}

TEST_F(DialogueRunnerTest, TheSkipWalkEndsOnALoopAndOnAMissingTarget) {
    struct Case {
        const char* name;
        // In the loop 1, 2, 3, 2 the walk stops at 3, whose only edge leads back to a visited
        // node. In the second graph node 2 points to 9, which does not exist, so the walk stays at
        // 2.
        std::vector<NodeSpec> graph;
        std::int32_t last;
    };
    const std::vector<Case> cases{
        {"a loop", {{1, "a", {{2, 0, ""}}}, {2, "b", {{3, 0, ""}}}, {3, "c", {{2, 0, ""}}}}, 3},
        {"a conditional edge to no node", {{1, "a", {{2, 0, ""}}}, {2, "b", {{9, 1, "WaitForVisitors"}}}}, 2},
    };
    // Makes the condition on the edge to node 9 true, so that the walk ends because of the missing
    // target and not because the edge is closed.
    ready = true;
    for (const Case& c : cases) {
        Dialogue(c.graph);
        Start();
        runner->Skip();
        Frame();
        // Leaves the test on null, since the next line reads through the pointer.
        ASSERT_NE(runner->CurrentNode(), nullptr) << c.name;
        EXPECT_EQ(runner->CurrentNode()->nodeId, c.last) << c.name;
        EXPECT_TRUE(EndShown()) << c.name;
        runner->CloseDialogue();
        // Lets the closing finish before the next case replaces the graph.
        Play(1.5f);
    }
}

TEST_F(DialogueRunnerTest, ClosingRunsOnceBringsCustomersBackOnlyByDayAndGivesTheCameraBack) {
    // Moved to a place of its own, so that the check after closing compares against a position
    // this test chose.
    camera->GetNode().SetWorldPosition({3, 4});
    for (const bool day : {true, false}) {
        stage.day = day;
        stage.spawns = 0;
        ends = 0;
        Dialogue({{1, "a", {}}});
        Start();
        // The open dialogue widens the view from the fixture's 12 to 25; closing has to undo that.
        EXPECT_EQ(camera->OrthographicSize(), 25);
        Tap();
        ASSERT_TRUE(EndShown());
        runner->CloseDialogue();
        // The second call comes before any frame has run and the third half a second into the
        // closing; neither may raise the end event or spawn customers again.
        runner->CloseDialogue();
        Play(0.5f);
        runner->CloseDialogue();
        Play(1.0f);
        EXPECT_FALSE(DialogueRunner::IsRunning());
        EXPECT_EQ(ends, 1) << "a second press of the end button closes nothing more";
        EXPECT_EQ(stage.spawns, day ? 1 : 0) << (day ? "by day" : "at night the salon stays closed");
        EXPECT_EQ(camera->OrthographicSize(), 12);
        EXPECT_EQ(camera->GetNode().WorldPosition(), (engine::Vec2{3, 4}));
        // These counters are not reset between the day and the night pass, so equality after both
        // means that each pass resumed as often as it paused.
        EXPECT_EQ(stage.pauses, stage.resumes);
    }
    EXPECT_TRUE(tutorial.started.empty()) << "past the first level no tutorial step follows";
}

TEST_F(DialogueRunnerTest, AnswersBeyondTheButtonsAreLeftOutAndAConditionWithoutAFunctionIsFalse) {
    // Taken as a baseline, so that only errors logged from here on are counted.
    const auto errors = engine::log::ErrorCount();
    Dialogue({{1, "a", {{2, 0, ""}, {3, 0, ""}, {4, 0, ""}, {5, 0, ""}}},
              {2, "one", {}, true},
              {3, "two", {}, true},
              {4, "three", {}, true},
              {5, "four", {}, true}});
    Start();
    Tap();
    // Node 1 leads to four answers, and the offered list must be cut to the number of buttons.
    EXPECT_EQ(runner->OfferedAnswers().size(), runner->AnswerButtons().size());
    EXPECT_EQ(engine::log::ErrorCount(), errors + 1) << "the extra answer is reported";
    runner->CloseDialogue();
    Play(1.5f);

    // An And edge on a function nobody registered is passed over; a Wait on it does not hold the dialogue.
    Dialogue({{1, "a", {{2, 0, "NoSuchFunction"}, {3, 0, ""}}},
              {2, "b", {}},
              {3, "c", {{4, 2, "NoSuchFunction"}}},
              {4, "d", {}}});
    Start();
    Tap();
    // The first edge's condition is false for want of a function, so the search moves on to the
    // unconditional edge and reaches 3 instead of 2.
    EXPECT_EQ(runner->CurrentNode()->nodeId, 3);
    Tap();
    // A registered function returning false would keep this Wait edge pending, as in the first
    // test; with no function at all, one tap is enough to reach node 4.
    EXPECT_EQ(runner->CurrentNode()->nodeId, 4);
}
