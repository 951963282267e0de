#pragma once

#include "game/hud/sound/sound_source_type.h"
#include "game/startup/design/work_type.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Random;
class SoundData;
}  // namespace engine

namespace veloria {

struct NamedClip {
    std::string name;
    std::shared_ptr<engine::SoundData> clip;
};

/// One piece of background music. Each play opens the track afresh, since a streamed track can feed only one
/// source at a time and the track before may still be fading out.
struct MusicConfig {
    std::string Id;
    AmbientCondition Condition = AmbientCondition::Day;
    std::function<std::shared_ptr<engine::SoundData>()> Open;
};

/// The sounds of one service kind; any clip may be missing.
struct ServiceSoundsPack {
    std::string Name;
    WorkType Type = WorkType::None;
    std::shared_ptr<engine::SoundData> Default;
    std::shared_ptr<engine::SoundData> Male;
    std::shared_ptr<engine::SoundData> Female;
};

/// The design data of the game's sound: the named clips, the music by condition, the service sounds and which
/// kinds of sound get a source of their own.
class SoundsHolder {
public:
    SoundsHolder(std::vector<NamedClip> clips, std::vector<MusicConfig> music,
                 std::vector<ServiceSoundsPack> services, std::vector<SoundSourceType> sources);

    /// Reads the design file and the clips it names from `audioDir` (`<name>.ogg`). Effects are decoded into
    /// memory, music is streamed when played. A clip that cannot be read is logged and left out; a design
    /// file that cannot be read gives nothing, with the reason in `error`.
    static std::optional<SoundsHolder> Load(const std::filesystem::path& designFile,
                                            const std::filesystem::path& audioDir,
                                            std::string* error = nullptr);

    /// The first clip with this name, ignoring case, or null.
    [[nodiscard]] std::shared_ptr<engine::SoundData> GetClip(std::string_view id) const;
    bool TryGetClip(std::string_view id, std::shared_ptr<engine::SoundData>& clip) const;

    /// A random track for the condition; with more than one to choose from, never `previousId` again.
    [[nodiscard]] const MusicConfig* GetMusicForAmbient(AmbientCondition condition,
                                                        std::string_view previousId,
                                                        engine::Random& random) const;

    [[nodiscard]] const std::vector<ServiceSoundsPack>& ServiceSounds() const { return _services; }
    [[nodiscard]] const std::vector<SoundSourceType>& Sources() const { return _sources; }
    [[nodiscard]] const std::vector<MusicConfig>& Music() const { return _music; }

private:
    std::vector<NamedClip> _audioClips;
    std::vector<MusicConfig> _music;
    std::vector<ServiceSoundsPack> _services;
    std::vector<SoundSourceType> _sources;
};

}  // namespace veloria
