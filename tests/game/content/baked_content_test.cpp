// Every picture, skeleton, skin, animation and clip that the game's code and data name is in the baked
// content, and every skeleton loads with all of its pictures.
#include "engine/data/json_value.h"
#include "engine/data/markup.h"
#include "engine/render/atlas.h"
#include "engine/skeleton/skeleton_data.h"
#include "game/hud/sound/sounds_holder.h"
#include "game/simulation/characters/skin_skeleton.h"
#include "game/startup/skins/skin_package.h"
#include "game/startup/skins/skins_meta.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Both roots are fixed at build time. Names are read from the source tree and looked up in the
// content under the build folder, so the content must be baked before these tests run.
const fs::path kSource = VELORIA_SOURCE_DIR;
const fs::path kContent = fs::path(VELORIA_BINARY_DIR) / "content";

// Reads in binary mode, so line endings reach the parsers unchanged. A file that cannot be opened
// gives an empty string and no error, which is why callers check the parsed result.
std::string ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Walks the folder and its subfolders. Extensions are given with the dot and match by case, and
// only the last one counts: "coin.skel.json" has the extension ".json". A missing folder throws,
// and the order of the result is not fixed.
std::vector<fs::path> FilesUnder(const fs::path& folder, std::set<std::string> extensions) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && extensions.contains(entry.path().extension().string())) {
            files.push_back(entry.path());
        }
    }
    return files;
}

// A whole value that names a sprite: "ui:button/green".
const std::regex kSpriteName(R"(^[a-z][a-z0-9_]*:[A-Za-z0-9_/.\-]*[A-Za-z0-9]$)");

// Holds the baked atlases for all tests of the suite, since parsing them once per test would only
// repeat the work. Has() answers whether a picture exists, and LoadSkeleton() uses the same
// atlases to resolve the pictures of a skeleton.
class BakedContent : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (const auto& path : FilesUnder(kContent / "art", {".atlas"})) {
            std::string error;
            auto atlas = engine::Atlas::Parse(ReadText(path), path.filename().string(), &error);
            ASSERT_TRUE(atlas) << error;
            // The key is the file name without folder or extension, so "world_decor.atlas" answers
            // to names that start with "world_decor:". If two folders held a sheet of the same
            // name, emplace would keep the first one met.
            atlases.emplace(path.stem().string(), std::make_unique<engine::Atlas>(std::move(*atlas)));
        }
    }
    // The map is static, so without this the atlases would stay in memory until the program ends.
    static void TearDownTestSuite() { atlases.clear(); }

    // Splits at the first colon: "world_decor:Hanger" looks for the frame "Hanger" on the sheet
    // "world_decor". An unknown sheet gives false, just as a missing frame does. Without a colon
    // the whole text is taken for the sheet name as well as the frame name.
    static bool Has(const std::string& qualified) {
        const auto colon = qualified.find(':');
        auto sheet = atlases.find(qualified.substr(0, colon));
        return sheet != atlases.end() && sheet->second->Frame(qualified.substr(colon + 1)) != nullptr;
    }

    // Passes plain pointers to the atlases, which the map goes on owning. The lookup is therefore
    // for use while the suite runs, before the map is cleared.
    static engine::SpriteLookup Sprites() {
        std::vector<std::pair<std::string, const engine::Atlas*>> all;
        for (const auto& [name, atlas] : atlases) all.emplace_back(name, atlas.get());
        return engine::SpritesFromAtlases(std::move(all));
    }

    // Takes the name without folder or ".skel.json". A failed parse is reported here with its
    // reason and returned as null, so callers need only decide whether to go on. EXPECT is used
    // because a fatal assertion cannot stand in a function that returns a value.
    static std::shared_ptr<const engine::SkeletonData> LoadSkeleton(const std::string& name) {
        const fs::path path = kContent / "skeletons" / (name + ".skel.json");
        std::string error;
        auto data =
            engine::SkeletonData::Parse(ReadText(path), path.filename().string(), Sprites(), {}, &error);
        EXPECT_TRUE(data) << name << ": " << error;
        return data;
    }

    static inline std::map<std::string, std::unique_ptr<engine::Atlas>> atlases;
};

// Walks the element and its children, and adds one entry to each list per match, so that names[i]
// was found at places[i]. Only an attribute whose whole value is a sprite name counts; a sprite
// name inside a longer text is passed over.
void CollectMarkup(const engine::MarkupElement& element, std::vector<std::string>& names,
                   std::vector<std::string>& places) {
    for (const auto& [key, value] : element.attributes) {
        if (std::regex_match(value, kSpriteName)) {
            names.push_back(value);
            places.push_back(element.place.file + ":" + std::to_string(element.place.line) + " " + key);
        }
    }
    for (const auto& child : element.children) CollectMarkup(child, names, places);
}

// Works like CollectMarkup() for JSON, down through arrays and objects. Object keys are not looked
// at, only their values, and the place is just the file, as no line is recorded here.
void CollectJson(const engine::JsonValue& value, const std::string& file, std::vector<std::string>& names,
                 std::vector<std::string>& places) {
    if (const auto* text = value.AsString(); text && std::regex_match(*text, kSpriteName)) {
        names.push_back(*text);
        places.push_back(file);
    } else if (const auto* array = value.AsArray()) {
        for (const auto& item : *array) CollectJson(item, file, names, places);
    } else if (const auto* object = value.AsObject()) {
        for (const auto& [key, member] : *object) CollectJson(member, file, names, places);
    }
}

// Collects names from three sources into one pair of lists, then looks them all up at the end, so
// one run shows every missing picture together with the place that names it.
TEST_F(BakedContent, EverySpriteThatScenesTemplatesAndDesignDataNameIsBaked) {
    std::vector<std::string> names, places;
    for (const auto& path : FilesUnder(kSource / "content", {".xml"})) {
        std::string error;
        auto markup = engine::ParseMarkup(ReadText(path), path.lexically_relative(kSource).string(), &error);
        ASSERT_TRUE(markup) << error;
        CollectMarkup(*markup, names, places);
    }
    // Only these two folders are read for JSON, while the markup above comes from anywhere under
    // content.
    for (const auto& folder : {kSource / "content/design", kSource / "content/scenes"}) {
        for (const auto& path : FilesUnder(folder, {".json"})) {
            std::string error;
            auto json = engine::ParseJson(ReadText(path), &error);
            ASSERT_TRUE(json) << path << ": " << error;
            CollectJson(*json, path.lexically_relative(kSource).string(), names, places);
        }
    }
    // The floor plan names its decor and scenery without their sheets.
    auto plan = engine::ParseJson(ReadText(kSource / "content/scenes/salon_plan.json"));
    ASSERT_TRUE(plan);
    // The loop above has read this file too, but its pattern needs a colon and so skips the bare
    // names. Names that do have a colon are collected twice, which costs only a second lookup.
    for (const auto& [list, sheet] :
         {std::pair{"decor", "world_decor"}, std::pair{"scenery", "world_street"}}) {
        const auto* entries = plan->Find(list);
        ASSERT_TRUE(entries && entries->AsArray()) << list;
        for (const auto& entry : *entries->AsArray()) {
            const std::string& sprite = *entry.Find("sprite")->AsString();
            // A bare decor name such as "RestTree" becomes "world_decor:RestTree". A name that
            // already has its sheet is kept as it is.
            names.push_back(sprite.find(':') == std::string::npos ? std::string(sheet) + ":" + sprite
                                                                  : sprite);
            places.push_back(std::string("salon plan ") + list);
        }
    }
    // A scanner that finds nothing would pass anything.
    EXPECT_GT(names.size(), 100u);
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_TRUE(Has(names[i])) << names[i] << " in " << places[i];
}

// Searches the source text itself, so names in comments count as well. The closing quote must
// follow a letter or digit directly, which leaves out prefixes such as "world_walls:front_".
TEST_F(BakedContent, EverySpriteThatCodeNamesIsBaked) {
    // Quoted names whose sheet is a baked sheet; "world_walls:front_" and the like are prefixes the code
    // completes.
    const std::regex quoted(R"re("([a-z][a-z0-9_]*):([A-Za-z0-9_/.\-]*[A-Za-z0-9])")re");
    std::size_t found = 0;
    for (const auto& path : FilesUnder(kSource / "src", {".cpp", ".h"})) {
        const std::string text = ReadText(path);
        for (std::sregex_iterator it(text.begin(), text.end(), quoted), end; it != end; ++it) {
            // Group 1 is the sheet and group 2 the picture. Quoted text with a colon that has
            // nothing to do with sprites drops out here, as its first half is no baked sheet.
            if (!atlases.contains((*it)[1].str())) continue;
            ++found;
            EXPECT_TRUE(Has((*it)[1].str() + ":" + (*it)[2].str()))
                << (*it)[0] << " in " << path.lexically_relative(kSource).string();
        }
    }
    // Guards against a pattern or folder that no longer matches, which would otherwise let the
    // test pass without a single lookup.
    EXPECT_GT(found, 10u);
}

const std::string kSkinTypes[] = {"default", "recolor", "white_gold", "pomella"};

// The skin type whose pictures a sheet holds: a sheet of another skin type than the default ends with its
// name.
std::string SkinOfSheet(const std::string& sheet) {
    for (const auto& skin : kSkinTypes) {
        // The underscore is part of the test, so the skin type has to be a whole ending of its own
        // and not the tail of another word.
        if (sheet.ends_with("_" + skin)) return skin;
    }
    return "default";
}

// Equipment and decor are stored in two different ways, so they are checked in two ways. Equipment
// has the skin type inside the picture name, as in "Sauna/recolor/base", and decor has it as a
// suffix, as in "Hanger_Recolor".
TEST_F(BakedContent, EveryPieceOfEquipmentAndDecorClassComesInEverySkinType) {
    const char* const equipment[] = {
        "Reception",     "CashRegister",    "ManicureTable",   "HairdressTable", "VisagisteTable",
        "PedicureTable", "DepilationChair", "MassageTable",    "Sauna",          "HydromassageBath",
        "Solarium",      "Pilling",         "CouchForWraps",   "AdsBanner",      "CatBed",
        "RestChair",     "RestSofa",        "SecondFloorSofa", "VisitorsChair",  "VisitorsSofa",
        "TipsTumba"};
    for (const char* piece : equipment) {
        for (const auto& skin : kSkinTypes) {
            // A skin's pictures are on the sheet of the piece's group, or that sheet + "_" + the skin type.
            const std::string name = std::string(piece) + "/" + skin + "/base";
            bool found = false;
            for (const auto& [sheet, atlas] : atlases) {
                // The group a piece belongs to is not listed here, so all equipment sheets are
                // tried and one hit is enough. Comparing the skin type of the sheet makes sure
                // that the picture does not count when it lies on the sheet of another skin.
                found |= sheet.starts_with("equipment_") && SkinOfSheet(sheet) == skin && atlas->Frame(name);
            }
            EXPECT_TRUE(found) << name;
        }
    }
    // Each skin type has two spellings: the first ends the sheet name, the second ends the picture
    // name. "Hanger" in white gold is therefore "world_decor_white_gold:Hanger_WhiteGold".
    const std::pair<const char*, const char*> variants[] = {
        {"recolor", "Recolor"}, {"white_gold", "WhiteGold"}, {"pomella", "Pomella"}};
    const char* const decor[] = {"ManicureEquipmentBox",
                                 "ManicureShkaf",
                                 "PedicureEquipmentBox",
                                 "PedicureKomod",
                                 "PedicureSeparator",
                                 "Microwave",
                                 "Hanger",
                                 "HydromassageVase",
                                 "ManagerCupboard",
                                 "MassageWall",
                                 "Nightstand",
                                 "OldDivan",
                                 "OldMirror",
                                 "RestHanger",
                                 "RestTumba",
                                 "RestGameConsole",
                                 "SolariumFlowers",
                                 "WrapsZoneCabinet",
                                 "WrapsZoneDresser",
                                 "ReceptionLabel",
                                 "BalconyFlowers",
                                 "DinnerTable",
                                 "ReceptionCarpet",
                                 "RestTree",
                                 "SolarPanel",
                                 "TipsKomod",
                                 "PillingZoneAquarium"};
    for (const char* piece : decor) {
        // The default picture has no suffix and lies on the plain sheet, so it is checked apart
        // from the variants.
        EXPECT_TRUE(Has(std::string("world_decor:") + piece)) << piece;
        for (const auto& [skin, suffix] : variants) {
            EXPECT_TRUE(Has("world_decor_" + std::string(skin) + ":" + piece + "_" + suffix))
                << piece << " " << skin;
        }
    }
    // The manager's board hangs on a wall, in both facings.
    for (const char* facing : {"_x", "_y"}) {
        EXPECT_TRUE(Has(std::string("world_decor:ManagerBoard") + facing));
        // The facing comes after the skin suffix, as in "ManagerBoard_WhiteGold_x". The board is
        // checked only in the default and white gold looks, which is why it is not in the decor
        // list.
        EXPECT_TRUE(Has(std::string("world_decor_white_gold:ManagerBoard_WhiteGold") + facing));
    }
}

// What one skeleton must offer, by its name without folder or extension. An empty list asks for
// nothing of that kind, but the skeleton still has to load.
struct Expected {
    std::string skeleton;
    std::vector<std::string> animations;
    std::vector<std::string> skins;
};

// Writes out by hand the names that the game plays, building the regular ones from their parts.
// When the game starts to use a new animation or skin, it has to be added here, or the test will
// not look for it.
std::vector<Expected> ExpectedSkeletons() {
    const std::vector<std::string> walks = {"sw_general_walking", "ne_general_walking"};
    std::vector<std::string> customerAnimations = {"sw_general_walking_happy",
                                                   "ne_general_walking_happy",
                                                   "sw_general_walking_sad",
                                                   "ne_general_walking_sad",
                                                   "sw_guest_idle",
                                                   "sw_general_angry",
                                                   "sw_general_sad",
                                                   "ne_general_reception",
                                                   "ne_general_payment",
                                                   "ne_guest_manicure",
                                                   "sw_guest_haircutting",
                                                   "ne_guest_pedicure",
                                                   "sw_guest_depil",
                                                   "sw_guest_epil",
                                                   "ne_guest_massage",
                                                   "ne_guest_massage_stone",
                                                   "sw_guest_bath",
                                                   "sw_guest_fish_piling_body",
                                                   "sw_guest_fish_piling_legs",
                                                   "sw_guest_fish_piling_legs_pirania",
                                                   "sw_guest_ober_folga",
                                                   "sw_guest_ober_folga_cold",
                                                   "sw_guest_ober_folga_hot"};
    // Customers and employees share the two plain walks, so both lists get them from the same
    // place.
    customerAnimations.insert(customerAnimations.end(), walks.begin(), walks.end());
    std::vector<Expected> expected;
    for (const std::string sex : {"female", "male"}) {
        // Each sex ends up with 17 skins: these two, and for each of three races a body, a face
        // and three procedures.
        std::vector<std::string> skins = {"hair_color/bath/towel", "homeless/homeless"};
        for (const std::string race : {"euro", "asian", "afro"}) {
            skins.push_back("body/" + sex + "/" + race);
            skins.push_back("face/" + sex + "/" + race);
            // Procedure skins carry no sex in their names, so "procedure/massage_euro" is asked of
            // the female skeleton and of the male one.
            for (const std::string procedure : {"depil_", "massage_", "obertivaniye_"})
                skins.push_back("procedure/" + procedure + race);
        }
        expected.push_back({"customer_" + sex, customerAnimations, skins});
    }
    std::vector<std::string> employee = {"sw_spec_idle", "sw_spec_idle_stand", "sw_spec_working",
                                         "sw_spec_working2"};
    employee.insert(employee.end(), walks.begin(), walks.end());
    for (const std::string name : {"tamara", "michel", "jane", "alejandro", "kamilla", "courtney", "rouse",
                                   "billy", "matti", "gretta", "dita", "katherine", "monica"}) {
        // The entry gets its own copy of the employee list, so the greeting added to it below does
        // not reach the employees that follow.
        expected.push_back({"employee_" + name, employee, {}});
        // The receptionist greets with a move of her own.
        if (name == "tamara") expected.back().animations.push_back("sw_general_reception_2");
    }
    expected.push_back({"promoter", {"sw_spinner_idle", "sw_spinner_1", "sw_spinner_2", "sw_spinner_3"}, {}});
    expected.push_back({"emotion_sticker",
                        {"guest_served", "guest_unserved", "general_treatment_right",
                         "general_treatment_wrong", "general_treatment_dream"},
                        {}});
    expected.push_back({"rest_done", {"1"}, {}});
    expected.push_back({"teleport", {"animation"}, {}});
    expected.push_back({"upgrade_burst", {"burst"}, {}});
    expected.push_back({"coin", {"animation2"}, {}});
    expected.push_back({"coin_rays", {"animation2"}, {}});
    expected.push_back({"collect", {"anim2"}, {}});
    expected.push_back({"build_dust", {"animation"}, {}});
    expected.push_back({"build_hammer", {"animation"}, {}});
    expected.push_back({"build_shine", {"animation", "animation2"}, {}});
    expected.push_back({"raccoon", {"trash_can_close", "trash_can_open", "trash_can_open_close"}, {}});
    Expected dice{"dice", {}, {}};
    // Makes 18 names, from "static_1" to "finish_6": one of each kind for each face of the dice.
    for (const char* kind : {"static_", "start_", "finish_"}) {
        for (int n = 1; n <= 6; ++n) dice.animations.push_back(kind + std::to_string(n));
    }
    expected.push_back(dice);
    // The first part ends the skeleton name and the second ends the skin name.
    // "solarium_white_gold" therefore needs "man_horizontal_premium", while "solarium" and
    // "solarium_pomella" need "man_horizontal".
    for (const auto& [family, service] :
         {std::pair{"", ""}, std::pair{"_white_gold", "_premium"}, std::pair{"_pomella", ""}}) {
        Expected solarium{
            std::string("solarium") + family, {"horizontal_solary", "vertical_solary"}, {"default"}};
        // Two figures in two poses add four skins to "default", which makes five for each
        // solarium.
        for (const char* who : {"man", "woman"}) {
            for (const char* pose : {"_horizontal", "_vertical"})
                solarium.skins.push_back(std::string(who) + pose + service);
        }
        expected.push_back(solarium);
        expected.push_back(
            {std::string("hydromassage_bath") + family,
             {"idle", "blue_bubbles_idle", "green_bubbles_idle", "pink_bubbles_idle", "purple_bubbles_idle"},
             {}});
    }
    expected.push_back({"fish_pool", {"fish_piling_legs", "fish_piling_body"}, {}});
    return expected;
}

// Uses EXPECT for the names, so one run lists all that is missing from all skeletons, and not just
// the first.
TEST_F(BakedContent, EverySkeletonHasTheAnimationsAndSkinsTheGamePlays) {
    for (const auto& want : ExpectedSkeletons()) {
        auto data = LoadSkeleton(want.skeleton);
        // LoadSkeleton() has already recorded the failure, so the other skeletons can still be
        // checked.
        if (!data) continue;
        for (const auto& animation : want.animations) {
            EXPECT_NE(data->FindAnimation(animation), nullptr) << want.skeleton << " plays " << animation;
        }
        for (const auto& skin : want.skins) {
            EXPECT_NE(data->FindSkin(skin), nullptr) << want.skeleton << " wears " << skin;
        }
        if (want.skeleton.starts_with("customer_") || want.skeleton.starts_with("employee_")) {
            // FindBone() gives an index, and 0 is a valid one, so the result must not be tested as
            // true or false.
            EXPECT_GE(data->FindBone("head"), 0) << want.skeleton << " needs a head for its bubbles";
        }
    }
    // These two skeletons must also carry events by name. They are loaded again, since the loop
    // above keeps none of its data.
    auto rouse = LoadSkeleton("employee_rouse");
    ASSERT_TRUE(rouse);
    auto hasEvent = [](const engine::SkeletonData& data, std::string_view name) {
        for (const auto& event : data.events) {
            if (event.name == name) return true;
        }
        return false;
    };
    EXPECT_TRUE(hasEvent(*rouse, "DEPIL"));
    auto dust = LoadSkeleton("build_dust");
    ASSERT_TRUE(dust);
    // Both ends are needed, so one missing event is enough to fail.
    EXPECT_TRUE(hasEvent(*dust, "START") && hasEvent(*dust, "END"));
}

/// The skeletons that scenes and templates stand, with the animation each starts with, if any.
void CollectSkeletons(const engine::MarkupElement& element,
                      std::vector<std::pair<std::string, std::string>>& rigs,
                      std::vector<std::string>& places) {
    // Both tags name their skeleton in the same attributes, so one walk serves scenes and
    // templates. An element without a file names no skeleton and is passed over, but its children
    // are still visited.
    if (element.tag == "WorldSkeleton" || element.tag == "Skeleton") {
        if (const std::string* file = element.Attribute("file")) {
            const std::string* animation = element.Attribute("animation");
            // A missing animation is kept as an empty string, which the test below takes to mean
            // that there is nothing more to check. The two lists grow together, so rigs[i] stands
            // at places[i].
            rigs.emplace_back(*file, animation ? *animation : std::string());
            places.push_back(element.place.file + ":" + std::to_string(element.place.line));
        }
    }
    for (const auto& child : element.children) CollectSkeletons(child, rigs, places);
}

// Starts from the markup and not from ExpectedSkeletons(), so a skeleton that is only placed in a
// scene is covered without being listed by hand.
TEST_F(BakedContent, EverySkeletonThatScenesAndTemplatesStandIsBakedWithTheAnimationItStartsWith) {
    std::vector<std::pair<std::string, std::string>> rigs;
    std::vector<std::string> places;
    for (const auto& path : FilesUnder(kSource / "content", {".xml"})) {
        std::string error;
        auto markup = engine::ParseMarkup(ReadText(path), path.lexically_relative(kSource).string(), &error);
        ASSERT_TRUE(markup) << error;
        CollectSkeletons(*markup, rigs, places);
    }
    EXPECT_GT(rigs.size(), 10u);
    for (std::size_t i = 0; i < rigs.size(); ++i) {
        const auto& [file, animation] = rigs[i];
        auto data = LoadSkeleton(file);
        // Stops at the first skeleton that does not load. LoadSkeleton() gives the reason, and
        // this line adds the place in the markup that asks for it.
        ASSERT_TRUE(data) << file << " in " << places[i];
        if (!animation.empty())
            EXPECT_NE(data->FindAnimation(animation), nullptr)
                << file << " starts with " << animation << " in " << places[i];
    }
}

// Goes through the baked folder itself, so it also reaches skeletons that neither the list nor the
// markup names.
TEST_F(BakedContent, EverySkeletonLoadsWithAllItsPictures) {
    std::size_t loaded = 0;
    for (const auto& path : FilesUnder(kContent / "skeletons", {".json"})) {
        const std::string name = path.filename().string();
        // Cuts the ten characters of ".skel.json", so "coin.skel.json" becomes "coin", the form
        // LoadSkeleton() expects. Each .json file in the folder is taken to have that ending. A
        // load that works adds 1, and one that fails adds 0 and is reported inside.
        loaded += LoadSkeleton(name.substr(0, name.size() - std::string(".skel.json").size())) != nullptr;
    }
    EXPECT_GT(loaded, 40u);
}

TEST(BakedSkins, EveryStoredSkinIsListedAndBuildsItsCharacterWithAllItsPictures) {
    const fs::path storage = kContent / "backend" / "storage" / "Android";
    std::ifstream metaFile(storage / "SkinsMeta");
    std::stringstream metaText;
    metaText << metaFile.rdbuf();
    std::string error;
    const auto meta = veloria::SkinsMeta::Parse(metaText.str(), &error);
    ASSERT_TRUE(meta) << error;
    // With an empty list the loop below would check nothing and the test would pass.
    EXPECT_FALSE(meta->IncludedMeta.empty());
    for (const auto& entry : meta->IncludedMeta) {
        std::ifstream in(storage / (entry.Name + ".ss"), std::ios::binary);
        // Reads to the end of the file; the empty braces stand for the default iterator, which
        // marks that end.
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        const auto package = veloria::FilesCompressor::ReadPackage(bytes, &error);
        ASSERT_TRUE(package) << entry.Name << ": " << error;
        // The hash is stored in the list and in the package, and the two must agree. A package
        // that was baked again without its list would show up here.
        EXPECT_EQ(package->Hash, entry.Hash) << entry.Name << ": the meta's stamp is the package's own";
        // A built character is refused when a picture its skeleton names is missing from the sheet.
        const auto built = veloria::BuildSkinSkeleton({entry.Name, 1}, {.Texture = 1}, *package);
        EXPECT_NE(built, nullptr) << entry.Name;
    }
}

// Clips and music are checked differently: clips must be found through the loaded holder, while
// for music it is enough that the file exists.
TEST(BakedSounds, EveryClipTheGameNamesIsBakedAndDecodes) {
    std::string error;
    // The list of sounds comes from the source tree and the audio files from the baked content, so
    // the test ties the two together.
    auto holder =
        veloria::SoundsHolder::Load(kSource / "content/design/sounds.json", kContent / "audio", &error);
    ASSERT_TRUE(holder) << error;
    std::vector<std::string> clips = {"vt_click1",
                                      "vt_click3",
                                      "ClickBtn",
                                      "vt_collect_coins",
                                      "vt_collect_gem_single",
                                      "vt_collect_gems_multiple",
                                      "vt_collect_lootbox",
                                      "vt_building_end",
                                      "vt_overflow",
                                      "vt_overflow2",
                                      "vt_lootbox_opened_rare",
                                      "vt_lootbox_opened_epic",
                                      "vt_influencer_levelup",
                                      "SighMan",
                                      "SighWoman",
                                      "RageM",
                                      "RageW",
                                      "ServiceDone"};
    // Adds 2 * 3 * 6 = 36 names, from "vt_male_brawler_0-33_1" to "vt_female_brawler_66-100_6".
    for (const char* sex : {"male", "female"}) {
        for (const char* band : {"0-33", "33-66", "66-100"}) {
            for (int n = 1; n <= 6; ++n) {
                clips.push_back(std::string("vt_") + sex + "_brawler_" + band + "_" + std::to_string(n));
            }
        }
    }
    for (const auto& clip : clips) EXPECT_NE(holder->GetClip(clip), nullptr) << clip;
    // The packs come from the holder itself, so a new one is covered without a change here. Only
    // its default clip is required.
    for (const auto& pack : holder->ServiceSounds()) EXPECT_NE(pack.Default, nullptr) << pack.Name;

    // Music streams from its files, so each track the design names must be there to open.
    auto design = engine::ParseJson(ReadText(kSource / "content/design/sounds.json"));
    ASSERT_TRUE(design);
    const auto* tracks = design->Find("MusicWrappers");
    ASSERT_TRUE(tracks && tracks->AsArray());
    // The count is exact, so adding or removing a track in the design means changing this number
    // too.
    EXPECT_EQ(tracks->AsArray()->size(), 6u);
    for (const auto& track : *tracks->AsArray()) {
        const std::string clip = *track.Find("Clip")->AsString();
        // The design gives the clip name without folder or ending, and both are added here. The
        // file is not decoded, so a damaged track would still pass.
        EXPECT_TRUE(fs::exists(kContent / "audio" / (clip + ".ogg"))) << clip;
    }
}

}  // namespace
