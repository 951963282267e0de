#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace intro {

/// Straight-alpha RGBA pixels, rows from the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// The pictures the intro is made of.
struct Cast {
    Picture background;
    Picture logo;
    std::vector<Picture> portraits;
};

/// The intro: the salon's shop front comes up out of the evening, the team pops up one by one, the logo
/// drops in, and everything settles before the game takes over.
class Film {
public:
    static constexpr int kWidth = 432;  // 9:16, both sides multiples of 16 as the encoder wants
    static constexpr int kHeight = 768;
    static constexpr int kFramesPerSecond = 24;
    static constexpr double kSeconds = 10;

    explicit Film(const Cast& cast) : _cast(cast) {}
    [[nodiscard]] static int FrameCount() { return static_cast<int>(kSeconds * kFramesPerSecond); }
    /// Frame `index`, opaque RGB (3 bytes a pixel).
    void Render(int index, std::vector<float>& rgb) const;

private:
    const Cast& _cast;
};

/// Encodes frames as Ogg Theora into `path`; false with the reason on failure.
bool EncodeTheora(const std::string& path, int frames, int fps,
                  const std::function<void(int, std::vector<float>&)>& render, std::string& error);

}  // namespace intro
