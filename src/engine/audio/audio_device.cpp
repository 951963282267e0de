/*
 * Owns the backend and moves the registered sources on once a frame. Sources register and
 * unregister themselves, possibly in the middle of that walk, so `_updating` decides whether a
 * removal erases the entry or only blanks it.
 */
#include "engine/audio/audio_device.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/audio/open_al_backend.h"
#include "engine/core/log.h"

#include <algorithm>

namespace engine {
namespace {

std::unique_ptr<AudioBackend> OpenDefaultBackend() {
    if (auto openAl = OpenAlBackend::Open()) return openAl;
    log::Info("No sound device: the game plays silently");
    return std::make_unique<NullAudioBackend>();
}

}  // namespace

AudioDevice::AudioDevice() : AudioDevice(OpenDefaultBackend()) {}

AudioDevice::AudioDevice(std::unique_ptr<AudioBackend> backend) : _backend(std::move(backend)) {}

AudioDevice::~AudioDevice() {
    // A source that outlives the device stays usable, and silent.
    for (AudioSource* source : _sources) {
        // The backend is still alive here, because members are destroyed after this body, so
        // sources can give back their voices.
        if (source != nullptr) source->Detach();
    }
}

void AudioDevice::Register(AudioSource* source) { _sources.push_back(source); }

void AudioDevice::Unregister(AudioSource* source) {
    const auto found = std::find(_sources.begin(), _sources.end(), source);
    if (found == _sources.end()) return;
    // Erasing during the walk would shift the list: if source 0 went, source 1 would slide into
    // its place and be skipped.
    if (_updating) {
        *found = nullptr;
    } else {
        _sources.erase(found);
    }
}

void AudioDevice::Update(AudioTime elapsed) {
    if (_suspended) return;
    // The backend goes first so that sources see the frames played up to now.
    _backend->Advance(elapsed);
    _updating = true;
    // Sources made during the walk wait for the next frame; sources destroyed during it are skipped.
    const std::size_t count = _sources.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (_sources[i] != nullptr) _sources[i]->Update(elapsed);
    }
    _updating = false;
    std::erase(_sources, nullptr);
}

void AudioDevice::PauseAll() {
    if (_suspended) return;
    _suspended = true;
    for (AudioSource* source : _sources) {
        if (source != nullptr) source->Suspend();
    }
}

void AudioDevice::ResumeAll() {
    if (!_suspended) return;
    // Cleared before the walk, because `Refill` starts no voice while the device is suspended.
    _suspended = false;
    for (AudioSource* source : _sources) {
        if (source != nullptr) source->Unsuspend();
    }
}

}  // namespace engine
