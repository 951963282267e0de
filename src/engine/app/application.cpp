#include "engine/app/application.h"

#include "engine/core/dispatcher.h"
#include "engine/core/log.h"
#include "engine/core/memory.h"
#include "engine/core/process_state.h"
#include "engine/render/display.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/null_renderer.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace engine {

namespace {

/// The name the game and the playtest driver use for a key ("Escape", "Return", "A").
/// How long a frame that drew nothing new waits at most: one refresh of a common display, and once the
/// picture has stood still for a while, a tenth of a second, so that a still screen costs next to nothing;
/// input and work from other threads end the wait at once either way.
constexpr auto kStillFrameInterval = std::chrono::microseconds(1'000'000 / 60);
constexpr auto kRestingFrameInterval = std::chrono::milliseconds(200);
constexpr int kStillFramesBeforeResting = 30;
constexpr int kSoftwareFramesPerSecond = 30;
/// What the software rasteriser takes and frees again on every frame, kept by the allocator between frames.
constexpr long kSoftwareFrameScratch = 16L << 20;
/// How often the wait looks for input and work, before the picture rests and after.
constexpr auto kWaitPoll = std::chrono::milliseconds(4);
constexpr auto kRestingWaitPoll = std::chrono::milliseconds(10);

std::string KeyName(SDL_Keycode key) { return SDL_GetKeyName(key); }

/// Touch ids start after the mouse's.
int TouchPointerId(SDL_FingerID finger) { return 1 + static_cast<int>(finger & 0x3FFFFFFF); }

}  // namespace

std::unique_ptr<Application> Application::Create(const ApplicationOptions& options, std::string* error) {
    std::unique_ptr<Application> app(new Application());
    app->_options = options;
    if (!options.headless) {
        DisplayOptions display;
        display.title = options.title;
        display.size = {static_cast<int>(options.windowSize.x), static_cast<int>(options.windowSize.y)};
        display.iconPath = options.iconPath;
        app->_display = Display::Open(display, error);
        if (!app->_display) return nullptr;
        auto renderer = GlRenderer::Create(error);
        if (!renderer) return nullptr;
        app->_textures = renderer.get();
        app->_renderer = renderer.get();
        app->_rendererOwner = std::move(renderer);
        const auto size = app->_display->FramebufferSize();
        app->SetFramebuffer({float(size.x), float(size.y)});
        app->_display->SetResizeHandler(
            [raw = app.get()](glm::ivec2 size) { raw->SetFramebuffer({float(size.x), float(size.y)}); });
    } else {
        auto renderer = std::make_unique<NullRenderer>();
        app->_textures = renderer.get();
        app->_renderer = renderer.get();
        app->_rendererOwner = std::move(renderer);
        app->_framebuffer = options.windowSize;
    }
    app->_runtime = std::make_unique<Runtime>();
    app->_runtime->Provide(app->_physics);
    app->_runtime->Provide(app->_debugDraw);
    app->_runtime->AddSystem([raw = app.get()] { raw->_physics.Update(); });
    app->_events = std::make_unique<EventSystem>(app->_runtime->GetScenes());
    app->_events->SetFramebuffer(app->_framebuffer);
    if (app->_display) {
        // Text entry (an on-screen keyboard on a phone) is on only while a text field has focus.
        SDL_StopTextInput();
        app->_events->SetTextEntryListener([](bool on) {
            if (on) {
                SDL_StartTextInput();
            } else {
                SDL_StopTextInput();
            }
        });
    }
    app->_world = std::make_unique<WorldRenderer>(app->_runtime->GetScenes());
    return app;
}

Application::~Application() {
    // The game goes before the renderer and the window it draws with.
    _events.reset();
    _world.reset();
    _runtime.reset();
    _rendererOwner.reset();
    _display.reset();
    ProcessState::ResetAll();
}

void Application::SetFramebuffer(Vec2 size) {
    _framebuffer = size;
    if (_events) _events->SetFramebuffer(size);
    if (auto* gl = dynamic_cast<GlRenderer*>(_renderer)) gl->SetScreenSize({int(size.x), int(size.y)});
}

void Application::SetBackground(bool background) {
    if (background == _background) return;
    _background = background;
    if (auto* gl = dynamic_cast<GlRenderer*>(_renderer); gl && !background) gl->Invalidate();
    if (background) _input.ReleaseAll();
    FocusChanged.Raise(!background);
    if (background) ReturnFreeMemory();
}

void Application::PumpEvents() {
    SDL_Event event;
    // Window coordinates to framebuffer pixels (they differ on high-density screens).
    Vec2 scale{1, 1};
    if (_display) {
        const auto window = _display->WindowSize();
        if (window.x > 0 && window.y > 0) scale = _framebuffer / Vec2{float(window.x), float(window.y)};
    }
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                Quit(0);
                break;
            case SDL_APP_LOWMEMORY:
                LowMemory.Raise();
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_HIDDEN:
                    case SDL_WINDOWEVENT_MINIMIZED:
                        SetBackground(true);
                        break;
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_EXPOSED:
                        // What the window showed may be gone: the next frame draws whatever it holds.
                        if (auto* gl = dynamic_cast<GlRenderer*>(_renderer)) gl->Invalidate();
                        if (_display && !_display->IsHidden() && !_display->IsMinimized())
                            SetBackground(false);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        KeyboardFocusChanged.Raise(false);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        KeyboardFocusChanged.Raise(true);
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
                    _input.PointerDown(Input::kMouse,
                                       Vec2{float(event.button.x), float(event.button.y)} * scale);
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
                    _input.PointerUp(Input::kMouse,
                                     Vec2{float(event.button.x), float(event.button.y)} * scale);
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which != SDL_TOUCH_MOUSEID) {
                    const Vec2 p = Vec2{float(event.motion.x), float(event.motion.y)} * scale;
                    _input.PointerMove(Input::kMouse, p);
                    _input.Hover(p);
                }
                break;
            case SDL_MOUSEWHEEL: {
                float steps = event.wheel.preciseY;
                if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
                _input.Wheel(steps);
                break;
            }
            case SDL_FINGERDOWN:
                _input.PointerDown(TouchPointerId(event.tfinger.fingerId),
                                   {event.tfinger.x * _framebuffer.x, event.tfinger.y * _framebuffer.y});
                break;
            case SDL_FINGERMOTION:
                _input.PointerMove(TouchPointerId(event.tfinger.fingerId),
                                   {event.tfinger.x * _framebuffer.x, event.tfinger.y * _framebuffer.y});
                break;
            case SDL_FINGERUP:
                _input.PointerUp(TouchPointerId(event.tfinger.fingerId),
                                 {event.tfinger.x * _framebuffer.x, event.tfinger.y * _framebuffer.y});
                break;
            case SDL_KEYDOWN:
                _input.KeyDown(KeyName(event.key.keysym.sym));
                break;
            case SDL_KEYUP:
                _input.KeyUp(KeyName(event.key.keysym.sym));
                break;
            case SDL_TEXTINPUT:
                _input.TextInput(event.text.text);
                break;
            default:
                break;
        }
    }
}

void Application::Frame(Seconds delta, bool draw) {
    const auto start = std::chrono::steady_clock::now();
    _events->Process(_input);
    _runtime->Step(delta);
    if (draw) _world->Draw(*_renderer, _framebuffer);
    _logicMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (draw) _renderer->Flush();
    _input.EndFrame();
}

int Application::Run() {
    // A still picture (the loading screen while the start-up waits on the network) is drawn once, and the
    // frames after it wait only until the next refresh or until there is something to do, so the game's own
    // work is not paced by drawing the same picture again.
    auto* gl = dynamic_cast<GlRenderer*>(_renderer);
    if (gl && _display) gl->SetSkipUnchangedFrames(true);
    // Drawn by the processor, thirty frames a second keep the motion smooth and spare the processor half of
    // what sixty would take.
    if (gl && _display && gl->DrawsInSoftware()) {
        _display->LimitFrameRate(kSoftwareFramesPerSecond);
        ReuseFreedMemory(kSoftwareFrameScratch);
    }
    auto last = std::chrono::steady_clock::now();
    int stillFrames = 0;
    while (!_quit) {
        PumpEvents();
        if (_background) {
            // The phone's background: no frames, no CPU. Wake for the next event.
            SDL_WaitEventTimeout(nullptr, 250);
            last = std::chrono::steady_clock::now();
            continue;
        }
        const auto now = std::chrono::steady_clock::now();
        const Seconds delta = now - last;
        last = now;
        Frame(delta, true);
        if (!_display) continue;
        if (!gl || gl->DrewLastFrame()) {
            _display->Present();
            stillFrames = 0;
        } else {
            const bool resting = ++stillFrames > kStillFramesBeforeResting;
            WaitForWork(now + (resting ? kRestingFrameInterval : kStillFrameInterval),
                        resting ? kRestingWaitPoll : kWaitPoll);
        }
    }
    return _exitCode;
}

void Application::WaitForWork(std::chrono::steady_clock::time_point until,
                              std::chrono::steady_clock::duration poll) {
    const Dispatcher& dispatcher = _runtime->GetDispatcher();
    while (std::chrono::steady_clock::now() < until && !dispatcher.HasQueuedWork()) {
        SDL_PumpEvents();
        if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
        if (_idleWork && _idleWork()) continue;
        std::this_thread::sleep_for(std::min(poll, until - std::chrono::steady_clock::now()));
    }
}

bool Application::EnableDrawing(std::string* error) {
    if (_display) return true;
    DisplayOptions display;
    display.offscreen = true;
    display.size = {int(_framebuffer.x), int(_framebuffer.y)};
    _display = Display::Open(display, error);
    if (!_display) return false;
    auto renderer = GlRenderer::Create(error);
    if (!renderer) return false;
    renderer->SetScreenSize({int(_framebuffer.x), int(_framebuffer.y)});
    _textures = renderer.get();
    _renderer = renderer.get();
    _rendererOwner = std::move(renderer);
    return true;
}

bool Application::SaveScreenshot(const std::string& path, std::string* error) {
    if (!_display) {
        if (error) *error = "no drawing context";
        return false;
    }
    _world->Draw(*_renderer, _framebuffer);
    _renderer->Flush();
    return _display->SaveScreenshot(path, error);
}

}  // namespace engine
