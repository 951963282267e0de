#pragma once

#include "engine/core/lifetime.h"
#include "game/hud/sound/sound_context.h"

#include <filesystem>
#include <memory>

namespace engine {
class Application;
class AudioDevice;
}  // namespace engine

namespace platform {
class IDevice;
}  // namespace platform

namespace veloria {

class SoundsHolder;

/// The game's sound output for one application: the device stepped once a frame and silent in the background,
/// the sound design data, and the context that the sound follows, all offered to scenes through the runtime.
class GameAudio {
public:
    /// Reads the design data from `contentDir`/design/sounds.json and the clips from `contentDir`/audio.
    GameAudio(engine::Application& application, const std::filesystem::path& contentDir,
              platform::IDevice* device = nullptr);
    ~GameAudio();
    GameAudio(const GameAudio&) = delete;
    GameAudio& operator=(const GameAudio&) = delete;

    [[nodiscard]] SoundContext& Context() { return _context; }

private:
    engine::Application& _application;
    std::shared_ptr<engine::AudioDevice> _device;
    std::unique_ptr<SoundsHolder> _sounds;
    SoundContext _context;
    engine::Lifetime _lifetime;
};

}  // namespace veloria
