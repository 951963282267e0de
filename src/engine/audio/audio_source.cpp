/*
 * Keeps one backend voice fed from a clip. The control calls change the state and use `Flush` to
 * restart the queue at a given clip frame; `Update` then moves the fade, counts down the delay or
 * tops up the queue through `Refill`. The position is not stored but worked out from where the
 * queue began and how much of it has played. Without a device the source keeps its settings and
 * queues nothing.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_device.h"
#include "engine/core/log.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Audio is queued in pieces of 46 ms, keeping 190 ms ahead of what is heard: enough to ride out a slow frame,
// short enough that a change of clip or loop is not late.
constexpr AudioTime kPiece{0.046};
constexpr AudioTime kQueueAhead{0.19};

// At 44100 Hz a 0.046 s piece is 2029 frames. The minimum of 1 keeps the scratch buffer from being
// empty.
std::int64_t FramesOf(AudioTime time, int sampleRate) {
    return std::max<std::int64_t>(1, std::llround(time.count() * sampleRate));
}

float ClampUnit(float value) { return value >= 0.0f ? std::min(value, 1.0f) : 0.0f; }  // NaN gives 0

}  // namespace

AudioSource::AudioSource(AudioDevice& device) : _device(&device) {
    _voice = device.Backend().CreateVoice();
    device.Register(this);
}

AudioSource::~AudioSource() {
    if (_device == nullptr) return;
    _device->Backend().DestroyVoice(_voice);
    _device->Unregister(this);
}

AudioBackend* AudioSource::Backend() const { return _device != nullptr ? &_device->Backend() : nullptr; }

bool AudioSource::Suspended() const { return _device != nullptr && _device->IsSuspended(); }

// Called by the device as it goes away. The null `_device` keeps this source's destructor from
// touching it later.
void AudioSource::Detach() {
    if (_device != nullptr) _device->Backend().DestroyVoice(_voice);
    _device = nullptr;
    _voice = AudioBackend::kNoVoice;
    _state = State::Stopped;
}

void AudioSource::SetClip(std::shared_ptr<SoundData> clip) {
    // Drops the old clip's queued audio before the swap. It also clears the start frame, so
    // `SetTime` has to come after `SetClip`.
    Stop();
    _clip = std::move(clip);
}

void AudioSource::Play(AudioTime delay) {
    // A start frame set by `SetTime` counts only when stopped, and only once; a playing, waiting
    // or paused source starts at 0.
    const std::int64_t start = _state == State::Stopped ? _nextStartFrame : 0;
    _nextStartFrame = 0;
    Flush(start);
    if (delay > AudioTime::zero()) {
        _state = State::Waiting;
        _delayLeft = delay;
    } else {
        BeginPlayback();
    }
}

void AudioSource::BeginPlayback() {
    _state = State::Playing;
    Refill();
}

void AudioSource::Stop() {
    Flush(0);
    _state = State::Stopped;
    _nextStartFrame = 0;
    _stopWhenFaded = false;
}

void AudioSource::Pause() {
    if (_state != State::Playing && _state != State::Waiting) return;
    if (auto* backend = Backend(); backend != nullptr && _state == State::Playing) backend->Pause(_voice);
    // Remembered so that `Resume` goes back to the delay or to the sound, whichever was
    // interrupted.
    _stateBeforePause = _state;
    _state = State::Paused;
}

void AudioSource::Resume() {
    if (_state != State::Paused) return;
    _state = _stateBeforePause;
    if (_state == State::Playing) Refill();
}

// Leaves `_state` alone, which is how `Unsuspend` knows whether the voice should sound again.
void AudioSource::Suspend() {
    if (auto* backend = Backend(); backend != nullptr && _state == State::Playing) backend->Pause(_voice);
}

void AudioSource::Unsuspend() {
    if (_state == State::Playing) Refill();
}

// The backend counts played frames from 0 after its `Stop`, so the queue's counters must restart
// with it; otherwise `Time` and the refill would mix two queues.
void AudioSource::Flush(std::int64_t startFrame) {
    if (auto* backend = Backend()) backend->Stop(_voice);
    _segmentStart = startFrame;
    _cursor = startFrame;
    _queuedFrames = 0;
    _clipExhausted = false;
}

std::int64_t AudioSource::PlayedFrames() const {
    const auto* backend = Backend();
    return backend != nullptr ? std::min(backend->PlayedFrames(_voice), _queuedFrames) : 0;
}

void AudioSource::Refill() {
    auto* backend = Backend();
    if (backend == nullptr || !_clip || _state != State::Playing) return;
    const std::int64_t frameCount = _clip->FrameCount();
    const int channels = _clip->Channels();
    // A clip without audio counts as fully queued, so `Update` sees 0 of 0 frames played and ends
    // it.
    if (frameCount <= 0 || channels <= 0) {
        _clipExhausted = true;
        return;
    }
    if (_loop && !_clip->IsBroken()) _clipExhausted = false;  // looping switched on again before the end
    // A raised pitch uses frames up faster: at 44100 Hz, pitch 2 keeps 16758 frames ahead instead
    // of 8379. Below 1 the margin stays as it is.
    const std::int64_t ahead = FramesOf(kQueueAhead * std::max(1.0f, _pitch), _clip->SampleRate());
    _scratch.resize(static_cast<std::size_t>(FramesOf(kPiece, _clip->SampleRate()) * channels));
    while (!_clipExhausted && _queuedFrames - PlayedFrames() < ahead) {
        // Only the cursor wraps. `_queuedFrames` runs on across loops, as the backend's played
        // count does.
        if (_cursor >= frameCount) {
            if (!_loop) {
                _clipExhausted = true;
                break;
            }
            _cursor = 0;
        }
        const std::size_t got = _clip->Read(_cursor, _scratch);
        if (got == 0) {
            // A stream that has not decoded this far yet, or never will: then it ends where it broke, so
            // that whoever waits for the end can move on.
            _clipExhausted = _clip->IsBroken();
            break;
        }
        backend->Queue(_voice, std::span(_scratch).first(got * static_cast<std::size_t>(channels)), channels,
                       _clip->SampleRate());
        _cursor += static_cast<std::int64_t>(got);
        _queuedFrames += static_cast<std::int64_t>(got);
    }
    // Called even if nothing was added, as this is also what continues a paused voice or restarts
    // one that ran dry.
    if (!Suspended() && _queuedFrames > PlayedFrames()) backend->Play(_voice);
}

void AudioSource::Update(AudioTime elapsed) {
    // Runs in every state, and before the switch: a fade-out that finishes here stops the source,
    // so nothing more is queued this frame.
    UpdateFade(elapsed);
    switch (_state) {
        case State::Waiting:
            _delayLeft -= elapsed;
            if (_delayLeft <= AudioTime::zero()) BeginPlayback();
            break;
        case State::Playing:
            Refill();
            // Both tests are needed: a stream whose decoder lags can also have an empty queue, and
            // that is not the end.
            if (_clipExhausted && PlayedFrames() >= _queuedFrames) {
                Stop();
                // Copied: the callback may destroy this source, and with it the function being run.
                if (auto callback = _onEnded) callback();
            }
            break;
        default:
            break;
    }
}

AudioTime AudioSource::Time() const {
    if (!_clip || _clip->FrameCount() <= 0) return AudioTime::zero();
    std::int64_t frame = 0;
    switch (_state) {
        case State::Stopped:
            frame = _nextStartFrame;
            break;
        case State::Waiting:
            frame = _segmentStart;
            break;
        // Started at frame 900 of 1000, after 250 played frames this gives 1150 % 1000 = 150.
        default:
            // The queue runs on from the last frame to the first when looping, so this is where we are.
            frame = (_segmentStart + PlayedFrames()) % _clip->FrameCount();
            break;
    }
    return AudioTime(static_cast<double>(frame) / _clip->SampleRate());
}

void AudioSource::SetTime(AudioTime time) {
    if (!_clip || _clip->FrameCount() <= 0) return;
    const double wanted = std::isfinite(time.count()) ? time.count() * _clip->SampleRate() : 0.0;
    // The last frame is the limit, so 1000 frames allow 0 to 999 and the next read always has
    // something to ask for.
    const auto frame =
        std::clamp<std::int64_t>(std::llround(std::max(0.0, wanted)), 0, _clip->FrameCount() - 1);
    switch (_state) {
        case State::Stopped:
            _nextStartFrame = frame;
            break;
        case State::Waiting:
        case State::Paused:
            // Nothing is queued yet: `BeginPlayback` or `Resume` refills from the new frame.
            Flush(frame);
            break;
        case State::Playing:
            Flush(frame);
            Refill();
            break;
    }
}

void AudioSource::SetVolume(float volume) {
    _volume = ClampUnit(volume);
    ApplyGain();
}

void AudioSource::SetPitch(float pitch) {
    // The comparison is false for NaN, which therefore becomes 0.
    _pitch = pitch >= 0.0f ? pitch : 0.0f;
    if (auto* backend = Backend()) backend->SetPitch(_voice, _pitch);
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    ApplyGain();
}

void AudioSource::ApplyGain() {
    if (auto* backend = Backend()) backend->SetGain(_voice, EffectiveGain());
}

void AudioSource::FadeTo(float gain, AudioTime duration) {
    _fadeTarget = ClampUnit(gain);
    // A new fade cancels the stop that an earlier `FadeOut` had pending.
    _stopWhenFaded = false;
    if (duration <= AudioTime::zero()) {
        _fade = _fadeTarget;
        ApplyGain();
        return;
    }
    // The rate comes from the gain right now, so a fade can take over from another midway: 1.0 to
    // 0.25 in 3 s is 0.25 a second.
    _fadePerSecond = std::abs(_fadeTarget - _fade) / duration.count();
}

void AudioSource::FadeOut(AudioTime duration) {
    FadeTo(0.0f, duration);
    // Set after `FadeTo`, which clears it.
    _stopWhenFaded = true;
    if (_fade <= 0.0f) {
        Stop();
        _fade = 1.0f;
        ApplyGain();
    }
}

void AudioSource::UpdateFade(AudioTime elapsed) {
    if (_fade == _fadeTarget) return;
    const auto step = static_cast<float>(_fadePerSecond * elapsed.count());
    // The limits make the gain land exactly on the target, which the equality test above relies
    // on.
    _fade = _fade < _fadeTarget ? std::min(_fadeTarget, _fade + step) : std::max(_fadeTarget, _fade - step);
    ApplyGain();
    // A plain `FadeTo` of 0 does not stop the source; it plays on unheard.
    if (_stopWhenFaded && _fade <= 0.0f) {
        Stop();
        // The next clip on this source is heard at full strength unless someone fades it again.
        _fade = _fadeTarget = 1.0f;
        ApplyGain();
    }
}

}  // namespace engine
