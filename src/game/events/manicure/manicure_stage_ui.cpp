/*
 * Drives the screens of the manicure game's filing and colouring stages. A shared base finds the
 * game node above it, shows the task, the timer and the sound button, and sends the skip button to
 * NextStage. The filing screen passes touches from OnUpdate to a stroke tracker, which works
 * through a bridge of callbacks that reach the nail's handler, the sounds and the file picture.
 * The colouring screen writes the slider's hue into the game's record, where the result stage
 * reads it. Both screens call the base OnStart first and stop if no game was found.
 */
#include "game/events/manicure/manicure_stage_ui.h"

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/events/manicure/manicure_mini_game.h"
#include "game/events/manicure/mini_game_sound_manager.h"
#include "game/events/manicure/nail_mesh_view.h"
#include "game/framework/localization/localize.h"
#include "game/framework/states/name_list.h"
#include "game/hud/popups/popup_texts.h"
#include "game/hud/sound/sound_manager.h"
#include "game/hud/sound/vibration.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/equipment/skin.h"
#include "game/salon/equipment/skins_controller.h"
#include "game/salon/model/i_salon_container.h"

#include <fmt/format.h>
#include <boost/describe/enum_to_string.hpp>

#include <array>
#include <cmath>

namespace veloria {

namespace {

// Worn by the nail during filing, and in the colouring stage until a hue is chosen.
constexpr engine::Color kNaturalNail{0.97f, 0.80f, 0.78f, 1};

}  // namespace

void NailGameInputController::OnPointerDown(const engine::PointerEvent& event) {
    static_cast<void>(event);
    // Just a flag: the filing screen collects it in OnUpdate through ConsumePress, together with
    // that frame's pointer state.
    _pressed = true;
}

void ManicureGameGenericStageUI::Inject(IMiniGameSoundManager& soundManager, ISalonContainer& salon,
                                        engine::Optional<IMiniGameTutorialService> tutorial) {
    _soundManager = &soundManager;
    _salon = &salon;
    _tutorial = tutorial;
}

bool ManicureGameGenericStageUI::SetAttribute(std::string_view key, std::string_view /*value*/,
                                              engine::BuildContext& context, std::string& error) {
    // The attribute's value is ignored; its presence is what loads the sprites, and without it the
    // getters of _art return null.
    if (key != "art") return false;
    return _art.Load(context, error);
}

void ManicureGameGenericStageUI::OnStart() {
    _root = GetNode().GetComponentInParent<ManicureMiniGame>();
    // The screen stays inert in this case: the derived classes test Root() before they go on.
    if (!_root) {
        engine::log::Error("A manicure stage screen is shown outside its game");
        return;
    }
    SoundManager::Mute(SoundSourceType::Sounds, true);
    // The hurry sound plays on Ambient, so this also cuts off one started by the previous stage's
    // screen.
    _soundManager->Stop(IMiniGameSoundManager::AudioSources::Ambient);
    if (_skipButton) {
        _skipButton->Clicked.Subscribe(*this, [this] {
            if (_root) _root->NextStage();
        });
        SetButtonCaption(_skipButton, Localize("MINIGAME_MANICURE_NEXT_BUTTON"));
        // A guided run offers the next stage only once the filing or the colour is done.
        if (_tutorial)
            _tutorial->CurrentState().Subscribe(*this, [this](IMiniGameTutorialState* const& step) {
                // With no current step the button stays visible.
                const bool held = step && (step->Kind() == MiniGameTutorialStepKind::NailFormer ||
                                           step->Kind() == MiniGameTutorialStepKind::PressSlider);
                _skipButton->GetNode().SetActive(!held);
            });
    }
    if (_soundButton) {
        // With both volumes at 0 the button would change nothing the player hears, so it is
        // hidden.
        const bool audible =
            SoundManager::GeneralSoundVolume().Value() != 0 || SoundManager::MusicVolume() != 0;
        _soundButton->GetNode().SetActive(audible);
        _soundButton->Clicked.Subscribe(*this, [this] { SwitchSound(); });
    }
    ShowTask();
    _root->CurrentTimer().Subscribe(*this, [this](const float& seconds) { UpdateTimerValue(seconds); });
    ShowSoundState();
}

void ManicureGameGenericStageUI::ShowTask() {
    const ManicureGameDTO& record = _root->GameDto();
    // The tutorial's nail is drawn as the first form on the card.
    const NailFormType shown =
        record.FormType == NailFormType::Tutorial ? NailFormType::Type1 : record.FormType;
    if (_taskNail) {
        _taskNail->SetSprite(_art.TaskNail(shown, false));
        _taskNail->SetColor(HueColor(record.EvaluatedColor));
    }
    if (_taskNailShadow) _taskNailShadow->SetSprite(_art.TaskNail(shown, true));
    if (_taskFinger) _taskFinger->SetSprite(_art.TaskFinger(record.Race));
    if (_sceneFinger) _sceneFinger->SetSprite(_art.SceneFinger(record.Race));
    SkinType skin = SkinType::Default;
    // Without a table or a current skin the default sheet is drawn.
    if (IEquipment* table = _salon->GetEquipment("ManicureTable")) {
        if (const ISkin* current = table->Skins().CurrentSkin().Value()) skin = current->Type();
    }
    if (_background) _background->SetSprite(_art.Table(skin));
}

void ManicureGameGenericStageUI::UpdateTimerValue(float seconds) {
    // 0 stands for an untimed game as well as a spent timer, and both hide the group.
    if (_timerGroup) _timerGroup->GetNode().SetActive(seconds > 0);
    if (!_timerText) return;
    // The game's countdown can dip below zero just before it is set to 0, and the text must not
    // show a minus sign.
    const float shown = std::max(seconds, 0.0f);
    const int whole = static_cast<int>(shown);
    // 7.256 seconds shows as 07.25: the digits are cut, not rounded, and the cap keeps them to two
    // places. Seconds are not split into minutes, so 90 shows as 90.00.
    const int hundredths = std::min(99, static_cast<int>((shown - static_cast<float>(whole)) * 100));
    _timerText->SetMarkup(fmt::format("<sprite=2>{:02}.{:02}", whole, hundredths));
    // Zero is left out, so the text goes back to white once the time is up.
    const bool hurry = seconds > 0 && seconds < kHurryTime;
    _timerText->SetColor(hurry ? engine::Color{1, 0, 0, 1} : engine::Color::White());
    // The ticking starts once a screen, and only while there is time left to run out.
    if (hurry && !_isHurrying) {
        _isHurrying = true;
        _soundManager->Play("vt_manicure_minigame_timer", 0, true, 1,
                            IMiniGameSoundManager::AudioSources::Ambient);
    }
}

void ManicureGameGenericStageUI::SwitchSound() {
    const bool muted = _soundManager->IsMuted();
    _soundManager->ToggleMute(!muted, IMiniGameSoundManager::AudioSources::All);
    ShowSoundState();
}

void ManicureGameGenericStageUI::ShowSoundState() {
    if (_soundIcon) _soundIcon->SetSprite(_art.SoundIcon(!_soundManager->IsMuted()));
}

void ManicureGameFormerStageUI::OnStart() {
    ManicureGameGenericStageUI::OnStart();
    if (!Root()) return;
    // The values are matched to the fields of Settings by position, so their order matters; the
    // empty list at the end is filled below.
    NailInputBridge::Settings settings{_speedX, _speedY, _frontX, _leftX, _rightX, {}};
    for (std::string_view id : SplitNameList(_soundIds)) settings.soundIds.emplace_back(id);
    if (settings.soundIds.empty()) engine::log::Error("The nail file has no sounds to play");
    NailInputBridge::Outputs outputs;
    // Asked afresh on each call, so the bridge follows a change of handler instead of holding an
    // old pointer.
    outputs.handler = [this] { return Root() ? Root()->CurrentHandler() : nullptr; };
    outputs.nailX = [this](engine::Vec2 screen) { return NailX(screen); };
    outputs.playSound = [this](const std::string& id) {
        Sounds().Play(id, 0, false, 0.7f, IMiniGameSoundManager::AudioSources::Main);
    };
    outputs.stopSounds = [this] {
        if (Sounds().IsPlaying()) Sounds().Stop(IMiniGameSoundManager::AudioSources::All);
    };
    outputs.placeFile = [this](SharpenSide side, bool positive, float amplitude) {
        PlaceFile(side, positive, amplitude);
    };
    outputs.frameTime = [this] { return static_cast<float>(GetRuntime().GetTime().Delta()); };
    // For three sounds the bounds are 0 and 2. The signed type keeps count - 1 from wrapping to a
    // huge number when count is 0.
    outputs.pick = [this](std::size_t count) {
        return static_cast<std::size_t>(
            GetRuntime().GetRandom().Range(std::int64_t{0}, std::int64_t(count) - 1));
    };
    _bridge = std::make_unique<NailInputBridge>(std::move(settings), std::move(outputs));
    // The tracker is built on the bridge, so the bridge has to exist first.
    _tracker = std::make_unique<NailStrokeTracker>(*_bridge);
    _tracker->IsDragging().Subscribe(*this, [this](const bool& dragging) {
        if (_nailFile) _nailFile->GetNode().SetActive(dragging);
    });
    if (Nail()) {
        Nail()->SetPolish(kNaturalNail);
        // The guide is the outline to file towards, passed by address from the handler that owns
        // it.
        if (const NailDeformationHandler* handler = Root()->CurrentHandler())
            Nail()->SetGuide(&handler->TargetMesh());
    }
}

// Goes from the screen to the canvas, on to world space and then into the nail node's own space,
// where NailMeshView turns the point into the nail's x. Without a canvas or a nail the answer is
// 0.
float ManicureGameFormerStageUI::NailX(engine::Vec2 screen) const {
    NailMeshView* nail = Nail();
    auto* canvas = GetNode().GetComponentInParent<engine::Canvas>();
    if (!canvas || !nail) return 0;
    const engine::Vec2 world = canvas->GetNode().TransformPoint(canvas->ToCanvas(screen));
    return nail->NailX(nail->GetNode().InverseTransformPoint(world));
}

// Puts the file picture at the side being filed in three steps: a point on the nail's curve, an
// offset from that point, and a wobble that follows the stroke.
void ManicureGameFormerStageUI::PlaceFile(SharpenSide side, bool positive, float amplitude) {
    NailMeshView* nail = Nail();
    const NailDeformationHandler* handler = Root() ? Root()->CurrentHandler() : nullptr;
    if (!_nailFile || !nail || !handler) return;
    // A guided run that asks for one side hides the file on the others; with None there is no such
    // limit.
    if (_bridge && _bridge->TutorialSide() != SharpenSide::None && _bridge->TutorialSide() != side) {
        _nailFile->GetNode().SetActive(false);
        return;
    }
    struct Placement {
        float t;
        engine::Vec2 offset;
        float rotation;
        // Direction of the wobble; its length also scales how far the file moves.
        engine::Vec2 shake;
    };
    // The default serves the front, at the middle of the curve with no rotation; Left and Right
    // replace it below.
    Placement placement{0.5f, {0, -0.6f}, 0, {1, 0}};
    if (side == SharpenSide::Left) placement = {0.3f, {-0.5f, -0.5f}, -70, {-1, 2.5f}};
    if (side == SharpenSide::Right) placement = {0.66f, {0.5f, -0.5f}, 70, {1, 2.5f}};
    const std::vector<engine::Vec2>& points = handler->Points();
    engine::Vec2 anchor = bezier_high_order::GetPoint(points, placement.t) + placement.offset;
    // Wobble and vibration wait for a second call on the same side, so a change of side first
    // shows the file at rest.
    if (side == _previousSide) {
        // On the left at half of MAX_AMPLITUDE, with positive set, s is 0.5 and the shift is (-1,
        // 2.5) * 0.125 = (-0.125, 0.3125).
        const float s = (positive ? 1.0f : -1.0f) * amplitude / NailStrokeTracker::MAX_AMPLITUDE;
        anchor += placement.shake * (s * 0.25f);
        Vibration::Vibrate(100);
    }
    _previousSide = side;
    auto* fileRect = _nailFile->GetNode().GetComponent<engine::RectTransform>();
    auto* nailRect = nail->GetNode().GetComponent<engine::RectTransform>();
    if (!fileRect || !nailRect) return;
    // The file's node sits beside the nail's, so the nail's local point is the file's position too.
    const engine::Vec2 local =
        nail->ToLocal(anchor) - nailRect->LocalRect().Center() + nailRect->AnchoredPosition();
    fileRect->SetAnchoredPosition(local);
    // The screen turns clockwise for a positive angle, the file's table gives the world's way round.
    _nailFile->GetNode().SetLocalRotation(-placement.rotation);
}

void ManicureGameFormerStageUI::OnUpdate() {
    if (!Root() || !_tracker) return;
    auto* application = GetRuntime().Find<engine::Application>();
    NailDeformationHandler* handler = Root()->CurrentHandler();
    // The mesh is handed over when the version changes, and before the touch handling below, whose
    // early returns would otherwise delay it.
    if (handler && Nail() && handler->Version() != _shownVersion) {
        _shownVersion = handler->Version();
        Nail()->SetMesh(handler->CurrentMesh());
    }
    if (!application) return;
    const engine::Input& input = application->GetInput();
    const engine::Pointer* finger = input.Primary();
    std::size_t touches = 0;
    // A pointer lifted in this frame still counts, so the tracker gets the release together with a
    // touch count above 0.
    for (const engine::Pointer& pointer : input.Pointers())
        if (pointer.down || pointer.released) ++touches;
    // While the guided run points at a button, the nail is not filed.
    if (IsGuidedStep(MiniGameTutorialStepKind::PressButton)) {
        // Cleared so that a finger still down when the step ends does not go on filing; it has to
        // press the pad again.
        _pressedOnNail = false;
        if (_nailFile) _nailFile->GetNode().SetActive(false);
        // The press is taken and dropped here, so it does not start a stroke once this step is
        // over.
        if (_touchPad) (void)_touchPad->ConsumePress();
        // The tracker is still updated, with no touches, so that a stroke under way can end.
        _tracker->Update(0, {0, 0}, false, false, application->FramebufferSize());
        return;
    }
    // A touch files only when it went down on the nail's pad, never on a button above it.
    const bool began = _touchPad && _touchPad->ConsumePress() && finger && finger->down;
    // Latched for the whole stroke, so a finger that slides off the pad keeps filing until it is
    // lifted.
    if (began) _pressedOnNail = true;
    if (!finger || !_pressedOnNail) {
        _tracker->Update(0, {0, 0}, false, false, application->FramebufferSize());
        return;
    }
    _tracker->Update(touches, finger->position, began, finger->released, application->FramebufferSize());
    // Cleared after the update, so the tracker sees the frame of the release first.
    if (finger->released) _pressedOnNail = false;
}

void ManicureGameColoringStageUI::OnStart() {
    ManicureGameGenericStageUI::OnStart();
    if (!Root()) return;
    if (Nail()) {
        // The filing stage stores this mesh in its EndStage, so it has to end before this screen
        // starts.
        Nail()->SetMesh(Root()->GameDto().Mesh);
        Nail()->SetGuide(nullptr);
        Nail()->SetPolish(kNaturalNail);
    }
    if (!_slider) return;
    // The strip draws only its rainbow: the ring shows once a hue is chosen, and there is no fill.
    for (const auto& child : _slider->GetNode().Children()) {
        // Both parts are found by name: "Handle" directly under the slider, "Fill" one level
        // deeper.
        if (child->Name() == "Handle") _handle = child.get();
        for (const auto& inner : child->Children())
            if (inner->Name() == "Fill") inner->SetActive(false);
    }
    if (_handle) _handle->SetActive(false);
    // The range starts below 0 so the slider can rest at -0.1, a place that is no hue. Range and
    // value are set before subscribing, so this set-up is not taken for the player's choice.
    _slider->SetRange(-0.1f, 1);
    _slider->SetValue(-0.1f);
    _slider->Value().SubscribeChanges(*this, [this](const float& value) { OnValueChanged(value); });
}

void ManicureGameColoringStageUI::OnValueChanged(float value) {
    // A first drag to -0.05 lands here and stores no hue, while a drag straight to 0.4 skips this
    // branch and is stored as 0.4.
    if (_slider && value < 0) {
        // The strip's empty start only marks "not chosen yet"; once moved it reads from 0.
        _slider->SetRange(0, 1);
        return;
    }
    if (_handle) _handle->SetActive(true);
    if (Nail()) Nail()->SetPolish(HueColor(value));
    // Sets SelectedColor and ColorChosen in the shared record, so the hue is already there when
    // the result stage scores it.
    if (Root()) Root()->ColoringStage().UpdateColor(value);
}

// The shared base class has no line here, as it serves through its two screens.
VELORIA_COMPONENT(NailGameInputController);
VELORIA_COMPONENT(ManicureGameFormerStageUI);
VELORIA_COMPONENT(ManicureGameColoringStageUI);

}  // namespace veloria
