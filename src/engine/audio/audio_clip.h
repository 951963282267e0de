#pragma once

#include "engine/audio/sound_data.h"
#include "engine/core/work_ahead.h"

#include <memory>
#include <vector>

namespace engine {

/// A short sound decoded once into memory, which any number of sources can play at the same time. Used from
/// the game thread.
class AudioClip final : public SoundData {
public:
    /// Decodes a whole Ogg Vorbis file. Returns null, with the reason logged under `name`, when it cannot.
    static std::shared_ptr<AudioClip> Decode(std::string name, std::span<const std::byte> ogg);
    /// Decodes the file on a background thread; the first question about the sound waits for it. A file that
    /// cannot be decoded is logged then and plays as a sound of no length.
    static std::shared_ptr<AudioClip> DecodeAhead(std::string name, std::vector<std::byte> ogg);

    AudioClip(std::string name, int channels, int sampleRate, std::vector<std::int16_t> samples);

    [[nodiscard]] const std::string& Name() const override { return _name; }
    [[nodiscard]] int Channels() const override { return Decoded().channels; }
    [[nodiscard]] int SampleRate() const override { return Decoded().sampleRate; }
    [[nodiscard]] std::int64_t FrameCount() const override;
    [[nodiscard]] std::span<const std::int16_t> Samples() const { return Decoded().samples; }

    std::size_t Read(std::int64_t frame, std::span<std::int16_t> out) override;

private:
    struct Sound {
        int channels = 1;
        int sampleRate = 44100;
        std::vector<std::int16_t> samples;
    };
    AudioClip(std::string name, WorkAhead<Sound> sound);
    [[nodiscard]] const Sound& Decoded() const;

    std::string _name;
    mutable WorkAhead<Sound> _ahead;  // until the sound is first asked about
    mutable Sound _sound;
};

}  // namespace engine
