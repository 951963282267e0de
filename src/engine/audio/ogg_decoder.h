#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace engine {

/// Decodes Ogg Vorbis held in memory into 16-bit PCM, one piece at a time.
class OggDecoder {
public:
    /// Reads the headers of `bytes`, which must outlive the decoder. Returns null and sets `error` when the
    /// bytes are not Ogg Vorbis, or not mono or stereo.
    static std::unique_ptr<OggDecoder> Open(std::span<const std::byte> bytes, std::string& error);

    ~OggDecoder();
    OggDecoder(const OggDecoder&) = delete;
    OggDecoder& operator=(const OggDecoder&) = delete;

    [[nodiscard]] int Channels() const { return _channels; }
    [[nodiscard]] int SampleRate() const { return _sampleRate; }
    [[nodiscard]] std::int64_t FrameCount() const { return _frameCount; }

    /// Decodes up to `out.size() / Channels()` frames from the current position; 0 means the end was reached.
    /// Returns nothing, and sets `error`, when the stream is damaged.
    std::optional<std::size_t> Read(std::span<std::int16_t> out, std::string& error);

    bool Seek(std::int64_t frame);

private:
    struct State;
    explicit OggDecoder(std::unique_ptr<State> state);

    std::unique_ptr<State> _state;
    int _channels = 0;
    int _sampleRate = 0;
    std::int64_t _frameCount = 0;
};

}  // namespace engine
