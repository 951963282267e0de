#pragma once

#include "engine/scene/component.h"
#include "game/hud/sound/sound_settings.h"

#include <boost/describe/class.hpp>

namespace veloria {

class IconSwitch;
class VolumeSlider;

/// Connects the sound and music sliders and the vibration switch of a screen to the sound settings: they
/// open on the volumes that play now, and every change is heard at once.
class SoundSettingsControls final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "SoundSettingsControls"; }

    [[nodiscard]] SoundSettings& Settings() { return _settings; }

protected:
    void OnStart() override;

private:
    VolumeSlider* _soundSlider = nullptr;
    VolumeSlider* _musicSlider = nullptr;
    IconSwitch* _vibrationToggle = nullptr;
    SoundSettings _settings;
    BOOST_DESCRIBE_CLASS(SoundSettingsControls, (), (), (), (_soundSlider, _musicSlider, _vibrationToggle))
};

}  // namespace veloria
