/*
 * On start, gathers the volumes and the vibration switch now in effect, loads them into its own
 * SoundSettings and sets the controls to match. After that, a change of a control goes to the
 * matching setter, which applies it.
 */
#include "game/hud/sound/sound_settings_controls.h"

#include "engine/data/component_registry.h"
#include "engine/ui/slider.h"
#include "game/hud/sound/animated_switch.h"
#include "game/hud/sound/icon_switch.h"
#include "game/hud/sound/music_manager.h"
#include "game/hud/sound/sound_manager.h"
#include "game/hud/sound/vibration.h"
#include "game/hud/sound/volume_slider.h"

namespace veloria {

VELORIA_COMPONENT(SoundSettingsControls);

void SoundSettingsControls::OnStart() {
    SerializedSettings now;
    // With false here, Deserialize would drop the gathered values for its first-run defaults.
    now.IsFirstRun = true;
    now.SoundVolume = SoundManager::GeneralSoundVolume().Value();
    auto* music = SoundManager::GetMusicManager();
    now.MusicVolume = music ? music->Volume() : 1.0f;
    now.Notification = Vibration::IsMuted();
    _settings.Deserialize(now);

    if (_soundSlider) {
        // GetSlider creates the slider control if needed, so the VolumeSlider need not have
        // started yet. Setting the value before subscribing keeps this first placement from coming
        // back as a change.
        _soundSlider->GetSlider().SetValue(now.SoundVolume);
        _soundSlider->OnValueChanged.Subscribe(*this,
                                               [this](float value) { _settings.SetSoundVolume(value); });
    }
    if (_musicSlider) {
        _musicSlider->GetSlider().SetValue(now.MusicVolume);
        _musicSlider->OnValueChanged.Subscribe(*this,
                                               [this](float value) { _settings.SetMusicVolume(value); });
    }
    if (_vibrationToggle && _vibrationToggle->Switch()) {
        // The switch is on when vibration is off; its value goes to SetVibrationOff without being
        // inverted.
        _vibrationToggle->Switch()->SetIsOn(now.Notification);
        _vibrationToggle->OnValueChanged.Subscribe(*this,
                                                   [this](bool off) { _settings.SetVibrationOff(off); });
    }
}

}  // namespace veloria
