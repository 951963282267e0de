#pragma once

#include "engine/reactive/property.h"
#include "engine/render/draw_types.h"
#include "game/events/manicure/nail_deformation_handler.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace veloria {

/// Which way the current stroke runs.
enum class SharpingDirection : std::int32_t { None = 0, Positive = 1, Negative = 2 };

/// The filing as the finger drives it: the side is chosen where the touch begins, strokes file that side of
/// the form being filed, a change of direction plays a filing sound, and the file's picture follows.
class NailInputBridge {
public:
    /// Design data: speeds, the nail's regions (nail units) and the filing sounds.
    struct Settings {
        float speedX = 20;
        float speedY = 30;
        float frontX = 0;
        float leftX = -1.5f;
        float rightX = 1.5f;
        std::vector<std::string> soundIds;
    };
    /// What the bridge moves and tells: the handler being filed, the screen's nail x, the sound and the file.
    struct Outputs {
        std::function<NailDeformationHandler*()> handler;
        std::function<float(engine::Vec2 screen)> nailX;
        std::function<void(const std::string& soundId)> playSound;
        std::function<void()> stopSounds;
        std::function<void(SharpenSide side, bool positive, float amplitude)> placeFile;
        std::function<float()> frameTime;
        std::function<std::size_t(std::size_t count)> pick;
    };

    NailInputBridge(Settings settings, Outputs outputs);

    [[nodiscard]] SharpenSide SharpenDirection() const { return _sharpenDirection; }
    /// Filing is held to this side while a guided step sets it (`None`: any side).
    void SetTutorialSide(SharpenSide side) { _tutorialSide = side; }
    [[nodiscard]] SharpenSide TutorialSide() const { return _tutorialSide; }
    [[nodiscard]] bool IsForbiddenByTutorial() const {
        return _tutorialSide != SharpenSide::None && _tutorialSide != _sharpenDirection;
    }
    /// Picks the side from where the touch began.
    void OnStartDrag(engine::Vec2 screen);
    /// One step of a stroke: `amplitude` is its share of the screen, `total` the stroke's so far.
    void OnDrag(engine::Vec2 delta, float amplitude, float total, bool positive);
    void OnStopDrag();
    /// The touch was let go: no side is filed until the next one.
    void OnHoldingEnded() { _sharpenDirection = SharpenSide::None; }

private:
    void PlaySound();

    Settings _settings;
    Outputs _outputs;
    std::string _prevSoundId;
    SharpingDirection _previousDirection = SharpingDirection::None;
    SharpenSide _tutorialSide = SharpenSide::None;
    SharpenSide _sharpenDirection = SharpenSide::None;
};

/// Turns one finger into filing strokes. A step is taken once the finger has moved 2.5 % of the screen; a
/// stroke adds up its steps to a cap of 0.6 screens, after which it files no more until the finger turns
/// back. Two fingers, or a touch that began over a button, file nothing.
class NailStrokeTracker {
public:
    static constexpr float MAX_AMPLITUDE = 0.6f;

    explicit NailStrokeTracker(NailInputBridge& bridge) : _bridge(bridge) {}

    /// One frame of the finger: `began` when it went down this frame on the nail (not on a button),
    /// `ended` when it was let go; `touches` is how many fingers are down.
    void Update(std::size_t touches, engine::Vec2 position, bool began, bool ended, engine::Vec2 screen);
    void ClearCounters();
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& IsDragging() const { return _isHolding; }

private:
    /// One axis of the step; false when the stroke is capped and nothing more happens this frame.
    bool Step(float delta, float position, float start, float extent, std::optional<bool>& previous,
              engine::Vec2 fullDelta, engine::Vec2 touch);

    NailInputBridge& _bridge;
    bool _reachedMaxAmplitude = false;
    float _currentAmplitude = 0;
    std::optional<bool> _previousXPositivity;
    std::optional<bool> _previousYPositivity;
    engine::Vec2 _startPosition{0, 0};
    engine::Property<bool> _isHolding{false};
};

}  // namespace veloria
