/*
 * Checks colour lookups by id, tag and window name, and sprite references by name. In a filled
 * colour holder an unknown tag or window gets the first entry of its list, while an unknown sprite
 * name gets nullopt.
 */
#include "game/framework/widgets/button_colors.h"
#include "game/startup/holders/sprites_holder.h"

#include <gtest/gtest.h>

namespace {

using namespace veloria;

TEST(Holders, ColourLookupsFallBackToTheFirstEntry) {
    ColorsHolder colors;
    EXPECT_TRUE(colors.NoColors());
    EXPECT_EQ(colors.GetColors(Colors::Red), nullptr) << "no colours, no crash";
    EXPECT_EQ(colors.GetColors("Active"), nullptr);
    EXPECT_EQ(colors.GetColors(MainWidowName::Shop), nullptr);

    // Default() replaces the whole holder, so the two lists are assigned after it; earlier
    // assignments would be lost.
    colors = ColorsHolder::Default();
    colors.LocationSlots = {{"Inactive"}, {"Active"}, {"Completed"}};
    colors.MainWindows = {{MainWidowName::Quests}, {MainWidowName::Shop}};
    EXPECT_FALSE(colors.NoColors());
    EXPECT_EQ(colors.GetColors(Colors::Red)->ColorName, Colors::Red);
    // "Active" sits second on purpose: a case-sensitive miss would fall back to "Inactive" and
    // fail here.
    EXPECT_EQ(colors.GetColors("ACTIVE")->Tag, "Active");
    EXPECT_EQ(colors.GetColors("missing")->Tag, "Inactive");
    EXPECT_EQ(colors.GetColors(MainWidowName::Shop)->Name, MainWidowName::Shop);
    EXPECT_EQ(colors.GetColors(MainWidowName::Market)->Name, MainWidowName::Quests);
}

TEST(Holders, TheFirstSpriteOfANameWins) {
    SpritesHolder sprites({{"coin", "icons:coin"}, {"coin", "icons:coin_old"}, {"gem", "icons:gem"}});
    EXPECT_EQ(sprites.GetSpriteReference("coin"), "icons:coin");
    EXPECT_EQ(sprites.GetSpriteReference("gem"), "icons:gem");
    EXPECT_EQ(sprites.GetSpriteReference(""), std::nullopt);
    EXPECT_EQ(sprites.GetSpriteReference("star"), std::nullopt);
    // A known reference is not enough for a sprite: "coin" resolves above, yet gives null here.
    EXPECT_EQ(sprites.GetSprite("coin"), nullptr) << "no sheets to resolve against";
}

}  // namespace
