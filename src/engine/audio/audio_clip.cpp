/*
 * Turns a whole Ogg file into 16-bit samples in memory and hands them out by frame. `Decode` does
 * the work before it returns; `DecodeAhead` runs the same helpers in a background job and returns
 * a clip at once. Channels, rate, length and samples are all read through `Decoded`, which
 * collects the job's result first. `Read` keeps no position, so several sources can share one
 * clip.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/ogg_decoder.h"
#include "engine/core/log.h"

#include <algorithm>

namespace engine {
namespace {

/// Every sample of the file, or nothing (with the reason logged) when it is damaged or holds no audio.
std::optional<std::vector<std::int16_t>> DecodeSamples(const std::string& name, OggDecoder& decoder) {
    std::string error;
    const auto channels = static_cast<std::size_t>(decoder.Channels());
    std::vector<std::int16_t> samples(static_cast<std::size_t>(decoder.FrameCount()) * channels);
    std::size_t frames = 0;
    // `frames` counts per channel, the vector counts samples: after 600 stereo frames the next
    // read lands at sample 1200.
    while (frames * channels < samples.size()) {
        const auto got = decoder.Read(std::span(samples).subspan(frames * channels), error);
        if (!got) {
            log::Error("Sound {} is damaged: {}", name, error);
            return std::nullopt;
        }
        // Zero frames means the end of the file; without this exit a header that promises too much
        // would loop forever.
        if (*got == 0) break;
        frames += *got;
    }
    // The header's length can exceed what the pages hold in a truncated file; keep only real audio.
    samples.resize(frames * channels);
    if (samples.empty()) {
        log::Error("Sound {} holds no audio", name);
        return std::nullopt;
    }
    return samples;
}

std::unique_ptr<OggDecoder> OpenLogged(const std::string& name, std::span<const std::byte> ogg) {
    std::string error;
    auto decoder = OggDecoder::Open(ogg, error);
    if (!decoder) log::Error("Sound {} can't be decoded: {}", name, error);
    return decoder;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Decode(std::string name, std::span<const std::byte> ogg) {
    auto decoder = OpenLogged(name, ogg);
    if (!decoder) return nullptr;
    auto samples = DecodeSamples(name, *decoder);
    if (!samples) return nullptr;
    return std::make_shared<AudioClip>(std::move(name), decoder->Channels(), decoder->SampleRate(),
                                       std::move(*samples));
}

std::shared_ptr<AudioClip> AudioClip::DecodeAhead(std::string name, std::vector<std::byte> ogg) {
    // The job copies `name`, since the original is moved into the clip below, and owns the bytes,
    // as it can outlive this call.
    WorkAhead<Sound> sound([name, ogg = std::move(ogg)] {
        Sound decoded;
        auto decoder = OpenLogged(name, ogg);
        auto samples = decoder ? DecodeSamples(name, *decoder) : std::nullopt;
        // On failure `decoded` keeps its defaults, mono with no samples, so the clip has length 0.
        if (samples) decoded = {decoder->Channels(), decoder->SampleRate(), std::move(*samples)};
        return decoded;
    });
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(sound)));
}

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<std::int16_t> samples)
    : _name(std::move(name)), _sound{channels, sampleRate, std::move(samples)} {}

AudioClip::AudioClip(std::string name, WorkAhead<Sound> sound)
    : _name(std::move(name)), _ahead(std::move(sound)) {}

const AudioClip::Sound& AudioClip::Decoded() const {
    // The fields are mutable so that const getters can collect the result here. No lock guards
    // this, hence the game thread only.
    if (_ahead.Valid()) _sound = _ahead.Take();
    return _sound;
}

std::int64_t AudioClip::FrameCount() const {
    const Sound& sound = Decoded();
    return sound.channels > 0 ? static_cast<std::int64_t>(sound.samples.size()) / sound.channels : 0;
}

std::size_t AudioClip::Read(std::int64_t frame, std::span<std::int16_t> out) {
    const Sound& sound = Decoded();
    const auto channels = static_cast<std::size_t>(sound.channels);
    // Also protects the division below: with 0 channels `FrameCount` is 0, so every frame is
    // turned away.
    if (frame < 0 || frame >= FrameCount()) return 0;
    // Whole frames only: 5 samples of room in stereo take 2 frames.
    const auto frames =
        std::min<std::size_t>(out.size() / channels, static_cast<std::size_t>(FrameCount() - frame));
    std::copy_n(
        sound.samples.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(frame) * channels),
        frames * channels, out.begin());
    return frames;
}

}  // namespace engine
