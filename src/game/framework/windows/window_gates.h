#pragma once

#include "engine/core/process_state.h"

#include <functional>

namespace veloria {

class BaseWindow;

/// What the windows ask of the rest of the game before they show: whether a cut-scene dialogue runs,
/// whether the game is paused, whether the saved game is loaded, and whether the tutorial lets a window
/// open. The installer points them at the services that answer; until then every gate is open.
struct WindowGates {
    std::function<bool()> isDialogueRunning;
    std::function<bool()> isPaused;
    std::function<bool()> isSaveReady;
    std::function<bool(const BaseWindow&)> isAbleToOpen;

    [[nodiscard]] bool DialogueRunning() const { return isDialogueRunning && isDialogueRunning(); }
    [[nodiscard]] bool Paused() const { return isPaused && isPaused(); }
    [[nodiscard]] bool SaveReady() const { return !isSaveReady || isSaveReady(); }
    [[nodiscard]] bool AbleToOpen(const BaseWindow& window) const {
        return !isAbleToOpen || isAbleToOpen(window);
    }

    static WindowGates& Get() { return engine::Global<WindowGates>::Get(); }
};

}  // namespace veloria
