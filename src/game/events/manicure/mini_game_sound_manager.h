#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {
class AudioDevice;
class AudioSource;
}  // namespace engine

namespace veloria {

class SoundsHolder;

/// The mini game's own voices: the main one for filing and jingles, the ambient one for the timer's
/// warning loop.
class IMiniGameSoundManager {
public:
    enum class AudioSources : std::int32_t { All = 0, Main = 1, Ambient = 2, Effects = 3 };

    virtual ~IMiniGameSoundManager() = default;
    [[nodiscard]] virtual bool IsPlaying() const = 0;
    [[nodiscard]] virtual bool IsMuted() const = 0;
    virtual void Play(std::string_view soundId, float delaySeconds, bool loop, float volume,
                      AudioSources source) = 0;
    virtual void Stop(AudioSources source) = 0;
    /// Mutes or unmutes the source and the game's music with it.
    virtual void ToggleMute(bool mute, AudioSources source) = 0;
};
BOOST_DESCRIBE_ENUM(IMiniGameSoundManager::AudioSources, All, Main, Ambient, Effects)

/// The mini-game scene's player of sound effects and its ambient loop, at no more than the game's sound
/// volume.
class MiniGameSoundManager final : public IMiniGameSoundManager {
public:
    static constexpr float DEFAULT_SOUND_VOLUME = 1.0f;

    MiniGameSoundManager(engine::AudioDevice* device, const SoundsHolder* sounds);
    ~MiniGameSoundManager() override;

    [[nodiscard]] bool IsPlaying() const override;
    [[nodiscard]] bool IsMuted() const override;
    void Play(std::string_view soundId, float delaySeconds, bool loop, float volume,
              AudioSources source) override;
    void Stop(AudioSources source) override;
    void ToggleMute(bool mute, AudioSources source) override;

private:
    [[nodiscard]] engine::AudioSource* Source(AudioSources source) const;

    const SoundsHolder* _sounds;
    std::unique_ptr<engine::AudioSource> _mainAudioSource;
    std::unique_ptr<engine::AudioSource> _ambient;
};

}  // namespace veloria
