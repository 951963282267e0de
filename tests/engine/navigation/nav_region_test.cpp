/*
 * Builds walkable regions from floor outlines and blocked outlines, then checks the paths found
 * through them. Paths are judged by their corner count, their length and their distance from walls
 * instead of exact points, so the tests do not depend on how the region is divided inside. Regions
 * that cannot be walked must fail to build and give an error text.
 */
#include "engine/navigation/nav_region.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::NavRegion;
using engine::Vec2;

namespace {

/// An L-shaped floor: a hall along x and a corridor up from its right end.
std::vector<std::vector<Vec2>> LShape() { return {{{0, 0}, {20, 0}, {20, 20}, {16, 20}, {16, 4}, {0, 4}}}; }

// Adds up the straight pieces between neighbouring corners. A path of no points or one point has
// length 0.
float Length(const std::vector<Vec2>& path) {
    float total = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec2 d = path[i] - path[i - 1];
        total += std::sqrt(d.x * d.x + d.y * d.y);
    }
    return total;
}

}  // namespace

TEST(NavRegion, PathsTurnCornersAndKeepClearOfWalls) {
    std::string error;
    auto region = NavRegion::Build(LShape(), {}, {}, &error);
    ASSERT_TRUE(region) << error;
    const auto path = region->FindPath({2, 2}, {18, 18});
    // The straight line from {2, 2} to {18, 18} leaves the floor, so there must be at least one
    // corner between start and end.
    ASSERT_GE(path.size(), 3u) << "the way bends round the inner corner";
    EXPECT_NEAR(path.front().x, 2, 0.3);
    EXPECT_NEAR(path.back().y, 18, 0.3);
    for (const auto& corner : path) {
        EXPECT_TRUE(corner.x > 0.4f && corner.y > 0.4f && corner.x < 19.6f && corner.y < 19.6f)
            << "clear of walls";
    }
    // Going 16 along the hall and then 16 up the corridor makes 32; a good path cuts corners and
    // stays below that, with 1 to spare.
    EXPECT_LT(Length(path), 16 + 16 + 1) << "no detours";
}

TEST(NavRegion, BlockedFurnitureIsWalkedAround) {
    auto open = NavRegion::Build({{{0, 0}, {20, 0}, {20, 10}, {0, 10}}}, {}, {});
    // The furniture fills the room's width from 8 to 12 and its height from 0 to 8, leaving a gap
    // 2 high along the top.
    auto blocked =
        NavRegion::Build({{{0, 0}, {20, 0}, {20, 10}, {0, 10}}}, {{{8, 0}, {12, 0}, {12, 8}, {8, 8}}}, {});
    ASSERT_TRUE(open && blocked);
    const auto straight = open->FindPath({2, 2}, {18, 2});
    const auto around = blocked->FindPath({2, 2}, {18, 2});
    EXPECT_EQ(straight.size(), 2u);
    ASSERT_GE(around.size(), 3u);
    // Straight is 16 long. A path touching the furniture's upper corners would be about 8.49 + 4 +
    // 8.49 = 20.97, so passing 21 also takes some clearance around them.
    EXPECT_GT(Length(around), Length(straight) + 5);
    EXPECT_FALSE(blocked->IsWalkable({10, 4}));
    EXPECT_TRUE(blocked->IsWalkable({10, 9.2f}));
}

TEST(NavRegion, SeparateRoomsHaveNoWayAndEmptyRegionsFail) {
    auto region =
        NavRegion::Build({{{0, 0}, {5, 0}, {5, 5}, {0, 5}}, {{10, 0}, {15, 0}, {15, 5}, {10, 5}}}, {}, {});
    ASSERT_TRUE(region);
    const auto path = region->FindPath({2, 2}, {12, 2});
    // No way across: the path ends inside the first room.
    ASSERT_FALSE(path.empty());
    // The first room ends at x = 5 and the next begins at 10, so this bound shows that the gap was
    // not crossed.
    EXPECT_LT(path.back().x, 5.5f);
    std::string error;
    EXPECT_FALSE(NavRegion::Build({}, {}, {}, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(NavRegion::Build({{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}, {}, {}, &error))
        << "too narrow for anyone";
}
