#include "engine/audio/audio_clip.h"

#include "engine/audio/ogg_decoder.h"
#include "engine/core/log.h"

#include <algorithm>

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Decode(std::string name, std::span<const std::byte> ogg) {
    std::string error;
    auto decoder = OggDecoder::Open(ogg, error);
    if (!decoder) {
        log::Error("Sound {} can't be decoded: {}", name, error);
        return nullptr;
    }
    const auto channels = static_cast<std::size_t>(decoder->Channels());
    std::vector<std::int16_t> samples(static_cast<std::size_t>(decoder->FrameCount()) * channels);
    std::size_t frames = 0;
    while (frames * channels < samples.size()) {
        const auto got = decoder->Read(std::span(samples).subspan(frames * channels), error);
        if (!got) {
            log::Error("Sound {} is damaged: {}", name, error);
            return nullptr;
        }
        if (*got == 0) break;
        frames += *got;
    }
    // The header's length can exceed what the pages hold in a truncated file; keep only real audio.
    samples.resize(frames * channels);
    if (samples.empty()) {
        log::Error("Sound {} holds no audio", name);
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::move(name), decoder->Channels(), decoder->SampleRate(),
                                       std::move(samples));
}

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<std::int16_t> samples)
    : _name(std::move(name)), _channels(channels), _sampleRate(sampleRate), _samples(std::move(samples)) {}

std::size_t AudioClip::Read(std::int64_t frame, std::span<std::int16_t> out) {
    if (frame < 0 || frame >= FrameCount()) return 0;
    const auto frames = std::min<std::size_t>(out.size() / static_cast<std::size_t>(_channels),
                                              static_cast<std::size_t>(FrameCount() - frame));
    const auto first = static_cast<std::size_t>(frame) * static_cast<std::size_t>(_channels);
    std::copy_n(_samples.begin() + static_cast<std::ptrdiff_t>(first),
                frames * static_cast<std::size_t>(_channels), out.begin());
    return frames;
}

}  // namespace engine
