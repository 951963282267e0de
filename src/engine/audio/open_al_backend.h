#pragma once

#include "engine/audio/audio_backend.h"

#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

/// Plays voices on the sound card through OpenAL: each voice is an OpenAL source fed a queue of buffers.
class OpenAlBackend final : public AudioBackend {
public:
    /// Opens the default output device; null when there is none.
    static std::unique_ptr<OpenAlBackend> Open();

    ~OpenAlBackend() override;
    OpenAlBackend(const OpenAlBackend&) = delete;
    OpenAlBackend& operator=(const OpenAlBackend&) = delete;

    Voice CreateVoice() override;
    void DestroyVoice(Voice voice) override;
    void Queue(Voice voice, std::span<const std::int16_t> samples, int channels, int sampleRate) override;
    [[nodiscard]] std::int64_t PlayedFrames(Voice voice) const override;
    void Play(Voice voice) override;
    void Pause(Voice voice) override;
    void Stop(Voice voice) override;
    void SetGain(Voice voice, float gain) override;
    void SetPitch(Voice voice, float pitch) override;
    void Advance(AudioTime) override {}
    [[nodiscard]] bool IsSilent() const override { return false; }

private:
    struct VoiceState {
        std::deque<std::int64_t> bufferFrames;  // frames of each buffer still queued, oldest first
        std::int64_t releasedFrames = 0;        // frames of buffers already played and taken back
        // OpenAL counts every buffer of a stopped source as processed, new ones too; after the voice ran
        // dry the old buffers are taken back once, and the new ones wait for Play.
        bool refilledWhileStopped = false;
    };

    OpenAlBackend(void* device, void* context);
    void Reclaim(Voice voice, VoiceState& state);
    [[nodiscard]] int SourceState(Voice voice) const;
    unsigned TakeBuffer();

    void* _device;
    void* _context;
    std::unordered_map<Voice, VoiceState> _voices;
    std::vector<unsigned> _spareBuffers;
};

}  // namespace engine
