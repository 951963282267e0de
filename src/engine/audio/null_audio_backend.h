#pragma once

#include "engine/audio/audio_backend.h"

#include <unordered_map>
#include <vector>

namespace engine {

/// Plays without a sound card: voices consume their queues in game time at their pitch, so that playback
/// times, ends and loops behave as they would with sound. Used when no device opens, and by tests, which can
/// read back what each voice was given.
class NullAudioBackend final : public AudioBackend {
public:
    /// With `keepSamples` every queued sample is kept for `Queued`; the game leaves it off, since music
    /// would pile up without end.
    explicit NullAudioBackend(bool keepSamples = false) : _keepSamples(keepSamples) {}

    Voice CreateVoice() override;
    void DestroyVoice(Voice voice) override;
    void Queue(Voice voice, std::span<const std::int16_t> samples, int channels, int sampleRate) override;
    [[nodiscard]] std::int64_t PlayedFrames(Voice voice) const override;
    void Play(Voice voice) override;
    void Pause(Voice voice) override;
    void Stop(Voice voice) override;
    void SetGain(Voice voice, float gain) override;
    void SetPitch(Voice voice, float pitch) override;
    void Advance(AudioTime elapsed) override;
    [[nodiscard]] bool IsSilent() const override { return true; }

    [[nodiscard]] bool IsPlaying(Voice voice) const;
    [[nodiscard]] float Gain(Voice voice) const;
    [[nodiscard]] float Pitch(Voice voice) const;
    [[nodiscard]] std::int64_t QueuedFrames(Voice voice) const;
    /// Every sample queued since the voice was last stopped, in order (only with `keepSamples`).
    [[nodiscard]] const std::vector<std::int16_t>& Queued(Voice voice) const;
    [[nodiscard]] std::size_t VoiceCount() const { return _voices.size(); }

private:
    struct VoiceState {
        std::vector<std::int16_t> queued;
        std::int64_t queuedFrames = 0;
        double playedFrames = 0;
        int sampleRate = 44100;
        float gain = 1;
        float pitch = 1;
        bool playing = false;
    };

    const VoiceState& Find(Voice voice) const;

    std::unordered_map<Voice, VoiceState> _voices;
    Voice _nextVoice = 1;
    bool _keepSamples;
};

}  // namespace engine
