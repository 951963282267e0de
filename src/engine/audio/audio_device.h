#pragma once

#include "engine/audio/audio_backend.h"

#include <memory>
#include <vector>

namespace engine {

class AudioSource;

/// The game's sound output: opens the sound card (or plays silently without one), moves every
/// `AudioSource` on once a frame and pauses them all while the application is in the background.
class AudioDevice {
public:
    /// Opens the default sound device; without one, logs a line and plays silently.
    AudioDevice();
    explicit AudioDevice(std::unique_ptr<AudioBackend> backend);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Once a frame, on the game thread. `elapsed` is real time, not scaled game time.
    void Update(AudioTime elapsed);

    /// For the application going to the background and coming back: sources keep their state, delays
    /// and fades wait, and nothing is heard until `ResumeAll`.
    void PauseAll();
    void ResumeAll();
    [[nodiscard]] bool IsSuspended() const { return _suspended; }

    [[nodiscard]] bool IsSilent() const { return _backend->IsSilent(); }
    [[nodiscard]] AudioBackend& Backend() { return *_backend; }

private:
    friend class AudioSource;
    void Register(AudioSource* source);
    void Unregister(AudioSource* source);

    std::unique_ptr<AudioBackend> _backend;
    std::vector<AudioSource*> _sources;  // null where a source went during an update
    bool _updating = false;
    bool _suspended = false;
};

}  // namespace engine
