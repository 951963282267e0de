#pragma once

#include "engine/audio/sound_data.h"

#include <memory>
#include <vector>

namespace engine {

/// A short sound decoded once into memory, which any number of sources can play at the same time.
class AudioClip final : public SoundData {
public:
    /// Decodes a whole Ogg Vorbis file. Returns null, with the reason logged under `name`, when it cannot.
    static std::shared_ptr<AudioClip> Decode(std::string name, std::span<const std::byte> ogg);

    AudioClip(std::string name, int channels, int sampleRate, std::vector<std::int16_t> samples);

    [[nodiscard]] const std::string& Name() const override { return _name; }
    [[nodiscard]] int Channels() const override { return _channels; }
    [[nodiscard]] int SampleRate() const override { return _sampleRate; }
    [[nodiscard]] std::int64_t FrameCount() const override {
        return _channels > 0 ? static_cast<std::int64_t>(_samples.size()) / _channels : 0;
    }
    [[nodiscard]] std::span<const std::int16_t> Samples() const { return _samples; }

    std::size_t Read(std::int64_t frame, std::span<std::int16_t> out) override;

private:
    std::string _name;
    int _channels;
    int _sampleRate;
    std::vector<std::int16_t> _samples;
};

}  // namespace engine
