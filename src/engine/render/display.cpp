#include "engine/render/display.h"

#include <cstdlib>

#include "engine/core/log.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPacingSampleFrames = 30;
// A present that returns well before a refresh interval has passed did not wait for the display.
constexpr double kEarlyPresentFraction = 0.75;
constexpr int kRequiredEarlyFrames = 24;
constexpr int kFallbackRefreshHz = 60;

// Under the sanitizers, Mesa's driver must stay mapped until exit: once unloaded, its allocations show up in
// the leak report as an unknown module and cannot be suppressed by name.
void KeepGlDriverLoaded() {
#if defined(VELORIA_SANITIZE)
    static bool done = false;
    if (done) return;
    done = true;
    const char* drivers[] = {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
                             "/usr/lib/aarch64-linux-gnu/dri/swrast_dri.so", "/usr/lib/dri/swrast_dri.so",
                             "/usr/lib64/dri/swrast_dri.so"};
    for (const char* path : drivers) {
        if (dlopen(path, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE)) break;
    }
    for (const char* library : {"libEGL_mesa.so.0", "libGLX_mesa.so.0", "libglapi.so.0"}) {
        dlopen(library, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
    }
#endif
}

bool IsHeadlessDriver(std::string_view driver) { return driver == "offscreen" || driver == "dummy"; }

}  // namespace

struct Display::State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool offscreen = false;
    std::string driver;
    std::string glVersion;
    std::function<void(glm::ivec2)> resizeHandler;

    Clock::duration refreshInterval = std::chrono::microseconds(1'000'000 / kFallbackRefreshHz);
    /// The time between shown frames: whole refreshes, at least one.
    Clock::duration frameInterval = refreshInterval;
    bool vsyncWorks = true;
    int sampledFrames = 0;
    int earlyFrames = 0;
    Clock::time_point lastPresent{};
    Clock::time_point nextDeadline{};

    static int WatchEvents(void* user, SDL_Event* event) {
        auto* state = static_cast<State*>(user);
        if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_SIZE_CHANGED &&
            event->window.windowID == SDL_GetWindowID(state->window) && state->resizeHandler) {
            int w = 0, h = 0;
            SDL_GL_GetDrawableSize(state->window, &w, &h);
            state->resizeHandler({w, h});
        }
        return 1;
    }

    ~State() {
        if (window) SDL_DelEventWatch(&State::WatchEvents, this);
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

std::unique_ptr<Display> Display::Open(const DisplayOptions& options, std::string* error) {
    auto fail = [&](std::string message) -> std::unique_ptr<Display> {
        log::Error("{}", message);
        if (error) *error = std::move(message);
        return nullptr;
    };
    KeepGlDriverLoaded();
    // Drawing on the processor, Mesa's rasteriser starts a thread for every core. A frame that draws only
    // what changed is small: two threads draw it in time, and more only cost the waking of each. A value
    // set by the player wins; a graphics card's driver never reads it.
    setenv("LP_NUM_THREADS", "2", 0);
    if (options.offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        // X first: probing Wayland where there is none prints its own complaint before ours.
        if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("WAYLAND_DISPLAY"))
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return fail(std::string("No display: cannot start video (") + SDL_GetError() + ")");
    }
    auto state = std::make_unique<State>();
    state->offscreen = options.offscreen;
    const char* driver = SDL_GetCurrentVideoDriver();
    state->driver = driver ? driver : "";
    // SDL falls back to a headless driver without saying so; a player would get no window.
    if (!options.offscreen && IsHeadlessDriver(state->driver)) {
        return fail("No display: only the headless '" + state->driver + "' video driver is available");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
    state->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     std::max(1, options.size.x), std::max(1, options.size.y), flags);
    if (!state->window) return fail(std::string("No display: cannot open a window (") + SDL_GetError() + ")");
    state->context = SDL_GL_CreateContext(state->window);
    if (!state->context) {
        return fail(std::string("No OpenGL ES 3 on this display (") + SDL_GetError() + ")");
    }
    int major = 0;
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, &major);
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    state->glVersion = version ? version : "";
    if (major < 3 || state->glVersion.rfind("OpenGL ES 3", 0) != 0) {
        return fail("No OpenGL ES 3 on this display (got '" + state->glVersion + "')");
    }
    SDL_AddEventWatch(&State::WatchEvents, state.get());

    if (!options.offscreen) {
        if (SDL_GL_SetSwapInterval(1) != 0) state->vsyncWorks = false;
        SDL_DisplayMode mode;
        if (SDL_GetWindowDisplayMode(state->window, &mode) == 0 && mode.refresh_rate > 0) {
            state->refreshInterval = std::chrono::microseconds(1'000'000 / mode.refresh_rate);
            state->frameInterval = state->refreshInterval;
        }
        if (!options.iconPath.empty()) {
            std::string reason;
            if (auto icon = LoadImageFile(options.iconPath, Alpha::Straight, &reason)) {
                SDL_Surface* surface =
                    SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels.data(), icon->width, icon->height, 32,
                                                       icon->width * 4, SDL_PIXELFORMAT_RGBA32);
                if (surface) {
                    SDL_SetWindowIcon(state->window, surface);
                    SDL_FreeSurface(surface);
                }
            } else {
                log::Warning("Window icon: {}", reason);
            }
        }
    } else {
        SDL_GL_SetSwapInterval(0);
    }
    log::Info("Display: {} driver, {}", state->driver, state->glVersion);
    return std::unique_ptr<Display>(new Display(std::move(state)));
}

Display::Display(std::unique_ptr<State> state) : _state(std::move(state)) {}
Display::~Display() = default;

SDL_Window* Display::Window() const { return _state->window; }
std::string_view Display::VideoDriver() const { return _state->driver; }
std::string_view Display::GlVersion() const { return _state->glVersion; }

glm::ivec2 Display::FramebufferSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_state->window, &w, &h);
    return {w, h};
}

glm::ivec2 Display::WindowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(_state->window, &w, &h);
    return {w, h};
}

bool Display::IsHidden() const {
    return !_state->offscreen && (SDL_GetWindowFlags(_state->window) & SDL_WINDOW_HIDDEN) != 0;
}

bool Display::IsMinimized() const { return (SDL_GetWindowFlags(_state->window) & SDL_WINDOW_MINIMIZED) != 0; }

void Display::SetResizeHandler(std::function<void(glm::ivec2)> handler) {
    _state->resizeHandler = std::move(handler);
}

bool Display::VsyncWorks() const { return _state->vsyncWorks; }

void Display::LimitFrameRate(int framesPerSecond) {
    State& s = *_state;
    if (s.offscreen || framesPerSecond <= 0) return;
    const auto wanted = std::chrono::microseconds(1'000'000 / framesPerSecond);
    const int refreshes = std::max(
        1, static_cast<int>(std::lround(
               double(wanted.count()) /
               double(std::chrono::duration_cast<std::chrono::microseconds>(s.refreshInterval).count()))));
    s.frameInterval = s.refreshInterval * refreshes;
    if (s.vsyncWorks && SDL_GL_SetSwapInterval(refreshes) != 0) SDL_GL_SetSwapInterval(1);
    log::Info("Display: a frame every {} refresh{}", refreshes, refreshes == 1 ? "" : "es");
}

void Display::Present() {
    State& s = *_state;
    SDL_GL_SwapWindow(s.window);
    if (s.offscreen) {
        // Nothing shows an offscreen frame, so nothing makes the driver finish it: without this, every
        // frame's commands and buffers pile up.
        glFinish();
        return;
    }
    auto now = Clock::now();
    if (s.vsyncWorks && s.lastPresent != Clock::time_point{}) {
        // Judge vsync by how far apart presents land: with it working they cannot come faster than the
        // display.
        auto period = now - s.lastPresent;
        if (period < s.frameInterval * kEarlyPresentFraction) ++s.earlyFrames;
        if (++s.sampledFrames == kPacingSampleFrames) {
            if (s.earlyFrames >= kRequiredEarlyFrames) {
                s.vsyncWorks = false;
                log::Info("Presenting does not wait for the display; pacing frames by sleeping");
            }
            s.sampledFrames = s.earlyFrames = 0;
        }
    }
    if (!s.vsyncWorks) {
        // Deadlines advance by whole intervals, so sleep granularity does not drift the frame rate; a frame
        // that took longer than its interval (a slow frame, a hidden window) is not made later still by a
        // sleep: the schedule restarts from now instead of racing to catch up.
        s.nextDeadline += s.frameInterval;
        if (s.nextDeadline < now) s.nextDeadline = now;
        std::this_thread::sleep_until(s.nextDeadline);
        now = Clock::now();
    }
    s.lastPresent = now;
}

Bitmap Display::ReadFramebuffer() const {
    glm::ivec2 size = FramebufferSize();
    Bitmap image{size.x, size.y, {}};
    image.pixels.resize(static_cast<std::size_t>(size.x) * size.y * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL rows start at the bottom.
    const std::size_t stride = static_cast<std::size_t>(size.x) * 4;
    std::vector<std::uint8_t> row(stride);
    for (int y = 0; y < size.y / 2; ++y) {
        std::uint8_t* top = image.pixels.data() + y * stride;
        std::uint8_t* bottom = image.pixels.data() + (size.y - 1 - y) * stride;
        std::memcpy(row.data(), top, stride);
        std::memcpy(top, bottom, stride);
        std::memcpy(bottom, row.data(), stride);
    }
    // The screen is opaque whatever alpha the blending left in the framebuffer.
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
    return image;
}

bool Display::SaveScreenshot(const std::string& path, std::string* error) const {
    return WritePng(path, ReadFramebuffer(), error);
}

}  // namespace engine
