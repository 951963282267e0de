/*
 * Turns a JSON design file into named clips, music tracks and service packs, and answers lookups
 * by name or by ambient condition. Load reads the design first and then the audio files it names.
 * Effects are handed to the decoder during loading, while a track keeps its encoded bytes and
 * opens a new stream from them at each play.
 */
#include "game/hud/sound/sounds_holder.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_stream.h"
#include "engine/core/file_bytes.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/data/json_describe.h"

#include <boost/describe/class.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

namespace veloria {

namespace {

// The design file names clips; the clips themselves are baked audio files.
struct MusicEntry {
    // Id is what GetMusicForAmbient compares to avoid a repeat; Clip is the file name without
    // `.ogg`.
    std::string Id;
    std::string Clip;
    AmbientCondition Condition = AmbientCondition::Day;
};
// Boost.Describe reflects only the members named here, so a new field must be added to this list
// too. The same holds for the lists below.
BOOST_DESCRIBE_STRUCT(MusicEntry, (), (Id, Clip, Condition))

struct ServiceEntry {
    std::string Name;
    WorkType Type = WorkType::None;
    // Any of the three names may be empty, which means that the service has no such clip.
    std::string Default;
    std::string Male;
    std::string Female;
};
BOOST_DESCRIBE_STRUCT(ServiceEntry, (), (Name, Type, Default, Male, Female))

struct SoundsDesign {
    std::vector<std::string> AudioClips;
    std::vector<MusicEntry> MusicWrappers;
    std::vector<ServiceEntry> ServiceSounds;
    std::vector<SoundSourceType> Sources;
};
BOOST_DESCRIBE_STRUCT(SoundsDesign, (), (AudioClips, MusicWrappers, ServiceSounds, Sources))

std::string Lower(std::string_view text) {
    std::string lower(text);
    // std::tolower is undefined for negative values other than EOF, so each character is taken as
    // an unsigned char.
    std::ranges::transform(lower, lower.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::optional<std::vector<std::byte>> ReadBytes(const std::filesystem::path& path) {
    return engine::ReadFileBytes<std::byte>(path);
}

}  // namespace

SoundsHolder::SoundsHolder(std::vector<NamedClip> clips, std::vector<MusicConfig> music,
                           std::vector<ServiceSoundsPack> services, std::vector<SoundSourceType> sources)
    : _audioClips(std::move(clips)),
      _music(std::move(music)),
      _services(std::move(services)),
      _sources(std::move(sources)) {}

std::optional<SoundsHolder> SoundsHolder::Load(const std::filesystem::path& designFile,
                                               const std::filesystem::path& audioDir, std::string* error) {
    auto text = ReadBytes(designFile);
    if (!text) {
        // The caller may pass no `error`, so each failure path checks the pointer before writing
        // the reason.
        if (error) *error = designFile.string() + ": cannot be read";
        return std::nullopt;
    }
    std::string readError;
    auto design = engine::FromJsonText<SoundsDesign>(
        std::string_view(reinterpret_cast<const char*>(text->data()), text->size()), &readError);
    if (!design) {
        if (error) *error = designFile.string() + ": " + readError;
        return std::nullopt;
    }

    // Gives null without a log entry for an empty name, and null with one for a file that cannot
    // be read. The name `click` leads to `click.ogg` in `audioDir`.
    auto decode = [&](const std::string& name) -> std::shared_ptr<engine::SoundData> {
        if (name.empty()) return nullptr;
        auto bytes = ReadBytes(audioDir / (name + ".ogg"));
        if (!bytes) {
            engine::log::Error("Sound {} has no file in {}", name, audioDir.string());
            return nullptr;
        }
        return engine::AudioClip::DecodeAhead(name, std::move(*bytes));
    };

    std::vector<NamedClip> clips;
    for (const auto& name : design->AudioClips) {
        // Null clips are left out and the design's order is kept, so of two names that differ only
        // in case, GetClip finds the earlier one.
        if (auto clip = decode(name)) clips.push_back({name, std::move(clip)});
    }
    std::vector<MusicConfig> music;
    for (const auto& entry : design->MusicWrappers) {
        auto bytes = ReadBytes(audioDir / (entry.Clip + ".ogg"));
        if (!bytes) {
            engine::log::Error("Music {} has no file in {}", entry.Clip, audioDir.string());
            continue;
        }
        // The bytes are owned by the lambda through a shared pointer, so they outlive this loop,
        // and copies of the MusicConfig share one buffer instead of duplicating the track.
        auto shared = std::make_shared<const std::vector<std::byte>>(std::move(*bytes));
        music.push_back(
            {entry.Id, entry.Condition, [shared, name = entry.Clip]() -> std::shared_ptr<engine::SoundData> {
                 return engine::AudioStream::Open(name, *shared);
             }});
    }
    std::vector<ServiceSoundsPack> services;
    for (const auto& entry : design->ServiceSounds) {
        // The pack is added even if all three clips are null, so users of ServiceSounds must check
        // a clip before playing it.
        services.push_back(
            {entry.Name, entry.Type, decode(entry.Default), decode(entry.Male), decode(entry.Female)});
    }
    return SoundsHolder(std::move(clips), std::move(music), std::move(services), std::move(design->Sources));
}

std::shared_ptr<engine::SoundData> SoundsHolder::GetClip(std::string_view id) const {
    const std::string wanted = Lower(id);
    for (const auto& named : _audioClips) {
        if (named.clip && Lower(named.name) == wanted) return named.clip;
    }
    return nullptr;
}

bool SoundsHolder::TryGetClip(std::string_view id, std::shared_ptr<engine::SoundData>& clip) const {
    // The output is overwritten either way: after a failed search it is null, not its former
    // value.
    clip = GetClip(id);
    return clip != nullptr;
}

const MusicConfig* SoundsHolder::GetMusicForAmbient(AmbientCondition condition, std::string_view previousId,
                                                    engine::Random& random) const {
    std::vector<const MusicConfig*> fitting;
    for (const auto& track : _music) {
        if (track.Condition == condition) fitting.push_back(&track);
    }
    // The previous track is dropped only if there is a choice. With A and B fitting and A played
    // last, B remains; with A alone, A is played again.
    if (!previousId.empty() && fitting.size() > 1) {
        std::erase_if(fitting, [&](const MusicConfig* track) { return track->Id == previousId; });
    }
    // This covers a condition without tracks, and also the case where all fitting tracks carry
    // `previousId`. It must come before the draw, whose upper bound would be -1 for an empty list.
    if (fitting.empty()) return nullptr;
    // The result points into `_music`, so it must not be kept longer than that list.
    return fitting[static_cast<std::size_t>(
        random.Range(std::int64_t{0}, static_cast<std::int64_t>(fitting.size()) - 1))];
}

}  // namespace veloria
