#pragma once

#include "engine/core/process_state.h"
#include "engine/reactive/collection.h"
#include "engine/reactive/property.h"

namespace veloria {

class BaseWindow;
class FullscreenWindow;
class PopupWindow;
class DeferredWindow;
class PriorityWindow;

/// The process-wide record of windows: every window between its open and its hide, in opening order, and the
/// window each family shows now. A window that is destroyed takes itself out, so nothing here outlives it.
struct WindowRegistry {
    engine::ReactiveCollection<BaseWindow*> opened;
    engine::Property<FullscreenWindow*> fullscreen{nullptr};
    PopupWindow* popup = nullptr;
    DeferredWindow* deferred = nullptr;
    PriorityWindow* priority = nullptr;

    static WindowRegistry& Get() { return engine::Global<WindowRegistry>::Get(); }
};

}  // namespace veloria
