#pragma once

#include "engine/audio/sound_data.h"
#include "engine/core/lifetime.h"
#include "engine/reactive/property.h"
#include "game/hud/sound/sound_context.h"
#include "game/hud/sound/sound_source_type.h"

#include <chrono>
#include <memory>

namespace engine {
class MusicChannel;
class Random;
class Scheduler;
}  // namespace engine

namespace veloria {

class SoundsHolder;
struct MusicConfig;

/// The background music as others see it: its volume, mute, and the stop and resume around the intro video.
class IMusicManager {
public:
    virtual ~IMusicManager() = default;
    /// True unless stopped from outside.
    [[nodiscard]] virtual bool IsPlaying() const = 0;
    [[nodiscard]] virtual float Volume() const = 0;
    virtual void Initialize(engine::MusicChannel& channel) = 0;
    virtual void ExternalStop() = 0;
    virtual void SetVolume(float volume) = 0;
    virtual void ToggleMute(bool mute) = 0;
    virtual void ExternalResume() = 0;
};

/// Plays a random track for the day, the night or a mini game, a different one each time when there is a
/// choice, the next one when a track ends, and pauses while the game is in the background. Silent until the
/// save has been loaded.
class MusicManager final : public IMusicManager {
public:
    /// How long one track fades into the next when the music changes under a playing track.
    static constexpr std::chrono::milliseconds kCrossFade{1200};

    MusicManager(const SoundsHolder& sounds, const ISoundContext& context, engine::Scheduler& scheduler,
                 engine::Random& random);
    ~MusicManager() override;
    MusicManager(const MusicManager&) = delete;
    MusicManager& operator=(const MusicManager&) = delete;

    [[nodiscard]] bool IsPlaying() const override { return !_isExternallyPaused.Value(); }
    [[nodiscard]] float Volume() const override;
    void Initialize(engine::MusicChannel& channel) override;
    void ExternalStop() override;
    void SetVolume(float volume) override;
    void ToggleMute(bool mute) override;
    void ExternalResume() override;
    /// Stops the music and every subscription; the player stays silent after.
    void Dispose();

    /// The track playing or paused, or null after a stop.
    [[nodiscard]] const MusicConfig* CurrentTrack() const { return _currentTrack; }
    [[nodiscard]] bool IsMinigameCondition() const;

    [[nodiscard]] engine::Lifetime& GetLifetime() { return _lifetime; }

private:
    void OnReadyDeserialization(bool isReady);
    void OnChangeDayTime(bool isDay);
    void OnChangeApplicationState(ApplicationMode previous, ApplicationMode current);
    void OnExternalPause(bool isPaused);
    void OnUnfocus(bool previous, bool current);
    void Play(AmbientCondition condition);
    void PlayForCurrentCondition();
    void WatchTrack();
    void Pause();
    void Resume();
    void Stop();
    [[nodiscard]] AmbientCondition DayCondition() const;

    const SoundsHolder& _sounds;
    const ISoundContext& _context;
    engine::Scheduler& _scheduler;
    engine::Random& _random;
    engine::MusicChannel* _channel = nullptr;
    const MusicConfig* _currentTrack = nullptr;
    engine::Property<bool> _isExternallyPaused{false};
    ApplicationMode _mode = ApplicationMode::None;
    bool _focused = true;
    std::unique_ptr<engine::Lifetime> _listening;  // the subscriptions made once the save is loaded
    bool _watching = false;  // a track is current and its end is looked for once a frame
    engine::AudioTime _sampledTime{};
    engine::Lifetime _lifetime;
};

}  // namespace veloria
