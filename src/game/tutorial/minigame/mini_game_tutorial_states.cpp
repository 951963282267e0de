/*
 * Builds and runs the single steps of a guided manicure session: waiting for a stage, filing one
 * side of a nail, tapping a button or dragging a slider. Create picks the step type from the
 * record's kind; StartState then looks up the needed objects through the scene and ties the step's
 * condition to a subscription or a frame check, which raises the completed flag. A waiting, button
 * or slider step that lacks its object or the game root completes at once instead of holding up
 * the run. StopState takes back the hands and subscriptions the step has gathered.
 */
#include "game/tutorial/minigame/mini_game_tutorial_states.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/tasks/scheduler.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/events/manicure/manicure_mini_game.h"
#include "game/events/manicure/nail_deformation_handler.h"
#include "game/events/manicure/nail_input.h"
#include "game/tutorial/pointers/path_tutorial_pointers.h"
#include "game/tutorial/pointers/tutorial_pointer.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace veloria {

namespace {

bool SameName(std::string_view a, std::string_view b) { return MiniGameTutorialState::SameId(a, b); }

/// Hides a step's hand and lets it go.
void DropPointer(TutorialPointer*& pointer) {
    // Taking the pointer by reference lets the caller's member become null here, so a second call,
    // or a call for a step that never got a hand, returns at once.
    if (!pointer) return;
    pointer->Hide();
    pointer->GetNode().Destroy();
    pointer = nullptr;
}

/// The class name of a stage of the manicure game, as designers name the stage a step waits for.
std::string_view StageName(ManicureStage stage) {
    switch (stage) {
        case ManicureStage::Form:
            return "ManicureGameFormStage";
        case ManicureStage::Coloring:
            return "ManicureGameColoringStage";
        case ManicureStage::Calculating:
            return "ManicureGameCalculatingStage";
        default:
            return "";
    }
}

// Case is ignored, so "left" and "LEFT" both give Left; a name that fits none of the three gives
// None.
SharpenSide SideNamed(std::string_view name) {
    if (SameName(name, "Left")) return SharpenSide::Left;
    if (SameName(name, "Right")) return SharpenSide::Right;
    if (SameName(name, "Front")) return SharpenSide::Front;
    return SharpenSide::None;
}

// The position in the table is the enum value: "MiddleLeft" sits at index 3 and becomes
// AnchorPosition 3. Reordering the names or the enumerators alone would turn names into other
// anchors. An unknown name falls back to UpperCenter.
AnchorPosition AnchorNamed(std::string_view name) {
    static constexpr std::array<std::string_view, 9> kNames = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                               "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                               "BottomLeft", "BottomCenter", "BottomRight"};
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (SameName(name, kNames[i])) return static_cast<AnchorPosition>(i);
    return AnchorPosition::UpperCenter;
}

/// Waits for the mini game's stage whose class the step's id names.
class AwaitNextStageTutorialStage final : public MiniGameTutorialState {
public:
    using MiniGameTutorialState::MiniGameTutorialState;
    [[nodiscard]] MiniGameTutorialStepKind Kind() const override {
        return MiniGameTutorialStepKind::AwaitNextStage;
    }

    void StartState() override {
        ManicureMiniGame* root = _scene.Root();
        if (!root) {
            SetIsCompleted(true);
            return;
        }
        // Subscribe reports the current stage as well as later ones, so a step that starts when
        // its stage is already running completes straight away.
        _disposables.push_back(root->CurrentStage().Subscribe(*this, [this](const ManicureStage& stage) {
            if (SameName(StageName(stage), ID())) SetIsCompleted(true);
        }));
    }
    void StopState() override { ClearSubscriptions(); }
};

/// Files one side of the nail: filing is held to that side, the hand glides along it, and the step ends once
/// the side has reached its target (or come close to its limit).
class NailFormerTutorialState final : public MiniGameTutorialState {
public:
    using MiniGameTutorialState::MiniGameTutorialState;
    [[nodiscard]] MiniGameTutorialStepKind Kind() const override {
        return MiniGameTutorialStepKind::NailFormer;
    }

    void StartState() override {
        const SharpenSide side = SideNamed(_config.DesirableSide);
        if (NailInputBridge* bridge = _scene.Bridge()) bridge->SetTutorialSide(side);
        // The same number serves two enums: the side is cast to NailSide for the hand, so
        // SharpenSide and NailSide must keep equal values for the same side.
        if (BezierTutorialPointer* pointer = _scene.NailPointer())
            pointer->SetPointer(static_cast<NailSide>(side));
        _scene.Frames().Start(*this, Watch(side));
    }
    void StopState() override {
        ClearSubscriptions();
        // Watch was started with this step as its owner, so ending the lifetime stops the frame
        // check too. Clearing the subscriptions alone would leave it polling for a step that has
        // been stopped.
        GetLifetime().End();
        // The filing side stays as set; the hand goes back to the tip.
        if (BezierTutorialPointer* pointer = _scene.NailPointer()) {
            pointer->SetPointer(NailSide::Front);
            pointer->Hide();
        }
    }

private:
    engine::Task<> Watch(SharpenSide side) {
        // The hand's waypoints were moved to the side: they are laid out by the next frame.
        co_await engine::NextFrame();
        if (BezierTutorialPointer* pointer = _scene.NailPointer()) pointer->ShowPointer(true);
        // The handler is fetched anew on every check, as the scene has one only while the form
        // stage runs; a null handler just keeps the step waiting. Either condition is enough, so a
        // side that nears its limit short of the target does not trap the player.
        co_await engine::WaitUntil([this, side] {
            const NailDeformationHandler* handler = _scene.Handler();
            return handler && (handler->IsSideFiled(side) || handler->IsSideCloseToLimit(side));
        });
        SetIsCompleted(true);
    }
};

/// Taps a named button: the hand points at it, and the tap (or the game moving to another stage) ends it.
class PressButtonTutorialState final : public MiniGameTutorialState {
public:
    using MiniGameTutorialState::MiniGameTutorialState;
    [[nodiscard]] MiniGameTutorialStepKind Kind() const override {
        return MiniGameTutorialStepKind::PressButton;
    }

    void StartState() override {
        engine::Node* object = _scene.FindObject(_config.ButtonName);
        auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
        ManicureMiniGame* root = _scene.Root();
        if (!button || !root) {
            SetIsCompleted(true);
            return;
        }
        _disposables.push_back(button->Clicked.Subscribe(*this, [this] { SetIsCompleted(true); }));
        // A button without a rect, or a scene that yields no hand, costs only the pointing: the
        // tap is already subscribed and still ends the step.
        if (auto* rect = object->GetComponent<engine::RectTransform>()) {
            _pointer = _scene.CreatePointer(*object);
            if (_pointer)
                _pointer->PointAtRectTransform(rect, AnchorNamed(_config.SideToPointAt), true, true)
                    .SetTopLayer(_config.TopLayer)
                    .SetScale(_config.PointerScaleMultiplier);
        }
        // SubscribeChanges leaves out the stage the game is in now. Reporting that one would end
        // the step before the player could tap.
        _disposables.push_back(root->CurrentStage().SubscribeChanges(
            *this, [this](const ManicureStage&) { SetIsCompleted(true); }));
    }
    void StopState() override {
        DropPointer(_pointer);
        ClearSubscriptions();
    }

private:
    TutorialPointer* _pointer = nullptr;
};

/// Drags the slider named by the id to the game's colour: the hand shows where, and reaching it within the
/// deviation locks the slider and ends the step.
class PressSliderTutorialState final : public MiniGameTutorialState {
public:
    using MiniGameTutorialState::MiniGameTutorialState;
    [[nodiscard]] MiniGameTutorialStepKind Kind() const override {
        return MiniGameTutorialStepKind::PressSlider;
    }

    void StartState() override {
        engine::Node* object = _scene.FindObject(ID());
        _slider = object ? object->GetComponent<engine::Slider>() : nullptr;
        ManicureMiniGame* root = _scene.Root();
        if (!_slider || !root) {
            SetIsCompleted(true);
            return;
        }
        // Read before the subscription below, because Check measures against it. The hand is given
        // the same value, so the place shown and the place accepted agree.
        _target = root->Config().EvaluatedColor;
        _disposables.push_back(
            _slider->Value().SubscribeChanges(*this, [this](const float& value) { Check(value); }));
        if (auto* rect = object->GetComponent<engine::RectTransform>()) {
            _pointer = _scene.CreatePointer(*object);
            if (_pointer)
                _pointer
                    ->PointAtHorizontalSliderValue(rect, *_slider, _target, true, _config.IsPointerAbove,
                                                   true)
                    .SetTopLayer(_config.TopLayer)
                    .SetScale(_config.PointerScaleMultiplier);
        }
    }
    void StopState() override {
        DropPointer(_pointer);
        ClearSubscriptions();
    }

private:
    void Check(float value) {
        // Both ends of the band count as reached. With a target of 0.5 and a deviation of 0.1, a
        // value of 0.3 is ignored and 0.45 ends the step.
        if (value < _target - _config.Deviation || value > _target + _config.Deviation) return;
        // The slider is locked before the flag is raised, since raising it notifies observers, and
        // one of them may stop this step.
        _slider->SetInteractable(false);
        SetIsCompleted(true);
    }

    engine::Slider* _slider = nullptr;
    TutorialPointer* _pointer = nullptr;
    float _target = 0;
};

}  // namespace

bool MiniGameTutorialState::SameId(std::string_view a, std::string_view b) {
    // The sizes are compared first because this form of std::equal reads as many characters of b
    // as a has, and would run past the end of a shorter b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is undefined for negative values other than EOF, which a plain char
               // can hold, hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

void MiniGameTutorialState::ClearSubscriptions() {
    // Emptying the list after disposing makes a repeated call do nothing.
    for (engine::Subscription& subscription : _disposables) subscription.Dispose();
    _disposables.clear();
}

// The copy comes from the stored record and not from the running step, so it starts uncompleted,
// with no hand and no subscriptions.
std::unique_ptr<IMiniGameTutorialState> MiniGameTutorialState::GetStateCopy() const {
    return Create(_config, _scene);
}

std::unique_ptr<MiniGameTutorialState> MiniGameTutorialState::Create(const MiniGameTutorialStepConfig& config,
                                                                     const IMiniGameTutorialScene& scene) {
    // Kinds are compared exactly, unlike ids: "PressButton" matches, while "pressbutton" falls
    // through to the error, and the caller gets null.
    if (config.Kind == "AwaitNextStage") return std::make_unique<AwaitNextStageTutorialStage>(config, scene);
    if (config.Kind == "NailFormer") return std::make_unique<NailFormerTutorialState>(config, scene);
    if (config.Kind == "PressButton") return std::make_unique<PressButtonTutorialState>(config, scene);
    if (config.Kind == "PressSlider") return std::make_unique<PressSliderTutorialState>(config, scene);
    engine::log::Error("The mini game's guided step {} is of no known kind \"{}\"", config.ID, config.Kind);
    return nullptr;
}

}  // namespace veloria
