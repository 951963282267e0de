/*
 * Drives OpenAL sources as voices and mirrors each source's buffer queue in `bufferFrames`. Queue
 * uploads samples and appends them; Reclaim takes processed buffers back for reuse and adds their
 * frames to `releasedFrames`. The played position is that total plus the offset into what is still
 * queued. A source that ran dry needs its own path in Queue, Play and PlayedFrames.
 */
#include "engine/audio/open_al_backend.h"

#include "engine/core/log.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>

namespace engine {

std::unique_ptr<OpenAlBackend> OpenAlBackend::Open() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device == nullptr) return nullptr;
    ALCcontext* context = alcCreateContext(device, nullptr);
    // Calls to al functions name no context and act on the current one, so nothing else works
    // before this succeeds.
    if (context == nullptr || alcMakeContextCurrent(context) == ALC_FALSE) {
        if (context != nullptr) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    log::Info("Sound plays on {}", alcGetString(device, ALC_DEVICE_SPECIFIER));
    return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(device, context));
}

OpenAlBackend::OpenAlBackend(void* device, void* context) : _device(device), _context(context) {}

// Order matters: destroying the voices fills the spare list, and those buffers are deleted while
// the context is still current. The context goes next, and the device last.
OpenAlBackend::~OpenAlBackend() {
    while (!_voices.empty()) DestroyVoice(_voices.begin()->first);
    if (!_spareBuffers.empty())
        alDeleteBuffers(static_cast<ALsizei>(_spareBuffers.size()), _spareBuffers.data());
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(_context));
    alcCloseDevice(static_cast<ALCdevice*>(_device));
}

AudioBackend::Voice OpenAlBackend::CreateVoice() {
    // Clears an error left by an earlier call, so the check below judges only alGenSources.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR || source == 0) {
        log::Error("The sound device has no voice left; a sound will be silent");
        return kNoVoice;
    }
    // Sounds of this game are not placed in space: keep every voice at the listener.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0, 0, 0);
    _voices.emplace(source, VoiceState{});
    return source;
}

void OpenAlBackend::DestroyVoice(Voice voice) {
    if (!_voices.contains(voice)) return;
    // Must come before the source is deleted: it brings the voice's buffers back to the spare
    // list.
    Stop(voice);
    ALuint source = voice;
    alDeleteSources(1, &source);
    _voices.erase(voice);
}

unsigned OpenAlBackend::TakeBuffer() {
    if (!_spareBuffers.empty()) {
        const unsigned buffer = _spareBuffers.back();
        _spareBuffers.pop_back();
        return buffer;
    }
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    return buffer;
}

// OpenAL returns buffers in the order they were queued, so each one matches the front of
// `bufferFrames`. The source and the deque must shrink together, or played times go wrong.
void OpenAlBackend::Reclaim(Voice voice, VoiceState& state) {
    ALint processed = 0;
    alGetSourcei(voice, AL_BUFFERS_PROCESSED, &processed);
    for (ALint i = 0; i < processed && !state.bufferFrames.empty(); ++i) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(voice, 1, &buffer);
        _spareBuffers.push_back(buffer);
        state.releasedFrames += state.bufferFrames.front();
        state.bufferFrames.pop_front();
    }
}

int OpenAlBackend::SourceState(Voice voice) const {
    ALint state = AL_INITIAL;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    return state;
}

void OpenAlBackend::Queue(Voice voice, std::span<const std::int16_t> samples, int channels, int sampleRate) {
    auto found = _voices.find(voice);
    if (found == _voices.end() || samples.empty()) return;
    auto& state = found->second;
    // Suppose a voice ran dry and two pieces are queued: the first call takes the old buffers back
    // and sets the flag, and the second skips Reclaim, which would otherwise remove the first
    // piece unheard.
    if (SourceState(voice) != AL_STOPPED) {
        Reclaim(voice, state);
    } else if (!state.refilledWhileStopped) {
        Reclaim(voice, state);
        state.refilledWhileStopped = true;
    }
    const ALuint buffer = TakeBuffer();
    // alBufferData copies the samples, so the caller may reuse its memory at once.
    alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), sampleRate);
    alSourceQueueBuffers(voice, 1, &buffer);
    state.bufferFrames.push_back(static_cast<std::int64_t>(samples.size()) / channels);
}

std::int64_t OpenAlBackend::PlayedFrames(Voice voice) const {
    const auto found = _voices.find(voice);
    if (found == _voices.end()) return 0;
    const auto& state = found->second;
    std::int64_t queued = 0;
    for (const auto frames : state.bufferFrames) queued += frames;
    // A stopped source reports offset 0, so the counters must answer. With 3000 frames released
    // and 1000 queued and heard, the result is 4000; after a refill those 1000 have moved to
    // `releasedFrames`, and it is still 4000.
    if (SourceState(voice) == AL_STOPPED) {
        // Ran dry: all that was queued before was heard; what came after has not started.
        return state.releasedFrames + (state.refilledWhileStopped ? 0 : queued);
    }
    ALint offset = 0;  // counted from the first buffer still queued, played or not
    alGetSourcei(voice, AL_SAMPLE_OFFSET, &offset);
    // Reclaiming does not make the position jump: with two buffers of 1000 and an offset of 1200
    // the sum is 0 + 1200, and once the first is taken back it is 1000 + 200.
    return state.releasedFrames + std::min<std::int64_t>(offset, queued);
}

void OpenAlBackend::Play(Voice voice) {
    auto found = _voices.find(voice);
    if (found == _voices.end()) return;
    auto& state = found->second;
    const int sourceState = SourceState(voice);
    // alSourcePlay would restart a playing source from its first queued buffer.
    if (sourceState == AL_PLAYING) return;
    // Nothing was queued since the voice ran dry, so the old buffers must go, or they would be
    // heard again.
    if (sourceState == AL_STOPPED && !state.refilledWhileStopped) Reclaim(voice, state);
    if (state.bufferFrames.empty()) return;
    alSourcePlay(voice);
    // The refilled buffers are playing now; if the source runs dry again, they count as heard.
    state.refilledWhileStopped = false;
}

void OpenAlBackend::Pause(Voice voice) {
    if (_voices.contains(voice)) alSourcePause(voice);
}

void OpenAlBackend::Stop(Voice voice) {
    auto found = _voices.find(voice);
    if (found == _voices.end()) return;
    alSourceStop(voice);  // marks every queued buffer processed, so all of them come back
    Reclaim(voice, found->second);
    // Counting starts again from 0 for whatever is queued next. Gain and pitch are stored in the
    // OpenAL source and so stay as they were.
    found->second = VoiceState{};
}

void OpenAlBackend::SetGain(Voice voice, float gain) {
    // OpenAL rejects a negative gain, so it is raised to silence.
    if (_voices.contains(voice)) alSourcef(voice, AL_GAIN, std::max(0.0f, gain));
}

void OpenAlBackend::SetPitch(Voice voice, float pitch) {
    // OpenAL has no frozen voice; the smallest pitch it takes is as good as still.
    if (_voices.contains(voice)) alSourcef(voice, AL_PITCH, std::max(pitch, 1e-4f));
}

}  // namespace engine
