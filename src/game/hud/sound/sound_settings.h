#pragma once

#include "engine/reactive/property.h"
#include "game/startup/save/serialized_settings.h"

namespace veloria {

/// The sound part of the settings: the sound and music volumes and the vibration switch that the settings
/// popup's sliders and switch show, applied to the sound, the music and the vibration, and kept in the save.
class SoundSettings {
public:
    [[nodiscard]] const engine::ReadOnlyProperty<float>& SoundVolume() const { return _soundVolume; }
    [[nodiscard]] const engine::ReadOnlyProperty<float>& MusicVolume() const { return _musicVolume; }
    /// True means vibration is off.
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& VibrationOff() const { return _vibrationOff; }

    void SetSoundVolume(float volume);
    void SetMusicVolume(float volume);
    void SetVibrationOff(bool off);

    [[nodiscard]] SerializedSettings Serialize() const;
    /// Restores the switches from the save; a save that never stored settings gets full volumes and no
    /// vibration.
    void Deserialize(const SerializedSettings& settings);

private:
    engine::Property<float> _soundVolume{1.0f};
    engine::Property<float> _musicVolume{1.0f};
    engine::Property<bool> _vibrationOff{false};
};

}  // namespace veloria
