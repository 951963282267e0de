/*
 * Checks how looks are owned, worn, found and loaded. The fixture hands its own Skin objects to a
 * controller by pointer, and the first tests restore saves into it and read the result back
 * through Serialize. The later tests leave the controller aside: they go from a single look's
 * asset list to packs of looks, then to the registry by equipment, and last to a library read from
 * JSON files in a temporary folder.
 */
#include "game/salon/equipment/skin_configs.h"
#include "game/salon/equipment/skins_controller.h"

#include "engine/core/process_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace {

using namespace veloria;

class SkinsTest : public ::testing::Test {
protected:
    // Order and ids both matter. The first look is the one given to a player who owns none, and
    // "gold" is also a part of "goldplus", which the matching test relies on. Declared before the
    // controller, which works on these same objects.
    std::vector<Skin> skins{Skin("gold", SkinType::WhiteGold, "", {}),
                            Skin("goldplus", SkinType::Pomella, "", {}),
                            Skin("default", SkinType::Default, "", {})};
    SkinsController controller;

    void SetUp() override {
        std::vector<ISkin*> pointers;
        for (Skin& skin : skins) pointers.push_back(&skin);
        controller.CopySkins(pointers, "Sofa");
    }
    // Clears the process-wide state, so that nothing set in one test reaches the next.
    void TearDown() override { engine::ProcessState::ResetAll(); }

    [[nodiscard]] std::vector<std::string> Owned() const { return controller.Serialize().AvailableSkins; }
};

TEST_F(SkinsTest, LoadingWithoutOwnedLooksOwnsTheFirstAndLeavesNoCurrent) {
    const SerializedSkinsData empty;
    controller.Deserialize(&empty);
    EXPECT_EQ(Owned(), std::vector<std::string>{"gold"});
    EXPECT_EQ(controller.CurrentSkin().Value(), nullptr);
    // CopySkins wrote the equipment id into the fixture's own object, since the look was made
    // without one.
    EXPECT_EQ(skins[1].FullId(), "Sofa_goldplus");
}

TEST_F(SkinsTest, SavedIdsMatchAsPartsOfSkinIds) {
    // Traced: "plus" is found inside "goldplus". In the owned list "gold" takes the first look
    // that contains it, its repeat adds nothing, and "gone" matches no look and is dropped. The
    // saved order is kept.
    const SerializedSkinsData saved{"plus", {"default", "gold", "gold", "gone"}};
    controller.Deserialize(&saved);
    EXPECT_EQ(Owned(), (std::vector<std::string>{"default", "gold"}));
    ASSERT_NE(controller.CurrentSkin().Value(), nullptr);
    EXPECT_EQ(controller.CurrentSkin().Value()->Id(), "goldplus") << "current need not be owned";
    EXPECT_EQ(controller.Serialize().CurrentSkin, "goldplus");
    EXPECT_EQ(controller.GetSkinById("plus"), nullptr) << "by id matches exactly";
    EXPECT_EQ(controller.DefaultSkin()->Id(), "default");
}

TEST_F(SkinsTest, SkinConfigAssets) {
    EquipmentSkinConfig local{.ID = "a", ._localContent = {{"base", "s1"}, {"front", "s2"}, {"base", "s3"}}};
    const auto scheme = local.GetScheme();
    ASSERT_TRUE(scheme.has_value());
    EXPECT_EQ(scheme->at("base"), "s1") << "the first of a repeated part counts";
    EXPECT_FALSE(local.GetRemoteScheme().has_value());
    // A remote look has no local scheme, and its remote scheme is present even when empty. Callers
    // can therefore tell "nothing listed" from "not remote".
    EquipmentSkinConfig remote{.ID = "b", .IsRemoteLoadable = true};
    EXPECT_FALSE(remote.GetScheme().has_value());
    ASSERT_TRUE(remote.GetRemoteScheme().has_value());
    EXPECT_TRUE(remote.GetRemoteScheme()->empty());

    EquipmentSkinsPack pack;
    // Same id as local. The pack keeps both but finds the one added first, and it hands back the
    // caller's own object, so the configs must outlive the pack.
    EquipmentSkinConfig twin{.ID = "a"};
    pack.AddSkin(local);
    pack.AddSkin(twin);
    EXPECT_EQ(pack.FindSkin("a"), &local);

    EquipmentSkinsData data;
    data.AddSkin(pack, "Sofa");
    data.Fill({});
    EXPECT_EQ(data.FindSkin("Sofa", "a"), &local) << "no packs: registrations stay";
    // The key minus "_pack" names the equipment. A fill with at least one pack replaces what was
    // registered by hand, so Sofa disappears.
    const std::map<std::string, EquipmentSkinsPack> packs{{"Chair_pack", pack}};
    data.Fill(packs);
    EXPECT_FALSE(data.GetAllSkinsForEquipment("Sofa").has_value());
    EXPECT_EQ(data.GetAllSkinsForEquipment("Chair")->size(), 2U);
}

TEST_F(SkinsTest, LibraryResolvesPacksAndReportsMissingLooks) {
    // The process id keeps test runs that happen at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("skins_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // Load reads it.
    std::ofstream(folder / "Sofa_default.json") << R"({"ID": "default", "Type": "Default"})";
    // Packs refer to looks by file name, "Sofa_default", not by the ID inside the file, "default".
    // Sofa_x has no file: Load reports it and returns false, yet the pack stays usable with the
    // one look that was found.
    std::ofstream(folder / "Sofa_pack.json")
        << R"({"DefaultSkin": "Sofa_default", "_skins": ["Sofa_default", "Sofa_x"]})";
    SkinConfigLibrary library;
    std::string error;
    EXPECT_FALSE(library.Load(folder.string(), &error));
    EXPECT_NE(error.find("Sofa_x"), std::string::npos) << error;
    ASSERT_NE(library.FindPack("Sofa_pack"), nullptr);
    EXPECT_EQ(library.FindPack("Sofa_pack")->DefaultSkin()->ID, "default");
    EXPECT_EQ(library.FindPack("Sofa_pack")->Skins().size(), 1U);
    std::filesystem::remove_all(folder);
}

}  // namespace
