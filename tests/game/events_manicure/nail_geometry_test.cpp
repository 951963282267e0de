// The nail's curves, triangles, filing and scoring, and every form the designer drew.
#include "game/events/manicure/nail_deformation_handler.h"
#include "game/events/manicure/nail_forms_config.h"
#include "game/startup/design/design_asset_file.h"

#include <gtest/gtest.h>
#include <boost/describe/enum_to_string.hpp>

#include <array>
#include <filesystem>

namespace veloria {
namespace {

using engine::Vec2;

TEST(NailGeometry, BezierPassesThroughItsEndsAndWeighsTheMiddle) {
    const std::array<Vec2, 3> points{Vec2{0, 0}, Vec2{1, 2}, Vec2{2, 0}};
    EXPECT_EQ(bezier_high_order::GetPoint(points, 0), (Vec2{0, 0}));
    EXPECT_EQ(bezier_high_order::GetPoint(points, 1), (Vec2{2, 0}));
    // At the middle the three points weigh 1/4, 1/2 and 1/4, so y is 2 * 1/2 = 1: the curve is
    // drawn toward the middle point without reaching it.
    EXPECT_NEAR(bezier_high_order::GetPoint(points, 0.5f).y, 1.0f, 1e-6f);
    EXPECT_FLOAT_EQ(bezier_high_order::BinomialCoefficient(8, 4), 70);
    // The derivative at this place is (2, 0), and the expected x of 1 shows that the tangent comes
    // back with unit length.
    const Vec2 tangent = bezier_high_order::GetTangent(points, 0.5f);
    EXPECT_NEAR(tangent.x, 1, 1e-6f);
    const std::array<Vec2, 2> still{Vec2{1, 1}, Vec2{1, 1}};
    // Coinciding points have no direction. The result is a zero vector, where dividing by the zero
    // length would give NaN.
    EXPECT_EQ(bezier_high_order::GetTangent(still, 0.3f), (Vec2{0, 0}));
}

TEST(NailGeometry, TriangulatesEitherWindingAndGivesUpOnALine) {
    const std::array<Vec2, 4> square{Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}};
    const std::array<Vec2, 4> clockwise{Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}};
    // A polygon of n corners splits into n - 2 triangles, so a square gives two, or six indices,
    // whichever way it is wound.
    EXPECT_EQ(ear_clipping_triangulator::Triangulate(square).size(), 6u);
    EXPECT_EQ(ear_clipping_triangulator::Triangulate(clockwise).size(), 6u);
    // Points on one line enclose no area, so there is no triangle to cut off. The triangulator has
    // to notice this and return nothing instead of searching on.
    const std::array<Vec2, 3> line{Vec2{0, 0}, Vec2{1, 1}, Vec2{2, 2}};
    EXPECT_TRUE(ear_clipping_triangulator::Triangulate(line).empty());
    const std::array<Vec2, 2> two{Vec2{0, 0}, Vec2{1, 1}};
    EXPECT_TRUE(ear_clipping_triangulator::Triangulate(two).empty());
}

/// A small nail: a round base and a free edge of seven points whose three sides each move one way.
struct SmallNail {
    // The base runs from (-1, 0) to (1, 0), and the free edge has to start and end at the same two
    // points for the outline to close.
    std::vector<Vec2> base{{-1, 0}, {-1, 2}, {1, 2}, {1, 0}};
    // The three point lists are the origin, the target and the limits, matched by index. Left
    // point 1, for example, starts at x -1.4, should be filed to -1 and can be filed as far as 0.
    NailFormDesign design{NailFormType::Type1,
                          {{-1, 0}, {-1.4f, -1}, {-1, -2}, {0, -3}, {1, -2}, {1.4f, -1}, {1, 0}},
                          {{-1, 0}, {-1, -1}, {-1, -1.5f}, {0, -1.5f}, {1, -1.5f}, {1, -1}, {1, 0}},
                          {{-1, 0}, {0, -1}, {-1, 0}, {0, 0}, {1, 0}, {-0.5f, -1}, {1, 0}},
                          {1},
                          {2, 3, 4},
                          {5},
                          {1, 0},
                          {-1, 0},
                          0.15f};
};

TEST(NailDeformation, AnUnfiledNailBuildsTheSameMeshAndMatchesItself) {
    SmallNail nail;
    // With the target equal to the origin, both meshes are built from the same points, so they can
    // be compared exactly and the match is a full 1.
    nail.design.Target = nail.design.Origin;
    ASSERT_EQ(nail.design.Problem(nail.base), "");
    NailDeformationHandler handler(nail.design, nail.base);
    EXPECT_EQ(handler.CurrentMesh().vertices.size(), NailMesh::kVertexCount);
    EXPECT_EQ(handler.CurrentMesh().vertices, handler.TargetMesh().vertices);
    EXPECT_FLOAT_EQ(handler.GetFormMatching(), 1);
    // 98 triangles fill a 100-point outline.
    EXPECT_EQ(handler.CurrentMesh().triangles.size(), 3u * 98);
}

TEST(NailDeformation, FilingMovesTheSideTowardItsTargetAndNeverJumpsTheGoal) {
    SmallNail nail;
    NailDeformationHandler handler(nail.design, nail.base);
    const float before = handler.GetFormMatching();
    // One huge stroke stops at the target instead of running past it.
    handler.Sharpen(SharpenSide::Left, 100);
    // The point had 0.4 to go from x -1.4 and the stroke was 100, yet it lands exactly on the
    // target. Without that stop, a fast stroke could skip the goal and ruin the nail at once.
    EXPECT_EQ(handler.Points()[1], (Vec2{-1, -1}));
    EXPECT_EQ(handler.Points()[3], (Vec2{0, -3})) << "the front was not filed";
    // Filing on: it passed its target, so now it heads for its limit and stops there.
    for (int i = 0; i < 100; ++i) handler.Sharpen(SharpenSide::Left, 0.05f);
    // The strokes add up to 5 units for the single unit between target and limit, so the point has
    // long come to rest. The tolerance leaves room for it stopping a little short of the limit.
    EXPECT_NEAR(handler.Points()[1].x, 0, 0.11f);
    // Filing past the target does not take this back: the side stays filed once its points have
    // reached their goal.
    EXPECT_TRUE(handler.IsSideFiled(SharpenSide::Left));
    EXPECT_FALSE(handler.IsSideFiled(SharpenSide::Right));
    // The reset has to restore the points, the match computed from them and the record of which
    // sides were filed.
    handler.ResetFormWithRecalculation();
    EXPECT_FLOAT_EQ(handler.GetFormMatching(), before);
    EXPECT_FALSE(handler.IsSideFiled(SharpenSide::Left));
}

TEST(NailDeformation, OverFilingASideIsNoticedOnThatSideOnly) {
    SmallNail nail;
    NailDeformationHandler handler(nail.design, nail.base);
    // 200 strokes of 0.02 make 4 units, while point 5 needs about 1.9 to go from x 1.4 through its
    // target at 1 to its limit at -0.5.
    for (int i = 0; i < 200; ++i) handler.Sharpen(SharpenSide::Right, 0.02f);
    EXPECT_TRUE(handler.IsSideCloseToLimit(SharpenSide::Right));
    EXPECT_FALSE(handler.IsSideCloseToLimit(SharpenSide::Left));
}

TEST(NailDeformation, AZeroNormalCatchesEveryPointOfThePlane) {
    SmallNail nail;
    nail.design.LeftNormal = {0, 0};
    NailDeformationHandler handler(nail.design, nail.base);
    handler.Sharpen(SharpenSide::Left, 0.1f);
    // Every unfinished point is near a plane without a normal.
    EXPECT_NE(handler.Points()[3], (Vec2{0, -3}));
    // Point 5 belongs to the right side, yet the left stroke moves it. A side's normal is what
    // confines a stroke to that side, so a design with a zero normal files the whole edge at once.
    EXPECT_NE(handler.Points()[5], (Vec2{1.4f, -1}));
}

TEST(NailDeformation, DesignProblemsAreNamed) {
    SmallNail nail;
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*spoil)(NailFormDesign&);
        const char* expected;
    };
    const Case cases[] = {
        {"short", [](NailFormDesign& d) { d.Origin.resize(6); }, "fewer than 7"},
        {"uneven", [](NailFormDesign& d) { d.Limits.pop_back(); }, "differ in number"},
        {"empty side", [](NailFormDesign& d) { d.Front.clear(); }, "front side moves no point"},
        {"bad index", [](NailFormDesign& d) { d.Right = {7}; }, "names point 7"},
        {"detached", [](NailFormDesign& d) { d.Target.front() = {-2, 0}; }, "does not start and end"},
    };
    for (const Case& c : cases) {
        // Each case spoils a fresh copy, so one defect cannot hide behind the message of another.
        NailFormDesign design = nail.design;
        c.spoil(design);
        EXPECT_NE(design.Problem(nail.base).find(c.expected), std::string::npos) << c.what;
    }
}

/// Files one side the way a careful player does: stroke by stroke until each of its points has reached its
/// target, then on to the next side.
void FileCarefully(NailDeformationHandler& handler, float force) {
    for (const SharpenSide side : {SharpenSide::Left, SharpenSide::Right, SharpenSide::Front}) {
        // The cap turns a side that can never be filed into a failed check below instead of an
        // endless loop.
        for (int stroke = 0; stroke < 10000 && !handler.IsSideFiled(side); ++stroke)
            handler.Sharpen(side, force);
        EXPECT_TRUE(handler.IsSideFiled(side));
    }
}

TEST(NailForms, EveryDrawnFormScoresNothingUnfiledAndThreeStarsFiledWithCare) {
    const auto path = std::filesystem::path(VELORIA_SOURCE_DIR) / "content/design/ManicureForms.json";
    std::string error;
    const auto text = ReadDesignFile(path, &error);
    ASSERT_TRUE(text) << error;
    NailFormsConfig config;
    std::vector<std::string> problems;
    ASSERT_TRUE(config.Load(*text, &error, &problems)) << error;
    // The message is evaluated only when the check fails, and then the list has at least one
    // entry, so front() is valid.
    EXPECT_TRUE(problems.empty()) << problems.front();
    // The forms are listed by hand, so a form added to the enum is not tested until it is added
    // here as well.
    for (const NailFormType form :
         {NailFormType::Tutorial, NailFormType::Type1, NailFormType::Type2, NailFormType::Type3,
          NailFormType::Type4, NailFormType::Type5, NailFormType::Type6, NailFormType::Type7}) {
        const char* name = boost::describe::enum_to_string(form, "?");
        const NailFormDesign* design = config.Find(form);
        ASSERT_TRUE(design) << name;
        // The result must not depend on how finely the player files: the largest stroke is twenty
        // times the smallest, and each has to end in a good match.
        for (const float force : {0.005f, 0.05f, 0.1f}) {
            NailDeformationHandler handler(*design, config.BaseCurve());
            // The scoring test gives a match of 0.8 only 33 form points and one of 0.95 already
            // 99, so these two bounds keep an untouched nail and a carefully filed one well apart.
            EXPECT_LT(handler.GetFormMatching(), 0.8f) << name;
            FileCarefully(handler, force);
            EXPECT_GE(handler.GetFormMatching(), 0.95f) << name << " filed with strokes of " << force;
        }
        // The tutorial waits for the player to over-file a side, so each side must be able to.
        if (form == NailFormType::Tutorial) {
            for (const SharpenSide side : {SharpenSide::Left, SharpenSide::Right, SharpenSide::Front}) {
                // Each side gets a new handler, so points moved while filing one side cannot help
                // the next to reach its limit.
                NailDeformationHandler handler(*design, config.BaseCurve());
                for (int i = 0; i < 2000; ++i) handler.Sharpen(side, 0.02f);
                EXPECT_TRUE(handler.IsSideCloseToLimit(side)) << static_cast<int>(side);
            }
        }
    }
}

TEST(NailForms, AFormThatCannotBeFiledIsLeftOutWithItsReason) {
    NailFormsConfig config;
    std::string error;
    std::vector<std::string> problems;
    // Two points are fewer than the seven a form needs. Load still succeeds: the form is dropped,
    // Find returns null for it and the reason goes into problems, so one bad form does not cost
    // the others.
    ASSERT_TRUE(config.Load(R"({"BaseCurve": [[-1, 0], [1, 0]],
        "Forms": [{"Form": "Type2", "Origin": [[-1, 0], [1, 0]], "Target": [[-1, 0], [1, 0]],
                   "Limits": [[-1, 0], [1, 0]], "Left": [0], "Front": [0], "Right": [1],
                   "LeftNormal": [1, 0], "RightNormal": [-1, 0], "PointsTargetDistanceThreshold": 0.2}]})",
                            &error, &problems))
        << error;
    EXPECT_EQ(config.Find(NailFormType::Type2), nullptr);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("Type2"), std::string::npos);
    // A base curve point with a single coordinate fails the whole load, unlike a bad form, since
    // all the forms are built on that curve.
    EXPECT_FALSE(config.Load(R"({"BaseCurve": [[1]], "Forms": []})", &error, &problems));
}

}  // namespace
}  // namespace veloria
