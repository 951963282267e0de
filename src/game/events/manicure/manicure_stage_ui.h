#pragma once

#include "engine/inject/container.h"
#include "engine/reactive/subscription.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"
#include "game/events/manicure/manicure_art.h"
#include "game/events/manicure/nail_input.h"
#include "game/framework/seams/i_mini_game_tutorial_service.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <string>
#include <utility>

namespace engine {
struct BuildContext;
class Node;
class Button;
class Image;
class Label;
class Slider;
}  // namespace engine

namespace veloria {

class IMiniGameSoundManager;
class NailGameInputController;
class ISalonContainer;
class ManicureMiniGame;
class NailMeshView;

/// The pad over the nail that takes the filing finger: a press that lands on a button above it never reaches
/// it, so such a touch files nothing.
class NailGameInputController final : public engine::Component, public engine::PointerDownHandler {
public:
    [[nodiscard]] const char* TypeName() const override { return "NailGameInputController"; }
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent&) override {}
    /// Whether a press landed since the last call.
    bool ConsumePress() { return std::exchange(_pressed, false); }

private:
    bool _pressed = false;
    BOOST_DESCRIBE_CLASS(NailGameInputController, (), (), (), ())
};

/// What the form and colouring screens share: the table under the customer's finger, the task card with the
/// target form in the target colour, the timer (red, with its ticking loop, in the last ten seconds), the
/// next button and the sound button. While a stage screen is up the salon's own sound effects are quiet.
class ManicureGameGenericStageUI : public engine::Component {
public:
    static constexpr float kHurryTime = 10;

    // tutorial: absent where a stage is shown outside the mini game's scene (the galleries).
    void Inject(IMiniGameSoundManager& soundManager, ISalonContainer& salon,
                engine::Optional<IMiniGameTutorialService> tutorial);
    /// Markup: `art="manicure"` looks the game's pictures up.
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

protected:
    void OnStart() override;
    [[nodiscard]] ManicureMiniGame* Root() const { return _root; }
    [[nodiscard]] NailMeshView* Nail() const { return _nail; }
    [[nodiscard]] IMiniGameSoundManager& Sounds() const { return *_soundManager; }
    /// A guided run's step of that kind is being played.
    [[nodiscard]] bool IsGuidedStep(MiniGameTutorialStepKind kind) const {
        return _tutorial && _tutorial->IsCurrentStateEqual(kind);
    }

private:
    void UpdateTimerValue(float seconds);
    void SwitchSound();
    void ShowSoundState();
    void ShowTask();

    IMiniGameSoundManager* _soundManager = nullptr;
    ISalonContainer* _salon = nullptr;
    engine::Optional<IMiniGameTutorialService> _tutorial;
    ManicureMiniGame* _root = nullptr;
    ManicureArt _art;
    bool _isHurrying = false;

    engine::Image* _background = nullptr;
    engine::Image* _sceneFinger = nullptr;
    NailMeshView* _nail = nullptr;
    engine::Image* _taskFinger = nullptr;
    engine::Image* _taskNail = nullptr;
    engine::Image* _taskNailShadow = nullptr;
    engine::Image* _timerGroup = nullptr;
    engine::Label* _timerText = nullptr;
    engine::Button* _skipButton = nullptr;
    engine::Button* _soundButton = nullptr;
    engine::Image* _soundIcon = nullptr;
    BOOST_DESCRIBE_CLASS(ManicureGameGenericStageUI, (), (), (),
                         (_background, _sceneFinger, _nail, _taskFinger, _taskNail, _taskNailShadow,
                          _timerGroup, _timerText, _skipButton, _soundButton, _soundIcon))
};

/// The filing screen: the finger's nail follows the file, the target's edge dotted over it. The primary
/// pointer (a finger, or the mouse's button) files where it went down on the nail's side, left, right or
/// tip; the file's picture sits on that side and shakes with the strokes.
class ManicureGameFormerStageUI final : public ManicureGameGenericStageUI, public engine::Updatable {
public:
    [[nodiscard]] const char* TypeName() const override { return "ManicureGameFormerStageUI"; }
    [[nodiscard]] NailInputBridge* Bridge() const { return _bridge.get(); }
    [[nodiscard]] NailStrokeTracker* Tracker() const { return _tracker.get(); }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void PlaceFile(SharpenSide side, bool positive, float amplitude);
    [[nodiscard]] float NailX(engine::Vec2 screen) const;

    std::unique_ptr<NailInputBridge> _bridge;
    std::unique_ptr<NailStrokeTracker> _tracker;
    std::uint64_t _shownVersion = 0;
    SharpenSide _previousSide = SharpenSide::None;
    bool _pressedOnNail = false;

    engine::Image* _nailFile = nullptr;
    NailGameInputController* _touchPad = nullptr;
    float _speedX = 20;
    float _speedY = 30;
    float _frontX = 0;
    float _leftX = -1.5f;
    float _rightX = 1.5f;
    std::string _soundIds;  ///< separated by commas
    BOOST_DESCRIBE_CLASS(ManicureGameFormerStageUI, (ManicureGameGenericStageUI), (), (),
                         (_nailFile, _touchPad, _speedX, _speedY, _frontX, _leftX, _rightX, _soundIds))
};

/// The painting screen: the filed nail and the hue strip; the nail keeps its natural colour until the strip
/// is first moved.
class ManicureGameColoringStageUI final : public ManicureGameGenericStageUI {
public:
    [[nodiscard]] const char* TypeName() const override { return "ManicureGameColoringStageUI"; }

protected:
    void OnStart() override;

private:
    void OnValueChanged(float value);

    engine::Slider* _slider = nullptr;
    engine::Node* _handle = nullptr;
    BOOST_DESCRIBE_CLASS(ManicureGameColoringStageUI, (ManicureGameGenericStageUI), (), (), (_slider))
};

}  // namespace veloria
