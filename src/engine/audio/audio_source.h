#pragma once

#include "engine/audio/audio_backend.h"
#include "engine/audio/sound_data.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class AudioDevice;

/// One voice of the game: plays a clip or a stream with its own volume, pitch, loop and mute, starts now
/// or after a delay, and reports when it ends. Game thread only; the device moves it on once a frame.
class AudioSource {
public:
    explicit AudioSource(AudioDevice& device);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    /// Stops what plays and puts `clip` in its place (null leaves the source empty).
    void SetClip(std::shared_ptr<SoundData> clip);
    [[nodiscard]] const std::shared_ptr<SoundData>& Clip() const { return _clip; }

    /// Plays the clip from the start, or from where `SetTime` put it while stopped, after `delay`.
    /// A source that already plays starts over.
    void Play(AudioTime delay = AudioTime::zero());
    void Stop();
    void Pause();
    void Resume();

    /// True while the clip plays or waits for its delayed start; false when paused, stopped or ended.
    [[nodiscard]] bool IsPlaying() const { return _state == State::Waiting || _state == State::Playing; }
    [[nodiscard]] bool IsPaused() const { return _state == State::Paused; }

    /// Where playback is in the clip: 0 once stopped or ended, and it goes back to 0 at each loop.
    [[nodiscard]] AudioTime Time() const;
    /// Moves playback; while stopped, sets where the next `Play` starts. Clamped to the clip.
    void SetTime(AudioTime time);

    /// 0..1.
    void SetVolume(float volume);
    [[nodiscard]] float Volume() const { return _volume; }
    /// Playback speed, which raises the tone with it; 1 is as recorded, never below 0.
    void SetPitch(float pitch);
    [[nodiscard]] float Pitch() const { return _pitch; }
    void SetLoop(bool loop) { _loop = loop; }
    [[nodiscard]] bool Loop() const { return _loop; }
    void SetMute(bool mute);
    [[nodiscard]] bool Mute() const { return _mute; }

    /// Moves a second gain, applied over the volume, to `gain` within `duration`; for fades and cross-fades.
    void FadeTo(float gain, AudioTime duration);
    [[nodiscard]] float FadeGain() const { return _fade; }
    /// Fades to silence within `duration`, then stops (at once when `duration` is 0).
    void FadeOut(AudioTime duration);
    /// What reaches the speaker: volume times fade, or 0 while muted.
    [[nodiscard]] float EffectiveGain() const { return _mute ? 0.0f : _volume * _fade; }

    /// Called when the clip plays to its end on its own (not on `Stop`). The callback may destroy the source.
    void OnEnded(std::function<void()> callback) { _onEnded = std::move(callback); }

    [[nodiscard]] AudioBackend::Voice Voice() const { return _voice; }

private:
    friend class AudioDevice;
    enum class State : std::uint8_t { Stopped, Waiting, Playing, Paused };

    void Update(AudioTime elapsed);
    void Suspend();
    void Unsuspend();
    void Detach();
    void BeginPlayback();
    void Refill();
    void Flush(std::int64_t startFrame);
    void UpdateFade(AudioTime elapsed);
    [[nodiscard]] AudioBackend* Backend() const;
    void ApplyGain();
    [[nodiscard]] std::int64_t PlayedFrames() const;
    [[nodiscard]] bool Suspended() const;

    AudioDevice* _device;
    AudioBackend::Voice _voice = AudioBackend::kNoVoice;
    std::shared_ptr<SoundData> _clip;
    State _state = State::Stopped;
    State _stateBeforePause = State::Stopped;
    AudioTime _delayLeft{};
    std::int64_t _nextStartFrame = 0;  // where the next Play starts, set by SetTime while stopped
    std::int64_t _segmentStart = 0;    // clip frame at which the queued audio began
    std::int64_t _cursor = 0;          // next clip frame to queue
    std::int64_t _queuedFrames = 0;    // frames queued since _segmentStart
    bool _clipExhausted = false;       // everything up to the end is queued and the clip does not loop
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _mute = false;
    float _fade = 1;
    float _fadeTarget = 1;
    double _fadePerSecond = 0;
    bool _stopWhenFaded = false;
    std::function<void()> _onEnded;
    std::vector<std::int16_t> _scratch;
};

}  // namespace engine
