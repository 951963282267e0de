#pragma once

#include "engine/render/bitmap.h"

#include <glm/vec2.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

struct SDL_Window;

namespace engine {

struct DisplayOptions {
    std::string title = "Veloria";
    glm::ivec2 size{540, 960};  ///< window size in screen points; portrait
    /// A hidden context with no window system (for screenshots and the playtest driver). Frames are not
    /// paced.
    bool offscreen = false;
    std::string iconPath;  ///< PNG for the window icon; empty for none
};

/// The window and its OpenGL ES 3 context, or a hidden offscreen context. It presents frames, paced by vsync
/// or, where vsync does not work, by sleeping; it never spins. Events are read elsewhere: the display only
/// watches for size changes.
class Display {
public:
    /// Opens the window and makes its context current. Without a display or without GLES 3 it logs one line,
    /// puts it in `error` and returns null, so the caller can exit non-zero.
    [[nodiscard]] static std::unique_ptr<Display> Open(const DisplayOptions& options,
                                                       std::string* error = nullptr);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    [[nodiscard]] SDL_Window* Window() const;
    [[nodiscard]] std::string_view VideoDriver() const;
    [[nodiscard]] std::string_view GlVersion() const;

    /// Drawable size in pixels (larger than the window size on high-density screens).
    [[nodiscard]] glm::ivec2 FramebufferSize() const;
    [[nodiscard]] glm::ivec2 WindowSize() const;
    [[nodiscard]] bool IsHidden() const;
    [[nodiscard]] bool IsMinimized() const;

    /// Called with the new framebuffer size when the window changes size, while events are being pumped.
    void SetResizeHandler(std::function<void(glm::ivec2 framebufferSize)> handler);

    /// Shows the frame just drawn and waits for the next one.
    void Present();
    /// Shows at most `framesPerSecond` frames a second (every second or third refresh, say), for drawing that
    /// costs the processor dearly. Not for an offscreen display, which is not paced.
    void LimitFrameRate(int framesPerSecond);
    /// False once presenting has proven not to wait for the display, so frames are paced by sleeping.
    [[nodiscard]] bool VsyncWorks() const;

    /// The frame drawn so far (read before Present), opaque, rows from the top.
    [[nodiscard]] Bitmap ReadFramebuffer() const;
    bool SaveScreenshot(const std::string& path, std::string* error = nullptr) const;

private:
    struct State;
    explicit Display(std::unique_ptr<State> state);
    std::unique_ptr<State> _state;
};

}  // namespace engine
