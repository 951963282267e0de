#pragma once

#include "engine/audio/sound_data.h"

#include <cstdint>
#include <span>

namespace engine {

/// What plays queued PCM: the sound card, or nothing at all when there is none. Each voice is a queue of
/// samples that plays in order; `AudioSource` decides what goes in and reads back how far it got.
class AudioBackend {
public:
    using Voice = std::uint32_t;
    static constexpr Voice kNoVoice = 0;

    virtual ~AudioBackend() = default;

    /// Returns `kNoVoice` when the device has no voice left; the source then plays silently.
    virtual Voice CreateVoice() = 0;
    virtual void DestroyVoice(Voice voice) = 0;

    /// Appends interleaved 16-bit samples (mono or stereo) to the voice's queue.
    virtual void Queue(Voice voice, std::span<const std::int16_t> samples, int channels, int sampleRate) = 0;

    /// Frames played since the voice was last stopped. A voice whose queue ran dry has played all of it.
    [[nodiscard]] virtual std::int64_t PlayedFrames(Voice voice) const = 0;

    /// Starts or continues playing; also restarts a voice that ran dry once more samples are queued.
    virtual void Play(Voice voice) = 0;
    virtual void Pause(Voice voice) = 0;
    /// Halts the voice, drops its queue and counts its played frames from 0 again.
    virtual void Stop(Voice voice) = 0;

    virtual void SetGain(Voice voice, float gain) = 0;
    virtual void SetPitch(Voice voice, float pitch) = 0;

    /// Called once a frame. A backend without a clock of its own moves its voices on here.
    virtual void Advance(AudioTime elapsed) = 0;

    /// True when nothing is heard: no sound card was found.
    [[nodiscard]] virtual bool IsSilent() const = 0;
};

}  // namespace engine
