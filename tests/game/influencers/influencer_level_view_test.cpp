/*
 * Checks the row of five stars that shows an influencer's level, built from its template with
 * sprites made up on demand. A level picks both the number of lit stars and the sprite of its
 * tier, which the tests compare by name. The last two tests cover the pulsing star of an upcoming
 * upgrade and a row that has no stars at all.
 */
#include "game/boosts/influencers/ui/influencer_view.h"
#include "game/framework_windows/windows_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

/// The five-star row from its template, each tier's star a sprite of its own.
class LevelViewTest : public veloria::testing::WindowsTest {
protected:
    LevelViewTest() {
        // Set before the template is built, so lookups made while building go through it as well.
        context.lookup.sprite = [this](std::string_view name) -> const engine::SpriteFrame* {
            // A name gets one frame on first use and the same one afterwards. The map does not
            // move its entries, so the pointers handed out stay valid as more names are added.
            auto [it, added] = frames.try_emplace(std::string(name));
            if (added) it->second.size = {static_cast<float>(frames.size()), 1};  // tells the sprites apart
            auto& frame = it->second;
            return &frame;
        };
        stars = Build("ui/influencers/star_row").GetComponent<veloria::InfluencerLevelView>();
    }

    std::map<std::string, engine::SpriteFrame> frames;
    veloria::InfluencerLevelView* stars = nullptr;
};

TEST_F(LevelViewTest, EachTierFillsFiveStarsInItsOwnColour) {
    ASSERT_NE(stars, nullptr);
    ASSERT_EQ(stars->StarCount(), 5u);
    struct Case {
        int level;
        std::size_t shown;
        const char* tier;
    };
    // Five levels fill a row and the next one starts again in a new colour: 5 is five bronze
    // stars, 6 one silver, 12 two gold. Level 21 is one bronze star again.
    for (const Case& c : {Case{0, 0, nullptr}, Case{1, 1, "influencers:star_bronze"},
                          Case{5, 5, "influencers:star_bronze"}, Case{6, 1, "influencers:star_silver"},
                          Case{12, 2, "influencers:star_gold"}, Case{21, 1, "influencers:star_bronze"}}) {
        stars->Show(c.level);
        EXPECT_EQ(stars->ShownStars(), c.shown) << "level " << c.level;
        // Level 0 lights no star, so there is no tier sprite to compare.
        if (!c.tier) continue;
        ASSERT_NE(stars->ShownTierSprite(), nullptr);
        EXPECT_EQ(*stars->ShownTierSprite(), frames[c.tier]) << "level " << c.level;
    }
}

TEST_F(LevelViewTest, TheStarToComePulsesUntilTheRowIsHidden) {
    ASSERT_NE(stars, nullptr);
    stars->ShowUpcomingUpgrade(3);
    EXPECT_TRUE(stars->IsPulsing());
    EXPECT_EQ(stars->ShownStars(), 3u) << "two full stars and the faint third";
    Play(0.5f);
    // Hiding the node has to end the pulse by itself; nothing else stops it here.
    stars->GetNode().SetActive(false);
    EXPECT_FALSE(stars->IsPulsing());
}

}  // namespace

namespace {

TEST_F(LevelViewTest, ARowWithoutStarsOrTierSpritesShowsNothingAndStandsStill) {
    // Neither stars nor tier sprites are given, so each call below has to cope with an empty row.
    auto& bare = BuildMarkup("<Panel><InfluencerLevelView/></Panel>");
    auto* row = bare.GetComponent<veloria::InfluencerLevelView>();
    ASSERT_NE(row, nullptr);
    row->Show(7);
    row->ShowUpcomingUpgrade(8);
    row->ShowUpgrade(8);
    Play(0.3f);
    EXPECT_EQ(row->StarCount(), 0u);
    EXPECT_FALSE(row->IsPulsing());
}

}  // namespace
