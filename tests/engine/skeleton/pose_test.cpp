/*
 * Checks that the engine poses a skeleton as the animator's Python preview does, and that keys and
 * skins pick the right pictures on a small doll. The first test exports a real skeleton, writes a
 * Python script that prints one JSON line a case, runs it, and replays the same cases in the same
 * order through Skeleton and AnimationState. The other two compare with values written out by
 * hand. Each case gets a fresh skeleton and state, and the state must be applied before the pose
 * is read.
 */
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"
#include "skeleton_fixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using engine::AnimationState;
using engine::Skeleton;

namespace {

// Runs a shell command and returns what it wrote to standard output. Failure is reported as an
// empty string, so a command that succeeds without printing looks the same as one that failed.
std::string Capture(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
        // A non-zero exit status discards even partial output, so a script that dies halfway
        // cannot pass its first lines on as a result.
        if (pclose(pipe) != 0) out.clear();
    }
    return out;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The sprite a slot shows in the current pose, or "" for nothing.
std::string Shown(const Skeleton& skeleton, std::string_view slot) {
    // The slot has to exist in the skeleton: the index goes straight into the pose's slots without
    // a check.
    const int index = skeleton.Data().FindSlot(slot);
    const auto* region = skeleton.FindAttachment(index, skeleton.Pose().slots[index].attachment);
    return region ? region->sprite : "";
}

// Starts the animation looped on track 0, advances it in one step and writes the result into the
// skeleton. The callers pass a state that has not been updated yet, so the step is also the
// absolute time in the animation.
void PoseAt(AnimationState& state, Skeleton& skeleton, std::string_view animation, float time) {
    state.SetAnimation(0, animation, true);
    state.Update(time);
    state.Apply(skeleton);
}

}  // namespace

// The animator's preview and the game must show the same pose: every bone's world transform, the slots drawn
// in order, their pictures and colours, for the real customer skeleton at several animations and times.
TEST(PoseTest, AgreesWithTheAnimatorsPreview) {
    const std::filesystem::path root = VELORIA_SOURCE_DIR;
    const auto folder = std::filesystem::path(testing::TempDir()) / "skeleton_pose_test";
    std::filesystem::create_directories(folder);
    // The exporter has to print something when it succeeds, because empty output is taken as
    // "cannot run" and skips the test instead of failing it.
    if (Capture("python3 '" + (root / "content/art/export_skeletons.py").string() + "' '" + folder.string() +
                "' --module customers")
            .empty()) {
        GTEST_SKIP() << "python3 cannot export the skeletons here";
    }
    const auto file = folder / "customer_female.skel.json";
    const std::vector<std::string> skins = {"body/female/euro", "face/female/euro", "top/female/jacket_sky",
                                            "bottom/female/jeans", "hair/female/haircut_bob_brown"};
    struct Case {
        const char* animation;
        float time;
        bool mirrored;
    };
    const Case cases[] = {{"sw_general_walking", 0.13f, false}, {"ne_general_walking", 0.41f, true},
                          {"sw_guest_idle", 2.2f, false},       {"sw_guest_idle", 7.7f, false},
                          {"ne_guest_massage", 1.1f, false},    {"sw_general_couch", 3.3f, true},
                          {"ne_guest_manicure", 0.9f, false},   {"sw_guest_bath", 1.6f, false}};

    // The preview prints one JSON line a case: bone world matrices and what it draws.
    std::string script = "import json, sys\nsys.path.insert(0, '" + (root / "content/art/preview").string() +
                         "')\nfrom skeleton import Posed\ndata = json.load(open('" + file.string() +
                         "'))\nskins = [";
    // Each entry leaves a trailing comma, which Python accepts in a list, so the last one needs no
    // special case. The same holds for the cases below.
    for (const auto& skin : skins) script += "'" + skin + "',";
    script += "]\nfor name, t, mirror in [";
    for (const Case& c : cases) {
        // The values are spelled as Python literals. A float such as 0.13f prints as 0.13, which
        // Python reads as a double; the tiny difference from the float used here is well inside
        // the tolerance of the matrix comparison.
        script += fmt::format("('{}', {}, {}),", c.animation, c.time, c.mirrored ? "True" : "False");
    }
    // Mirroring is given to the preview as a root matrix whose first element is -1, which flips x.
    // The engine side gets the same flip through SetScaleX(-1).
    script +=
        "]:\n    p = Posed(data, name, t, skins, (-1 if mirror else 1, 0, 0, 1, 0, 0))\n"
        "    print(json.dumps({'world': p.world, 'drawn': [[s, e['sprite'], c] for s, b, e, c in "
        "p.drawn]}))\n";
    // The stream is a temporary, destroyed at the end of this statement, so the script is flushed
    // and closed before Python opens it.
    std::ofstream(folder / "pose.py") << script;
    const std::string output = Capture("python3 '" + (folder / "pose.py").string() + "'");
    ASSERT_FALSE(output.empty()) << "the preview failed";

    std::string error;
    // No sprite lookup is passed: the comparison needs the sprites' names, not their pixels, and
    // the attachments are still known without an atlas.
    auto data = engine::SkeletonData::Parse(ReadFile(file), file.filename().string(), nullptr, {}, &error);
    ASSERT_TRUE(data) << error;
    std::istringstream lines(output);
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} at {}{}", c.animation, c.time, c.mirrored ? " mirrored" : ""));
        std::string line;
        // Lines and cases advance together, so this loop must visit the cases in the order in
        // which the script was given them.
        ASSERT_TRUE(std::getline(lines, line));
        const auto expected = nlohmann::json::parse(line);
        Skeleton skeleton(data);
        skeleton.SetSkins(skins);
        skeleton.SetScaleX(c.mirrored ? -1 : 1);
        AnimationState state(data);
        PoseAt(state, skeleton, c.animation, c.time);

        for (std::size_t bone = 0; bone < data->bones.size(); ++bone) {
            // The preview's matrices are looked up by bone name, so the two sides need not number
            // their bones alike. Within a matrix the order must be a, b, c, d, tx, ty.
            const auto& m = expected["world"][data->bones[bone].name];
            const auto& w = skeleton.BoneWorld(static_cast<int>(bone));
            const float actual[6] = {w.a, w.b, w.c, w.d, w.tx, w.ty};
            for (std::size_t i = 0; i < 6; ++i) {
                EXPECT_NEAR(actual[i], m[i].get<double>(), 1e-4)
                    << data->bones[bone].name << " [" << i << "]";
            }
        }
        std::vector<std::string> drawn;
        for (const int slot : skeleton.DrawOrder()) {
            const auto& pose = skeleton.Pose().slots[slot];
            const auto* region = skeleton.FindAttachment(slot, pose.attachment);
            // A slot whose attachment resolves to nothing draws nothing and is left out, as it has
            // to be in the preview's list for the two to match.
            if (!region) continue;
            // Turns a channel from 0..1 into a byte, rounding to the nearest: 0.5 gives 127.5,
            // then 128, printed as 80.
            const auto channel = [](float v) { return static_cast<int>(std::lround(v * 255)); };
            drawn.push_back(fmt::format("{} {} {:02X}{:02X}{:02X}{:02X}", data->slots[slot].name,
                                        region->sprite, channel(pose.color.r), channel(pose.color.g),
                                        channel(pose.color.b), channel(pose.color.a)));
        }
        std::vector<std::string> previewed;
        for (const auto& d : expected["drawn"]) {
            previewed.push_back(fmt::format("{} {} {}", d[0].get<std::string>(), d[1].get<std::string>(),
                                            d[2].get<std::string>()));
        }
        // Comparing whole lists checks the drawing order as well as each slot's sprite and colour.
        EXPECT_EQ(drawn, previewed);
    }
}

TEST(PoseTest, AttachmentColourAndDrawOrderKeysHoldUntilTheNext) {
    auto data = skeleton_fixture::Doll();
    ASSERT_TRUE(data);
    struct Case {
        float time;
        std::string hat;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {0.2f, "doll:hat_plain", {"body", "arm", "hat"}},  // before the first key: the setup
        {1.2f, "doll:cap", {"hat", "body", "arm"}},
        {1.7f, "", {"body", "arm", "hat"}},  // a null key shows nothing; a null order the setup
    };
    for (const Case& c : cases) {
        Skeleton skeleton(data);
        AnimationState state(data);
        PoseAt(state, skeleton, "nod", c.time);
        EXPECT_EQ(Shown(skeleton, "hat"), c.hat) << c.time;
        std::vector<std::string> order;
        for (int slot : skeleton.DrawOrder()) order.push_back(data->slots[slot].name);
        // The order is compared by slot name, since DrawOrder yields indices into the data's
        // slots.
        EXPECT_EQ(order, c.order) << c.time;
        // Colour keys replace the setup colour, per channel in whole steps of 1/255.
        const auto& color = skeleton.Pose().slots[data->FindSlot("hat")].color;
        // The expected alpha falls in a straight line from 1 at 0 s to 0 at 2 s, then snaps to a
        // byte step. At 1.7 s it is 0.15, times 255 is 38.25, rounded to 38, so 38/255.
        EXPECT_NEAR(color.a, std::nearbyint(255 * (1 - c.time / 2)) / 255, 1e-6f) << c.time;
    }
}

TEST(PoseTest, CombinedSkinsTakeEachAttachmentFromTheLastSkinThatHasIt) {
    auto data = skeleton_fixture::Doll();
    ASSERT_TRUE(data);
    struct Case {
        std::vector<std::string> skins;
        std::string hat;  // the setup attachment "hat"
        std::string cap;  // "cap", which the nod shows from its second second
    };
    const Case cases[] = {
        {{}, "doll:hat_plain", "doll:cap"},
        {{"hat/red"}, "doll:hat_red", "doll:cap"},
        {{"hat/red", "hat/blue"}, "doll:hat_blue", "doll:cap_blue"},
        {{"hat/blue", "hat/red"}, "doll:hat_red", "doll:cap_blue"},  // red has no cap: blue's shows
        {{"", "hat/green", "hat/red"}, "doll:hat_red", "doll:cap"},  // empty and unknown names are skipped
    };
    for (const Case& c : cases) {
        Skeleton skeleton(data);
        skeleton.SetSkins(c.skins);
        AnimationState state(data);
        // With no animation set, applying the state leaves the setup pose, so the hat slot shows
        // its setup attachment.
        state.Apply(skeleton);
        EXPECT_EQ(Shown(skeleton, "hat"), c.hat);
        // The same skeleton goes on with the skins set above. At 1.2 s the nod has switched the
        // slot to "cap", so the skins are searched again for another attachment name.
        PoseAt(state, skeleton, "nod", 1.2f);
        EXPECT_EQ(Shown(skeleton, "hat"), c.cap);
        EXPECT_EQ(Shown(skeleton, "body"), "doll:torso");  // only the default skin fills it
    }
}
