#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace engine {

/// Playback times and lengths of sounds, in seconds.
using AudioTime = std::chrono::duration<double>;

/// PCM that an `AudioSource` can play: a clip decoded in memory, or music decoded while it plays. Samples are
/// signed 16-bit, interleaved by channel; one frame holds a sample for each channel.
class SoundData {
public:
    virtual ~SoundData() = default;

    [[nodiscard]] virtual const std::string& Name() const = 0;
    [[nodiscard]] virtual int Channels() const = 0;
    [[nodiscard]] virtual int SampleRate() const = 0;
    [[nodiscard]] virtual std::int64_t FrameCount() const = 0;

    /// Copies frames from `frame` on into `out` (a whole number of frames), never past the last frame, and
    /// returns how many it copied. A stream copies fewer, even none, while its decoder has not got that far.
    virtual std::size_t Read(std::int64_t frame, std::span<std::int16_t> out) = 0;

    /// True once a stream found its data damaged and will deliver nothing more.
    [[nodiscard]] virtual bool IsBroken() const { return false; }

    [[nodiscard]] AudioTime Length() const {
        return AudioTime(static_cast<double>(FrameCount()) / static_cast<double>(SampleRate()));
    }
};

}  // namespace engine
