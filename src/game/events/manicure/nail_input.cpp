/*
 * Turns one finger's movement into strokes of the file on a side of the nail.
 * NailStrokeTracker::Update runs per frame, measures the movement since the last counted step and
 * reports it to the bridge, which files the form, plays the sound and places the file. A touch
 * begins with OnStartDrag, which fixes the side for the steps that follow; its end calls
 * OnStopDrag and then clears the side through ClearCounters.
 */
#include "game/events/manicure/nail_input.h"

#include <cmath>

namespace veloria {

NailInputBridge::NailInputBridge(Settings settings, Outputs outputs)
    : _settings(std::move(settings)), _outputs(std::move(outputs)) {}

void NailInputBridge::OnStartDrag(engine::Vec2 screen) {
    const float x = _outputs.nailX(screen);
    // Halfway between front and left: with the defaults 0 and -1.5 this is -0.75.
    const float lower = _settings.frontX - std::fabs((_settings.frontX - _settings.leftX) * 0.5f);
    const float upper = _settings.frontX + std::fabs((_settings.frontX + _settings.rightX) * 0.5f);
    if (lower <= x && x <= upper)
        _sharpenDirection = SharpenSide::Front;
    else if (x <= lower || x <= _settings.leftX)
        _sharpenDirection = SharpenSide::Left;
    else if (x >= upper || x >= _settings.rightX)
        _sharpenDirection = SharpenSide::Right;
    // The side must be set before this test, which compares it with the tutorial's side.
    if (!IsForbiddenByTutorial()) _outputs.placeFile(_sharpenDirection, true, 0);
}

void NailInputBridge::OnDrag(engine::Vec2 delta, float amplitude, float total, bool positive) {
    if (IsForbiddenByTutorial()) return;
    const SharpingDirection direction = positive ? SharpingDirection::Positive : SharpingDirection::Negative;
    // OnStopDrag sets the previous direction to None, so the first step of the next touch counts
    // as a change and sounds too.
    if (direction != _previousDirection) PlaySound();
    _previousDirection = direction;
    NailDeformationHandler* handler = _outputs.handler();
    const float frame = _outputs.frameTime();
    if (handler) {
        // The front is filed only by a mostly sideways movement, the sides by any. With speedX 20,
        // an amplitude of 0.05 and a frame of 0.02 a side's force is 0.02.
        if (_sharpenDirection == SharpenSide::Front && std::fabs(delta.x) > std::fabs(delta.y))
            handler->Sharpen(SharpenSide::Front, _settings.speedY * amplitude * frame);
        else if (_sharpenDirection == SharpenSide::Left || _sharpenDirection == SharpenSide::Right)
            handler->Sharpen(_sharpenDirection, _settings.speedX * amplitude * frame);
    }
    _outputs.placeFile(_sharpenDirection, positive, total);
}

void NailInputBridge::OnStopDrag() {
    _previousDirection = SharpingDirection::None;
    _outputs.stopSounds();
}

void NailInputBridge::PlaySound() {
    // A lone sound repeats; with more, the last one is never played twice in a row.
    std::vector<const std::string*> candidates;
    for (const std::string& id : _settings.soundIds)
        if (_settings.soundIds.size() == 1 || id != _prevSoundId) candidates.push_back(&id);
    if (candidates.empty()) return;
    // `pick` must return an index below the count it is given.
    const std::string& id = *candidates[_outputs.pick(candidates.size())];
    _prevSoundId = id;
    _outputs.playSound(id);
}

void NailStrokeTracker::ClearCounters() {
    // Must read the flag before it is cleared below, so that the bridge drops its side once per
    // hold and not on every idle frame.
    if (_isHolding.Value()) _bridge.OnHoldingEnded();
    _startPosition = {0, 0};
    _isHolding.Set(false);
    _currentAmplitude = 0;
}

bool NailStrokeTracker::Step(float delta, float position, float start, float extent,
                             std::optional<bool>& previous, engine::Vec2 fullDelta, engine::Vec2 touch) {
    // Positive means away from the coordinate origin on this axis. `previous` starts empty, which
    // differs from both values, so the very first step counts as a change.
    const bool positive = std::fabs(position) > std::fabs(start);
    const bool changed = previous != positive;
    previous = positive;
    if (changed) {
        _reachedMaxAmplitude = false;
        _currentAmplitude = 0;
        // This call has zero amplitude and so files with zero force; it makes the turn known and
        // starts the sound. The second call below then sees an unchanged direction and stays
        // silent.
        _bridge.OnDrag(fullDelta, 0, 0, positive);
    }
    // A capped stroke leaves the start position where it was, so the finger has to come back past
    // that point by the threshold before a turn is seen.
    if (_reachedMaxAmplitude) return false;
    // Moving 30 on an extent of 1000 adds 0.03, so twenty such steps use up the cap of 0.6.
    const float amplitude = std::fabs(delta) / extent;
    _currentAmplitude += std::min(amplitude, MAX_AMPLITUDE);
    _bridge.OnDrag(fullDelta, amplitude, _currentAmplitude, positive);
    _startPosition = touch;
    if (MAX_AMPLITUDE - _currentAmplitude < 0.01f) _reachedMaxAmplitude = true;
    return true;
}

void NailStrokeTracker::Update(std::size_t touches, engine::Vec2 position, bool began, bool ended,
                               engine::Vec2 screen) {
    // The frame that ends the touch may report no fingers, so it is let through to take its last
    // step and stop the sound.
    if (touches != 1 && !ended) {
        ClearCounters();
        return;
    }
    if (began) {
        _startPosition = position;
        _bridge.OnStartDrag(position);
        // A touch on a side the tutorial forbids never becomes a hold, so its later frames stop at
        // the next check.
        if (!_bridge.IsForbiddenByTutorial()) _isHolding.Set(true);
    }
    if (!_isHolding.Value()) return;
    const engine::Vec2 delta = position - _startPosition;
    const SharpenSide side = _bridge.SharpenDirection();
    const float thresholdX = screen.x * 0.025f;
    const float thresholdY = screen.y * 0.025f;
    // Vertical movement is tried first and at most one axis steps per frame. On a side, sideways
    // movement is ignored. A movement below the threshold is not lost: the start position stays,
    // so it adds up over frames.
    if (std::fabs(delta.y) > thresholdY) {
        Step(delta.y, position.y, _startPosition.y, screen.y, _previousYPositivity, delta, position);
    } else if (side != SharpenSide::Left && side != SharpenSide::Right && std::fabs(delta.x) > thresholdX) {
        Step(delta.x, position.x, _startPosition.x, screen.x, _previousXPositivity, delta, position);
    }
    // The end of the touch always stops the file's sound, whatever the last step did.
    if (ended) {
        _bridge.OnStopDrag();
        ClearCounters();
    }
}

}  // namespace veloria
