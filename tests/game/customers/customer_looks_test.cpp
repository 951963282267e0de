/*
 * Covers how a customer looks and walks, how named and free paths are worked out, and how money
 * shares are rounded. The looks tests feed a small hand-made set of skins to the generator and
 * read the results back from the skin names. The path test keeps one controller throughout, so its
 * steps build on each other and their order matters. The share tests pin down truncation, single
 * precision and saturation, then read the shipped configuration.
 */
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "game/simulation/customers/common_game_config.h"
#include "game/simulation/customers/customer_animation_controller.h"
#include "game/simulation/customers/customer_cloth_data.h"
#include "game/simulation/navigation/paths_controller.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

namespace veloria {
namespace {

// Offers one hairstyle, so the random pick has a single outcome and the haircut test can expect
// exact names. Bodies and faces hold four entries in the same order, which lets the pairing be
// checked by their last name part.
CustomerClothData OneStyle(std::string style) {
    CustomerClothData data;
    data.BodySkins = {"body/f/euro", "body/f/asian", "body/f/afro", "body/f/extra"};
    data.FaceSkins = {"face/f/euro", "face/f/asian", "face/f/afro", "face/f/extra"};
    data.TopClothSkins = {"top/f/a"};
    data.BotClothSkins = {"bottom/f/a"};
    data.HairSkins = {"hair/f/haircut_bob_red"};
    data.Hairs = {std::move(style)};
    return data;
}

TEST(CustomerLooksTest, AHaircutKeepsTheColourAndTheFolders) {
    struct Case {
        const char* path;
        const char* style;
        bool male;
        const char* expected;
    };
    // The folders and the part after the last underscore stay, and the name between is replaced:
    // x_disheveled_1_red with pot becomes haircut_pot_red. Female names get the haircut_ prefix,
    // male ones do not. The three paths that stay unchanged have no underscore in them.
    const Case cases[] = {
        {"a/b/c_red", "bob", true, "a/b/bob_red"},
        {"a/b/x_disheveled_1_red", "pot", false, "a/b/haircut_pot_red"},
        {"a/b/c/undercut_black", "beam", true, "a/b/c/beam_black"},
        {"hair/female/haircut_bob_pink", "african", false, "hair/female/haircut_african_pink"},
        // Paths that cannot be restyled keep the hair.
        {"a/b", "bob", true, "a/b"},
        {"a/b/plain", "bob", true, "a/b/plain"},
        {"a/b/haircut", "bob", false, "a/b/haircut"},
    };
    engine::Random random(1);
    for (const Case& c : cases)
        EXPECT_EQ(OneStyle(c.style).GetHairSkinName(random, c.path, c.male), c.expected) << c.path;
}

TEST(CustomerLooksTest, RandomLooksPairBodyFaceAndRaceAndSpecialLooksAreRare) {
    const CustomerClothData data = OneStyle("bob");
    engine::Random random(3);
    std::set<CustomerData::Race> races;
    int special = 0;
    for (int i = 0; i < 2000; ++i) {
        CustomerData::Race race{};
        const auto look = data.GenerateRandomSkin(random, race);
        // An ASSERT, because the lines below index into the list: entry 0 is the body and entry 3
        // the face.
        ASSERT_EQ(look.size(), 5u);
        // Keeps the slash and what follows: "body/f/afro" gives "/afro", which the face must end
        // with too.
        const std::string tone = look[0].substr(look[0].rfind('/'));
        EXPECT_EQ(look[3].substr(look[3].rfind('/')), tone) << "the face matches the body";
        if (tone == "/extra") EXPECT_EQ(race, CustomerData::Race::Euro) << "a fourth body counts as Euro";
        if (tone == "/afro") EXPECT_EQ(race, CustomerData::Race::Afro);
        // Recorded before the special look is drawn, so the set holds what the ordinary look
        // reported.
        races.insert(race);
        const auto street = data.GenerateSpecialSkin(random, race);
        if (!street.empty()) {
            ++special;
            // A special look has one entry more than an ordinary one, and the extra one comes
            // last. An empty list means none was drawn.
            ASSERT_EQ(street.size(), 6u);
            EXPECT_EQ(street[5], "homeless/homeless");
        }
    }
    EXPECT_EQ(races.size(), 3u);
    // The spread of such a count is about 12, so both limits lie some five spreads away from 158:
    // ordinary chance stays inside, while a clearly changed rate does not.
    EXPECT_GT(special, 100);  // about 8 in 101 of 2000 is 158
    EXPECT_LT(special, 220);
}

TEST(CustomerLooksTest, TheMoodChoosesTheWalkAndAFigureWithoutDataPlaysNothing) {
    engine::Runtime runtime;
    engine::Node& root = runtime.GetScenes().Persistent().CreateRoot("Customer");
    engine::Node& figure = root.CreateChild("Figure");
    auto& skeleton = figure.AddComponent<engine::SkeletonRenderer>();
    CustomerAnimationController controller(root, skeleton, 1.5f);
    // Without skeleton data nothing plays, yet the walk names follow the mood.
    controller.SetWalkingStyle("happy");
    // The mood is the end of the name and the direction its start: sw for the front walk, ne for
    // the back.
    EXPECT_EQ(controller.WalkFront(), "sw_general_walking_happy");
    controller.SetWalkingStyle("sad");
    EXPECT_EQ(controller.WalkBack(), "ne_general_walking_sad");
    EXPECT_EQ(controller.SetAnimation("sw_guest_idle", 1), 0) << "a figure without data plays nothing";
}

TEST(PathsControllerTest, NamedPathsStartWhereTheWalkerStands) {
    PathsController paths;
    ASSERT_TRUE(paths.LoadPaths(R"({"paths": {"In": [[0, 0], [4, 0], [4, 4]]}})"));
    // Refused for a point with one coordinate, and the next for lacking "paths". The path "In" is
    // still usable below, so a refused load leaves earlier paths in place.
    EXPECT_FALSE(paths.LoadPaths(R"({"paths": {"Bad": [[0]]}})"));
    EXPECT_FALSE(paths.LoadPaths("{}"));
    // Without a floor the walker goes straight onto the path.
    const auto route = paths.CalculatePrescriptPath("In", {-3, 0});
    // The walker's own place at (-3, 0) is not part of the route, which holds just the three
    // points of the path.
    ASSERT_EQ(route.size(), 3u);
    EXPECT_EQ(route.front(), engine::Vec2(0, 0));
    EXPECT_EQ(route.back(), engine::Vec2(4, 4));
    const auto unknown = paths.CalculatePrescriptPath("Out", {-3, 1});
    ASSERT_EQ(unknown.size(), 1u) << "an unknown path arrives where the walker stands";
    EXPECT_EQ(unknown.front(), engine::Vec2(-3, 1));

    // The first list holds floor outlines, the second what blocks them. The block covers x from -1
    // to 1 and y from -5 to 5, so the straight line at y = 0 hits it and the way needs at least
    // one turn between start and end.
    paths.SetFloor({{{-10, -10}, {10, -10}, {10, 10}, {-10, 10}}}, {{{-1, -5}, {1, -5}, {1, 5}, {-1, 5}}});
    const auto around = paths.CalculatePathToPoint({-5, 0}, {5, 0});
    ASSERT_GE(around.size(), 3u) << "the way goes around what blocks it";
    EXPECT_EQ(around.back(), engine::Vec2(5, 0));
    // Floors set one after another (a salon being loaded) are worked out once asked: the last one holds.
    paths.SetFloor({{{-10, -10}, {10, -10}, {10, 10}, {-10, 10}}},
                   {{{-1, -10}, {1, -10}, {1, 10}, {-1, 10}}});
    // The floor before this one was cut in two from edge to edge. Had it stayed in force, the
    // direct way of two points, start and end, could not come out.
    paths.SetFloor({{{-10, -10}, {10, -10}, {10, 10}, {-10, 10}}}, {});
    EXPECT_EQ(paths.CalculatePathToPoint({-5, 0}, {5, 0}).size(), 2u) << "nothing blocks the last floor";
}

}  // namespace
}  // namespace veloria

namespace veloria {
namespace {

TEST(CommonGameConfigTest, SharesAreCutTowardZeroInSinglePrecision) {
    const CommonGameConfig config;
    EXPECT_EQ(config.CalculateEmployeeTips(1000), 330);
    // 33 percent of -10 is -3.3; cutting toward zero gives -3, where rounding down would give -4.
    EXPECT_EQ(config.CalculateEmployeeTips(-10), -3);
    EXPECT_EQ(config.CalculateCustomerSavedMoney(0), 0);
    CommonGameConfig all;
    all.EmployeeTipsInPercents = 100;
    // 16'777'217 is 2^24 + 1, the first whole number a float cannot hold, so it becomes 2^24 even
    // at 100 percent. Calculating in double would return it unchanged and fail here.
    EXPECT_EQ(all.CalculateEmployeeTips(16'777'217), 16'777'216) << "single precision, as designed";
    all.EmployeeTipsInPercents = 1'000'000;
    // A million percent is a factor of 10'000, far beyond the 64-bit range. The result must stop
    // at the maximum, since converting an out-of-range float to an integer is undefined in C++.
    EXPECT_EQ(all.CalculateEmployeeTips(std::numeric_limits<std::int64_t>::max()),
              std::numeric_limits<std::int64_t>::max())
        << "saturated";
    const auto loaded =
        CommonGameConfig::Load(std::string(VELORIA_SOURCE_DIR) + "/content/design/CommonGameConfig.json");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->EmployeeTipsInPercents, 33);
    EXPECT_FALSE(CommonGameConfig::Load("/nonexistent/CommonGameConfig.json"));
}

}  // namespace
}  // namespace veloria
