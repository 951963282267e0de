/*
 * Plays one dialogue at a time on its screen. Play hands the data to SetData and then
 * StartDialogue, which starts the first node; each tap goes through StartNextNode to Advance,
 * which searches the edges and plays the next node, offers answers or shows the end. The end
 * button leads to Close, which gives the game its view and objects back. The process-wide running
 * flag, _searching, _closing and _requestedSkip keep these paths from overlapping, and the search
 * and the closing each have their own cancellation source. InitializeSystem must run before the
 * buttons and events have any effect.
 */
#include "game/tutorial/dialogue/dialogue_runner.h"

#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/data/component_registry.h"
#include "engine/graphics/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/tasks/scheduler.h"
#include "engine/text/case_mapping.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_resources.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/goal_events.h"
#include "game/framework/events/window_events.h"
#include "game/framework/localization/localization.h"
#include "game/framework/localization/localize.h"
#include "game/framework/seams/i_tutorial_service.h"
#include "game/framework/widgets/i_identified_objects_container.h"
#include "game/framework/widgets/identified_object.h"
#include "game/framework/windows/button_action.h"
#include "game/framework/windows/popup_window.h"
#include "game/framework/windows/window_gates.h"
#include "game/goals/todo/to_do_list.h"
#include "game/hud/popups/rename/rename_window.h"
#include "game/startup/player/player_data.h"
#include "game/tutorial/dialogue/dialogue_functions.h"
#include "game/tutorial/dialogue/dialogue_long_actions.h"
#include "game/tutorial/dialogue/dialogue_ui.h"
#include "game/tutorial/dialogue/dialogues_library.h"
#include "game/tutorial/dialogue/i_dialogue_stage.h"
#include "game/tutorial/node_states/node_state_helpers.h"

#include <algorithm>
#include <array>
#include <set>

namespace veloria {

VELORIA_COMPONENT(DialogueRunner);

namespace {

// Held for the process and not per runner, so that the static IsRunning and the window gate can
// read it without an instance.
struct RunningFlag {
    bool running = false;
};

void SetRunning(bool running) { engine::Global<RunningFlag>::Get().running = running; }

const std::array<std::string, 2> kObjectsToHide{"Customers", "Employees"};
// The order counts: Skip walks it and offers the first entry that the dialogue contains and that
// is registered.
constexpr std::array kNameEntries{"ChangeName", "ChangeSalonName", "ChangePetName"};

void Invoke(std::string_view name, ScriptArguments arguments = {}) {
    ExpressionsHolder::InvokeFunction(name, arguments);
}

// Null is accepted, so the panels and buttons can be left unset without a test at each call.
void SetActive(engine::Component* component, bool active) {
    if (component) component->GetNode().SetActive(active);
}

// Splits at commas, trims spaces and drops empty pieces: "Hud, Map ,,Shop" gives "Hud", "Map" and
// "Shop". Only spaces are trimmed, so a tab would stay part of a name.
std::vector<std::string> SplitNames(std::string_view names) {
    std::vector<std::string> split;
    while (!names.empty()) {
        const std::size_t comma = names.find(',');
        std::string_view name = names.substr(0, comma);
        while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
        while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
        if (!name.empty()) split.emplace_back(name);
        // Without a comma, substr above has already taken the whole rest, and comma + 1 would wrap
        // to 0 and loop over the same text again.
        if (comma == std::string_view::npos) break;
        names.remove_prefix(comma + 1);
    }
    return split;
}

}  // namespace

bool DialogueRunner::IsRunning() { return engine::Global<RunningFlag>::Get().running; }

void DialogueRunner::Inject(ITutorialService& tutorial, IDialogueStage& stage,
                            IIdentifiedObjectsContainer& objects, DialoguesLibrary& library,
                            engine::Named<engine::Camera, "mainCam"> camera) {
    _tutorialService = &tutorial;
    _stage = &stage;
    _identifiedObjectsContainer = &objects;
    _library = &library;
    _mainCam = camera.value;
}

void DialogueRunner::OnCreate() {
    // The answer buttons sit in the answers panel's first child, from the first on.
    if (_responsesContainer && !_responsesContainer->GetNode().Children().empty()) {
        // The order of the children becomes the order of _buttons, and ShowResponses puts answer i
        // on button i.
        engine::Node& answers = *_responsesContainer->GetNode().Children().front();
        for (const auto& child : answers.Children())
            if (auto* button = child->GetComponent<ResponseButton>()) _buttons.push_back(button);
    }
    if (_screen) _screen->SetEnabled(false);
    SetActive(_endButton, false);
}

void DialogueRunner::OnDestroy() {
    Dispose();
    Unregister();
}

bool DialogueRunner::InitializeSystem() {
    // This handler is not permanent: HidePanels swaps it for fast-forwarding, and ShowPanels sets
    // it again.
    if (_continueButton) _continueButton->SetClickHandler([this] { StartNextNode(); });
    if (_skipDialogueButton) ButtonAction::Set(*_skipDialogueButton, [this] { Skip(); });
    if (_endButton) {
        _endButton->OnClick([this] { CloseDialogue(); });
        _endButton->SetText(Localize("CONTINUE"));
    }
    _subscriptions.push_back(
        EventsHolder<veloria::OnOpenPopupWindow>::Subscribe(*this, &DialogueRunner::OnOpenPopupWindow));
    _subscriptions.push_back(
        EventsHolder<veloria::OnToDoListCompleted>::Subscribe(*this, &DialogueRunner::OnToDoListCompleted));
    _subscriptions.push_back(
        EventsHolder<veloria::OnToDoListTaken>::Subscribe(*this, &DialogueRunner::OnToDoListTaken));
    // The lambda captures nothing, so the gate does not depend on this runner staying alive.
    WindowGates::Get().isDialogueRunning = [] { return DialogueRunner::IsRunning(); };
    // The canvases to hide are found by name once the scene is whole.
    const auto names = SplitNames(_canvasesToHide);
    for (engine::Scene* scene : GetRuntime().GetScenes().Loaded())
        for (engine::Canvas* canvas : scene->FindComponents<engine::Canvas>(true))
            if (std::ranges::find(names, canvas->GetNode().Name()) != names.end())
                _canvases.push_back(canvas);
    for (const std::string& name : names)
        if (std::ranges::none_of(_canvases, [&](engine::Canvas* c) { return c->GetNode().Name() == name; }))
            engine::log::Error("The dialogue screen hides the canvas {}, which the scene does not have",
                               name);
    return true;
}

void DialogueRunner::Dispose() {
    // Both tasks work on this object's members, so they are cancelled before the rest is taken
    // down.
    _endDialogueCts.Cancel();
    CancelSearch();
    SetRunning(false);
    for (engine::Subscription& subscription : _subscriptions) subscription.Dispose();
    _subscriptions.clear();
    Unregister();
}

void DialogueRunner::Register() {
    RegisterDialogueFunction("ShowDialogueUI", *this, [this](const ScriptArguments&) {
        ShowPanels();
        return ScriptValue{};
    });
    RegisterDialogueFunction("HideDialogueUI", *this, [this](const ScriptArguments&) {
        HidePanels();
        return ScriptValue{};
    });
    RegisterDialogueFunction("ShowBackground", *this, [this](const ScriptArguments& arguments) {
        ShowBackground(std::get<std::string>(arguments[0]), std::get<bool>(arguments[1]));
        return ScriptValue{};
    });
    RegisterDialogueFunction("ShowIllustration", *this, [this](const ScriptArguments& arguments) {
        ShowIllustration(std::get<std::string>(arguments[0]));
        return ScriptValue{};
    });
}

void DialogueRunner::Unregister() {
    UnregisterDialogueFunctions({"ShowDialogueUI", "HideDialogueUI", "ShowBackground", "ShowIllustration"});
}

void DialogueRunner::Play(std::string_view name) {
    // An unknown name returns before SetData, so a dialogue already on screen goes on undisturbed.
    DialogueData* data = _library ? _library->Find(name) : nullptr;
    if (!data) {
        engine::log::Error("The dialogue {} is not in the dialogues folder", name);
        return;
    }
    SetData(data);
    StartDialogue();
}

void DialogueRunner::OnToDoListTaken(const veloria::OnToDoListTaken& taken) {
    if (taken.List && taken.List->HasStartDialogue()) Play(taken.List->StartDialogue);
}

void DialogueRunner::OnToDoListCompleted(const veloria::OnToDoListCompleted& completed) {
    if (completed.List && completed.List->HasEndDialogue()) Play(completed.List->EndDialogue);
}

void DialogueRunner::OnOpenPopupWindow(const veloria::OnOpenPopupWindow& opened) {
    if (!IsRunning() || !opened.Window) return;
    // Other popups are hidden as they open, but the rename window has to stay: the name entries
    // need it, and after a skip SkipDialogue runs only as the action appended to it.
    if (dynamic_cast<RenameWindow*>(opened.Window)) return;
    opened.Window->Hide();
}

void DialogueRunner::SetData(DialogueData* data) {
    // Null is stored as well; StartDialogue then returns without playing.
    _data = data;
    if (!data) return;
    if (const Localization* texts = Localization::Instance())
        data->Initialize(texts->Container(), texts->CurrentLanguage().Value());
    else
        data->Index();
}

void DialogueRunner::SetTimeScale(float scale) { GetRuntime().GetTime().SetTimeScale(scale); }

// Both steps belong together. A cancelled Advance does not reach the line that clears _searching,
// and with the flag left set StartNextNode would ignore every further tap.
void DialogueRunner::CancelSearch() {
    _searchCts.Reset();
    _searching = false;
}

void DialogueRunner::SetObjectsActive(bool active) {
    if (!_identifiedObjectsContainer) return;
    for (IdentifiedObject* object : _identifiedObjectsContainer->Get(kObjectsToHide))
        object->SetActive(active);
}

void DialogueRunner::SetCanvasesEnabled(bool enabled) {
    if (!enabled) {
        // The states are saved only when none are held. If one dialogue replaces another, the
        // canvases are already off; saving again would record them all as off, and closing would
        // leave them hidden.
        if (_canvasesWereOn.empty())
            for (engine::Canvas* canvas : _canvases) _canvasesWereOn.push_back(canvas->Enabled());
        for (engine::Canvas* canvas : _canvases) canvas->SetEnabled(false);
        return;
    }
    // States match canvases by position, so a canvas that was off before the dialogue stays off
    // after it.
    for (std::size_t i = 0; i < _canvases.size() && i < _canvasesWereOn.size(); ++i)
        _canvases[i]->SetEnabled(_canvasesWereOn[i]);
    _canvasesWereOn.clear();
}

// With 0 the log reaches the bottom of its area (anchor y of 1); with 0.25 the anchor is 0.75 and
// the lowest quarter is left free for the answers.
void DialogueRunner::SetLogBottom(float anchor) {
    engine::RectTransform* rect = _answersLog ? _answersLog->MainRT() : nullptr;
    if (!rect) return;
    // Anchors count down from the top: the bottom edge sits `anchor` of the area above the bottom.
    rect->SetAnchors(rect->AnchorMin(), {rect->AnchorMax().x, 1 - anchor});
}

void DialogueRunner::SetLogVisible(bool visible) {
    engine::CanvasGroup* group = _answersLog ? _answersLog->Group() : nullptr;
    if (!group) return;
    group->SetAlpha(visible ? 1.0f : 0.0f);
    // Goes with the alpha, because a group that is merely transparent would still catch the taps
    // meant for what lies under it.
    group->SetBlocksRaycasts(visible);
}

void DialogueRunner::StartDialogue() {
    if (!_data || PlayerData::CurrentExperience() == 0) {
        if (!_data || !IsRunning()) SetRunning(false);
        return;
    }
    // Read before the flag is set below; it tells a fresh start from a dialogue that replaces
    // another, which decides whether the camera view is saved.
    const bool wasRunning = IsRunning();
    node_states::HideAllWindows();
    SetTimeScale(1);
    _requestedSkip = false;
    CancelSearch();
    // A new dialogue replaces one that is closing: its closing steps do not run over the new one.
    _endDialogueCts.Reset();
    _closing = false;
    Invoke("ForceStopLongActions");
    SetRunning(true);
    if (_tutorialService) _tutorialService->StopTutorial();
    if (_screen) _screen->SetEnabled(true);
    SetLogBottom(0);
    Invoke("RemoveAllVisitors");
    SetTimeScale(1);
    EventsHolder<OnStartEpisode>::Invoke({});
    ShowBackground("", false);
    if (_answersLog) _answersLog->Clean();
    SetLogVisible(true);
    SetCanvasesEnabled(false);
    SetActive(_responsesContainer, true);

    _currentNode = &_data->GetFirst();
    Invoke("ShowPlayer", {false});
    if (_stage) _stage->PauseRuntimeCounters();
    SetObjectsActive(false);
    if (_mainCam) {
        // The view to come back to is the game's, not that of a dialogue this one replaces.
        if (!wasRunning || !_prevZoom) {
            // Say the game's size is 8 and the dialogue's is 5: saving again when a second
            // dialogue replaces the first would store 5, and Close would leave the game in the
            // dialogue's view.
            _prevZoom = _mainCam->OrthographicSize();
            _prevPosition = _mainCam->GetNode().WorldPosition();
        }
        _mainCam->GetNode().SetWorldPosition({_cameraX, _cameraY});
        _mainCam->SetOrthographicSize(_cameraSize);
    }
    DialogueNodeData& first = *_currentNode;
    StartNode(first);
    // An action of the first node may have started something else, and then its line must not
    // appear in the new log.
    if (_currentNode == &first) LogNode(first);
    SetActive(_continueButton, true);
    SetActive(_skipDialogueButton, true);
    EventsHolder<OnDialogueStart>::Invoke({_data->Name()});
}

void DialogueRunner::Test() {
    SetData(_data);
    StartDialogue();
}

void DialogueRunner::LogNode(DialogueNodeData& node, bool typed) {
    if (!_answersLog) return;
    const engine::RectTransform* rect = _header ? _header->RT() : nullptr;
    _answersLog->Log(node, rect ? rect->SizeDelta().x : 0, typed);
}

// Runs the node's actions in order and then chooses by its text: a line sets the header, a picture
// waits, and an empty node moves on. It does not log the line; the callers do that, so a new
// caller has to log as well.
void DialogueRunner::StartNode(DialogueNodeData& node) {
    SetRunning(true);
    ShowPanels();
    const DialogueData* data = _data;
    for (ActionWrapper& action : node.actions) {
        InvokeDialogueAction(action);
        // An action may have started another dialogue or closed this one.
        if (_data != data || _currentNode != &node) return;
    }
    HideResponses();
    if (node.localizedText.empty()) {
        // A picture waits in the log for a tap; a node without one goes straight on.
        if (node.HasAction("ShowIllustration")) return;
        SetActive(_bgFill, false);
        // The argument false leaves the skip button as it stands, so a chain of nodes without text
        // can still be skipped.
        HidePanels(false);
        // Must precede StartNextNode, which spends its call on completing a line that is still
        // being typed and then returns; the dialogue would stop at this empty node until a tap.
        if (_answersLog) _answersLog->FinishTyping();
        StartNextNode();
        return;
    }
    SetActive(_bgFill, true);
    if (_header) _header->Show(node.author, node.emotion);
}

// Replaces the node's text in the data itself, so it has to run before LogNode. If the two texts
// are "New equipment:" and "chair", the line becomes "New equipment: CHAIR". Without the action,
// or with an empty argument, the node keeps its own text.
void DialogueRunner::ShowEquipmentLine(DialogueNodeData& node) {
    const ActionWrapper* action = node.FindAction("ShowEquipmentWindow");
    if (!action || action->parsedArguments.empty() || action->parsedArguments.front().empty()) return;
    node.localizedText =
        Localize("NEW_EQUIPMENT") + " " + engine::UpperCase(Localize(action->parsedArguments.front()), "");
}

void DialogueRunner::StartNextNode() {
    // _searching keeps a second tap from starting another search from the same node, which matters
    // most while a wait condition holds the first one for many frames.
    if (!IsRunning() || _searching || _closing) return;
    // A tap while a line is being typed shows it whole first.
    if (_answersLog && _answersLog->FinishTyping()) return;
    _searching = true;
    _searchCts.Reset();
    GetRuntime().GetScheduler().Start(*this, Advance(_searchCts.Token()));
}

engine::Task<> DialogueRunner::Advance(engine::CancellationToken token) {
    const Choice choice = co_await GetNextNodes(token);
    // Cleared before StartNode, since a node without text calls StartNextNode from there and would
    // be turned away while the flag is set.
    _searching = false;
    if (_requestedSkip || choice.empty()) {
        ShowDialogueEnd();
        co_return;
    }
    // Buttons appear only for two or more nodes. A single answer is played straight away like an
    // ordinary line.
    if (choice.size() > 1) {
        ShowResponses(choice);
        co_return;
    }
    _currentNode = choice.front();
    if (!_currentNode) co_return;  // a conditional edge to no node: the next tap ends the dialogue
    DialogueNodeData& node = *_currentNode;
    StartNode(node);
    if (_currentNode != &node) co_return;
    ShowEquipmentLine(node);
    LogNode(node);
}

// Takes the edges in order and stops at the first that decides. A conditional edge that holds wins
// at once, even over answers already collected. Unconditional answers are gathered, and a plain
// node counts only while none has been found: targets answer 3, plain 4, answer 5 give {3, 5},
// while plain 4, answer 5 gives {4}. An empty result means the dialogue has nowhere to go.
DialogueRunner::Search DialogueRunner::FindNextNodes() {
    Search search;
    if (!_currentNode || !_data) return search;
    for (const ConnectionData& connection : _currentNode->connections) {
        if (!connection.conditions.empty()) {
            // A copy, because evaluating a condition converts its value in place and the edge is
            // const here.
            std::vector<ConditionWrapper> conditions = connection.conditions;
            const auto holds = [](ConditionWrapper& c) { return EvaluateDialogueCondition(c); };
            switch (connection.passType) {
                case ConditionPassType::And:
                    if (std::ranges::all_of(conditions, holds))
                        return {{_data->GetNode(connection.nextNodeId)}, nullptr};
                    break;
                case ConditionPassType::Or:
                    if (std::ranges::any_of(conditions, holds))
                        return {{_data->GetNode(connection.nextNodeId)}, nullptr};
                    break;
                case ConditionPassType::Wait:
                    // The search never goes past a wait.
                    return {{}, &connection};
            }
            continue;
        }
        DialogueNodeData* target = _data->GetNode(connection.nextNodeId);
        // A missing target is passed over here, whereas a conditional edge that holds returns it
        // as a null entry; callers must therefore test the entry as well as the size.
        if (!target) continue;
        if (target->IsAnswer)
            search.choice.push_back(target);
        else if (search.choice.empty())
            return {{target}, nullptr};
    }
    return search;
}

engine::Task<DialogueRunner::Choice> DialogueRunner::GetNextNodes(engine::CancellationToken token) {
    const Search search = FindNextNodes();
    if (!search.wait) co_return search.choice;
    // Copies: the current node may move while this search waits.
    const std::int32_t target = search.wait->nextNodeId;
    std::vector<ConditionWrapper> conditions = search.wait->conditions;
    // Conditions are waited for one after another, with one try per frame, and one that has held
    // is not asked again. If the first holds at frame 10 and the second at frame 25, the wait ends
    // at 25 even if the first has become false since.
    for (ConditionWrapper& condition : conditions) {
        // A condition without a function never holds; waiting on it would hold the dialogue for good, so it
        // lets the wait pass.
        if (!ExpressionsHolder::IsRegistered(condition.actionName)) continue;
        while (!EvaluateDialogueCondition(condition)) co_await engine::NextFrame(token);
    }
    co_return Choice{_data ? _data->GetNode(target) : nullptr};
}

// Used by the skip, which cannot pause: a wait counts as passed and its conditions are not
// evaluated. A wait is found only when _data is set, so _data needs no test here.
DialogueRunner::Choice DialogueRunner::GetNextNodesSynchronously() {
    const Search search = FindNextNodes();
    if (search.wait) return Choice{_data->GetNode(search.wait->nextNodeId)};
    return search.choice;
}

void DialogueRunner::ShowResponses(const Choice& answers) {
    SetActive(_responsesContainer, true);
    if (_responsesContainer && !_responsesContainer->GetNode().Children().empty())
        _responsesContainer->GetNode().Children().front()->SetActive(true);
    // The continue and skip buttons go away while answers are offered, so the player can go on
    // only by choosing; HideResponses brings skip back.
    SetActive(_continueButton, false);
    SetActive(_endButton, false);
    SetLogBottom(kAnswersAnchor);
    _offered.clear();
    for (std::size_t i = 0; i < answers.size(); ++i) {
        // With 5 answers and 4 buttons the first four are offered, the fifth is dropped and the
        // error is logged once.
        if (i >= _buttons.size()) {
            engine::log::Error("The dialogue {} offers {} answers at node {}, more than the {} buttons",
                               _data ? _data->Name() : "", answers.size(),
                               _currentNode ? _currentNode->nodeId : 0, _buttons.size());
            break;
        }
        DialogueNodeData* answer = answers[i];
        _offered.push_back(answer);
        SetActive(_buttons[i], true);
        _buttons[i]->SetText(FillDialogueVariables(answer->localizedText));
        _buttons[i]->OnClick([this, answer] { SelectResponse(*answer); });
    }
    SetActive(_skipDialogueButton, false);
}

void DialogueRunner::SelectResponse(DialogueNodeData& node) {
    // Only an answer still on offer is accepted. The list is emptied right after, so a second tap
    // on the same or another button does nothing.
    if (!IsRunning() || _closing || std::ranges::find(_offered, &node) == _offered.end()) return;
    _offered.clear();
    // Logged before StartNode, because that may run on into further nodes and the chosen answer
    // has to stand above their lines.
    LogNode(node);
    _currentNode = &node;
    if (_header) _header->Show(node.author, node.emotion);
    SetActive(_continueButton, true);
    HideResponses();
    StartNode(node);
}

void DialogueRunner::HideResponses() {
    SetLogBottom(0);
    if (_responsesContainer && !_responsesContainer->GetNode().Children().empty())
        _responsesContainer->GetNode().Children().front()->SetActive(false);
    for (ResponseButton* button : _buttons) SetActive(button, false);
    SetActive(_endButton, false);
    // Withdraws the answers themselves along with their buttons, so a late click fails the test in
    // SelectResponse.
    _offered.clear();
    if (_continueButton) _continueButton->SetInteractable(true);
    SetActive(_skipDialogueButton, true);
}

void DialogueRunner::ShowPanels() {
    SetTimeScale(1);
    if (_continueButton) _continueButton->SetClickHandler([this] { StartNextNode(); });
    SetActive(_continueButton, true);
    SetLogVisible(true);
}

void DialogueRunner::HidePanels(bool hideSkip) {
    // Read before HideResponses, which turns the skip button on; afterwards the earlier state
    // would be lost.
    const bool skipShown = _skipDialogueButton && _skipDialogueButton->GetNode().ActiveSelf();
    HideResponses();
    // While the panels are hidden a tap speeds up the game instead of moving the dialogue on.
    // ShowPanels puts back both the handler and the normal speed.
    if (_continueButton) _continueButton->SetClickHandler([this] { SetTimeScale(kFastForward); });
    SetLogVisible(false);
    if (hideSkip)
        SetActive(_skipDialogueButton, false);
    else
        SetActive(_skipDialogueButton, skipShown);
}

void DialogueRunner::ShowDialogueEnd() {
    SetTimeScale(1);
    SetActive(_bgFill, true);
    SetLogBottom(kAnswersAnchor);
    // Turns the continue button on, so it has to come before the lines that leave the end button
    // as the only way on.
    ShowPanels();
    if (_answersLog) _answersLog->ToBottom();
    SetActive(_responsesContainer, true);
    if (_responsesContainer && !_responsesContainer->GetNode().Children().empty())
        _responsesContainer->GetNode().Children().front()->SetActive(false);
    SetActive(_continueButton, false);
    SetActive(_endButton, true);
    SetActive(_skipDialogueButton, false);
    for (ResponseButton* button : _buttons) SetActive(button, false);
    _offered.clear();
}

void DialogueRunner::Skip() {
    if (!IsRunning() || _closing || _requestedSkip) return;
    // Stays set until the next StartDialogue, so a second tap on skip does nothing and an Advance
    // that still finishes goes to the end screen.
    _requestedSkip = true;
    SetTimeScale(1);
    // Stops a search that may be waiting on a condition; otherwise it could change the current
    // node during the walk in SkipDialogue.
    CancelSearch();
    Invoke("ForceStopLongActions");
    for (const char* entry : kNameEntries) {
        // An entry that nobody has registered is passed over, because no window would open and the
        // skip would wait for it in vain.
        if (!_data || !_data->ContainsAction(entry) || !ExpressionsHolder::IsRegistered(entry)) continue;
        HidePanels();
        Invoke(entry);
        if (_skipDialogueButton) _skipDialogueButton->SetInteractable(false);
        // The rename window may run this after the runner is gone, so the weak lifetime is tested
        // before this is touched.
        RenameWindow::AppendSingleAction([life = engine::LifetimeOf(*this).Weak(), this] {
            if (life.Alive()) SkipDialogue();
        });
        return;
    }
    ShowPanels();
    SkipDialogue();
}

void DialogueRunner::SkipDialogue() {
    if (!IsRunning() || _closing) return;
    SetTimeScale(1);
    if (_answersLog) _answersLog->FinishTyping();
    if (_continueButton) _continueButton->SetInteractable(false);
    // The walk below only logs nodes and does not run their actions. With the table emptied,
    // AllDone is true and nothing left from the skipped part holds up a later wait.
    DialogueLongActions::Clear();
    // The walk follows the first entry of each choice; it ends where a node leads nowhere, to no node, or
    // back to a node it has passed.
    std::set<const DialogueNodeData*> visited;
    while (_currentNode) {
        // For nodes linked 1, 2, 3 and back to 2, the walk logs up to 3, finds 2 already visited
        // and stops; without the set it would never end.
        visited.insert(_currentNode);
        const Choice choice = GetNextNodesSynchronously();
        // Tests both the size and the entry, as a conditional edge or a wait can lead to a null
        // node.
        if (choice.empty() || !choice.front()) break;
        LogNode(*_currentNode, false);
        if (visited.contains(choice.front())) break;
        _currentNode = choice.front();
        LogNode(*_currentNode, false);
    }
    if (_continueButton) _continueButton->SetInteractable(true);
    if (_skipDialogueButton) _skipDialogueButton->SetInteractable(true);
    ShowDialogueEnd();
    if (_data) EventsHolder<OnDialogueSkipClicked>::Invoke({_data->Name()});
}

void DialogueRunner::CloseDialogue() {
    if (!IsRunning() || _closing) return;
    // Set before the task starts, so a second tap on the end button cannot start another closing.
    // The running flag stays on until Close has finished.
    _closing = true;
    CancelSearch();
    _endDialogueCts.Reset();
    GetRuntime().GetScheduler().Start(*this, Close(_endDialogueCts.Token()));
}

engine::Task<> DialogueRunner::Close(engine::CancellationToken token) {
    SetTimeScale(1);
    SetActive(_bgFill, false);
    if (_mainCam && _prevZoom) {
        _mainCam->SetOrthographicSize(*_prevZoom);
        if (_prevPosition) _mainCam->GetNode().SetWorldPosition(*_prevPosition);
    }
    ShowBackground("", false);
    SetActive(_skipDialogueButton, false);
    SetActive(_endButton, false);
    Invoke("ForceShowFadeText", {std::string()});
    // What follows runs only if the token is not cancelled during the fade. A new dialogue or
    // Dispose cancels it, and the steps below would otherwise switch the game's objects back on
    // over the new dialogue.
    co_await engine::Delay(kClosingFade, token);

    Invoke("HideShowFade");
    if (_stage) _stage->UnpauseRuntimeCounters();
    SetObjectsActive(true);
    Invoke("ShowPlayer", {PlayerData::CurrentExperience() > 0});
    Invoke("UnpauseTheGame");
    // Also takes down the answers and the skip button; the continue button, which it leaves
    // active, is switched off separately below.
    HidePanels();
    SetActive(_responsesContainer, false);
    SetActive(_continueButton, false);
    EventsHolder<OnEndEpisode>::Invoke({});
    // Read once for two exclusive cases: above level 0 customers return by day, and at level 0 the
    // tutorial is started instead.
    const std::int32_t level = PlayerData::CurrentLevel();
    // Customers come back only while the salon is open.
    if (level > 0 && _stage && _stage->IsDay()) _stage->SpawnCustomersAfterDialogue();
    // Dropped before the tutorial is started, so that code called from there no longer sees a
    // running dialogue.
    SetRunning(false);
    _closing = false;
    // With no saved view left, the next dialogue stores the camera as the game has it then.
    _prevZoom.reset();
    _prevPosition.reset();
    if (level == 0 && _tutorialService) _tutorialService->TryToStartTutorial(kFirstStepAfterDialogue);
    SetCanvasesEnabled(true);
    SetLogVisible(false);
    if (_screen) _screen->SetEnabled(false);
}

void DialogueRunner::ShowBackground(std::string_view background, bool show) {
    if (!_bgImage) return;
    engine::TweenManager& tweens = GetRuntime().GetTweens();
    // Ends the fades of an earlier call, whose callback could otherwise put the old sprite over
    // the new background.
    tweens.KillTarget(_bgImage);
    engine::Node* parent = _bgImage->GetNode().Parent();
    if (parent) parent->SetActive(show);
    _bgImage->GetNode().SetActive(show);
    if (!show) return;
    // Fully transparent from the start, so the first fade, to 0, shows nothing and acts as a
    // delay. The sprite is changed when it ends and the second fade brings it in, which makes the
    // background complete after twice kBackgroundFade.
    _bgImage->SetColor(engine::Color{1, 1, 1, 0});
    const engine::SpriteFrame* sprite = _sprites.Find(background);
    if (!sprite) engine::log::Error("The dialogue background {} is no sprite", background);
    engine::Image* image = _bgImage;
    engine::TweenManager* manager = &tweens;
    engine::tween::Fade(tweens, *_bgImage, 0, kBackgroundFade).OnComplete([image, sprite, manager] {
        // An unknown name was logged above; the image then fades in with the sprite it had before.
        if (sprite) image->SetSprite(sprite);
        engine::tween::Fade(*manager, *image, 1, kBackgroundFade);
    });
}

void DialogueRunner::ShowIllustration(std::string_view id) {
    const engine::SpriteFrame* sprite = _sprites.Find(id);
    if (!sprite) {
        engine::log::Error("The dialogue illustration {} is no sprite", id);
        return;
    }
    // The picture becomes an entry of the log; StartNode stops at a node with this action and no
    // text, so the picture stays until the player taps.
    if (_answersLog) _answersLog->Log(sprite);
}

}  // namespace veloria
