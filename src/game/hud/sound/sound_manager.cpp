/*
 * Plays the game's sounds through one instance that static calls find in a process-wide state;
 * without an instance or a matching source they do nothing. The first component created claims
 * that state, builds the sources, starts the music player and hooks the button feedback. Mode
 * changes later dispose of the player or start it again. Volumes belong to the state, so they can
 * be set before an instance exists and outlast it. The music player must go before the instance,
 * which owns the channel it plays on.
 */
#include "game/hud/sound/sound_manager.h"

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/music_channel.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/button.h"
#include "game/hud/sound/music_manager.h"
#include "game/hud/sound/sounds_holder.h"

#include <algorithm>
#include <array>

namespace veloria {

VELORIA_COMPONENT(SoundManager);

namespace {

constexpr float kMaxPitch = 2;
// Holds each service source that ParceWorkType can name. Its fallback, Work, is absent, so
// StopAllWorkSoundSource leaves that one playing.
constexpr std::array kServiceSources = {
    SoundSourceType::Hairdress, SoundSourceType::Pedicure,     SoundSourceType::Depilation,
    SoundSourceType::Makeup,    SoundSourceType::Hydromassage, SoundSourceType::Manicure,
    SoundSourceType::Massage,   SoundSourceType::Pilling,      SoundSourceType::Sauna,
    SoundSourceType::Solarium,  SoundSourceType::Wrapping,
};

// Lives for the process: the instance, the volume the settings set, and the music player.
struct SoundState {
    SoundManager* instance = nullptr;
    engine::Property<float> generalSoundVolume{1.0f};
    float musicVolume = 1.0f;
    std::unique_ptr<MusicManager> musicManager;
};

SoundState& State() { return engine::Global<SoundState>::Get(); }

engine::AudioSource* SourceOf(SoundSourceType type) {
    auto* instance = State().instance;
    return instance ? instance->GetAudioSource(type) : nullptr;
}

}  // namespace

SoundManager::SoundManager() = default;

SoundManager::~SoundManager() {
    // Covers an instance that goes without OnDestroy having cleared the state. The player is freed
    // in this body because members, the music channel among them, are destroyed after it.
    if (State().instance == this) {
        State().musicManager.reset();
        State().instance = nullptr;
    }
}

bool SoundManager::InstanceExist() {
    // The global is tested first, so a query made while it does not exist returns false without
    // reaching for it.
    return engine::Global<SoundState>::Exists() && State().instance != nullptr;
}

SoundManager* SoundManager::Instance() { return InstanceExist() ? State().instance : nullptr; }

void SoundManager::OnCreate() {
    auto& state = State();
    if (state.instance) {
        // A reloaded scene brings its own copy; the first one keeps playing.
        GetNode().Destroy();
        return;
    }
    state.instance = this;
    // Only its own node outlives the scene, not whatever it was placed under.
    if (GetNode().Parent()) GetNode().SetParent(nullptr);
    GetRuntime().GetScenes().KeepAlive(GetNode());

    // The game's audio is set up with the window, before any scene, and handed to the runtime.
    _sounds = GetRuntime().Find<SoundsHolder>();
    _context = GetRuntime().Find<ISoundContext>();
    // Missing parts are logged and setup goes on: without sounds no sources are made, and without
    // a context there is no music but effects still play.
    if (!_sounds) engine::log::Error("SoundManager has no sounds to play");
    if (!_context) engine::log::Error("SoundManager has no sound context to follow");
    // Must come before the volume subscription and the music start: the first walks the source
    // dictionary, the second needs the music channel.
    CreateSources();

    state.generalSoundVolume.Subscribe(*this, [this](float value) { OnChangeSoundVolume(value); });
    TryToStartMusicManager();
    // Every usable button answers a press with the interface click.
    engine::Button::SetPressFeedback([] { PlayButtonClick(); });
    if (_context) {
        _context->Mode().SubscribeChanges(*this,
                                          [this](ApplicationMode mode) { OnChangeApplicationState(mode); });
    }
}

void SoundManager::OnDestroy() {
    // A duplicate that OnCreate turned away must not take down the first instance's feedback and
    // music.
    if (State().instance != this) return;
    engine::Button::SetPressFeedback(nullptr);
    DisposeMusicManager();
    State().instance = nullptr;
}

void SoundManager::CreateSources() {
    auto* device = GetRuntime().Find<engine::AudioDevice>();
    if (!device || !_sounds) {
        if (!device) engine::log::Error("SoundManager has no audio device");
        return;
    }
    for (SoundSourceType type : _sounds->Sources()) {
        // Music gets a channel of its own and stays out of the dictionary, so the general volume
        // does not touch it. A repeated type keeps the source it already has.
        if (type == SoundSourceType::Music) {
            _music = std::make_unique<engine::MusicChannel>(*device);
        } else if (!_sourceDictionary.contains(type)) {
            _sourceDictionary.emplace(type, std::make_unique<engine::AudioSource>(*device));
        }
    }
}

engine::AudioSource* SoundManager::GetAudioSource(SoundSourceType type) {
    // For Music this is the channel's current source, so callers act on that source and not on the
    // channel as a whole.
    if (type == SoundSourceType::Music) return _music ? &_music->Current() : nullptr;
    auto it = _sourceDictionary.find(type);
    return it == _sourceDictionary.end() ? nullptr : it->second.get();
}

void SoundManager::TryToStartMusicManager() {
    auto& state = State();
    // Called again on most mode changes, so a running player is kept, and a missing part means no
    // player instead of a failure.
    if (state.musicManager || !_music || !_sounds || !_context) return;
    state.musicManager = std::make_unique<MusicManager>(*_sounds, *_context, GetRuntime().GetScheduler(),
                                                        GetRuntime().GetRandom());
    state.musicManager->Initialize(*_music);
    // The volume follows Initialize because the player drops it while no channel is bound.
    state.musicManager->SetVolume(state.musicVolume);
}

void SoundManager::DisposeMusicManager() {
    if (auto& music = State().musicManager) {
        music->Dispose();
        music.reset();
    }
}

void SoundManager::OnChangeApplicationState(ApplicationMode current) {
    // Main to Loading disposes of the player and the next Main builds a new one; Main to MiniGame
    // keeps the same player, which changes its track itself.
    if (current == ApplicationMode::Loading || current == ApplicationMode::Reloading) {
        DisposeMusicManager();
    } else {
        TryToStartMusicManager();
    }
}

void SoundManager::OnChangeSoundVolume(float value) {
    for (auto& [type, source] : _sourceDictionary) source->SetVolume(value);
}

const engine::ReadOnlyProperty<float>& SoundManager::GeneralSoundVolume() {
    return State().generalSoundVolume;
}

// Out-of-range input is clamped, so 1.4 is stored as 1; the subscription made in OnCreate carries
// the value to the sources.
void SoundManager::SetVolume(float value) { State().generalSoundVolume.Set(std::clamp(value, 0.0f, 1.0f)); }

float SoundManager::MusicVolume() { return State().musicVolume; }

void SoundManager::SetMusicVolume(float value) {
    auto& state = State();
    // Stored even when no player exists; TryToStartMusicManager applies it to the next one.
    state.musicVolume = std::clamp(value, 0.0f, 1.0f);
    if (state.musicManager) state.musicManager->SetVolume(state.musicVolume);
}

IMusicManager* SoundManager::GetMusicManager() {
    // The player is destroyed on Loading and Reloading, so callers should fetch this pointer anew
    // and not keep it.
    return InstanceExist() ? State().musicManager.get() : nullptr;
}

void SoundManager::PlayClip(SoundSourceType type, std::shared_ptr<engine::SoundData> clip, bool forceStart,
                            bool loop, float delaySeconds) {
    engine::AudioSource* source = GetAudioSource(type);
    // Without forceStart a busy source keeps its clip, and the new request is dropped, not queued.
    if (!source || (!forceStart && source->IsPlaying())) return;
    source->Stop();
    source->SetLoop(loop);
    source->SetClip(std::move(clip));
    // A source left without a clip stays stopped, and a negative delay counts as 0.
    if (source->Clip()) source->Play(engine::AudioTime(std::max(0.0f, delaySeconds)));
}

void SoundManager::Play(SoundSourceType source, std::string_view nameSound, bool forceStart, bool loop) {
    auto* instance = Instance();
    if (!instance) return;
    auto clip = instance->_sounds ? instance->_sounds->GetClip(nameSound) : nullptr;
    if (!clip) {
        engine::log::Warning("Clip {} wasn't found", nameSound);
        return;
    }
    instance->PlayClip(source, std::move(clip), forceStart, loop, 0);
}

void SoundManager::Play(WorkType workType, bool isMale, float delaySeconds, bool loop, bool forceStart) {
    auto* instance = Instance();
    if (!instance) return;
    std::shared_ptr<engine::SoundData> clip;
    static const std::vector<ServiceSoundsPack> kNoPacks;
    const auto& packs = instance->_sounds ? instance->_sounds->ServiceSounds() : kNoPacks;
    // With no packs at all the search and its warning are skipped, and a null clip goes on to
    // PlayClip.
    if (!packs.empty()) {
        auto pack = std::ranges::find(packs, workType, &ServiceSoundsPack::Type);
        // The clip for the worker's sex comes first and the pack's default second: a pack with
        // just Female and Default plays Default for a man.
        if (pack != packs.end()) clip = isMale ? pack->Male : pack->Female;
        if (pack != packs.end() && !clip) clip = pack->Default;
        if (!clip) {
            engine::log::Warning("Clip {} wasn't found", static_cast<int>(workType));
            return;
        }
    }
    instance->PlayClip(ParceWorkType(workType), std::move(clip), forceStart, loop, delaySeconds);
}

// Gems and coins share the Sounds source and force their start, so a coin sound cuts off a gem
// sound still playing. Loot boxes use the UI source, which they share with the button clicks.
void SoundManager::PlayCurrencySound(CurrencyType currencyType, bool singleGemSound) {
    switch (currencyType) {
        case CurrencyType::LootBoxes:
        case CurrencyType::LootBox_Regular:
        case CurrencyType::LootBox_Rare:
        case CurrencyType::LootBox_Epic:
            Play(SoundSourceType::UI, "vt_collect_lootbox", true, false);
            break;
        case CurrencyType::Hard:
            Play(SoundSourceType::Sounds,
                 singleGemSound ? "vt_collect_gem_single" : "vt_collect_gems_multiple", true, false);
            break;
        case CurrencyType::Soft:
            Play(SoundSourceType::Sounds, "vt_collect_coins", true, false);
            break;
        // Silent currencies are named instead of caught by a default branch, so compilers that
        // check switches over enums can point out a newly added one.
        case CurrencyType::Exp:
        case CurrencyType::AdTickets:
        case CurrencyType::EventTickets:
            break;
    }
}

void SoundManager::PlayClickdBtn() { Play(SoundSourceType::UI, "ClickBtn", true, false); }

void SoundManager::PlayButtonClick() { Play(SoundSourceType::UI, "vt_click3", true, false); }

void SoundManager::Stop(SoundSourceType type) {
    if (auto* source = SourceOf(type)) source->Stop();
}

void SoundManager::Stop(WorkType workType) { Stop(ParceWorkType(workType)); }

void SoundManager::StopAllWorkSoundSource() {
    for (SoundSourceType type : kServiceSources) Stop(type);
}

bool SoundManager::SourceIsPlaying(WorkType workType) {
    auto* source = SourceOf(ParceWorkType(workType));
    return source && source->IsPlaying();
}

void SoundManager::Mute(SoundSourceType type, bool mute) {
    auto* instance = Instance();
    if (!instance) return;
    // Sounds stands for a range of sources and not just its own; any other type mutes a single
    // source. The music channel is outside the dictionary, so muting Sounds does not reach it.
    if (type != SoundSourceType::Sounds) {
        if (auto* source = instance->GetAudioSource(type)) source->SetMute(mute);
        return;
    }
    // A count that is compared with enum values, so the numbering of SoundSourceType matters: 12
    // sources plus the music channel give 13, which reaches types valued below 13.
    const auto registered =
        static_cast<std::int32_t>(instance->_sourceDictionary.size() + (instance->_music ? 1 : 0));
    for (auto& [sourceType, source] : instance->_sourceDictionary) {
        if (static_cast<std::int32_t>(sourceType) < registered) source->SetMute(mute);
    }
}

bool SoundManager::MutedNow(SoundSourceType type) {
    auto* source = SourceOf(type);
    // Zero volume counts as muted too, whereas a type without a source reports false.
    return source && (source->Mute() || source->Volume() == 0.0f);
}

void SoundManager::AddPitch(SoundSourceType type, float delta) {
    auto* source = SourceOf(type);
    if (source && source->Pitch() < kMaxPitch) source->SetPitch(source->Pitch() + delta);
}

void SoundManager::SetPitch(SoundSourceType type, float pitch) {
    // Limits the pitch to the range from 0 to kMaxPitch: 3 becomes 2 and -1 becomes 0.
    if (auto* source = SourceOf(type)) source->SetPitch(std::clamp(pitch, 0.0f, kMaxPitch));
}

void SoundManager::SetDefaultSettings(SoundSourceType type) {
    // Resets pitch and loop alone; volume, mute and clip stay as they were.
    if (auto* source = SourceOf(type)) {
        source->SetPitch(1);
        source->SetLoop(false);
    }
}

void SoundManager::SetLoopToSource(SoundSourceType type, bool loop) {
    if (auto* source = SourceOf(type)) source->SetLoop(loop);
}

// Maps each service to its own source, so different services can sound at once. Haircut goes to
// Hairdress, the one pair whose names differ; None and values outside the enum end at Work.
SoundSourceType SoundManager::ParceWorkType(WorkType workType) {
    switch (workType) {
        case WorkType::Manicure:
            return SoundSourceType::Manicure;
        case WorkType::Haircut:
            return SoundSourceType::Hairdress;
        case WorkType::Makeup:
            return SoundSourceType::Makeup;
        case WorkType::Pedicure:
            return SoundSourceType::Pedicure;
        case WorkType::Depilation:
            return SoundSourceType::Depilation;
        case WorkType::Massage:
            return SoundSourceType::Massage;
        case WorkType::Sauna:
            return SoundSourceType::Sauna;
        case WorkType::Hydromassage:
            return SoundSourceType::Hydromassage;
        case WorkType::Solarium:
            return SoundSourceType::Solarium;
        case WorkType::Pilling:
            return SoundSourceType::Pilling;
        case WorkType::Wrapping:
            return SoundSourceType::Wrapping;
        case WorkType::None:
            break;
    }
    return SoundSourceType::Work;
}

}  // namespace veloria
