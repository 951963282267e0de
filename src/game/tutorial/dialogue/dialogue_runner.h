#pragma once

#include "engine/core/lifetime.h"
#include "engine/core/time.h"
#include "engine/inject/container.h"
#include "engine/reactive/subject.h"
#include "engine/render/draw_types.h"
#include "engine/scene/component.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "game/framework/seams/i_dialogue_registrable.h"
#include "game/framework/states/dynamic_modules.h"
#include "game/tutorial/dialogue/dialogue_data.h"
#include "game/tutorial/dialogue/dialogue_ui.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class Camera;
class Canvas;
class Image;
class RectTransform;
class UiResources;
}  // namespace engine

namespace veloria {

class DialogueAnswersView;
class DialogueContinueButton;
class DialogueHeaderUI;
class DialoguesLibrary;
class IDialogueStage;
class IIdentifiedObjectsContainer;
class ITutorialService;
class ResponseButton;
struct OnOpenPopupWindow;
struct OnToDoListCompleted;
struct OnToDoListTaken;

/// Plays one cut-scene dialogue at a time over the frozen, hidden salon: it walks the graph node by node,
/// running each node's actions, logging its line in the chat and offering answers, waits on conditions, lets
/// the player fast-forward and skip, and at the end fades the screen and gives the game back as it was.
class DialogueRunner final : public engine::Component,
                             public IDynamicLoadableModule,
                             public IDialogueRegistrable {
public:
    static constexpr float kFastForward = 8;
    /// The chat log's bottom edge, as a share of the dialogue area, while answers or the end button show.
    static constexpr float kAnswersAnchor = 0.25f;
    static constexpr engine::Seconds kClosingFade{1.0f};
    static constexpr engine::Seconds kBackgroundFade{0.7f};
    static constexpr const char* kFirstStepAfterDialogue = "MarketPlaceStep";

    /// A dialogue runs: from its start until the closing sequence has given the game back.
    [[nodiscard]] static bool IsRunning();

    [[nodiscard]] const char* TypeName() const override { return "DialogueRunner"; }
    VELORIA_DIALOGUE_SPRITES
    void Inject(ITutorialService& tutorial, IDialogueStage& stage, IIdentifiedObjectsContainer& objects,
                DialoguesLibrary& library, engine::Named<engine::Camera, "mainCam"> camera);

    // IDynamicLoadableModule
    [[nodiscard]] std::int32_t PriorityOrder() const override { return 5; }
    [[nodiscard]] std::string_view ModuleName() const override { return "DialogueRunner"; }
    bool InitializeSystem() override;
    void Dispose() override;

    // IDialogueRegistrable
    void Register() override;
    void Unregister();

    /// Makes `data` the current dialogue and reads its lines in the current language.
    void SetData(DialogueData* data);
    /// Plays the current dialogue from its first node; nothing before the player has any experience.
    void StartDialogue();
    /// Reads the current dialogue's lines again and plays it: the developer's way in.
    void Test();
    /// The tap on the continue area while the panels show: on to the next node. Ignored while a search for
    /// it runs, so a node never starts twice.
    void StartNextNode();
    /// The skip button.
    void Skip();
    /// The end button: fades the screen and gives the game back. Ignored while closing.
    void CloseDialogue();

    void ShowPanels();
    void HidePanels(bool hideSkip = true);
    void ShowBackground(std::string_view background, bool show);
    void ShowIllustration(std::string_view id);

    [[nodiscard]] const DialogueData* Data() const { return _data; }
    [[nodiscard]] const DialogueNodeData* CurrentNode() const { return _currentNode; }
    [[nodiscard]] bool IsSearching() const { return _searching; }
    [[nodiscard]] bool IsClosing() const { return _closing; }
    /// The answers offered now, in order.
    [[nodiscard]] const std::vector<DialogueNodeData*>& OfferedAnswers() const { return _offered; }
    [[nodiscard]] const std::vector<ResponseButton*>& AnswerButtons() const { return _buttons; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    using Choice = std::vector<DialogueNodeData*>;
    /// The next nodes, or the wait connection the search stopped at, its conditions not yet evaluated.
    struct Search {
        Choice choice;
        const ConnectionData* wait = nullptr;
    };

    void StartNode(DialogueNodeData& node);
    void LogNode(DialogueNodeData& node, bool typed = true);
    void SelectResponse(DialogueNodeData& node);
    void ShowResponses(const Choice& answers);
    void HideResponses();
    void ShowDialogueEnd();
    void SkipDialogue();
    void ShowEquipmentLine(DialogueNodeData& node);
    void CancelSearch();
    void SetObjectsActive(bool active);
    void SetCanvasesEnabled(bool enabled);
    void SetLogBottom(float anchor);
    void SetLogVisible(bool visible);
    void SetTimeScale(float scale);

    engine::Task<> Advance(engine::CancellationToken token);
    [[nodiscard]] Search FindNextNodes();
    engine::Task<Choice> GetNextNodes(engine::CancellationToken token);
    [[nodiscard]] Choice GetNextNodesSynchronously();
    engine::Task<> Close(engine::CancellationToken token);

    void OnToDoListTaken(const veloria::OnToDoListTaken& taken);
    void OnToDoListCompleted(const veloria::OnToDoListCompleted& completed);
    void OnOpenPopupWindow(const veloria::OnOpenPopupWindow& opened);
    void Play(std::string_view name);

    ITutorialService* _tutorialService = nullptr;
    IDialogueStage* _stage = nullptr;
    IIdentifiedObjectsContainer* _identifiedObjectsContainer = nullptr;
    DialoguesLibrary* _library = nullptr;
    engine::Camera* _mainCam = nullptr;

    DialogueSprites _sprites;
    DialogueData* _data = nullptr;
    DialogueNodeData* _currentNode = nullptr;
    bool _requestedSkip = false;
    bool _searching = false;
    bool _closing = false;
    std::optional<float> _prevZoom;
    std::optional<engine::Vec2> _prevPosition;
    Choice _offered;
    std::vector<ResponseButton*> _buttons;
    std::vector<engine::Canvas*> _canvases;
    /// Whether each canvas to hide was on when the dialogue began, to give it back as it was.
    std::vector<bool> _canvasesWereOn;
    engine::CancellationSource _searchCts;
    engine::CancellationSource _endDialogueCts;
    std::vector<engine::Subscription> _subscriptions;

    // Scene references.
    engine::Canvas* _screen = nullptr;
    engine::Image* _bgFill = nullptr;
    engine::Image* _bgImage = nullptr;
    /// Names of the canvases switched off while a dialogue runs, separated by commas.
    std::string _canvasesToHide;
    DialogueHeaderUI* _header = nullptr;
    engine::RectTransform* _responsesContainer = nullptr;
    DialogueContinueButton* _continueButton = nullptr;
    DialogueAnswersView* _answersLog = nullptr;
    engine::Button* _skipDialogueButton = nullptr;
    ResponseButton* _endButton = nullptr;
    /// The world camera's view during a dialogue.
    float _cameraX = -2.8f;
    float _cameraY = -24.6f;
    float _cameraSize = 25;

    BOOST_DESCRIBE_CLASS(DialogueRunner, (), (), (),
                         (_screen, _bgFill, _bgImage, _canvasesToHide, _header, _responsesContainer,
                          _continueButton, _answersLog, _skipDialogueButton, _endButton, _cameraX, _cameraY,
                          _cameraSize))
};

}  // namespace veloria
