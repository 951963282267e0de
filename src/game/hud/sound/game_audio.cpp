/*
 * Builds the sound output for one application, offers its parts through the runtime and takes them
 * back in a fixed order at the end. In between, a system updates the device with real frame time,
 * and focus changes reach the device first and the context's listeners second.
 */
#include "game/hud/sound/game_audio.h"

#include "engine/app/application.h"
#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "game/hud/sound/sounds_holder.h"
#include "game/hud/sound/vibration.h"

namespace veloria {

GameAudio::GameAudio(engine::Application& application, const std::filesystem::path& contentDir,
                     platform::IDevice* device)
    : _application(application), _device(std::make_shared<engine::AudioDevice>()) {
    auto& runtime = application.GetRuntime();
    std::string error;
    // A failed load is logged and leaves the sounds unprovided, while the device and the context
    // are still offered; scenes have to cope with finding no SoundsHolder.
    if (auto sounds =
            SoundsHolder::Load(contentDir / "design" / "sounds.json", contentDir / "audio", &error)) {
        _sounds = std::make_unique<SoundsHolder>(std::move(*sounds));
        runtime.Provide(*_sounds);
    } else {
        engine::log::Error("{}", error);
    }
    runtime.Provide(*_device);
    // One object is offered under two types: followers look up the read-only interface, feeders
    // need the concrete class for its setters.
    runtime.Provide<ISoundContext>(_context);
    runtime.Provide(_context);
    // The runtime keeps its systems; a game started again in the same process brings a new device.
    runtime.AddSystem([weak = std::weak_ptr(_device), &runtime] {
        if (auto device = weak.lock()) device->Update(engine::AudioTime(runtime.GetTime().RealDelta()));
    });
    application.FocusChanged.Subscribe(_lifetime, [this](bool focused) {
        if (focused) {
            _device->ResumeAll();
        } else {
            _device->PauseAll();
        }
        _context.SetFocused(focused);
    });
    Vibration::UseDevice(device);
}

GameAudio::~GameAudio() {
    auto& runtime = _application.GetRuntime();
    runtime.Withdraw<SoundContext>();
    runtime.Withdraw<ISoundContext>();
    runtime.Withdraw<SoundsHolder>();
    Vibration::UseDevice(nullptr);
    // The device outlives every source: the scenes that own them go before it does.
    runtime.GetScenes().Clear();
    runtime.Withdraw<engine::AudioDevice>();
}

}  // namespace veloria
