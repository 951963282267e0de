/*
 * Passes a vibration request to the platform device unless vibration is muted, no device is set or
 * the duration is zero or negative. The switch and the device sit in one process-wide state that
 * the methods share.
 */
#include "game/hud/sound/vibration.h"

#include "engine/core/process_state.h"
#include "platform/device.h"

#include <chrono>

namespace veloria {

namespace {

struct VibrationState {
    bool locker = false;
    // Not owned: the device must stay alive until UseDevice replaces it or sets null.
    platform::IDevice* device = nullptr;
};

VibrationState& State() { return engine::Global<VibrationState>::Get(); }

}  // namespace

void Vibration::UseDevice(platform::IDevice* device) { State().device = device; }

void Vibration::Vibrate(std::int32_t milliseconds) {
    auto& state = State();
    if (state.locker || !state.device || milliseconds <= 0) return;
    state.device->Vibrate(std::chrono::milliseconds(milliseconds));
}

void Vibration::Mute(bool isMuted) { State().locker = isMuted; }

bool Vibration::IsMuted() { return State().locker; }

}  // namespace veloria
