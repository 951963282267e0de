#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Decodes the Theora picture track of an Ogg video held in memory (the intro clip) into RGBA frames, one
/// after another; any other track in the file is skipped.
class TheoraVideo {
public:
    /// Reads the headers. Returns null and sets `error` when the bytes hold no readable Theora track.
    static std::unique_ptr<TheoraVideo> Open(std::vector<std::byte> bytes, std::string& error);

    ~TheoraVideo();
    TheoraVideo(const TheoraVideo&) = delete;
    TheoraVideo& operator=(const TheoraVideo&) = delete;

    [[nodiscard]] int Width() const { return _width; }
    [[nodiscard]] int Height() const { return _height; }
    [[nodiscard]] std::chrono::duration<double> FrameDuration() const { return _frameDuration; }

    /// Decodes the next frame into `rgba` (Width x Height, rows from the top, 4 bytes a pixel, opaque).
    /// Returns false at the end of the video, or when the rest of it is damaged.
    bool NextFrame(std::vector<std::uint8_t>& rgba);

    /// Frames returned by NextFrame so far.
    [[nodiscard]] int FrameIndex() const { return _frameIndex; }

private:
    struct State;
    explicit TheoraVideo(std::unique_ptr<State> state);
    bool NextPacket();
    void ConvertPicture(std::vector<std::uint8_t>& rgba) const;

    std::unique_ptr<State> _state;
    int _width = 0;
    int _height = 0;
    std::chrono::duration<double> _frameDuration{};
    int _frameIndex = 0;
};

}  // namespace engine
