// The scoring of a finished nail, the claims' multiplied rewards, and strokes turned into filing.
#include "game/events/manicure/manicure_game_data.h"
#include "game/events/manicure/nail_input.h"
#include "game/events/manicure/reward_stage_ui.h"

#include <gtest/gtest.h>

#include <cmath>

namespace veloria {
namespace {

TEST(ManicureScore, FormAndColourMakeTheStars) {
    struct Case {
        float match, selected, evaluated;
        std::int32_t stars;
        float progress;
    };
    // Form and colour give up to about 100 points each, and progress is their sum over 200: 99 +
    // 100 = 199 gives 0.995. The second and third rows sit on either side of a border, 150 points
    // earning one star and 151 two. A colour 0.05 off still counts in full, while 0.16 off gives
    // 84. In the fifth row the distance is the full 0.9, not the short way round the strip, which
    // leaves 10.
    const Case cases[] = {
        {0.95f, 0.55f, 0.5f, 3, 0.995f},   // 99 + 100
        {0.85f, 0.16f, 0.0f, 1, 0.75f},    // 66 + 84 = 150
        {0.85f, 0.15f, 0.0f, 2, 0.755f},   // 66 + 85 = 151
        {0.5f, 0.0f, 0.0f, 1, 0.5f},       // the strip untouched on a red target still scores the colour
        {0.8f, 0.0f, 0.9f, 1, 0.215f},     // 33 + 10
        {0.95f, 0.995f, 0.0f, 3, 0.995f},  // the strip's two ends are one colour
        {0.0f, -0.1f, 0.0f, 1, 0.5f},      // below the strip reads as its start
    };
    for (const Case& c : cases) {
        ManicureGameDTO record;
        record.MatchValue = c.match;
        record.SelectedColor = c.selected;
        record.EvaluatedColor = c.evaluated;
        // The coin callback multiplies by 100 so that the reward shows which star count it was
        // called with.
        manicure_score::Calculate(record, [](std::int32_t stars) { return stars * 100; });
        EXPECT_EQ(record.StarsCount, c.stars) << c.match << " " << c.selected;
        EXPECT_NEAR(record.Progress, c.progress, 1e-5f) << c.match << " " << c.selected;
        // The selected colour is corrected in the record itself, so the -0.1 of the last row does
        // not remain there after scoring.
        EXPECT_GE(record.SelectedColor, 0);
        ASSERT_EQ(record.Rewards.size(), 2u);
        EXPECT_EQ(record.Rewards[0].GetRewardType(), RewardType::Soft);
        EXPECT_EQ(record.Rewards[0].NumData(), c.stars * 100);
        EXPECT_EQ(record.Rewards[1].GetRewardType(), RewardType::EventStars);
        // The stars carry the event's id as data. An event counts only stars bearing its own id,
        // so a changed name here would leave its scale unmoved.
        EXPECT_EQ(record.Rewards[1].Data(), "Duzuzovuvude");
        EXPECT_EQ(record.Rewards[1].NumData(), c.stars);
    }
}

TEST(ManicureScore, TheFirstGamePaysTwelveGemsAndItsStars) {
    ManicureGameDTO record;
    record.IsFirstRun = true;
    record.MatchValue = 1;
    // A first run must not ask for the coin amount at all, so a call to this callback is itself
    // the failure.
    manicure_score::Calculate(record, [](std::int32_t) -> std::int64_t {
        ADD_FAILURE() << "the first game's reward is fixed";
        return 0;
    });
    ASSERT_EQ(record.Rewards.size(), 2u);
    EXPECT_EQ(record.Rewards[0].GetRewardType(), RewardType::Hard);
    EXPECT_EQ(record.Rewards[0].NumData(), 12);
    // The stars are still scored on a first run; only the coins give way to the fixed gems.
    EXPECT_EQ(record.Rewards[1].NumData(), 3);
}

TEST(ManicureClaims, AMultipliedClaimKeepsTheEventsStars) {
    const std::vector<RewardConfig> rewards{
        RewardConfig(RewardType::Soft, std::nullopt, std::nullopt, 500, 0, std::nullopt, false),
        RewardConfig(RewardType::EventStars, std::string("Duzuzovuvude"), std::nullopt, 3, 0, std::nullopt,
                     false)};
    // Only the coins are multiplied: 500 becomes 1000 or 5000, while the 3 stars that move the
    // event's scale stay 3. Both results start from the same list, so the second claim does not
    // build on the first.
    const auto doubled = RewardStageUI::RecalculateReward(rewards, 2);
    const auto tenfold = RewardStageUI::RecalculateReward(rewards, 10);
    EXPECT_EQ(doubled[0].NumData(), 1000);
    EXPECT_EQ(tenfold[0].NumData(), 5000);
    EXPECT_EQ(doubled[1].NumData(), 3);
    EXPECT_EQ(tenfold[1].NumData(), 3);
    EXPECT_EQ(tenfold[1].Data(), "Duzuzovuvude");
}

/// A bridge over a real handler whose sides are told apart by where the touch starts.
struct Filing {
    // The members are initialised in the order they are declared, and the handler, bridge and
    // tracker each take something declared above them, so this order has to stay.
    std::vector<engine::Vec2> base{{-1, 0}, {-1, 2}, {1, 2}, {1, 0}};
    // Points 0 and 6 join the base and belong to no side. Point 1 is the left side, 2 to 4 are the
    // front and 5 is the right, which is why the tests look at points 1, 3 and 5.
    NailDeformationHandler handler{{NailFormType::Type1,
                                    {{-1, 0}, {-1.4f, -1}, {-1, -2}, {0, -3}, {1, -2}, {1.4f, -1}, {1, 0}},
                                    {{-1, 0}, {-1, -1}, {-1, -1.5f}, {0, -1.5f}, {1, -1.5f}, {1, -1}, {1, 0}},
                                    {{-1, 0}, {0, -1}, {-1, 0}, {0, 0}, {1, 0}, {0, -1}, {1, 0}},
                                    {1},
                                    {2, 3, 4},
                                    {5},
                                    {1, 0},
                                    {-1, 0},
                                    0.15f},
                                   base};
    std::vector<std::string> sounds;
    int stops = 0;
    // Screen x becomes nail x by (x - 500) / 50, so 300 is -4 on the left, 700 is 4 on the right
    // and 500 is the middle. A frame lasts 1/60 of a second. The picker returns 0 each time, so
    // any change of sound comes from the bridge and not from chance. The callbacks capture this,
    // so a Filing must not be copied or moved.
    NailInputBridge bridge{
        {20, 30, 0, -3, 3, {"a", "b"}},
        {[this] { return &handler; }, [](engine::Vec2 screen) { return (screen.x - 500) / 50; },
         [this](const std::string& id) { sounds.push_back(id); }, [this] { ++stops; },
         [](SharpenSide, bool, float) {}, [] { return 1.0f / 60; }, [](std::size_t) { return 0; }}};
    NailStrokeTracker tracker{bridge};
    const engine::Vec2 screen{1000, 1000};

    /// One touch from `from` to `to` in steps of `step` pixels.
    void Stroke(engine::Vec2 from, engine::Vec2 to, int steps = 10) {
        // The touch begins with a separate update that carries no movement, which fixes the side
        // before the first step.
        tracker.Update(1, from, true, false, screen);
        // The path is divided into equal moves, 400 pixels in ten steps being 40 each, and the
        // last of them also reports the finger lifted.
        for (int i = 1; i <= steps; ++i)
            tracker.Update(1, from + (to - from) * (static_cast<float>(i) / steps), false, i == steps,
                           screen);
    }
};

TEST(NailFiling, ATouchFilesTheSideWhereItBeganAndTheTipOnlyCrosswise) {
    Filing filing;
    filing.Stroke({300, 300}, {300, 700});  // left of the nail, downward
    EXPECT_NE(filing.handler.Points()[1], (engine::Vec2{-1.4f, -1})) << "the left side was filed";
    EXPECT_EQ(filing.handler.Points()[5], (engine::Vec2{1.4f, -1}));
    EXPECT_EQ(filing.stops, 1) << "letting go silences the file";

    // Taken after the first stroke, so the comparisons below show only what the strokes in the
    // middle do.
    const engine::Vec2 tip = filing.handler.Points()[3];
    filing.Stroke({500, 300}, {500, 700});  // down the middle: a stroke along the nail files no tip
    EXPECT_EQ(filing.handler.Points()[3], tip);
    // Begins at x 480, which is -0.4 on the nail, so it still counts as a touch on the tip
    // although it ends at 1.2.
    filing.Stroke({480, 600}, {560, 600});  // across the tip
    EXPECT_NE(filing.handler.Points()[3], tip);
    // A change of direction plays another filing sound than the last.
    ASSERT_GE(filing.sounds.size(), 2u);
    // Compares neighbours only: a sound may return later, but not directly after itself.
    for (std::size_t i = 1; i < filing.sounds.size(); ++i) EXPECT_NE(filing.sounds[i], filing.sounds[i - 1]);
}

TEST(NailFiling, AStrokeFilesUpToItsCapUntilTheFingerTurnsBack) {
    Filing filing;
    // One long downward stroke of two screens: only 0.6 of a screen counts.
    filing.tracker.Update(1, {300, 0}, true, false, filing.screen);
    // Adds up the length of each move, because the distance from start to end would come out too
    // short if the point changed direction on its way.
    float travelled = 0;
    engine::Vec2 last = filing.handler.Points()[1];
    // Forty moves of 50 pixels cover 2000 pixels on a screen 1000 high.
    for (int y = 50; y <= 2000; y += 50) {
        filing.tracker.Update(1, {300, static_cast<float>(y)}, false, false, filing.screen);
        const engine::Vec2 now = filing.handler.Points()[1];
        travelled += std::hypot(now.x - last.x, now.y - last.y);
        last = now;
    }
    // Speed 20 times 0.6 of a screen times a frame of 1/60 gives 0.2. Without the cap, two screens
    // would come to about 0.67.
    EXPECT_NEAR(travelled, 20.0f * 0.6f / 60, 0.01f);
    // Two fingers file nothing.
    const engine::Vec2 before = filing.handler.Points()[1];
    // The first argument is the number of touches. The second update moves half a screen, so a
    // tracker that ignored the count would file here.
    filing.tracker.Update(2, {300, 0}, false, false, filing.screen);
    filing.tracker.Update(2, {300, 500}, false, false, filing.screen);
    EXPECT_EQ(filing.handler.Points()[1], before);
}

TEST(NailFiling, AGuidedStepHoldsFilingToItsSide) {
    Filing filing;
    filing.bridge.SetTutorialSide(SharpenSide::Left);
    // Starts at x 700, on the side the guided step does not allow, so point 5 has to stay at its
    // origin.
    filing.Stroke({700, 300}, {700, 700});  // the right side
    EXPECT_EQ(filing.handler.Points()[5], (engine::Vec2{1.4f, -1}));
    EXPECT_FALSE(filing.tracker.IsDragging().Value());
    // The same movement on the permitted side still files, so the restriction does not block
    // filing as a whole.
    filing.Stroke({300, 300}, {300, 700});
    EXPECT_NE(filing.handler.Points()[1], (engine::Vec2{-1.4f, -1}));
}

}  // namespace
}  // namespace veloria
