/*
 * Models a voice as counters instead of sound: Queue adds frames, and Advance moves the played
 * position on by time, sample rate and pitch, but not past what is queued. Calls that change an
 * unknown voice do nothing, and queries about one read a default state.
 */
#include "engine/audio/null_audio_backend.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioBackend::Voice NullAudioBackend::CreateVoice() {
    const Voice voice = _nextVoice++;
    _voices.emplace(voice, VoiceState{});
    return voice;
}

void NullAudioBackend::DestroyVoice(Voice voice) { _voices.erase(voice); }

void NullAudioBackend::Queue(Voice voice, std::span<const std::int16_t> samples, int channels,
                             int sampleRate) {
    auto found = _voices.find(voice);
    if (found == _voices.end() || channels <= 0) return;
    auto& state = found->second;
    if (_keepSamples) state.queued.insert(state.queued.end(), samples.begin(), samples.end());
    // Frames are counted even when the samples themselves are dropped, since playback times rest
    // on this count alone.
    state.queuedFrames += static_cast<std::int64_t>(samples.size()) / channels;
    state.sampleRate = sampleRate;
}

std::int64_t NullAudioBackend::PlayedFrames(Voice voice) const {
    // The position keeps its fraction, so short steps at odd pitches add up without drift; only
    // whole frames are reported.
    return static_cast<std::int64_t>(std::floor(Find(voice).playedFrames));
}

void NullAudioBackend::Play(Voice voice) {
    if (auto found = _voices.find(voice); found != _voices.end()) found->second.playing = true;
}

void NullAudioBackend::Pause(Voice voice) {
    if (auto found = _voices.find(voice); found != _voices.end()) found->second.playing = false;
}

// Empties the queue, returns the position to 0 and leaves the voice not playing. Gain and pitch
// belong to the voice rather than to its queue, so they survive the reset.
void NullAudioBackend::Stop(Voice voice) {
    if (auto found = _voices.find(voice); found != _voices.end()) {
        const float gain = found->second.gain;
        const float pitch = found->second.pitch;
        found->second = VoiceState{};
        found->second.gain = gain;
        found->second.pitch = pitch;
    }
}

void NullAudioBackend::SetGain(Voice voice, float gain) {
    if (auto found = _voices.find(voice); found != _voices.end()) found->second.gain = gain;
}

void NullAudioBackend::SetPitch(Voice voice, float pitch) {
    if (auto found = _voices.find(voice); found != _voices.end()) found->second.pitch = pitch;
}

void NullAudioBackend::Advance(AudioTime elapsed) {
    for (auto& [voice, state] : _voices) {
        if (!state.playing) continue;
        // Half a second at 44100 Hz and pitch 2 is 44100 frames; with 30000 queued the position
        // halts at 30000. `playing` stays true, so a later Queue lets it run on without another
        // Play.
        state.playedFrames = std::min(static_cast<double>(state.queuedFrames),
                                      state.playedFrames + elapsed.count() * state.sampleRate * state.pitch);
    }
}

bool NullAudioBackend::IsPlaying(Voice voice) const {
    const auto& state = Find(voice);
    return state.playing && state.playedFrames < static_cast<double>(state.queuedFrames);
}

float NullAudioBackend::Gain(Voice voice) const { return Find(voice).gain; }
float NullAudioBackend::Pitch(Voice voice) const { return Find(voice).pitch; }
std::int64_t NullAudioBackend::QueuedFrames(Voice voice) const { return Find(voice).queuedFrames; }
const std::vector<std::int16_t>& NullAudioBackend::Queued(Voice voice) const { return Find(voice).queued; }

const NullAudioBackend::VoiceState& NullAudioBackend::Find(Voice voice) const {
    // Static, because callers such as Queued pass on a reference into it.
    static const VoiceState none;
    const auto found = _voices.find(voice);
    return found == _voices.end() ? none : found->second;
}

}  // namespace engine
