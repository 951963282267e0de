#pragma once

#include "engine/audio/sound_data.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace engine {

class OggDecoder;

/// Music decoded a little ahead of playback on a thread of its own, so that a long track neither sits in
/// memory as PCM nor costs the game thread its decoding. Plays on one source at a time.
///
/// The decoder runs on from the last frame to the first, so a looping source reads a seamless loop; a read
/// from anywhere else makes the decoder seek there first.
class AudioStream final : public SoundData {
public:
    /// Checks the headers at once and starts decoding. Returns null, with the reason logged, on bad data.
    static std::shared_ptr<AudioStream> Open(std::string name, std::vector<std::byte> ogg);

    ~AudioStream() override;
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    [[nodiscard]] const std::string& Name() const override { return _name; }
    [[nodiscard]] int Channels() const override { return _channels; }
    [[nodiscard]] int SampleRate() const override { return _sampleRate; }
    [[nodiscard]] std::int64_t FrameCount() const override { return _frameCount; }

    std::size_t Read(std::int64_t frame, std::span<std::int16_t> out) override;

    [[nodiscard]] bool IsBroken() const override;

    /// Frames decoded and waiting to be read.
    [[nodiscard]] std::size_t BufferedFrames() const;

private:
    AudioStream(std::string name, std::vector<std::byte> ogg);
    void Decode();

    std::string _name;
    std::vector<std::byte> _bytes;
    std::unique_ptr<OggDecoder> _decoder;  // used only by the decoding thread once it runs
    int _channels = 0;
    int _sampleRate = 0;
    std::int64_t _frameCount = 0;

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::int16_t> _buffer;
    std::int64_t _bufferFrame = 0;  // the frame at the front of the buffer
    std::optional<std::int64_t> _seekRequest;
    bool _stopping = false;
    bool _failed = false;
    std::thread _thread;
};

}  // namespace engine
