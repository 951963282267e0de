#pragma once

#include "engine/reactive/property.h"
#include "engine/scene/component.h"
#include "game/framework/rewards/reward_type.h"
#include "game/hud/sound/sound_context.h"
#include "game/hud/sound/sound_source_type.h"
#include "game/startup/design/work_type.h"

#include <map>
#include <memory>
#include <string_view>

namespace engine {
class AudioSource;
class MusicChannel;
class SoundData;
}  // namespace engine

namespace veloria {

class IMusicManager;
class MusicManager;
class SoundsHolder;

/// Every sound effect of the game: one source per kind of sound, clips found by name, the service sounds of
/// the workplaces, the general sound volume, and the music player. Its operations are static, so callers hold
/// nothing, and do nothing while no instance exists. The first instance outlives scene reloads; later ones
/// remove themselves.
class SoundManager final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "SoundManager"; }

    [[nodiscard]] static bool InstanceExist();
    [[nodiscard]] static SoundManager* Instance();
    [[nodiscard]] engine::AudioSource* GetAudioSource(SoundSourceType type);
    /// The pair of sources that the music cross-fades on, or null without a music source.
    [[nodiscard]] engine::MusicChannel* GetMusicChannel() { return _music.get(); }

    [[nodiscard]] static const engine::ReadOnlyProperty<float>& GeneralSoundVolume();
    static void SetVolume(float value);
    /// The music's volume, kept for the whole process: a music manager that starts (after the loading
    /// screen, after a reload) plays at it.
    [[nodiscard]] static float MusicVolume();
    static void SetMusicVolume(float value);

    static void Play(SoundSourceType source, std::string_view nameSound, bool forceStart, bool loop);
    /// The sound of a service on its own source; a missing male or female clip falls back to the default.
    static void Play(WorkType workType, bool isMale, float delaySeconds, bool loop, bool forceStart);
    static void PlayCurrencySound(CurrencyType currencyType, bool singleGemSound);
    static void PlayClickdBtn();
    /// The press of an interactable button, for the widget kit.
    static void PlayButtonClick();

    static void Stop(SoundSourceType source);
    static void Stop(WorkType workType);
    static void StopAllWorkSoundSource();
    [[nodiscard]] static bool SourceIsPlaying(WorkType workType);
    /// Muting `Sounds` mutes every effect source; music keeps its own switch.
    static void Mute(SoundSourceType source, bool mute);
    [[nodiscard]] static bool MutedNow(SoundSourceType source);
    static void AddPitch(SoundSourceType source, float delta);
    static void SetPitch(SoundSourceType source, float pitch);
    static void SetDefaultSettings(SoundSourceType source);
    static void SetLoopToSource(SoundSourceType source, bool loop);

    /// The music player, or null between a loading state and the next change of state.
    [[nodiscard]] static IMusicManager* GetMusicManager();

    [[nodiscard]] static SoundSourceType ParceWorkType(WorkType workType);

    SoundManager();
    ~SoundManager() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void CreateSources();
    void TryToStartMusicManager();
    void DisposeMusicManager();
    void OnChangeApplicationState(ApplicationMode current);
    void OnChangeSoundVolume(float value);
    void PlayClip(SoundSourceType source, std::shared_ptr<engine::SoundData> clip, bool forceStart, bool loop,
                  float delaySeconds);

    SoundsHolder* _sounds = nullptr;
    ISoundContext* _context = nullptr;
    std::map<SoundSourceType, std::unique_ptr<engine::AudioSource>> _sourceDictionary;
    std::unique_ptr<engine::MusicChannel> _music;
};

}  // namespace veloria
