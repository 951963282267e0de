#pragma once

#include "engine/core/time.h"
#include "engine/graphics/debug_draw.h"
#include "engine/graphics/world_renderer.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/reactive/subject.h"
#include "engine/scene/runtime.h"
#include "engine/ui/event_system.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Display;
class Renderer;
class TextureStore;

struct ApplicationOptions {
    std::string title = "Veloria";
    Vec2 windowSize{540, 960};
    std::string iconPath;
    /// No window: a null renderer until `EnableDrawing` (the playtest driver draws only for screenshots).
    bool headless = false;
};

/// Runs the game: the window, its events turned into input, one runtime stepped per frame, the drawing, and
/// the phone-like lifecycle. A minimised or hidden window is the phone's background: focus is reported lost,
/// the frame loop stops and the process sleeps until it comes back.
class Application {
public:
    /// Opens the window (or not, headless). Returns null with a one-line reason in `error` when no window
    /// with OpenGL ES 3 can be had.
    [[nodiscard]] static std::unique_ptr<Application> Create(const ApplicationOptions& options,
                                                             std::string* error);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    [[nodiscard]] Runtime& GetRuntime() { return *_runtime; }
    [[nodiscard]] Input& GetInput() { return _input; }
    [[nodiscard]] EventSystem& GetEvents() { return *_events; }
    [[nodiscard]] Renderer& GetRenderer() { return *_renderer; }
    [[nodiscard]] TextureStore& GetTextures() { return *_textures; }
    [[nodiscard]] Display* GetDisplay() { return _display.get(); }
    [[nodiscard]] Vec2 FramebufferSize() const { return _framebuffer; }

    /// Runs frames until `Quit` or the window closes. Returns the exit code.
    int Run();
    /// Runs one frame of `delta` with the input already fed: events to the UI, logic, drawing.
    void Frame(Seconds delta, bool draw);
    void Quit(int code = 0) {
        _quit = true;
        _exitCode = code;
    }
    [[nodiscard]] bool Quitting() const { return _quit; }

    /// Raised with false when the game goes to the background (window hidden or minimised), true on return.
    Subject<bool> FocusChanged;
    /// Raised with false when the window loses keyboard focus while visible; the game keeps playing.
    Subject<bool> KeyboardFocusChanged;
    /// Raised when the system says memory is running short (phones do; desktops never ask).
    Subject<> LowMemory;
    [[nodiscard]] bool InBackground() const { return _background; }
    /// For the playtest driver's `away`: the same as the window being hidden and shown.
    void SetBackground(bool background);

    /// Switches from the null renderer to real drawing (creates a hidden context when headless). Textures
    /// uploaded before must be uploaded again by their owners: the returned flag tells whether it happened.
    bool EnableDrawing(std::string* error);
    [[nodiscard]] bool CanDraw() const { return _display != nullptr; }
    bool SaveScreenshot(const std::string& path, std::string* error);

    /// Work done a piece at a time while the loop waits between frames that drew nothing new; each call does
    /// one piece and returns false when it found nothing to do just then.
    void SetIdleWork(std::function<bool()> work) { _idleWork = std::move(work); }

    /// Frame timings of the last frame, CPU only, before the GL calls and in total.
    [[nodiscard]] double LastLogicMilliseconds() const { return _logicMs; }

private:
    Application() = default;
    void PumpEvents();
    /// Sleeps until `until`, or sooner when a window event or work from another thread arrives, looking for
    /// them every `poll`.
    void WaitForWork(std::chrono::steady_clock::time_point until, std::chrono::steady_clock::duration poll);
    void SetFramebuffer(Vec2 size);

    ApplicationOptions _options;
    std::unique_ptr<Display> _display;
    std::unique_ptr<Renderer> _rendererOwner;
    Renderer* _renderer = nullptr;
    TextureStore* _textures = nullptr;
    PhysicsWorld _physics;
    DebugDraw _debugDraw;  // before the runtime: colliders leave it as their scenes go
    std::unique_ptr<Runtime> _runtime;
    Input _input;
    std::unique_ptr<EventSystem> _events;
    std::unique_ptr<WorldRenderer> _world;
    Vec2 _framebuffer{540, 960};
    bool _quit = false;
    int _exitCode = 0;
    bool _background = false;
    double _logicMs = 0;
    std::function<bool()> _idleWork;
};

}  // namespace engine
