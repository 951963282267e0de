/*
 * Plays the mini game's sounds through two audio sources, so a loop on the ambient one can keep
 * running while the main one is given other clips. Play turns a sound id into a clip, picks the
 * source and sets it up before starting it; Stop and ToggleMute act on one source or on both.
 * Without an audio device neither source is created, and each method tests for that.
 */
#include "game/events/manicure/mini_game_sound_manager.h"

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "game/hud/sound/music_manager.h"
#include "game/hud/sound/sound_manager.h"
#include "game/hud/sound/sounds_holder.h"

#include <boost/describe/enum_to_string.hpp>

#include <algorithm>

namespace veloria {

MiniGameSoundManager::MiniGameSoundManager(engine::AudioDevice* device, const SoundsHolder* sounds)
    : _sounds(sounds) {
    if (!device) return;
    _mainAudioSource = std::make_unique<engine::AudioSource>(*device);
    _ambient = std::make_unique<engine::AudioSource>(*device);
}

// Defined here because the header only declares AudioSource, and unique_ptr needs the complete
// type to delete it.
MiniGameSoundManager::~MiniGameSoundManager() = default;

engine::AudioSource* MiniGameSoundManager::Source(AudioSources source) const {
    switch (source) {
        case AudioSources::Main:
            return _mainAudioSource.get();
        case AudioSources::Ambient:
            return _ambient.get();
        default:
            return nullptr;
    }
}

bool MiniGameSoundManager::IsPlaying() const { return _mainAudioSource && _mainAudioSource->IsPlaying(); }

// Only the main source answers, so muting Ambient alone does not change the result.
bool MiniGameSoundManager::IsMuted() const { return _mainAudioSource && _mainAudioSource->Mute(); }

void MiniGameSoundManager::Play(std::string_view soundId, float delaySeconds, bool loop, float volume,
                                AudioSources source) {
    auto clip = _sounds ? _sounds->GetClip(soundId) : nullptr;
    if (!clip) return;
    // All is a valid choice for Stop and ToggleMute, but a clip needs one source, so All and
    // Effects end here with a warning.
    if (source != AudioSources::Main && source != AudioSources::Ambient) {
        engine::log::Warning("AudioSource for {} is not initialized.",
                             boost::describe::enum_to_string(source, "?"));
        return;
    }
    engine::AudioSource* player = Source(source);
    if (!player) return;
    player->SetClip(std::move(clip));
    player->SetLoop(loop);
    // The game's volume is a ceiling, not a factor: at a general volume of 0.5 a request for 0.8
    // plays at 0.5, and one for 0.3 stays at 0.3.
    player->SetVolume(volume < 0 ? 0 : std::min(volume, SoundManager::GeneralSoundVolume().Value()));
    player->Play(engine::AudioTime(delaySeconds));
}

void MiniGameSoundManager::Stop(AudioSources source) {
    if (source == AudioSources::All || source == AudioSources::Main) {
        if (_mainAudioSource) _mainAudioSource->Stop();
    }
    if (source == AudioSources::All || source == AudioSources::Ambient) {
        if (_ambient) _ambient->Stop();
    }
}

void MiniGameSoundManager::ToggleMute(bool mute, AudioSources source) {
    if (source == AudioSources::All || source == AudioSources::Main) {
        if (_mainAudioSource) _mainAudioSource->SetMute(mute);
    }
    if (source == AudioSources::All || source == AudioSources::Ambient) {
        if (_ambient) _ambient->SetMute(mute);
    }
    // The music follows the flag whichever source was named.
    if (IMusicManager* music = SoundManager::GetMusicManager()) music->ToggleMute(mute);
}

}  // namespace veloria
