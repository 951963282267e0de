/*
 * Checks how a music channel hands over between tracks, with a null backend and time moved by hand
 * in 10 ms steps. The channel keeps a current and a previous source: a new Play makes the old
 * track the previous one, which fades out while the new one fades in.
 */
#include "engine/audio/music_channel.h"

#include "engine/audio/audio_device.h"
#include "engine/audio/null_audio_backend.h"

#include <gtest/gtest.h>

#include "engine/audio/test_sounds.h"

namespace {

using engine::AudioDevice;
using engine::AudioTime;
using engine::MusicChannel;
using engine::NullAudioBackend;

void RunFor(AudioDevice& device, double seconds) {
    // Adding 0.5 rounds to the nearest step, so 1.05 s gives 105 updates.
    for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5); ++i) device.Update(AudioTime(0.01));
}

TEST(MusicChannel, CrossFadesFromOneTrackToTheNext) {
    auto owned = std::make_unique<NullAudioBackend>();
    auto* backend = owned.get();
    AudioDevice device(std::move(owned));
    MusicChannel music(device);
    music.SetVolume(0.8f);
    // The two hold the same samples but are separate objects, so comparing pointers tells them
    // apart.
    const auto day = test_sounds::Ramp(10000), night = test_sounds::Ramp(10000);
    music.Play(day);
    EXPECT_FLOAT_EQ(backend->Gain(music.Current().Voice()), 0.8f);
    RunFor(device, 1);

    music.Play(night, AudioTime(2));
    // Taken after the second Play, which changes the source that counts as current.
    auto& incoming = music.Current();
    auto& outgoing = music.Previous();
    EXPECT_EQ(incoming.Clip(), night);
    EXPECT_EQ(outgoing.Clip(), day);
    RunFor(device, 1);
    // Halfway through, each has half of the volume: 0.8 * 0.5 = 0.4.
    EXPECT_NEAR(backend->Gain(incoming.Voice()), 0.4f, 0.02f);
    EXPECT_NEAR(backend->Gain(outgoing.Voice()), 0.4f, 0.02f);
    EXPECT_TRUE(outgoing.IsPlaying());
    RunFor(device, 1.05);
    EXPECT_FALSE(outgoing.IsPlaying());
    EXPECT_FLOAT_EQ(backend->Gain(incoming.Voice()), 0.8f);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_TRUE(incoming.Loop());
}

TEST(MusicChannel, ACutNeedsNoFadeAndStopFadesBothOut) {
    AudioDevice device(std::make_unique<NullAudioBackend>());
    MusicChannel music(device);
    music.Play(test_sounds::Ramp(10000));
    // Without a fade time the old track stops at once.
    music.Play(test_sounds::Ramp(10000));
    EXPECT_FALSE(music.Previous().IsPlaying());
    EXPECT_EQ(music.Current().FadeGain(), 1.0f);
    music.Stop(AudioTime(0.5));
    // 0.3 s into a fade of 0.5 s, so music still plays; the next 0.3 s goes past its end.
    RunFor(device, 0.3);
    EXPECT_TRUE(music.IsPlaying());
    RunFor(device, 0.3);
    EXPECT_FALSE(music.IsPlaying());
}

}  // namespace
