/*
 * Tests how skeleton text becomes SkeletonData: what is read, how sprites are placed, what is
 * refused and with which message. Most tests parse the small doll, either unchanged or with one
 * piece of its text replaced, so a failure points at one rule. The others read the baked game
 * content, or build an atlas and a skeleton purely from memory. Sprite lookups are built from
 * pointers to atlases, so the tests keep an atlas alive while a skeleton is parsed against it.
 */
#include "engine/skeleton/skeleton_data.h"
#include "engine/render/atlas.h"
#include "engine/render/bitmap.h"
#include "engine/render/null_renderer.h"
#include "skeleton_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <sstream>
#include <string>

using engine::SkeletonData;
using skeleton_fixture::kDoll;

namespace {

// Replaces only the first occurrence. A missing `from` fails the test, because otherwise a change
// to the doll's text would leave a case parsing the unmodified doll without anyone noticing.
std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
    std::string out(text);
    const auto at = out.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) out.replace(at, from.size(), to);
    return out;
}

// Parses text that must be refused and returns the message. The doll's atlas is supplied so that
// sprite names are really looked up; without it the cases about unknown sprites would have nothing
// to fail against.
std::string ParseError(std::string_view text) {
    const engine::Atlas atlas = skeleton_fixture::DollAtlas();
    std::string error;
    auto data = SkeletonData::Parse(text, "doll.skel.json", engine::SpritesFromAtlases({{"doll", &atlas}}),
                                    {}, &error);
    EXPECT_FALSE(data) << "parsed although it should not";
    return error;
}

void ExpectNear(engine::Vec2 actual, engine::Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

}  // namespace

TEST(SkeletonDataTest, ReadsBonesSlotsSkinsEventsAndAnimations) {
    auto data = skeleton_fixture::Doll();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->name, "doll");
    // The count is asserted before the bones are indexed.
    ASSERT_EQ(data->bones.size(), 4u);
    EXPECT_EQ(data->bones[data->FindBone("head")].parent, data->FindBone("body"));
    EXPECT_EQ(data->bones[data->FindBone("head")].scaleX, 2);
    EXPECT_EQ(data->bones[data->FindBone("arm")].rotation, 90);

    const auto& hat = data->slots[data->FindSlot("hat")];
    EXPECT_EQ(data->attachmentNames[hat.attachment], "hat");
    // The colour is written as RRGGBBAA, so the last pair of FF000080 is the alpha: hex 80 is 128,
    // giving 128/255.
    EXPECT_NEAR(hat.color.a, 128 / 255.0f, 1e-6f);

    // The default skin comes first whatever the file's order.
    ASSERT_EQ(data->skins.size(), 3u);
    EXPECT_EQ(data->skins[0].name, "default");
    EXPECT_TRUE(data->FindSkin("hat/red") && data->FindSkin("hat/blue"));

    const auto& step = data->events[1];
    EXPECT_EQ(step.name, "ZERO");
    const auto* wave = data->FindAnimation("wave");
    ASSERT_TRUE(wave);
    ASSERT_EQ(wave->events.size(), 2u);
    // A key's payload overrides the declared one field by field.
    EXPECT_EQ(wave->events[1].intValue, 1);
    EXPECT_EQ(wave->events[1].stringValue, "right");
    const auto* nod = data->FindAnimation("nod");
    ASSERT_TRUE(nod);
    EXPECT_EQ(nod->bones[0].translate.keys[0].curve.GetKind(), engine::Curve::Kind::Stepped);
    EXPECT_EQ(nod->slots[0].attachment[1].attachment, -1);  // null shows nothing
    EXPECT_TRUE(nod->drawOrder[1].order.empty());           // null returns to the setup order
}

TEST(SkeletonDataTest, PlacesASpriteByItsPivotInTheBonesSpace) {
    auto data = skeleton_fixture::Doll();
    ASSERT_TRUE(data);
    // torso: 40x80 pixels, pivot at the bottom middle; placed at (0.25, 0), turned 90 degrees, scaled 2 in y.
    const auto* torso = data->DefaultSkin()->Find(data->FindSlot("body"), data->FindAttachmentName("torso"));
    ASSERT_TRUE(torso);
    EXPECT_TRUE(torso->drawable);
    EXPECT_EQ(torso->sprite, "doll:torso");
    // The corners run top left, top right, bottom right, bottom left. The 40x80 picture measures 1
    // by 2 units, so its top left starts at (-0.5, 2) from the pivot. Scaling y by 2 gives (-0.5,
    // 4), turning 90 degrees gives (-4, -0.5), and moving by 0.25 gives (-3.75, -0.5). Scaling has
    // to come before turning; the other way round would stretch the wrong axis.
    ExpectNear(torso->corners[0], {-3.75f, -0.5f});  // the picture's top left
    ExpectNear(torso->corners[1], {-3.75f, 0.5f});
    ExpectNear(torso->corners[2], {0.25f, 0.5f});
    ExpectNear(torso->corners[3], {0.25f, -0.5f});
}

TEST(SkeletonDataTest, ScaleMultipliesLengthsButNotAnglesOrScales) {
    std::string error;
    auto data = SkeletonData::Parse(kDoll, "doll.skel.json", nullptr, {.scale = 2}, &error);
    ASSERT_TRUE(data) << error;
    // Positions double, here from 1 to 2, and so do translation keys, from 3 to 6 below. The arm's
    // 90 degrees and the head's scaleX of 2 are the same values that the unscaled doll has.
    EXPECT_EQ(data->bones[1].y, 2);
    EXPECT_EQ(data->bones[2].rotation, 90);
    EXPECT_EQ(data->bones[3].scaleX, 2);
    EXPECT_EQ(data->FindAnimation("nod")->bones[0].translate.keys[1].values[0], 6);
    // Without sprites the attachments are known but not drawn.
    EXPECT_FALSE(data->DefaultSkin()->Find(0, data->FindAttachmentName("torso"))->drawable);
}

TEST(SkeletonDataTest, MalformedFilesNameTheFileAndWhere) {
    // `error` is a part of the expected message, not all of it, so the wording around it may
    // change without breaking the case.
    struct Case {
        std::string text;
        std::string error;
    };
    // Broken JSON is reported by line, as in "doll.skel.json:2:", while text that is valid JSON
    // but breaks a rule is reported by its path inside the file. The path names the entry where
    // the rule fails, which need not be the one edited: moving the wave's key from 0.5 to 2 makes
    // the key after it, rotate[2], the one that is too early.
    const Case cases[] = {
        {"{ \"format\": \n  \"veloria-skeleton\", ]", "doll.skel.json:2:"},
        {"[1, 2]", "doll.skel.json: the file should hold one object"},
        {Replaced(kDoll, "\"veloria-skeleton\"", "\"other\""), "format: should be"},
        {Replaced(kDoll, "\"version\": 1", "\"version\": 2"), "version: 2 is not known"},
        {Replaced(kDoll, "\"bones\"", "\"bonez\""), "bones: is missing"},
        {Replaced(kDoll, "\"name\": \"body\", \"parent\": \"root\"",
                  "\"name\": \"body\", \"parent\": \"head\""),
         "bones[1].parent: 'head' is not an earlier bone"},
        {Replaced(kDoll, "{ \"name\": \"root\" }", "{ \"name\": \"root\", \"parent\": \"body\" }"),
         "bones[0].parent: the first bone is the root"},
        {Replaced(kDoll, "\"name\": \"arm\", \"parent\"", "\"name\": \"body\", \"parent\""),
         "bones[2].name: is used by an earlier bone"},
        {Replaced(kDoll, "\"x\": 0.5, \"rotation\": 90", "\"x\": \"far\""), "bones[2].x: should be a number"},
        {Replaced(kDoll, "\"x\": 0.5, \"rotation\": 90", "\"x\": 1e300"), "bones[2].x: is out of range"},
        {Replaced(kDoll, "\"bone\": \"head\"", "\"bone\": \"neck\""), "slots[2].bone: 'neck' is not a bone"},
        {Replaced(kDoll, "\"FF000080\"", "\"red\""), "slots[2].color: should be a colour"},
        {Replaced(kDoll, "\"hat/red\": { \"hat\"", "\"hat/red\": { \"cape\""),
         "skins.hat/red.cape: 'cape' is not a slot"},
        {Replaced(kDoll, "\"doll:hat_red\"", "\"doll:hat_green\""),
         "skins.hat/red.hat.hat.sprite: 'doll:hat_green' is not in its atlas"},
        {Replaced(kDoll, "\"doll:hat_red\"", "\"hat_red\""),
         "skins.hat/red.hat.hat.sprite: should be \"sheet:name\""},
        {Replaced(kDoll, "\"curve\": [0.4, 0, 0.6, 1]", "\"curve\": [1.5, 0, 0.6, 1]"),
         "animations.nod.bones.head.rotate[0].curve: cx1 and cx2 must lie in [0, 1]"},
        {Replaced(kDoll, "\"curve\": \"stepped\"", "\"curve\": \"bouncy\""),
         "animations.nod.bones.head.translate[0].curve: should be"},
        {Replaced(kDoll, "{ \"time\": 1, \"value\": 30 }", "{ \"time\": -1, \"value\": 30 }"),
         "animations.nod.bones.head.rotate[1].time: should not be negative"},
        {Replaced(kDoll, "{ \"time\": 0.5, \"value\": -90 }", "{ \"time\": 2, \"value\": -90 }"),
         "animations.wave.bones.arm.rotate[2].time: is earlier than the key before it"},
        {Replaced(kDoll, "\"rotate\": [ { \"time\": 0, \"value\": 0 },",
                  "\"spin\": [ { \"time\": 0, \"value\": 0 },"),
         "animations.wave.bones.arm.spin: is not a bone timeline"},
        {Replaced(kDoll, "\"bones\": { \"arm\"", "\"bones\": { \"leg\""),
         "animations.wave.bones.leg: 'leg' is not a bone"},
        {Replaced(kDoll, "[\"hat\", \"body\", \"arm\"]", "[\"hat\", \"body\"]"),
         "animations.nod.drawOrder[0].order: should name all 3 slots once"},
        {Replaced(kDoll, "[\"hat\", \"body\", \"arm\"]", "[\"hat\", \"body\", \"hat\"]"),
         "animations.nod.drawOrder[0].order[2]: names a slot twice"},
        {Replaced(kDoll, "\"name\": \"STEP\", \"string\"", "\"name\": \"JUMP\", \"string\""),
         "animations.wave.events[1].name: 'JUMP' is not a declared event"},
        {Replaced(kDoll, "\"duration\": 1,", "\"duration\": -1,"),
         "animations.wave.duration: should not be negative"},
        {Replaced(kDoll, "\"int\": 1,", "\"int\": 1.5,"), "events.STEP.int: should be a whole number"},
        {std::string(100, '[') + std::string(100, ']'), "nests deeper than"},
    };
    for (const Case& c : cases) {
        const std::string error = ParseError(c.text);
        EXPECT_NE(error.find(c.error), std::string::npos)
            << "expected \"" << c.error << "\" in \"" << error << "\"";
        // Searching backwards from position 0 can match only at the start, so this checks that the
        // message begins with the file's name.
        EXPECT_EQ(error.rfind("doll.skel.json", 0), 0u) << error;
    }
}

TEST(SkeletonDataTest, RefusesOversizedTextAndSkeletons) {
    // One byte over the limit is enough. The text is all spaces, so the message shows that size is
    // what it was refused for, not its lack of content.
    EXPECT_NE(ParseError(std::string(SkeletonData::kMaxTextBytes + 1, ' ')).find("is larger than"),
              std::string::npos);
    std::string bones = "{ \"name\": \"root\" }";
    // The root plus kMaxBones children makes one bone too many, 513 against the limit of 512. The
    // names differ and every parent is the root, so no other bone rule is broken and the count
    // alone is at fault.
    for (std::size_t i = 0; i < SkeletonData::kMaxBones; ++i)
        bones += ", { \"name\": \"b" + std::to_string(i) + "\", \"parent\": \"root\" }";
    const std::string text =
        R"({ "format": "veloria-skeleton", "version": 1, "bones": [)" + bones + R"(], "slots": [] })";
    EXPECT_NE(ParseError(text).find("bones: holds more than 512 entries"), std::string::npos);
}

// Every skeleton the game ships reads, with every sprite found in the baked atlases.
TEST(SkeletonDataTest, ShippedSkeletonsReadWithTheirAtlases) {
    const auto content = skeleton_fixture::BakedContent();
    if (content.empty()) GTEST_SKIP() << "the content is not baked in this build";
    // Owns the atlases for the whole test; the lookup built below refers to them by pointer.
    std::vector<std::pair<std::string, engine::Atlas>> atlases;
    for (const auto& file : std::filesystem::directory_iterator(content / "art")) {
        if (file.path().extension() != ".atlas") continue;
        std::ifstream in(file.path());
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        // Only the atlas's text is read here. No renderer is involved and no page image is loaded,
        // which is enough to find sprites by name.
        auto atlas = engine::Atlas::Parse(text.str(), file.path().filename().string(), &error);
        ASSERT_TRUE(atlas) << error;
        // The file's stem becomes the sheet name, the part before the colon in a sprite reference:
        // people_hair.atlas answers for "people_hair:...".
        atlases.emplace_back(file.path().stem().string(), std::move(*atlas));
    }
    std::vector<std::pair<std::string, const engine::Atlas*>> named;
    // The pointers are taken in a second pass, once the vector has its final size. Taken while it
    // was still growing, they could dangle after a reallocation.
    for (const auto& [name, atlas] : atlases) named.emplace_back(name, &atlas);
    const auto sprites = engine::SpritesFromAtlases(named);

    int read = 0;
    for (const auto& file : std::filesystem::directory_iterator(content / "skeletons")) {
        std::ifstream in(file.path());
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        auto data = SkeletonData::Parse(text.str(), file.path().filename().string(), sprites, {}, &error);
        // A skeleton that fails is recorded and the loop goes on, so one run reports all the
        // broken ones.
        EXPECT_TRUE(data) << error;
        ++read;
    }
    // Without this, an empty folder would pass with nothing checked.
    EXPECT_GT(read, 0);
}

TEST(SkeletonDataTest, BuildsFromSkeletonTextAtlasTextAndImageBytesInMemory) {
    // A downloaded character skin arrives as three blobs; nothing of it touches the disk.
    const auto file = std::filesystem::temp_directory_path() / "veloria_doll_page.png";
    // The disk is used only to obtain real PNG bytes for a 256x256 page with every channel at 200.
    // The file is removed before the atlas is built, so the atlas can get the image from the
    // callback alone.
    ASSERT_TRUE(engine::WritePng(file.string(),
                                 engine::Bitmap{256, 256, std::vector<std::uint8_t>(256 * 256 * 4, 200)}));
    // Binary mode keeps the bytes exact on platforms that translate line ends in text mode.
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<std::uint8_t> png((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
    std::filesystem::remove(file);
    // Stands in for the downloaded files: it answers to the page name that the atlas text asks for
    // and returns nothing for other names. The span only views `png`, which therefore has to
    // outlive the load.
    const auto files = [&png](std::string_view name) -> std::optional<std::span<const std::uint8_t>> {
        if (name == "doll_0.png") return std::span<const std::uint8_t>(png);
        return std::nullopt;
    };

    engine::NullRenderer store;
    std::string error;
    {
        // The atlas lives in this inner block so that its end can be observed: one texture exists
        // while it is alive, and the count outside must be back at zero.
        auto atlas = engine::Atlas::FromMemory(skeleton_fixture::kDollAtlas, "doll", files, store, &error);
        ASSERT_TRUE(atlas) << error;
        EXPECT_EQ(store.TextureCount(), 1u);
        auto data = engine::SkeletonData::Parse(skeleton_fixture::kDoll, "doll",
                                                engine::SpritesFromAtlases({{"doll", &*atlas}}), {}, &error);
        ASSERT_TRUE(data) << error;
        EXPECT_NE(data->FindAnimation("wave"), nullptr);
    }
    EXPECT_EQ(store.TextureCount(), 0u) << "the atlas releases its page";

    const auto none = [](std::string_view) -> std::optional<std::span<const std::uint8_t>> {
        return std::nullopt;
    };
    // A page that the callback cannot supply makes the whole load fail, and the message has to
    // name that page.
    EXPECT_FALSE(engine::Atlas::FromMemory(skeleton_fixture::kDollAtlas, "doll", none, store, &error));
    EXPECT_NE(error.find("doll_0.png"), std::string::npos) << error;
    // Sixty-four bytes of 7 lack the PNG signature, so here the page is found but cannot be
    // decoded.
    const std::vector<std::uint8_t> garbage(64, 7);
    const auto bad = [&garbage](std::string_view) -> std::optional<std::span<const std::uint8_t>> {
        return std::span<const std::uint8_t>(garbage);
    };
    EXPECT_FALSE(engine::Atlas::FromMemory(skeleton_fixture::kDollAtlas, "doll", bad, store, &error));
    // Neither failed load may leave a texture behind in the renderer.
    EXPECT_EQ(store.TextureCount(), 0u);
}
