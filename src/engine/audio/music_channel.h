#pragma once

#include "engine/audio/audio_source.h"

#include <array>
#include <memory>

namespace engine {

/// Background music on a pair of sources, so that one track can fade out while the next fades in.
/// Volume, mute and loop belong to the channel and carry over from track to track.
class MusicChannel {
public:
    explicit MusicChannel(AudioDevice& device);

    /// Starts `track`; the track before it fades out while this one fades in over `crossFade` (0 cuts).
    void Play(std::shared_ptr<SoundData> track, AudioTime crossFade = AudioTime::zero());
    /// Fades the music out over `fade`, then stops it.
    void Stop(AudioTime fade = AudioTime::zero());
    void Pause();
    void Resume();

    void SetVolume(float volume);
    [[nodiscard]] float Volume() const { return _volume; }
    void SetMute(bool mute);
    [[nodiscard]] bool Mute() const { return _mute; }
    void SetLoop(bool loop);
    [[nodiscard]] bool Loop() const { return _loop; }

    /// The source of the latest track: its clip, playback time and end.
    [[nodiscard]] AudioSource& Current() { return *_sources[_current]; }
    [[nodiscard]] const AudioSource& Current() const { return *_sources[_current]; }
    /// The source of the track before it, which may still be fading out.
    [[nodiscard]] AudioSource& Previous() { return *_sources[1 - _current]; }
    [[nodiscard]] bool IsPlaying() const { return Current().IsPlaying(); }

private:
    std::array<std::unique_ptr<AudioSource>, 2> _sources;
    std::size_t _current = 0;
    float _volume = 1;
    bool _mute = false;
    bool _loop = true;
};

}  // namespace engine
