#include "engine/audio/open_al_backend.h"

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "engine/audio/test_sounds.h"

namespace {

// OpenAL's own null output mixes in real time without a sound card. It is chosen before the library starts.
const bool kNullOutput = setenv("ALSOFT_DRIVERS", "null", 1) == 0;

TEST(OpenAlBackend, PlaysQueuedAudioInRealTimeAndReportsTheEnd) {
    ASSERT_TRUE(kNullOutput);
    auto backend = engine::OpenAlBackend::Open();
    ASSERT_TRUE(backend) << "OpenAL's null output did not open";
    engine::AudioDevice device(std::move(backend));
    EXPECT_FALSE(device.IsSilent());
    engine::AudioSource source(device);
    source.SetClip(test_sounds::Ramp(12000, 40000));  // 0.3 s, several queue refills
    bool ended = false;
    source.OnEnded([&] { ended = true; });
    source.Play();
    const auto start = std::chrono::steady_clock::now();
    double midway = -1;
    while (!ended && std::chrono::steady_clock::now() - start < std::chrono::seconds(3)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        device.Update(engine::AudioTime(0.005));
        if (midway < 0 && std::chrono::steady_clock::now() - start > std::chrono::milliseconds(150)) {
            midway = source.Time().count();
        }
    }
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_TRUE(ended);
    EXPECT_GT(midway, 0.05);
    EXPECT_LT(midway, 0.3);
    EXPECT_GT(took, 0.25);
    EXPECT_LT(took, 1.0);
}

}  // namespace

namespace {

// Runs in a fresh process, so that OpenAL starts with no output it can open, as on a machine without sound.
TEST(AudioDeviceDeathTest, WithoutASoundCardPlaysSilentlyAndKeepsTime) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("ALSOFT_DRIVERS", "none-at-all", 1);
            engine::AudioDevice device;
            engine::AudioSource source(device);
            source.SetClip(test_sounds::Ramp(1000));
            source.Play();
            for (int i = 0; i < 50; ++i) device.Update(engine::AudioTime(0.01));
            const bool keptTime = std::abs(source.Time().count() - 0.5) < 0.02;
            std::exit(device.IsSilent() && keptTime ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "No sound device");
}

}  // namespace
