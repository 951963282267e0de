/*
 * Checks how the advisor's lines are typed, filled in and matched to animations, and how
 * transparent the spotlight shade is around its holes. The text helpers are static and work on
 * plain strings, so only the spotlight test creates a runtime. Positions in a text are byte
 * offsets, not character counts.
 */
#include "game/tutorial/guidance/tutorial_avatar.h"
#include "game/tutorial/guidance/tutorial_circle_controller.h"

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace veloria {
namespace {

TEST(AdvisorText, TypingRevealsOneCharacterOrOneWholeTagAtATime) {
    const std::string text = "<b>Hi</b> é!";
    std::vector<std::size_t> stops;
    // Each call must return a larger offset or this loop would not end. The text has 13 bytes, and
    // 13 itself is not recorded because the loop stops there.
    for (std::size_t at = 0; at < text.size(); at = TutorialAvatar::NextReveal(text, at)) stops.push_back(at);
    // "<b>" at once, "H", "i", "</b>" at once, " ", the two bytes of "é" together, "!".
    EXPECT_EQ(stops, (std::vector<std::size_t>{0, 3, 4, 5, 9, 10, 12}));
    EXPECT_EQ(TutorialAvatar::NextReveal("a<b", 1), 3u) << "a tag that never closes shows the rest at once";
}

TEST(AdvisorText, TheHiddenRestIsLaidOutClearAndShowsNoMarkup) {
    // Offset 4 lies just after the H. The rest stays in the string under a fully transparent
    // colour, so it still takes up its room, and the brackets of the untyped tag are replaced by
    // other characters so that it is not read as markup.
    EXPECT_EQ(TutorialAvatar::TypedMarkup("<b>Hi</b>", 4),
              "<b>H<color=#FFFFFF00>i\xEF\xBC\x9C/b\xEF\xBC\x9E</color>");
    EXPECT_EQ(TutorialAvatar::TypedMarkup("Hi", 2), "Hi");
}

TEST(AdvisorText, ExpressionsPlayTheirOwnAnimations) {
    // The last case casts a bare 9 to the enum and expects the default animation.
    const std::vector<std::pair<Emotions, std::string>> cases = {{Emotions::normal, "default"},
                                                                 {Emotions::satisfaction, "contentment"},
                                                                 {Emotions::haughtiness, "arrogance"},
                                                                 {Emotions::wonder, "astonishment"},
                                                                 {Emotions::sad, "sad"},
                                                                 {static_cast<Emotions>(9), "default"}};
    for (const auto& [emotion, animation] : cases)
        EXPECT_EQ(TutorialAvatar::AnimationOf(emotion), animation) << static_cast<int>(emotion);
}

TEST(AdvisorText, TheTasksTargetAndTheExtraKeysTextFillTheLine) {
    // Without the game's texts every key reads as itself.
    EXPECT_EQ(TutorialAvatar::LineText("SERVE * CUSTOMERS FOR @", 1500, "HOST_NAME"),
              "SERVE 1500 CUSTOMERS FOR HOST_NAME");
    EXPECT_EQ(TutorialAvatar::LineText("SERVE * FOR @", 0, ""), "SERVE 0 FOR @")
        << "no extra key: \"@\" stays";
}

TEST(Spotlight, AHoleIsClearInItsMiddleAndSoftTowardItsRim) {
    engine::Runtime runtime;
    auto& shade = runtime.GetScenes().Persistent().CreateRoot("Shade").AddComponent<SpotlightShade>();
    // With radius 50 and a clear share of 0.6 the hole is fully clear up to 30 from its centre.
    // The points below lie 29, 40 and 51 away: clear, partly shaded and fully shaded.
    shade.SetSpots({{{100, 100}, 50}}, 0.6f);
    EXPECT_FLOAT_EQ(shade.AlphaAt({100, 100}), 0);
    EXPECT_FLOAT_EQ(shade.AlphaAt({129, 100}), 0) << "inside 0.6 of the radius";
    const float between = shade.AlphaAt({140, 100});
    EXPECT_GT(between, 0);
    EXPECT_LT(between, 1);
    EXPECT_FLOAT_EQ(shade.AlphaAt({151, 100}), 1);
    // Two holes: each point takes the clearer of them.
    shade.SetSpots({{{100, 100}, 50}, {{300, 100}, 50}}, 0.6f);
    EXPECT_FLOAT_EQ(shade.AlphaAt({300, 100}), 0);
    // This point is 100 away from both centres, so neither hole lightens it.
    EXPECT_FLOAT_EQ(shade.AlphaAt({200, 100}), 1);
    runtime.GetScenes().Clear();
}

}  // namespace
}  // namespace veloria
