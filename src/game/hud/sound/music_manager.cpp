/*
 * Picks the background track and changes it as the sound context changes. Initialize binds a
 * channel that the caller owns and waits for the ready signal; after that, changes of day, mode,
 * focus and external pause end in Play, Pause or Resume. Play asks SoundsHolder for a track and
 * starts it, and WatchTrack, polled each frame, notices when it has played out and asks for the
 * next.
 */
#include "game/hud/sound/music_manager.h"

#include "engine/audio/music_channel.h"
#include "engine/core/log.h"
#include "engine/tasks/timers.h"
#include "game/hud/sound/sounds_holder.h"

namespace veloria {

MusicManager::MusicManager(const SoundsHolder& sounds, const ISoundContext& context,
                           engine::Scheduler& scheduler, engine::Random& random)
    : _sounds(sounds), _context(context), _scheduler(scheduler), _random(random) {}

MusicManager::~MusicManager() { Dispose(); }

float MusicManager::Volume() const { return _channel ? _channel->Volume() : 0.0f; }

void MusicManager::Initialize(engine::MusicChannel& channel) {
    _channel = &channel;
    // A track that ends must end, so that the next one can be picked.
    _channel->SetLoop(false);
    _context.IsReady().SubscribeChanges(_lifetime, [this](bool ready) { OnReadyDeserialization(ready); });
    engine::EveryFrame(_scheduler, _lifetime, [this] { WatchTrack(); });
}

void MusicManager::SetVolume(float volume) {
    if (_channel) _channel->SetVolume(volume);
}

void MusicManager::ToggleMute(bool mute) {
    if (_channel) _channel->SetMute(mute);
}

void MusicManager::ExternalStop() {
    _isExternallyPaused.Set(true);
    Stop();
}

void MusicManager::ExternalResume() {
    _isExternallyPaused.Set(false);
    // OnExternalPause may already have started a track when the flag changed, so a playing channel
    // is left alone.
    if (_channel && !_channel->IsPlaying()) PlayForCurrentCondition();
}

// Subscriptions end before the channel stops, so no listener can start a track again. The null
// channel then turns later volume, mute and play calls into no-ops, and lets the destructor call
// this a second time.
void MusicManager::Dispose() {
    _watching = false;
    _listening.reset();
    _lifetime.End();
    if (_channel) _channel->Stop();
    _currentTrack = nullptr;
    _channel = nullptr;
}

bool MusicManager::IsMinigameCondition() const {
    return _context.Mode().Value() == ApplicationMode::MiniGame;
}

AmbientCondition MusicManager::DayCondition() const {
    return _context.IsDay().Value() ? AmbientCondition::Day : AmbientCondition::Night;
}

void MusicManager::OnReadyDeserialization(bool isReady) {
    if (!isReady) return;
    // A save loaded again after a reload must not double the listeners.
    _listening = std::make_unique<engine::Lifetime>();
    auto& owner = *_listening;
    _context.IsDay().SubscribeChanges(owner, [this](bool isDay) { OnChangeDayTime(isDay); });
    _mode = _context.Mode().Value();
    _context.Mode().SubscribeChanges(owner, [this](ApplicationMode mode) {
        // The listener receives the new mode alone, so the last one is remembered here;
        // OnChangeApplicationState needs it to recognise that Cleaning has just ended.
        const ApplicationMode previous = std::exchange(_mode, mode);
        OnChangeApplicationState(previous, mode);
    });
    _focused = _context.IsFocused().Value();
    _context.IsFocused().SubscribeChanges(owner, [this](bool focused) {
        const bool previous = std::exchange(_focused, focused);
        OnUnfocus(previous, focused);
    });
    _isExternallyPaused.Subscribe(owner, [this](bool paused) { OnExternalPause(paused); });
    Play(DayCondition());
}

void MusicManager::OnChangeDayTime(bool isDay) {
    if (IsMinigameCondition()) return;
    // The track of the other time of day fades out while the new one comes in, rather than breaking off.
    Play(isDay ? AmbientCondition::Day : AmbientCondition::Night);
}

void MusicManager::OnChangeApplicationState(ApplicationMode previous, ApplicationMode current) {
    // Quiet means that no new track is picked, not that the current one stops. Cleaning to Main
    // changes nothing, while MiniGame to Main picks a day or night track.
    const bool quiet = current == ApplicationMode::Loading || current == ApplicationMode::Reloading ||
                       current == ApplicationMode::Cleaning || previous == ApplicationMode::Cleaning;
    if (!quiet) PlayForCurrentCondition();
}

void MusicManager::OnExternalPause(bool isPaused) {
    if (_context.IsFocused().Value() && !isPaused) PlayForCurrentCondition();
}

// Both arguments are focus values: true to false means the game has gone to the background, so the
// music pauses.
void MusicManager::OnUnfocus(bool previous, bool current) {
    if (_isExternallyPaused.Value() || previous == current) return;
    if (previous) {
        Pause();
    } else {
        Resume();
    }
}

void MusicManager::PlayForCurrentCondition() {
    Play(IsMinigameCondition() ? AmbientCondition::Minigame : DayCondition());
}

void MusicManager::Play(AmbientCondition condition) {
    if (_isExternallyPaused.Value() || !_channel) return;
    _watching = false;
    // The id of the current track goes along so that the pick can avoid repeating it; it is empty
    // after a stop.
    const MusicConfig* track =
        _sounds.GetMusicForAmbient(condition, _currentTrack ? _currentTrack->Id : "", _random);
    _currentTrack = track;
    if (!track) {
        _channel->Stop();
        return;
    }
    // A track that has only just begun (or nothing at all) is replaced outright; one that is heard fades out.
    engine::log::Info("Music: {}", track->Id);
    const bool heard = _channel->IsPlaying() && _channel->Current().Time() > engine::AudioTime::zero();
    _channel->Play(
        track->Open ? track->Open() : nullptr,
        heard ? std::chrono::duration_cast<engine::AudioTime>(kCrossFade) : engine::AudioTime::zero());
    _watching = true;
    // A fresh sample is needed for each track: with 90 seconds left over from the old one, a new
    // track at 0 would look played out to WatchTrack and be replaced.
    _sampledTime = _channel->Current().Time();
}

void MusicManager::WatchTrack() {
    if (!_watching || !_channel) return;
    const engine::AudioTime current = _channel->Current().Time();
    // The sample is renewed on each watched frame, even without focus. Going from 60 seconds to 0
    // counts as an end, 0 to 0 returns early, and a jump from 12 to 5 is ignored.
    const engine::AudioTime previous = std::exchange(_sampledTime, current);
    if (previous == current) return;
    // Playback time falls back to 0 when the track has played out.
    if (_channel->Current().Clip() && _context.IsFocused().Value() && previous > current &&
        current == engine::AudioTime::zero() && _currentTrack) {
        PlayForCurrentCondition();
    }
}

void MusicManager::Pause() {
    if (_channel && _currentTrack) _channel->Pause();
}

void MusicManager::Resume() {
    if (!_channel || !_currentTrack) return;
    // The track may no longer fit the time of day when focus returns, so it is replaced before the
    // channel resumes. A mini game track matches neither test and simply goes on.
    if (_currentTrack->Condition == AmbientCondition::Day && !_context.IsDay().Value()) {
        Play(AmbientCondition::Night);
    } else if (_currentTrack->Condition == AmbientCondition::Night && _context.IsDay().Value()) {
        Play(AmbientCondition::Day);
    }
    _channel->Resume();
}

void MusicManager::Stop() {
    _watching = false;
    if (_channel) _channel->Stop();
    _currentTrack = nullptr;
}

}  // namespace veloria
