/*
 * Gives the sound tests a runtime on a null audio backend, with generated clips and a SoundManager
 * made on request. The constructor provides the device, the sounds and the context to the runtime,
 * so a manager created afterwards can find them. Run moves game and audio forward together, while
 * Source and ClipOn read results through the manager's static instance.
 */
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/process_state.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "game/hud/sound/sound_context.h"
#include "game/hud/sound/sound_manager.h"
#include "game/hud/sound/sounds_holder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace sound_test {

/// A silent mono clip of `milliseconds`, at 1000 frames a second.
inline std::shared_ptr<engine::AudioClip> Clip(const std::string& name, int milliseconds = 100) {
    // At 1000 frames a second one sample lasts one millisecond, so 100 gives 100 zero samples, or
    // 0.1 s.
    return std::make_shared<engine::AudioClip>(
        name, 1, 1000, std::vector<std::int16_t>(static_cast<std::size_t>(milliseconds)));
}

// The id goes both into the config and into the opener, which makes a new clip on each call.
inline veloria::MusicConfig Track(std::string id, veloria::AmbientCondition condition,
                                  int milliseconds = 2000) {
    return {id, condition,
            [id, milliseconds]() -> std::shared_ptr<engine::SoundData> { return Clip(id, milliseconds); }};
}

// Counts from 0 up to and including Wrapping, so a source type added after Wrapping would be left
// out.
inline std::vector<veloria::SoundSourceType> AllSources() {
    std::vector<veloria::SoundSourceType> all;
    for (int i = 0; i <= static_cast<int>(veloria::SoundSourceType::Wrapping); ++i) {
        all.push_back(static_cast<veloria::SoundSourceType>(i));
    }
    return all;
}

/// A runtime with a silent sound device, the sound design data and a context set by hand, in which a
/// SoundManager can be created.
class SoundFixture : public ::testing::Test {
protected:
    explicit SoundFixture(std::vector<veloria::MusicConfig> music = {}) {
        auto backend = std::make_unique<engine::NullAudioBackend>();
        // The raw pointer is taken before the move, since the device owns the backend from then
        // on.
        this->backend = backend.get();
        device = std::make_unique<engine::AudioDevice>(std::move(backend));
        std::vector<veloria::NamedClip> clips;
        for (const char* name : {"vt_click3", "vt_overflow", "ClickBtn", "vt_collect_coins",
                                 "vt_collect_lootbox", "vt_collect_gem_single", "vt_collect_gems_multiple"}) {
            clips.push_back({name, Clip(name)});
        }
        // The gaps are deliberate: Manicure has no male clip and Haircut has neither a default nor
        // a female one, which lets tests reach the fallbacks.
        std::vector<veloria::ServiceSoundsPack> packs = {
            {"Nails", veloria::WorkType::Manicure, Clip("file"), nullptr, Clip("file_woman")},
            {"Hair", veloria::WorkType::Haircut, nullptr, Clip("snip_man"), nullptr},
        };
        sounds = std::make_unique<veloria::SoundsHolder>(std::move(clips), std::move(music), std::move(packs),
                                                         AllSources());
        runtime.Provide(*device);
        runtime.Provide(*sounds);
        // Naming the type registers the context under its interface; deduction would pick
        // SoundContext.
        runtime.Provide<veloria::ISoundContext>(context);
    }

    ~SoundFixture() override {
        // Members outlive the destructor body, so the scenes are cleared while the device, sounds
        // and context still exist.
        runtime.GetScenes().Clear();
        engine::ProcessState::ResetAll();
    }

    veloria::SoundManager& CreateManager() {
        return runtime.GetScenes().Persistent().CreateRoot("Sound").AddComponent<veloria::SoundManager>();
    }

    /// Runs frames of 20 ms, the sound moving on with the game.
    void Run(double seconds) {
        // The small margin stops rounding in the summed time from adding a frame: 0.1 s gives five
        // frames, not six.
        for (double t = 0; t < seconds - 1e-9; t += 0.02) {
            runtime.Step(engine::Seconds(0.02));
            device->Update(engine::AudioTime(0.02));
        }
    }

    static engine::AudioSource& Source(veloria::SoundSourceType type) {
        return *veloria::SoundManager::Instance()->GetAudioSource(type);
    }
    static std::string ClipOn(veloria::SoundSourceType type) {
        const auto& clip = Source(type).Clip();
        return clip ? clip->Name() : "";
    }

    engine::Runtime runtime;
    engine::NullAudioBackend* backend = nullptr;
    std::unique_ptr<engine::AudioDevice> device;
    std::unique_ptr<veloria::SoundsHolder> sounds;
    veloria::SoundContext context;
};

}  // namespace sound_test
