/*
 * Clamps each volume to the range 0 to 1, keeps it in a reactive property and passes the kept
 * value on to SoundManager; the vibration switch goes to Vibration in the same way. Saving copies
 * the three properties out. Loading goes through the same setters, so a restored value takes
 * effect at once.
 */
#include "game/hud/sound/sound_settings.h"

#include "engine/core/log.h"
#include "game/hud/sound/sound_manager.h"
#include "game/hud/sound/vibration.h"

#include <algorithm>

namespace veloria {

void SoundSettings::SetSoundVolume(float volume) {
    // The stored value is sent on, not the argument, so property and sound agree: 1.3 becomes 1.0
    // in both.
    _soundVolume.Set(std::clamp(volume, 0.0f, 1.0f));
    SoundManager::SetVolume(_soundVolume.Value());
}

void SoundSettings::SetMusicVolume(float volume) {
    _musicVolume.Set(std::clamp(volume, 0.0f, 1.0f));
    SoundManager::SetMusicVolume(_musicVolume.Value());
}

void SoundSettings::SetVibrationOff(bool off) {
    _vibrationOff.Set(off);
    Vibration::Mute(off);
}

SerializedSettings SoundSettings::Serialize() const {
    SerializedSettings settings;
    settings.Notification = _vibrationOff.Value();
    settings.SoundVolume = _soundVolume.Value();
    settings.MusicVolume = _musicVolume.Value();
    settings.IsFirstRun = true;
    return settings;
}

void SoundSettings::Deserialize(const SerializedSettings& settings) {
    float sound = settings.SoundVolume;
    float music = settings.MusicVolume;
    // Notification carries the off switch, as in Serialize: true means no vibration.
    bool vibrationOff = settings.Notification;
    // IsFirstRun is written true by every save, so false means a save that has not stored settings yet.
    if (!settings.IsFirstRun) {
        sound = 1;
        music = 1;
        vibrationOff = true;
    }
    SetVibrationOff(vibrationOff);
    SetMusicVolume(music);
    SetSoundVolume(sound);
}

}  // namespace veloria
