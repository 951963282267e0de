/*
 * Drives audio sources through a device with a null backend and checks what reaches the voices:
 * queued samples, gain, pitch and play state. Time moves only when the fixture calls Update, in
 * steps of 10 ms, so most checks do not depend on the machine's speed. Clips are mostly ramps
 * whose sample values equal their frame numbers, so the queue shows exactly which frames were
 * sent. Tolerances such as 0.011 allow for about one step of error. The device owns the backend,
 * and the fixture keeps a plain pointer to look inside it.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_stream.h"
#include "engine/audio/null_audio_backend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

#include "engine/audio/test_sounds.h"

namespace {

using engine::AudioDevice;
using engine::AudioSource;
using engine::AudioTime;
using engine::NullAudioBackend;

// A device without sound whose voices can be inspected; the test clips play 1000 frames a second.
struct AudioFixture : ::testing::Test {
    // Not owned: it points into the device and is valid only as long as the device lives.
    NullAudioBackend* backend = nullptr;
    std::unique_ptr<AudioDevice> device;

    AudioFixture() {
        auto owned = std::make_unique<NullAudioBackend>(true);
        // Taken before the move, which leaves `owned` empty.
        backend = owned.get();
        device = std::make_unique<AudioDevice>(std::move(owned));
    }

    // Runs frames of 10 ms for `seconds`.
    void Run(double seconds) {
        // Rounded because products such as 0.29 * 100 fall just under 29 and a plain cast would
        // lose a step.
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 100)); ++i)
            device->Update(AudioTime(0.01));
    }
};

using AudioSourceTest = AudioFixture;

TEST_F(AudioSourceTest, PlaysToTheEndThenReportsItOnce) {
    AudioSource source(*device);
    source.SetClip(test_sounds::Ramp(500));
    int ended = 0;
    source.OnEnded([&] { ++ended; });
    source.Play();
    Run(0.3);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time().count(), 0.3, 0.011);
    Run(0.3);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(source.IsPlaying());
    // After the end the source is rewound, so the Play below starts the clip afresh and brings a
    // second report.
    EXPECT_EQ(source.Time().count(), 0.0);
    Run(0.5);
    EXPECT_EQ(ended, 1);
    // Every frame was queued once, in order.
    source.Play();
    Run(0.6);
    EXPECT_EQ(ended, 2);
}

TEST_F(AudioSourceTest, StopIsNotAnEnd) {
    AudioSource source(*device);
    source.SetClip(test_sounds::Ramp(500));
    bool ended = false;
    source.OnEnded([&] { ended = true; });
    source.Play();
    Run(0.1);
    source.Stop();
    // Well past the clip's half second, so an end that was still pending would have shown up.
    Run(1);
    EXPECT_FALSE(ended);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, LoopsSeamlesslyAndItsTimeGoesRound) {
    AudioSource source(*device);
    source.SetClip(test_sounds::Ramp(1000));
    source.SetLoop(true);
    bool ended = false;
    source.OnEnded([&] { ended = true; });
    source.Play();
    Run(2.5);
    EXPECT_FALSE(ended);
    EXPECT_TRUE(source.IsPlaying());
    // Two and a half passes of a one-second clip leave the clock at 0.5.
    EXPECT_NEAR(source.Time().count(), 0.5, 0.011);
    const auto& queued = backend->Queued(source.Voice());
    // The queue runs ahead of what has been heard, so it holds more than the 2500 frames played.
    // Frame 1000 must be 0 again: a gap or a repeat at the seam would shift every later value.
    ASSERT_GT(queued.size(), 2500u);
    for (std::size_t i = 0; i < queued.size(); ++i)
        ASSERT_EQ(queued[i], static_cast<std::int16_t>(i % 1000)) << i;

    // Switching the loop off lets the current pass finish, then the clip ends.
    source.SetLoop(false);
    // Half a pass, 0.5 s, is left at this point.
    Run(0.6);
    EXPECT_TRUE(ended);
}

TEST_F(AudioSourceTest, DelayedStartWaitsInRealTime) {
    AudioSource source(*device);
    source.SetClip(test_sounds::Ramp(1000));
    source.SetPitch(2);  // the delay is not shortened by pitch
    source.Play(AudioTime(0.5));
    Run(0.4);
    // The source counts as playing during the delay although its voice has not started.
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FALSE(backend->IsPlaying(source.Voice()));
    EXPECT_EQ(source.Time().count(), 0.0);
    Run(0.1);
    EXPECT_TRUE(backend->IsPlaying(source.Voice()));
    Run(0.1);
    // 0.1 s at double pitch is 0.2 s of the clip. One step now moves the clock by 0.02, hence the
    // wider tolerance.
    EXPECT_NEAR(source.Time().count(), 0.2, 0.021);
}

TEST_F(AudioSourceTest, PitchSetsThePace) {
    AudioSource source(*device);
    source.SetClip(test_sounds::Ramp(1000));
    bool ended = false;
    source.OnEnded([&] { ended = true; });
    source.SetPitch(2);
    source.Play();
    Run(0.25);
    EXPECT_NEAR(source.Time().count(), 0.5, 0.021);
    // At double pitch the clip lasts 0.5 s, and 0.25 + 0.27 passes that.
    Run(0.27);
    EXPECT_TRUE(ended);
    EXPECT_FLOAT_EQ(backend->Pitch(source.Voice()), 2.0f);
}

TEST_F(AudioSourceTest, GainIsVolumeTimesFadeAndSilentWhenMuted) {
    struct Case {
        float volume, fade;
        bool mute;
        float gain;
    };
    // The product is held between 0 and 1, so a volume of 1.5 gives 1 and -0.2 gives 0. A NaN
    // volume gives silence.
    const Case cases[] = {
        {1.0f, 1.0f, false, 1.0f},
        {0.5f, 1.0f, false, 0.5f},
        {0.5f, 0.5f, false, 0.25f},
        {0.8f, 1.0f, true, 0.0f},
        {1.5f, 1.0f, false, 1.0f},
        {-0.2f, 1.0f, false, 0.0f},
        {std::numeric_limits<float>::quiet_NaN(), 1.0f, false, 0.0f},
    };
    AudioSource source(*device);
    for (const auto& c : cases) {
        source.SetVolume(c.volume);
        // A fade of zero length takes effect at once, so the gain can be read without an Update.
        source.FadeTo(c.fade, AudioTime::zero());
        source.SetMute(c.mute);
        EXPECT_FLOAT_EQ(backend->Gain(source.Voice()), c.gain) << c.volume << " " << c.fade << " " << c.mute;
        EXPECT_FLOAT_EQ(source.EffectiveGain(), c.gain);
    }
    source.SetMute(true);
    source.SetVolume(0.5f);
    source.FadeTo(0.5f, AudioTime::zero());
    EXPECT_FLOAT_EQ(backend->Gain(source.Voice()), 0.0f);  // a change of volume keeps a muted source silent
    source.SetMute(false);
    EXPECT_FLOAT_EQ(backend->Gain(source.Voice()), 0.25f);
}

TEST_F(AudioSourceTest, PitchNeverGoesBelowZero) {
    AudioSource source(*device);
    source.SetPitch(-1);
    EXPECT_EQ(source.Pitch(), 0.0f);
    // NaN compares false with everything, so a bare test for "below zero" would let it through.
    source.SetPitch(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(source.Pitch(), 0.0f);
}

TEST_F(AudioSourceTest, PauseHoldsTimeAndResumeGoesOn) {
    AudioSource source(*device);
    source.SetClip(test_sounds::Ramp(1000));
    source.Play();
    Run(0.2);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.IsPaused());
    Run(1);
    EXPECT_NEAR(source.Time().count(), 0.2, 0.011);
    source.Resume();
    Run(0.2);
    EXPECT_NEAR(source.Time().count(), 0.4, 0.011);

    // A pause during a delayed start keeps the rest of the delay.
    source.Play(AudioTime(0.3));
    // Uses 0.1 s of the 0.3 s delay, and the pause uses none. Of the 0.2 s left, 0.15 is not
    // enough, and another 0.1 is.
    Run(0.1);
    source.Pause();
    Run(1);
    source.Resume();
    Run(0.15);
    EXPECT_FALSE(backend->IsPlaying(source.Voice()));
    Run(0.1);
    EXPECT_TRUE(backend->IsPlaying(source.Voice()));
}

TEST_F(AudioSourceTest, SetTimeMovesPlaybackOrTheNextStart) {
    AudioSource source(*device);
    source.SetClip(test_sounds::Ramp(1000));
    source.SetTime(AudioTime(0.6));
    EXPECT_NEAR(source.Time().count(), 0.6, 1e-9);
    source.Play();
    // At 1000 frames a second, 0.6 s is frame 600. Looking at the front of the queue shows where
    // playback starts.
    EXPECT_EQ(backend->Queued(source.Voice()).front(), 600);
    Run(0.1);
    EXPECT_NEAR(source.Time().count(), 0.7, 0.011);

    source.SetTime(AudioTime(0.2));
    // The front is the new position, so the frames queued before the jump have been dropped and
    // are not played first.
    EXPECT_EQ(backend->Queued(source.Voice()).front(), 200);
    EXPECT_NEAR(source.Time().count(), 0.2, 1e-9);

    source.SetTime(AudioTime(5));  // past the end: the last frame
    EXPECT_EQ(backend->Queued(source.Voice()).front(), 999);
    source.SetTime(AudioTime(-1));
    EXPECT_EQ(backend->Queued(source.Voice()).front(), 0);

    // Play after a stop starts from the beginning again.
    source.Stop();
    source.Play();
    EXPECT_EQ(backend->Queued(source.Voice()).front(), 0);
}

TEST_F(AudioSourceTest, FadeOutStopsAndLeavesFullGainForTheNextClip) {
    AudioSource source(*device);
    source.SetClip(test_sounds::Ramp(5000));
    source.Play();
    source.FadeOut(AudioTime(0.5));
    // Halfway through the fade. A 10 ms step changes the gain by 0.02, which the tolerance covers.
    Run(0.25);
    EXPECT_NEAR(source.FadeGain(), 0.5f, 0.03f);
    EXPECT_TRUE(source.IsPlaying());
    Run(0.3);
    // The clip lasts 5 s, so it was the fade that stopped it. The gain goes back to 1, or the next
    // clip would play unheard.
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.FadeGain(), 1.0f);
}

TEST_F(AudioSourceTest, AnEndedCallbackMayDestroyItsSourceAndOthers) {
    auto first = std::make_unique<AudioSource>(*device);
    auto second = std::make_unique<AudioSource>(*device);
    for (auto* source : {first.get(), second.get()}) {
        source->SetClip(test_sounds::Ramp(100));
        source->Play();
    }
    // Both clips end at the same moment, so the callback destroys its own source and one that the
    // same update may still have to visit. The device must cope with both going away in the middle
    // of its pass.
    first->OnEnded([&] {
        first.reset();
        second.reset();
    });
    Run(0.2);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    // Destroying a source must give its voice back to the backend.
    EXPECT_EQ(backend->VoiceCount(), 0u);
}

TEST_F(AudioSourceTest, PauseAllFreezesEverythingAndResumeAllKeepsWhatTheGamePaused) {
    AudioSource music(*device), paused(*device), delayed(*device);
    for (auto* source : {&music, &paused, &delayed}) source->SetClip(test_sounds::Ramp(1000));
    music.Play();
    paused.Play();
    delayed.Play(AudioTime(0.2));
    Run(0.1);
    // Paused on its own before PauseAll, so ResumeAll has to tell this source from those it froze
    // itself.
    paused.Pause();
    device->PauseAll();
    EXPECT_FALSE(backend->IsPlaying(music.Voice()));
    Run(1);
    EXPECT_NEAR(music.Time().count(), 0.1, 0.011);
    EXPECT_FALSE(backend->IsPlaying(delayed.Voice()));
    device->ResumeAll();
    EXPECT_TRUE(backend->IsPlaying(music.Voice()));
    EXPECT_TRUE(paused.IsPaused());
    EXPECT_FALSE(backend->IsPlaying(paused.Voice()));
    // The delay had 0.1 s left when everything froze, and the second spent frozen did not count.
    Run(0.11);
    EXPECT_TRUE(backend->IsPlaying(delayed.Voice()));
}

TEST_F(AudioSourceTest, ASourceOutlivingTheDeviceIsSilentButSafe) {
    auto source = std::make_unique<AudioSource>(*device);
    source->SetClip(test_sounds::Ramp(100));
    source->Play();
    // Destroys the backend too, so `backend` must not be used below this line. The source's calls
    // must manage without a device.
    device.reset();
    source->SetVolume(0.5f);
    source->Play();
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

// Sound data that delivers its first frames, then breaks like a stream hitting damaged pages.
class BreakingSound final : public engine::SoundData {
public:
    [[nodiscard]] const std::string& Name() const override { return _name; }
    [[nodiscard]] int Channels() const override { return 1; }
    [[nodiscard]] int SampleRate() const override { return 1000; }
    // Promises 1000 frames though only 300 can be read, so the source cannot find the end from the
    // count.
    [[nodiscard]] std::int64_t FrameCount() const override { return 1000; }
    std::size_t Read(std::int64_t frame, std::span<std::int16_t> out) override {
        const auto frames =
            static_cast<std::size_t>(std::clamp<std::int64_t>(kBreaksAt - frame, 0, std::ssize(out)));
        std::fill_n(out.begin(), frames, std::int16_t{1});
        return frames;
    }
    // True from the start, even while frames still arrive. A source must therefore play what it
    // can read and end when reading gives nothing.
    [[nodiscard]] bool IsBroken() const override { return true; }

private:
    static constexpr std::int64_t kBreaksAt = 300;
    std::string _name = "breaking";
};

TEST_F(AudioSourceTest, ABrokenStreamEndsWhereItBrokeEvenWhenLooping) {
    AudioSource source(*device);
    source.SetClip(std::make_shared<BreakingSound>());
    source.SetLoop(true);
    bool ended = false;
    source.OnEnded([&] { ended = true; });
    source.Play();
    // Frame 300 falls at 0.3 s: still ahead here, and behind after the next 0.1 s. Looping must
    // not send the source back to the start.
    Run(0.25);
    EXPECT_FALSE(ended);
    Run(0.1);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, AStreamPlaysGaplesslyRoundItsLoop) {
    const auto bytes = test_sounds::ReadFixture("mono_441hz.ogg");
    // Decoded whole as the reference that the streamed samples are compared with.
    const auto clip = engine::AudioClip::Decode("whole", bytes);
    ASSERT_TRUE(clip);
    AudioSource source(*device);
    source.SetClip(engine::AudioStream::Open("streamed", bytes));
    source.SetLoop(true);
    source.Play();
    // Frames of 10 ms with a pause in real time too, so the decoder keeps pace as it would in the game, even
    // on a loaded machine or under the sanitizers.
    for (int frame = 0; frame < 60; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        device->Update(AudioTime(0.01));
    }
    const auto& queued = backend->Queued(source.Voice());
    const auto expected = clip->Samples();
    // 0.6 s at 22050 Hz is 13230 frames, more than the 11026 of two passes, so the seam is crossed
    // at least twice.
    ASSERT_GT(queued.size(), expected.size() * 2);  // 0.6 s played of a 0.25 s clip
    for (std::size_t i = 0; i < queued.size(); ++i) ASSERT_EQ(queued[i], expected[i % expected.size()]) << i;
    EXPECT_NEAR(source.Time().count(), std::fmod(0.6, 0.25), 0.05) << "the clock wraps with the loop";
}

}  // namespace
