/*
 * Tests the small helpers that the game framework shares: a bounded cache, weighted and uniform
 * random picks, a countdown timer, Base64, text and geometry utilities, and the wrapper around
 * device calls. The random tests construct their generator with a fixed number and compare either
 * exact results or frequencies within a tolerance. The timer tests share a fixture whose clock and
 * scheduler move when a test advances them, so no real time is waited for. The device test puts a
 * recording device under the wrapper, lets the calls go through and then reads what arrived.
 */
#include "engine/core/process_state.h"
#include "engine/scene/node.h"
#include "engine/tasks/scheduler.h"
#include "game/framework/helpers/async_timer.h"
#include "game/framework/helpers/base64.h"
#include "game/framework/helpers/cached_values.h"
#include "game/framework/helpers/device_calls.h"
#include "game/framework/helpers/small_utilities.h"
#include "game/framework/helpers/weighted_random.h"
#include "platform/device.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace veloria;
using namespace std::chrono_literals;

}  // namespace

TEST(CachedValues, KeepsTheThreeEntriesAddedLast) {
    CachedValues<std::int64_t> cache;
    // Starts at 99 so that the check below proves a miss overwrites the output with 0 instead of
    // leaving it alone.
    std::int64_t value = 99;
    EXPECT_FALSE(cache.TryGetCachedValue(1, value));
    EXPECT_EQ(value, 0);

    cache.Set(5, 10);
    cache.Set(5, 20);
    EXPECT_TRUE(cache.TryGetCachedValue(5, value));
    EXPECT_EQ(value, 20);

    // Filling with 1, 2, 3 and then adding 4 pushes out the key that was inserted first. Had the
    // rewrite of key 1 counted as a new insertion, key 2 would be missing instead and the loop
    // below would fail at level 2.
    CachedValues<std::int64_t> levels;
    for (int level = 1; level <= 3; ++level) levels.Set(level, level * 100);
    levels.Set(1, 111);  // overwriting does not make key 1 newer
    levels.Set(4, 400);
    EXPECT_FALSE(levels.TryGetCachedValue(1, value));
    for (int level = 2; level <= 4; ++level) {
        EXPECT_TRUE(levels.TryGetCachedValue(level, value));
        EXPECT_EQ(value, level * 100);
    }
}

TEST(WeightedRandom, PicksInProportionToTheWeights) {
    engine::Random random(7);
    const std::array<float, 3> weights{1, 1, 2};
    std::array<int, 3> counts{};
    constexpr int kPicks = 40'000;
    // The weights add up to 4, so the expected shares are 1/4, 1/4 and 2/4. With 40,000 picks the
    // standard deviation of a share is at most 0.0025, which puts the tolerance of 0.015 about six
    // deviations out: wide enough for chance, narrow enough to notice a wrong proportion.
    for (int i = 0; i < kPicks; ++i) ++counts[static_cast<std::size_t>(GetRandomItemIndex(weights, random))];
    EXPECT_NEAR(counts[0] / double(kPicks), 0.25, 0.015);
    EXPECT_NEAR(counts[1] / double(kPicks), 0.25, 0.015);
    EXPECT_NEAR(counts[2] / double(kPicks), 0.5, 0.015);

    // Items of weight 0 in front of the only weighted one must not be picked, even when the draw
    // lands at the very start of the range.
    const std::array<float, 3> onlyLast{0, 0, 5};
    for (int i = 0; i < 1000; ++i) EXPECT_EQ(GetRandomItemIndex(onlyLast, random), 2);
}

TEST(WeightedRandom, AlwaysGivesAValidIndex) {
    engine::Random random(3);
    // An empty list has no valid index, so the answer is -1 and callers have to check for it
    // before indexing.
    EXPECT_EQ(GetRandomItemIndex(std::span<const float>(), random), -1);
    const std::array<float, 3> zeros{0, 0, 0};
    // With a total of 0 there is nothing to draw in proportion to, and the first item is the
    // answer.
    EXPECT_EQ(GetRandomItemIndex(zeros, random), 0);
    // A weight that is not a number leaves every comparison false, so the walk passes every item.
    const std::array<float, 2> broken{std::nanf(""), 1};
    // Which of the two items comes out is left open; the rule is that the index stays inside the
    // list.
    const int index = GetRandomItemIndex(broken, random);
    EXPECT_TRUE(index == 0 || index == 1);
}

TEST(WeightedRandom, ItemsWithWeightsAndUniformPicks) {
    engine::Random random(11);
    const std::vector<RandomizedByWeightWrapper> items{RandomizedByWeightWrapper(0),
                                                       RandomizedByWeightWrapper(3)};
    // The result is compared by address: the helper returns a pointer into the caller's list, not
    // to a copy, so it is valid only as long as that list is.
    EXPECT_EQ(GetRandomItem(std::span<const RandomizedByWeightWrapper>(items), random), &items[1]);
    std::vector<std::unique_ptr<IRandomizedByWeight>> owned;
    owned.push_back(std::make_unique<RandomizedByWeightWrapper>(2));
    EXPECT_EQ(GetRandomItemIndex(std::span<const std::unique_ptr<IRandomizedByWeight>>(owned), random), 0);

    const std::vector<int> none;
    // The uniform pick reports an empty list with a null pointer, where the weighted index uses
    // -1.
    EXPECT_EQ(GetRandomElement(std::span<const int>(none), random), nullptr);
    const std::vector<int> tips{1, 2, 3};
    std::array<bool, 3> seen{};
    // Each tip's value less one is its slot in the array. The chance that 200 draws miss one of
    // three tips is around 3 * (2/3)^200, which is practically zero.
    for (int i = 0; i < 200; ++i)
        seen[static_cast<std::size_t>(*GetRandomElement(std::span<const int>(tips), random) - 1)] = true;
    EXPECT_EQ(seen, (std::array<bool, 3>{true, true, true}));

    // The two ends are exact: 0 percent must not succeed on any draw and 100 percent must not fail
    // on one.
    for (int i = 0; i < 100; ++i) {
        EXPECT_FALSE(RandomFromPercent(0, random));
        EXPECT_TRUE(RandomFromPercent(100, random));
    }
    // Values outside 0 to 100 throw rather than being clamped.
    EXPECT_THROW((void)RandomFromPercent(101, random), std::out_of_range);
    EXPECT_THROW((void)RandomFromPercent(-1, random), std::out_of_range);
}

class AsyncTimerTest : public ::testing::Test {
protected:
    // Moves the clock before updating the scheduler, so tasks see the new time in the same frame.
    // Seconds(2.75) makes 11 frames; the bound of 1e-9 instead of 0 keeps a rounding remainder
    // from adding one more.
    void Seconds(double seconds) {
        // Frames of a quarter second, as the frame loop would run them.
        for (double left = seconds; left > 1e-9; left -= 0.25) {
            _time.Advance(engine::Seconds(0.25));
            _scheduler.Update();
        }
    }
    // Must stay declared before the scheduler, which is constructed from it.
    engine::Time _time;
    engine::Scheduler _scheduler{_time};
    int _calls = 0;
};

TEST_F(AsyncTimerTest, CallsBackAfterWholeSeconds) {
    // The timer counts down in steps of one second: 2.5, 1.5, 0.5, -0.5. It therefore ends at 3 s,
    // not at 2.5 s, which is why nothing has been called after 2.75 s and why the counter finishes
    // at -500 ms.
    AsyncTimer timer(_scheduler, 2500ms);
    timer.Start([&] { ++_calls; });
    Seconds(2.75);
    EXPECT_EQ(_calls, 0);
    Seconds(0.25);
    EXPECT_EQ(_calls, 1);
    EXPECT_EQ(timer.Counter(), -500ms);
    EXPECT_TRUE(timer.Started());  // until Stop
    Seconds(5);
    EXPECT_EQ(_calls, 1);

    // A timer with no time to wait calls back synchronously, so code that starts one must be ready
    // for its callback before the next statement runs.
    AsyncTimer zero(_scheduler, 0s);
    zero.Start([&] { ++_calls; });
    EXPECT_EQ(_calls, 2);  // before Start returned
}

TEST_F(AsyncTimerTest, StopAndRestart) {
    AsyncTimer timer(_scheduler, 5s);
    timer.Start([&] { ++_calls; });
    // Two whole steps fit into 2.5 s, so the counter goes from 5 to 3 and the started half step is
    // lost. Stop keeps that value.
    Seconds(2.5);
    timer.Stop();
    Seconds(5);
    EXPECT_EQ(_calls, 0);
    EXPECT_FALSE(timer.Started());
    EXPECT_EQ(timer.Counter(), 3s);

    // Start continues from the counter it finds, here 2 s, and not from the 5 s given at
    // construction.
    timer.SetCounter(2s);
    timer.Start([&] { ++_calls; });
    Seconds(0.5);
    timer.Start([&] { _calls += 10; });  // the first run ends quietly
    // The first run had used up 0.5 s and would have ended 1.5 s into this stretch. Zero calls
    // after 1.75 s shows that the second Start replaced it, and that the new run counts its full 2
    // s.
    Seconds(1.75);
    EXPECT_EQ(_calls, 0);
    Seconds(0.25);
    EXPECT_EQ(_calls, 10);
}

TEST_F(AsyncTimerTest, FollowsTheTimeScaleAndDiesWithTheTimer) {
    auto timer = std::make_unique<AsyncTimer>(_scheduler, 1s);
    // At scale 0 the frames still run but game time stands still, so the countdown does too.
    _time.SetTimeScale(0);
    timer->Start([&] { ++_calls; });
    Seconds(3);
    EXPECT_EQ(_calls, 0);
    // Destroying the timer has to end its task as well. Once time moves again, neither the
    // callback nor a leftover task may show up.
    timer.reset();
    _time.SetTimeScale(1);
    Seconds(3);
    EXPECT_EQ(_calls, 0);
    EXPECT_EQ(_scheduler.RunningTasks(), 0u);

    engine::CancellationSource source;
    source.Cancel();
    // Accepts a source that is already cancelled, which stays cancelled and readable, and accepts
    // a null pointer.
    CancelAndDispose(&source);
    EXPECT_TRUE(source.IsCancellationRequested());
    CancelAndDispose(nullptr);
}

TEST(Base64, RoundTripsUtf8AndRefusesWhatIsNotBase64) {
    // One, two and three bytes cover the three endings: two padding signs, one, and none. The last
    // text checks that bytes are encoded, not characters.
    const struct {
        const char* text;
        const char* base64;
    } cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"Салон ✂", "0KHQsNC70L7QvSDinII="}};
    for (const auto& c : cases) {
        EXPECT_EQ(Base64Encode(c.text), c.base64);
        EXPECT_EQ(Base64Decode(c.base64), c.text);
    }
    // In order: a length that is not a multiple of four, too much padding, data after padding, a
    // character outside the alphabet, and padding at the front.
    for (const char* bad : {"Zg=", "Z===", "Zg=a", "Zm9v!A==", "=Zg="})
        EXPECT_FALSE(Base64Decode(bad)) << bad;
}

TEST(SmallUtilities, PostfixesAndGeometry) {
    // A multiplier of 3 is shown as x2, and a multiplier of 1 leaves the text as it was.
    EXPECT_EQ(AddMultiplierPostFix("150", 3), "150 (x2 VIP)");
    EXPECT_EQ(AddMultiplierPostFix("150", 1), "150");
    // The number is read from the end of the text, and a text made of digits alone counts too.
    EXPECT_EQ(ExtractNumericPostFix("slot_12"), 12);
    EXPECT_EQ(ExtractNumericPostFix("7"), 7);
    // No result, rather than 0, when there are no digits or when the number is too large for a
    // 32-bit integer.
    EXPECT_FALSE(ExtractNumericPostFix(""));
    EXPECT_FALSE(ExtractNumericPostFix("slot"));
    EXPECT_FALSE(ExtractNumericPostFix("slot_99999999999"));

    // The distance is exactly 5 (a 3-4-5 triangle) and the comparison is strict. At 3.9 the
    // distance is about 4.92, which is inside.
    EXPECT_FALSE(IsPointInCircle({3, 4}, {0, 0}, 5));  // on the edge
    EXPECT_TRUE(IsPointInCircle({3, 3.9f}, {0, 0}, 5));
    // A negative radius contains nothing, not even the centre. Comparing squares alone would get
    // this wrong, since 0 is less than 1.
    EXPECT_FALSE(IsPointInCircle({0, 0}, {0, 0}, -1));
}

namespace {

// Keeps what reached the device and answers callbacks before returning, so a test can check the
// results without running frames. The permission request is answered with a refusal.
class RecordingDevice : public platform::IDevice {
public:
    void SetClipboard(const std::string&) override {}
    std::string Clipboard() const override { return {}; }
    bool OpenLink(const std::string&) override { return false; }
    std::string Language() const override { return "en"; }
    platform::TimeZone GetTimeZone() const override { return {}; }
    std::string DeviceName() const override { return {}; }
    std::string DeviceModel() const override { return {}; }
    void RequestRestart() override { restarted = true; }
    bool RestartRequested() const override { return restarted; }
    void Share(const std::string& fileName, std::string text,
               std::function<void(const platform::ShareResult&)> done) override {
        sharedName = fileName;
        sharedText = std::move(text);
        done({});
    }
    void Vibrate(std::chrono::milliseconds duration) override { vibrated = duration; }
    void RequestReview(std::function<void()> done) override {
        reviews++;
        done();
    }
    void RequestNotificationPermission(std::function<void(bool)> done) override {
        permissions++;
        done(false);
    }

    bool restarted = false;
    std::string sharedName, sharedText;
    std::chrono::milliseconds vibrated{0};
    int reviews = 0, permissions = 0;
};

}  // namespace

TEST(DeviceCalls, ReachTheDevice) {
    RecordingDevice device;
    DeviceCalls calls(device);
    calls.NativeShareTextFile("{\"level\":3}");
    EXPECT_EQ(device.sharedName, "shared.txt");
    // The text arrives with the three-byte UTF-8 byte order mark in front, and under a file name
    // that the caller did not choose.
    EXPECT_EQ(device.sharedText, "\xEF\xBB\xBF{\"level\":3}");
    calls.Vibrate(40ms);
    calls.RequestReview();
    calls.RequestPermissions();
    calls.RestartApplication();
    EXPECT_EQ(device.vibrated, 40ms);
    EXPECT_EQ(device.reviews, 1);
    EXPECT_EQ(device.permissions, 1);
    EXPECT_TRUE(device.restarted);
    EXPECT_TRUE(calls.HasVibrator());
}
