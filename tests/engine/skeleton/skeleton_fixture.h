/*
 * Supplies shared test data as inline constants and functions, so several test files can include
 * it without duplicate definitions. The skeleton JSON and the atlas text belong together: a sprite
 * such as "doll:torso" in the first is found as "torso" in the second, through the "doll" prefix
 * given at parse time. Doll() builds a fresh atlas, hands it to the skeleton parser and returns
 * shared read-only data. Parse errors are raised as test expectations carrying the parser's own
 * message. BakedContent() stands apart from the doll and looks on disk beside the running
 * executable.
 */
#pragma once

#include "engine/render/atlas.h"
#include "engine/skeleton/skeleton_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace skeleton_fixture {

// A small doll: a body, an arm that waves, a head with a hat that skins swap, two events and a pose.
inline constexpr std::string_view kDoll = R"({
  "format": "veloria-skeleton", "version": 1, "name": "doll",
  "bones": [
    { "name": "root" },
    { "name": "body", "parent": "root", "y": 1 },
    { "name": "arm", "parent": "body", "x": 0.5, "rotation": 90 },
    { "name": "head", "parent": "body", "y": 1, "scaleX": 2 }
  ],
  "slots": [
    { "name": "body", "bone": "body", "attachment": "torso" },
    { "name": "arm", "bone": "arm", "attachment": "arm" },
    { "name": "hat", "bone": "head", "attachment": "hat", "color": "FF000080" }
  ],
  "skins": {
    "hat/red": { "hat": { "hat": { "sprite": "doll:hat_red" } } },
    "default": {
      "body": { "torso": { "sprite": "doll:torso", "x": 0.25, "rotation": 90, "scaleY": 2 } },
      "hat": { "hat": { "sprite": "doll:hat_plain" }, "cap": { "sprite": "doll:cap" } },
      "arm": { "arm": { "sprite": "doll:arm" } }
    },
    "hat/blue": { "hat": { "hat": { "sprite": "doll:hat_blue" }, "cap": { "sprite": "doll:cap_blue" } } }
  },
  "events": { "STEP": { "int": 1, "string": "left" }, "ZERO": {} },
  "animations": {
    "wave": {
      "duration": 1,
      "bones": { "arm": { "rotate": [ { "time": 0, "value": 0 }, { "time": 0.5, "value": -90 },
                                      { "time": 1, "value": 0 } ] } },
      "events": [ { "time": 0, "name": "ZERO" }, { "time": 0.25, "name": "STEP", "string": "right" } ]
    },
    "nod": {
      "duration": 2,
      "bones": {
        "head": { "rotate": [ { "time": 0, "value": 0, "curve": [0.4, 0, 0.6, 1] }, { "time": 1, "value": 30 } ],
                  "translate": [ { "time": 0.5, "x": 1, "y": 0, "curve": "stepped" }, { "time": 1.5, "x": 3, "y": 1 } ],
                  "scale": [ { "time": 0, "x": 1, "y": 1 }, { "time": 2, "x": 0.5, "y": 3 } ] }
      },
      "slots": { "hat": { "attachment": [ { "time": 1, "name": "cap" }, { "time": 1.5, "name": null } ],
                          "color": [ { "time": 0, "color": "FFFFFFFF" }, { "time": 2, "color": "00000000" } ] } },
      "drawOrder": [ { "time": 0.5, "order": ["hat", "body", "arm"] }, { "time": 1.5, "order": null } ]
    },
    "pose": {
      "duration": 0,
      "bones": { "head": { "translate": [ { "time": 0, "x": 1, "y": 0 } ] } },
      "events": [ { "time": 0, "name": "ZERO" } ]
    }
  }
})";

// Its sheet: sizes in reference pixels, pivots as a manifest gives them.
inline constexpr std::string_view kDollAtlas = R"(atlas version=1
page index=0 file=doll_0.png size=256,256
sprite name=torso page=0 rect=0,0,40,80 size=40,80 pivot=0.5,1
sprite name=arm page=0 rect=40,0,20,60 size=20,60 pivot=0.5,0
sprite name=hat_plain page=0 rect=60,0,40,40 size=40,40 pivot=0.5,0.5
sprite name=hat_red page=0 rect=100,0,40,40 size=40,40 pivot=0.5,0.5
sprite name=hat_blue page=0 rect=140,0,40,40 size=40,40 pivot=0.5,0.5
sprite name=cap page=0 rect=180,0,40,20 size=40,20 pivot=0.5,1
sprite name=cap_blue page=0 rect=180,20,40,20 size=40,20 pivot=0.5,1
)";

// Parses a new atlas on each call, so no state is shared between tests. The name passed beside the
// text is just a label, as the text itself comes from the constant and no file is opened.
inline engine::Atlas DollAtlas() {
    std::string error;
    auto atlas = engine::Atlas::Parse(kDollAtlas, "doll.atlas", &error);
    EXPECT_TRUE(atlas) << error;
    return std::move(*atlas);
}

/// The doll with its sprites; the atlas must outlive nothing, since attachments copy their frames.
inline std::shared_ptr<const engine::SkeletonData> Doll() {
    // Must be a named local: the sprite lookup below takes its address, and the pointer has to
    // stay valid until Parse has returned.
    const engine::Atlas atlas = DollAtlas();
    std::string error;
    auto data = engine::SkeletonData::Parse(kDoll, "doll.skel.json",
                                            engine::SpritesFromAtlases({{"doll", &atlas}}), {}, &error);
    // Streams the parser's message, so a typo in the JSON shows up as its cause instead of as a
    // later failure in an unrelated test.
    EXPECT_TRUE(data) << error;
    return data;
}

/// The baked content folder of the build these tests belong to (bin/../content), or empty.
inline std::filesystem::path BakedContent() {
    // Passing an error code picks the overload that reports failure through it and does not throw.
    // On a system without /proc the link can't be read, and the result is an empty path.
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    // The first parent_path drops the executable's name and the second its folder, so
    // build/bin/tests leads to build/content, whatever the working directory is.
    auto content = exe.parent_path().parent_path() / "content";
    // The content folder counts only when it holds a skeletons folder. Callers have to test for an
    // empty path before they use the result.
    return std::filesystem::exists(content / "skeletons") ? content : std::filesystem::path();
}

}  // namespace skeleton_fixture
